/*
 * Pairs each word game with the lesson rules its screen class gives; readPack checks every pack's
 * lessons against them.
 */
#include "screens/word_games/pack_rules.h"

#include "screens/arabic_words/form2.h"
#include "screens/english_words/form3.h"
#include "screens/picture_words/form6.h"

namespace screens {

packs::RulesOfGames packRules()
{
    return {
        {packs::Game::Arabic, Form2::lessonRules()},
        {packs::Game::English, Form3::lessonRules()},
        {packs::Game::Pictures, Form6::lessonRules()},
    };
}

} // namespace screens
