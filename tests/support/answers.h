#pragma once

#include <QString>

// What a word screen's hint label begins with after a check, as the child must see it: written here
// rather than read from the program, so that a change to a text fails the tests.
inline const QString praise = QStringLiteral("أحسنت الكلمة صحيحة   :   ");
inline const QString tryAgain = QStringLiteral("حاول مرة أخرى لإن الكلمة خاطئة  ");
