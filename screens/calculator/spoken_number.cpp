/*
 * Turns the text of a calculator result into spoken Arabic words. spokenNumber handles zero, the
 * sign, halves below a hundred and the rounding. whole then splits the whole part into billions,
 * millions and thousands, each said by counted, and says the last group below a thousand with
 * belowThousand. All parts are joined with the attached "and", and counted picks the noun's form
 * from the last two digits of the count.
 */
#include "screens/calculator/spoken_number.h"

#include "ui/numbers.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// Indexed by their value; the construct forms stand before a counted noun.
const std::array<QString, 11> units{"صِفْرٌ", "وَاحِدٌ", "اِثْنَانِ",  "ثَلَاثَةٌ", "أَرْبَعَةٌ", "خَمْسَةٌ",
                                    "سِتَّةٌ", "سَبْعَةٌ", "ثَمَانِيَةٌ", "تِسْعَةٌ",  "عَشَرَةٌ"};
// Indices 0 to 2 are never read, because belowThousand uses this table only for 3 to 10.
const std::array<QString, 11> unitsBeforeNoun{"",    "",     "",       "ثَلَاثَةُ", "أَرْبَعَةُ", "خَمْسَةُ",
                                              "سِتَّةُ", "سَبْعَةُ", "ثَمَانِيَةُ", "تِسْعَةُ",  "عَشَرَةُ"};
const std::array<QString, 10> teens{"",         "أَحَدَ عَشَرَ", "اِثْنَا عَشَرَ", "ثَلَاثَةَ عَشَرَ",  "أَرْبَعَةَ عَشَرَ",
                                    "خَمْسَةَ عَشَرَ", "سِتَّةَ عَشَرَ", "سَبْعَةَ عَشَرَ", "ثَمَانِيَةَ عَشَرَ", "تِسْعَةَ عَشَرَ"};
// Only indices 2 to 9 are read; lower values go to units or teens.
const std::array<QString, 10> tens{"",      "",     "عِشْرُونَ", "ثَلَاثُونَ", "أَرْبَعُونَ",
                                   "خَمْسُونَ", "سِتُّونَ", "سَبْعُونَ", "ثَمَانُونَ", "تِسْعُونَ"};
const std::array<QString, 10> hundreds{"",       "مِئَةٌ",   "مِئَتَانِ",  "ثَلَاثُمِئَةٍ", "أَرْبَعُمِئَةٍ",
                                       "خَمْسُمِئَةٍ", "سِتُّمِئَةٍ", "سَبْعُمِئَةٍ", "ثَمَانِمِئَةٍ", "تِسْعُمِئَةٍ"};
const std::array<QString, 10> hundredsBeforeNoun{"",       "مِئَةُ",   "مِئَتَا",   "ثَلَاثُمِئَةِ", "أَرْبَعُمِئَةِ",
                                                 "خَمْسُمِئَةِ", "سِتُّمِئَةِ", "سَبْعُمِئَةِ", "ثَمَانِمِئَةِ", "تِسْعُمِئَةِ"};

// A counted noun: one, two, three to ten, eleven to ninety-nine, and a hundred of it.
struct Noun {
    // one is for 1 and two for 2. few is for last two digits of 3 to 10, many for 11 to 99, and
    // hundred for 0.
    QString one, two, few, many, hundred;
};

const Noun thousand{"أَلْفٌ", "أَلْفَانِ", "آلَافٍ", "أَلْفًا", "أَلْفٍ"};
const Noun million{"مِلْيُونٌ", "مِلْيُونَانِ", "مَلَايِينَ", "مِلْيُونًا", "مِلْيُونٍ"};
const Noun billion{"مِلْيَارٌ", "مِلْيَارَانِ", "مِلْيَارَاتٍ", "مِلْيَارًا", "مِلْيَارٍ"};

// Words joined by "and", which is written onto the word after it.
QString joined(const QStringList& words)
{
    return words.join(QStringLiteral(" وَ"));
}

// 1 to 999; before a counted noun, in the form that stands before it.
QString belowThousand(int n, bool beforeNoun = false)
{
    QStringList words;
    // For 305 the words are hundreds[3], then units[5]. For 21 the unit comes first, units[1]
    // joined to tens[2]. An n of 0 gives an empty string, and no caller passes it.
    const int rest = n % 100;
    if (n >= 100)
        words.append(rest == 0 && beforeNoun ? hundredsBeforeNoun[n / 100] : hundreds[n / 100]);
    if (rest >= 3 && rest <= 10 && beforeNoun)
        words.append(unitsBeforeNoun[rest]);
    else if (rest >= 1 && rest <= 10)
        words.append(units[rest]);
    else if (rest > 10 && rest < 20)
        words.append(teens[rest - 10]);
    else if (rest >= 20)
        words.append(rest % 10 ? joined({units[rest % 10], tens[rest / 10]}) : tens[rest / 10]);
    return joined(words);
}

QString counted(int n, const Noun& noun)
{
    if (n == 1)
        return noun.one;
    if (n == 2)
        return noun.two;
    const int rest = n % 100;
    if (rest >= 3 && rest <= 10)
        return belowThousand(n, true) + " " + noun.few;
    if (rest > 10)
        return belowThousand(n) + " " + noun.many;
    // For 200 thousand, rest is 0, so the words are hundredsBeforeNoun[2] with the hundred form.
    // For 103, rest is 3, so the few form follows.
    return belowThousand(n, true) + " " + noun.hundred;
}

// 0 to 999,999,999,999.
QString whole(long long n)
{
    if (n == 0)
        return units[0];
    QStringList words;
    const std::array<std::pair<long long, const Noun*>, 3> scales{
        {{1'000'000'000, &billion}, {1'000'000, &million}, {1'000, &thousand}}};
    // For 2,005,017 the result is counted(2, million), then counted(5, thousand) for the remaining
    // 5,017, then teens[7] for 17. Each count stays below 1000 only because spokenNumber stops at
    // 1e12.
    for (const auto& [size, noun] : scales) {
        if (n >= size)
            words.append(counted(int(n / size), *noun));
        n %= size;
    }
    if (n > 0)
        words.append(belowThousand(int(n)));
    return joined(words);
}

} // namespace

QString spokenNumber(const QString& shown)
{
    const double value = ui::toNumber(shown).value;
    const double size = std::fabs(value);
    if (size == 0)
        return units[0];
    const QString minus = value < 0 ? "سَالِبُ " : "";
    // So 7.5 is said as seven and a half, and 0.5 as a half alone.
    if (size < 100 && size - std::floor(size) == 0.5) {
        const auto wholePart = static_cast<long long>(std::floor(size));
        return minus + (wholePart > 0 ? whole(wholePart) + " وَنِصْفٌ" : "نِصْفٌ");
    }
    // This keeps two significant digits, capped at one decimal. 3456 gives a floor(log10) of 3,
    // decimals of -2 and a unit of 100, so it is said as 3500 approximately. 3.14 gives decimals
    // of 1 and becomes 3.1. 0.004 gets a unit of 0.1 and rounds to 0.
    const int decimals = std::min(1, 1 - int(std::floor(std::log10(size))));
    const double unit = std::pow(10.0, -decimals);
    const double rounded = std::round(size / unit) * unit;
    if (rounded >= 1e12)
        return value < 0 ? "أَقَلُّ مِنْ سَالِبِ أَلْفِ مِلْيَارٍ" : "أَكْثَرُ مِنْ أَلْفِ مِلْيَارٍ";
    const QString about = rounded != size ? " تَقْرِيبًا" : "";
    // A size that rounds to zero is said without the minus sign.
    if (rounded == 0)
        return units[0] + about;
    const auto roundedWhole = static_cast<long long>(std::floor(rounded));
    const int tenths = int(std::llround((rounded - double(roundedWhole)) * 10));
    return minus + whole(roundedWhole) + (tenths > 0 ? " فَاصِلَةٌ " + units[tenths] : QString()) + about;
}
