/*
 * Holds one shared lesson for each game and signals each change. lessons() is the one choice for
 * the whole program, made on first use.
 */
#include "screens/word_games/lessons.h"

namespace screens {

const packs::Lesson* LessonChoice::of(packs::Game game) const
{
    const auto found = chosen_.find(game);
    return found == chosen_.end() ? nullptr : found->second.get();
}

void LessonChoice::choose(packs::Game game, std::shared_ptr<const packs::Lesson> lesson)
{
    // Null is stored as well, so choosing the program's own words also emits.
    chosen_[game] = std::move(lesson);
    emit chosen(game);
}

LessonChoice& lessons()
{
    static LessonChoice choice;
    return choice;
}

} // namespace screens
