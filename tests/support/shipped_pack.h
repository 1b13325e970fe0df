#pragma once

#include "packs/pack.h"

// The pack shipped with the program, where the built program finds its own packs, read with the
// word games' rules. It must read without a fault (marzun --check-pack names them), or the test ends.
const packs::Pack& shippedPack();
