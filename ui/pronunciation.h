#pragma once

#include "ui/speech.h"

namespace ui {

// The spelling of an utterance that the speech service and espeak-ng read as it is written. The
// service normalises every text to Unicode NFKC, which puts a vowel before its shadda, and
// espeak-ng then drops the vowel; espeak-ng reads a و or ي after a short vowel as that vowel's
// length even where it carries a vowel of its own, and says every alef. English passes unchanged.
Speech pronounceable(const Speech& speech);

} // namespace ui
