#pragma once

#include "packs/pack.h"

namespace screens {

// What each word game's screen offers a pack's lesson: its letter boxes, its tiles, the free places
// of its tile rows and the pictures of its pages.
packs::RulesOfGames packRules();

} // namespace screens
