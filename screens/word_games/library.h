#pragma once

#include "packs/pack.h"

#include <memory>
#include <vector>

namespace screens {

// One pack's lessons, as the lessons menu offers them and the word games play them.
struct PackLessons {
    QString name;
    std::vector<std::shared_ptr<const packs::Lesson>> lessons;
};

// The pack in `folder`, read when first asked for and kept: its pictures found but not yet
// decoded, its faulty rows left out, each with its line on standard error.
const PackLessons& packIn(const QString& folder);

// The pack that a parent gave on the command line, offered after the installed ones.
void offerPack(const QString& folder);
// The packs the lessons menu offers, in order: the installed ones, then the one given.
QStringList offeredPacks();

} // namespace screens
