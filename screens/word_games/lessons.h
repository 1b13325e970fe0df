#pragma once

#include "packs/pack.h"

#include <QObject>

#include <map>
#include <memory>

namespace screens {

// The lesson each word game plays, as a parent or teacher chose it in the main menu or on the
// command line; none, the program's own words. A word game applies its lesson when it is made and
// whenever the choice changes.
class LessonChoice : public QObject {
    Q_OBJECT

public:
    // Null for the program's own words.
    const packs::Lesson* of(packs::Game game) const;
    void choose(packs::Game game, std::shared_ptr<const packs::Lesson> lesson);

signals:
    void chosen(packs::Game game);

private:
    std::map<packs::Game, std::shared_ptr<const packs::Lesson>> chosen_;
};

LessonChoice& lessons();

// Runs `chosen` in `screen` whenever a lesson, or the program's own words, is chosen for `game`.
template <class Chosen> void followLessons(QObject* screen, packs::Game game, Chosen chosen)
{
    QObject::connect(&lessons(), &LessonChoice::chosen, screen, [game, chosen](packs::Game changed) {
        if (changed == game)
            chosen();
    });
}

} // namespace screens
