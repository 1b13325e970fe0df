#pragma once

#include "ui/voice.h"

#include <QStringView>

#include <span>

namespace screens {

struct SpokenWord {
    QStringView written; // as the word tables write it, tatweels included
    QStringView spoken;
};

// The whole table that spokenArabicWord looks a word up in, for the tests to check what holds of it.
std::span<const SpokenWord> spokenArabicWords();

// How the Arabic word games say a word: one of their words with its short vowels, which their word
// tables do not write; anything else, such as a word built wrong, as it stands.
ui::Speech spokenArabicWord(const QString& word);

} // namespace screens
