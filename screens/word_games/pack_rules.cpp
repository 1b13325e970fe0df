#include "screens/word_games/pack_rules.h"

namespace screens {

// Provisional: the figures of the screens, until they are read from the screens themselves.
packs::RulesOfGames packRules()
{
    const QString arabicTiles = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهةويئءؤ");
    return {
        {packs::Game::Arabic, {.longestWord = 8, .tiles = arabicTiles, .freeTilePlaces = 10, .mostWords = 0}},
        {packs::Game::English,
         {.longestWord = 6, .tiles = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), .freeTilePlaces = 0, .mostWords = 0}},
        {packs::Game::Pictures, {.longestWord = 7, .tiles = arabicTiles, .freeTilePlaces = 10, .mostWords = 12}},
    };
}

} // namespace screens
