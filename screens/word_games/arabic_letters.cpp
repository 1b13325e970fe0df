/*
 * Builds the 33 letter tiles from the static board and adapts them to a lesson. Each LabelN member
 * is initialised by tile(N), which looks its row up by label number and shifts it by the offsets
 * given to the constructor. play drops the tiles added for the last lesson and resets every tile's
 * letter. For a lesson, it then gives each tile its bare letter and adds tiles, up to ten, for the
 * letters the lesson's words need that no tile carries.
 */
#include "screens/word_games/arabic_letters.h"

#include "ui/play/play.h"

#include <algorithm>
#include <map>
#include <set>

namespace screens {

namespace {

// The names of the letters of the alef and the hamza that no tile carries, as pressing their tiles
// says them; any other letter is said as it is written.
const std::map<QString, QString> addedLetterNames{
    {QStringLiteral("أ"), QStringLiteral("هَمْزَةٌ عَلَى أَلِفٍ")},
    {QStringLiteral("إ"), QStringLiteral("هَمْزَةٌ تَحْتَ أَلِفٍ")},
    {QStringLiteral("آ"), QStringLiteral("أَلِفٌ مَمْدُودَةٌ")},
    {QStringLiteral("ى"), QStringLiteral("أَلِفٌ مَقْصُورَةٌ")},
};

// The colours of the tiles, in the order they take turns in the rows.
constexpr std::array<ui::Color, 4> tileColours{0x00C0FFFF, 0x00C0C0FF, 0x00C0FFC0, 0x00FFC0C0};

} // namespace

namespace {

QString text(std::u16string_view view)
{
    return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

} // namespace

ArabicLetterTiles::~ArabicLetterTiles() = default;

ui::Label ArabicLetterTiles::tile(int label) const
{
    // The label must be one of the board's numbers; the board has no row for 11 or 30.
    const Tile& row = *std::ranges::find(board, label, &Tile::label);
    return ui::Label(form_, at(row.left, row.top), letterTile(text(row.caption), {text(row.name)}, row.back));
}

QString ArabicLetterTiles::letters()
{
    QString letters;
    // Board order sets the order. Tiles 31 and 32 both come down to the same yaa once the line
    // break and the tatweel are gone, so it appears once.
    for (const Tile& row : board)
        if (const QString letter = alone(text(row.caption)); !letters.contains(letter))
            letters += letter;
    return letters;
}

QString ArabicLetterTiles::alone(const QString& caption)
{
    // Works on a copy, since remove changes the string in place. Tile 33's caption, for example,
    // loses its tatweel and line break.
    return QString(caption).remove(QStringLiteral("\r\n")).remove(QChar(0x0640));
}

std::array<ui::Label*, 33> ArabicLetterTiles::tiles()
{
    // Follows the board's order, 29 before 28, and skips 11 and 30. The pointers are into this
    // object.
    return {&Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
            &Label10, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
            &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27, &Label29,
            &Label28, &Label31, &Label32, &Label33, &Label34, &Label35};
}

void ArabicLetterTiles::play(const packs::Lesson* lesson)
{
    // Destroys the tiles added for the previous lesson, so repeated calls don't pile them up.
    added_.clear();
    for (ui::Label* tile : tiles())
        tile->setLetter(lesson ? alone(tile->caption()) : QString());
    if (!lesson)
        return;
    // A std::set keeps each needed code point once and in ascending order. That order decides
    // which letters get the free places when more than ten are missing.
    std::set<char32_t> missing;
    for (const packs::Word& word : lesson->words)
        for (char32_t letter : word.text.toUcs4())
            missing.insert(letter);
    // Compares code point by code point, so a tile's letter covers only the code points it is made
    // of.
    for (ui::Label* tile : tiles())
        for (char32_t letter : tile->letter().toUcs4())
            missing.erase(letter);
    for (char32_t letter : missing) {
        // Letters left over once the ten free places are taken get no tile.
        if (added_.size() == freePlaces.size())
            break;
        const QString text = QString::fromUcs4(&letter, 1);
        const auto name = addedLetterNames.find(text);
        // The new tile's index picks its place and colour. Places fill left of the row first, and
        // colours cycle every four, so place 4 sits at 600 and takes the first colour again.
        const std::size_t place = added_.size();
        added_.push_back(std::make_unique<ui::Label>(
            form_, at(freePlaces[place], thirdRow),
            letterTile(text, {name == addedLetterNames.end() ? text : name->second},
                       tileColours[place % tileColours.size()])));
        form_.play().join(*added_.back());
    }
}

} // namespace screens
