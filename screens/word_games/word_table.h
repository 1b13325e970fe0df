#pragma once

#include "packs/pack.h"
#include "screens/word_games/letters.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace screens {

// The words a word game's handlers look a word up in: its own table, or while a lesson is chosen
// the lesson's words. A lesson's word takes the place of the own word at its index, its picture
// and its button, and brings the drawing of its picture file and what the voice says for it.
template <class Screen> class WordTable {
public:
    using Row = Word<Screen>;

    // The first `listed` words of the own table fill the screen's list; the others only have pictures.
    WordTable(std::span<const Row> own, std::size_t listed)
        : own_(own)
        , ownListed_(listed)
        , words_(own)
        , listed_(own.first(listed))
    {
    }
    // Its rows and spans point into its own vectors.
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;

    std::span<const Row> words() const { return words_; }
    // The boxes every word shows: the own words' first ones, which are never hidden; a lesson's word
    // shows as many as it has letters.
    int alwaysShownBoxes(int ownWords) const { return words_.data() == own_.data() ? ownWords : 1; }
    std::span<const Row> listed() const { return listed_; }

    // The lesson's first `most` words, each at most `boxes` letters long; null for the own words.
    // `place(index)` is the row whose picture and button the lesson's word at that index takes.
    template <class Place>
    void play(const packs::Lesson* lesson, int boxes, Place place,
              std::size_t most = std::numeric_limits<std::size_t>::max())
    {
        lessonWords_.clear();
        drawings_.clear();
        const std::size_t count = lesson ? std::min(lesson->words.size(), most) : 0;
        for (std::size_t index = 0; index < count; ++index)
            drawings_.push_back({.name = lesson->words[index].text, .file = lesson->words[index].picture});
        for (std::size_t index = 0; index < count; ++index) {
            const packs::Word& word = lesson->words[index];
            Row row = place(index);
            row.text = word.text;
            row.boxes = std::min(int(word.text.toUcs4().size()), boxes);
            row.emptiesResult = false;
            row.say = word.say;
            row.drawing = &drawings_[index];
            lessonWords_.push_back(row);
        }
        words_ = lesson ? std::span<const Row>(lessonWords_) : own_;
        listed_ = lesson ? words_ : own_.first(ownListed_);
    }

    // The lesson's words all shown in one picture, which lets go of the drawings of the words before.
    void play(const packs::Lesson* lesson, int boxes, Screen& screen, ui::Image Screen::*picture)
    {
        (screen.*picture).setPicture(nullptr);
        (screen.*picture).setAccessibleName({});
        play(lesson, boxes, [picture](std::size_t) { return Row{.picture = picture}; });
    }

    // What the voice says for a word: a lesson's word as the lesson says it, any other as written.
    QString said(const QString& text) const
    {
        const Row* row = find(words_, text);
        return row && !row->say.isEmpty() ? row->say : text;
    }

private:
    std::span<const Row> own_;
    std::size_t ownListed_;
    std::vector<ui::Picture> drawings_;
    std::vector<Row> lessonWords_;
    std::span<const Row> words_;
    std::span<const Row> listed_;
};

} // namespace screens
