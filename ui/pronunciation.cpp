#include "ui/pronunciation.h"

#include <QRegularExpression>

namespace ui {

namespace {

// Each rule a pattern and what it becomes, in the order they apply. U+034F, the combining grapheme
// joiner, is a mark that normalisation never moves another mark across and that espeak-ng does
// not say; U+064B to U+0650 are the tanweens and short vowels, U+0651 the shadda, U+0652 the sukun.
struct Rule {
    QRegularExpression pattern;
    QString becomes;
};

const Rule rules[] = {
    // The shadda first, in whichever order the text has them, and kept before its vowel.
    {QRegularExpression(QStringLiteral("\\x{0651}([\\x{064B}-\\x{0650}])|([\\x{064B}-\\x{0650}])\\x{0651}")),
     QStringLiteral("\u0651\u034F\\1\\2")},
    // espeak-ng cannot double a ي: it is written twice.
    {QRegularExpression(QStringLiteral("\\x{064A}\\x{0651}\\x{034F}?")),
     QStringLiteral("\u064A\u0652\u034F\u064A")},
    // A و or ي with a mark of its own after a short vowel is a consonant, not the vowel's length.
    {QRegularExpression(
         QStringLiteral("(?<=[\\x{064E}-\\x{0650}])(?=[\\x{0648}\\x{064A}][\\x{064B}-\\x{0652}])")),
     QStringLiteral("\u034F")},
    // The alef after the ending و of a plural verb is only written.
    {QRegularExpression(QStringLiteral("(?<=\\x{064F}\\x{0648})\\x{0627}(?![\\x{0621}-\\x{0652}])")), {}},
    // The alef of a word that opens on a consonant without a vowel joins it to the word before.
    {QRegularExpression(
         QStringLiteral("(?<![\\x{0621}-\\x{0652}])\\x{0627}(?=[\\x{0621}-\\x{064A}]\\x{0652})")),
     QStringLiteral("\u0671")},
};

} // namespace

Speech pronounceable(const Speech& speech)
{
    if (speech.language != Language::Arabic)
        return speech;
    QString said = speech.text;
    for (const Rule& rule : rules)
        said.replace(rule.pattern, rule.becomes);
    return {said, speech.language};
}

} // namespace ui
