#pragma once

#include <QString>

namespace ui {

enum class Language { Arabic, English };

// What the program says for something it shows. Arabic texts carry their short vowels, which a
// synthesizer cannot guess from the letters alone.
struct Speech {
    QString text;
    Language language = Language::Arabic;

    bool operator==(const Speech&) const = default;
};

// A text a screen shows, and what is said for it.
struct Voiced {
    QString shown;
    Speech spoken;
};

} // namespace ui
