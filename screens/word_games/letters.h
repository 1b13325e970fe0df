#pragma once

#include "ui/commandbutton.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <algorithm>
#include <array>
#include <span>

// What the three word games share: their letter tiles and drop boxes, the word table, the built
// word, the picture.
namespace screens {

// A tile, and the name of its letter that pressing it says.
inline ui::LabelProps letterTile(const QString& letter, const ui::Speech& name, ui::Color back)
{
    return {.caption = letter,
            .alignment = ui::Align::Centre,
            .back = back,
            .border = true,
            .font = {ui::Face::ArabicTransparent, 14.25},
            .tile = true,
            .speech = name};
}

inline ui::TextBoxProps letterBox(int tabIndex, bool visible)
{
    return {.alignment = ui::Align::Centre,
            .back = 0x00C0FFFF,
            .fore = 0x000000C0,
            .font = {ui::Face::Tahoma, 15.75},
            .locked = true,
            .dropBox = true,
            .visible = visible,
            .tabIndex = tabIndex};
}

// A row of a word game's word table.
template <class Screen> struct Word {
    QString text{};
    int boxes = 0; // the letter boxes that choosing it shows, one a letter
    ui::Image Screen::*picture = nullptr;
    ui::CommandButton Screen::*button = nullptr; // the picture game checks each word with a button of its own
    bool emptiesResult = false;                  // choosing it empties the result box too
    // A lesson's word: what the voice says for it (the word itself when empty), and the drawing
    // its picture shows.
    QString say{};
    const ui::Picture* drawing = nullptr;
};

template <class Screen> const Word<Screen>* find(std::span<const Word<Screen>> words, const QString& text)
{
    const auto found = std::ranges::find(words, text, &Word<Screen>::text);
    return found == words.end() ? nullptr : &*found;
}

// A check's answer as it is said: the message, then the word built; when a word was chosen and
// another one built, then the chosen word as it should be, after the words that lead to it.
inline ui::Speech answer(const ui::Voiced& message, const ui::Speech& built, const ui::Speech& lead,
                         const ui::Speech& chosen)
{
    ui::Speech said{message.spoken.text + built.text, message.spoken.language};
    if (!chosen.text.isEmpty() && chosen != built)
        said.text += lead.text + chosen.text;
    return said;
}

// A word's picture: hidden until its word asks for it, and read out by its word.
template <class Screen> void nameWordPictures(Screen& screen, std::span<const Word<Screen>> words)
{
    for (const Word<Screen>& word : words)
        (screen.*word.picture).setAccessibleName(word.text);
}

inline ui::ImageProps wordPicture(const ui::Picture& drawing, const ui::Pointer* pointer = nullptr)
{
    return {.picture = &drawing, .visible = false, .pointer = pointer};
}

// The built word: the boxes' letters joined in box order; empty boxes add nothing.
template <class Boxes> QString builtWord(const Boxes& boxes)
{
    QString word;
    for (const ui::TextBox* box : boxes)
        word += box->text();
    return word;
}

// A word game's pictures and, last, the one that shows a lesson's pictures.
template <std::size_t Count>
std::array<ui::Image*, Count + 1> withLessonPicture(const std::array<ui::Image*, Count>& pictures,
                                                    ui::Image& lesson)
{
    std::array<ui::Image*, Count + 1> every{};
    std::ranges::copy(pictures, every.begin());
    every.back() = &lesson;
    return every;
}

// A word game with a list as it is first seen: the first boxes shown, every box, the result, the
// hint and the pictures empty.
template <class Boxes, class Pictures>
void showFirstSight(const Boxes& boxes, int shownBoxes, ui::TextBox& result, ui::Label& hint,
                    const Pictures& pictures)
{
    for (int letter = 0; letter < int(boxes.size()); ++letter) {
        boxes[letter]->setVisible(letter < shownBoxes);
        boxes[letter]->setText({});
    }
    result.setText({});
    hint.setCaption({});
    for (ui::Image* picture : pictures)
        picture->setVisible(false);
}

// Shows the one picture and hides the others, so that exactly one is visible.
template <class Pictures> void showOnly(const Pictures& pictures, const ui::Image* shown)
{
    for (ui::Image* picture : pictures)
        picture->setVisible(picture == shown);
}

// Shows the word's picture, with its lesson's drawing where it has one, and hides the others.
template <class Screen, class Pictures>
void showPictureOf(Screen& screen, const Pictures& pictures, const Word<Screen>& word)
{
    ui::Image& picture = screen.*word.picture;
    picture.setPicture(word.drawing);
    if (word.drawing)
        picture.setAccessibleName(word.text);
    showOnly(pictures, &picture);
}

} // namespace screens
