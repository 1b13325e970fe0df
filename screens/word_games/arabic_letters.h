#pragma once

#include "packs/pack.h"
#include "screens/word_games/letters.h"
#include "ui/form.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace screens {

// The 33 Arabic letter tiles of the word games in three rows, front to back, where the Arabic
// word screen places them; the picture game moves the whole board. The tiles whose letter ends a
// line carry the line break in their caption, and a drop copies it with the letter. Pressing a
// tile says its letter's name, in pause, but for a final taa marbuta, which espeak-ng reads as a
// t in pause, so it keeps its ending.
class ArabicLetterTiles {
public:
    ArabicLetterTiles(ui::Form& form, ui::Twips right, ui::Twips down)
        : form_(form)
        , right_(right)
        , down_(down)
    {
    }
    ~ArabicLetterTiles();

    // Each tile: the number of its label, its caption, the name of its letter that pressing it says,
    // its place on the Arabic word screen and its colour; front to back.
    struct Tile {
        int label;
        std::u16string_view caption;
        std::u16string_view name;
        ui::Twips left;
        ui::Twips top;
        ui::Color back;
    };
    static constexpr std::array<Tile, 33> board{{
        {1, u"ا", u"أَلِف", 7080, 960, 0x00C0FFFF},
        {2, u"ب", u"بَاء", 6600, 960, 0x00C0C0FF},
        {3, u"ت", u"تَاء", 6120, 960, 0x00C0FFC0},
        {4, u"ث", u"ثَاء", 5640, 960, 0x00FFC0C0},
        {5, u"ج", u"جِيم", 5160, 960, 0x00C0FFFF},
        {6, u"ح", u"حَاء", 4680, 960, 0x00C0C0FF},
        {7, u"خ", u"خَاء", 4200, 960, 0x00C0FFC0},
        {8, u"د", u"دَال", 3720, 960, 0x00FFC0C0},
        {9, u"ذ", u"ذَال", 3240, 960, 0x00C0FFFF},
        {10, u"ر", u"رَاء", 2760, 960, 0x00C0C0FF},
        {12, u"ز", u"زَاي", 2280, 960, 0x00C0FFC0},
        {13, u"س", u"سِين", 1800, 960, 0x00FFC0C0},
        {14, u"ش", u"شِين", 1320, 960, 0x00C0FFFF},
        {15, u"ص", u"صَاد", 840, 960, 0x00C0C0FF},
        {16, u"ض", u"ضَاد", 7320, 1560, 0x00C0FFFF},
        {17, u"ط", u"طَاء", 6840, 1560, 0x00C0C0FF},
        {18, u"ظ", u"ظَاء", 6360, 1560, 0x00C0FFC0},
        {19, u"ع", u"عَيْن", 5880, 1560, 0x00FFC0C0},
        {20, u"غ", u"غَيْن", 5400, 1560, 0x00C0FFFF},
        {21, u"ف", u"فَاء", 4920, 1560, 0x00C0C0FF},
        {22, u"ق", u"قَاف", 4440, 1560, 0x00C0FFC0},
        {23, u"ك", u"كَاف", 3960, 1560, 0x00FFC0C0},
        {24, u"ل", u"لَام", 3480, 1560, 0x00C0FFFF},
        {25, u"م", u"مِيم", 3000, 1560, 0x00C0C0FF},
        {26, u"ن", u"نُون", 2520, 1560, 0x00C0FFC0},
        {27, u"ه", u"هَاء", 2040, 1560, 0x00FFC0C0},
        {29, u"ة", u"تَاءٌ مَرْبُوطَةٌ", 1560, 1560, 0x00C0FFFF},
        {28, u"و", u"وَاو", 1080, 1560, 0x00C0C0FF},
        {31, u"ي\r\n", u"يَاء", 600, 1560, 0x00C0FFC0},
        {32, u"ـي", u"يَاءٌ مُتَّصِلَةٌ", 4920, 2160, 0x00FFC0C0},
        {33, u"ـئ\r\n", u"هَمْزَةٌ عَلَى نَبْرَةٍ", 4320, 2160, 0x00C0FFC0},
        {34, u"ء\r\n", u"هَمْزَةٌ", 3720, 2160, 0x00C0FFC0},
        {35, u"ؤ\r\n", u"هَمْزَةٌ عَلَى وَاوٍ", 3120, 2160, 0x00C0FFC0},
    }};
    // The letters of the board's tiles, each alone and once.
    static QString letters();
    // What a lesson of a screen with this board may hold.
    static packs::Rules lessonRules(int longestWord, int mostWords = 0)
    {
        return {.longestWord = longestWord,
                .tiles = letters(),
                .freeTilePlaces = int(freePlaces.size()),
                .mostWords = mostWords};
    }

    // While a lesson is chosen, every tile places its letter alone, without the line break or the
    // tatweel of its caption, and the letters that the lesson's words need and no tile carries get
    // tiles of their own in the free places of the third row; null brings back the board as it was.
    void play(const packs::Lesson* lesson);

private:
    // The third row's free places, left of its tiles and then right of them, taken in this order.
    static constexpr std::array<ui::Twips, 10> freePlaces{2520, 2040, 1560, 1080, 600,
                                                          5400, 5880, 6360, 6840, 7320};
    static constexpr ui::Twips thirdRow = 2160;
    // The letter each tile places while a lesson is chosen.
    static QString alone(const QString& caption);
    std::array<ui::Label*, 33> tiles();

    ui::Form& form_;
    const ui::Twips right_;
    const ui::Twips down_;
    ui::Rect at(ui::Twips left, ui::Twips top) const { return {left + right_, top + down_, 375, 375}; }
    ui::Label tile(int label) const;

public:
    ui::Label Label1 = tile(1);
    ui::Label Label2 = tile(2);
    ui::Label Label3 = tile(3);
    ui::Label Label4 = tile(4);
    ui::Label Label5 = tile(5);
    ui::Label Label6 = tile(6);
    ui::Label Label7 = tile(7);
    ui::Label Label8 = tile(8);
    ui::Label Label9 = tile(9);
    ui::Label Label10 = tile(10);
    ui::Label Label12 = tile(12);
    ui::Label Label13 = tile(13);
    ui::Label Label14 = tile(14);
    ui::Label Label15 = tile(15);
    ui::Label Label16 = tile(16);
    ui::Label Label17 = tile(17);
    ui::Label Label18 = tile(18);
    ui::Label Label19 = tile(19);
    ui::Label Label20 = tile(20);
    ui::Label Label21 = tile(21);
    ui::Label Label22 = tile(22);
    ui::Label Label23 = tile(23);
    ui::Label Label24 = tile(24);
    ui::Label Label25 = tile(25);
    ui::Label Label26 = tile(26);
    ui::Label Label27 = tile(27);
    ui::Label Label29 = tile(29);
    ui::Label Label28 = tile(28);
    ui::Label Label31 = tile(31);
    ui::Label Label32 = tile(32);
    ui::Label Label33 = tile(33);
    ui::Label Label34 = tile(34);
    ui::Label Label35 = tile(35);

private:
    std::vector<std::unique_ptr<ui::Label>> added_;
};

} // namespace screens
