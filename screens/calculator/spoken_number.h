#pragma once

#include <QString>

// A result as the Arabic voice says it, in words, from the text the result box shows: to two
// significant digits and one decimal, followed by "approximately" where that rounds it, so that no
// result takes long to say. A half below a hundred is said as one, tenths after "point"; beyond a
// thousand billion, only that it is beyond.
QString spokenNumber(const QString& shown);
