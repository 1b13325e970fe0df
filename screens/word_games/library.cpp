/*
 * Reads word packs and remembers the folder given on the command line. packIn reads each folder
 * once, keyed by its absolute path, and hands out shared lessons. offeredPacks lists the installed
 * packs, then the given folder unless it is already listed.
 */
#include "screens/word_games/library.h"

#include "screens/word_games/pack_rules.h"

#include <QDir>

#include <cstdio>
#include <map>

namespace screens {

namespace {

QString& given()
{
    static QString folder;
    return folder;
}

PackLessons readPack(const QString& folder)
{
    packs::Read read = packs::read(folder, packRules(), packs::Depth::Quick, packs::toldInArabic());
    for (const packs::Fault& fault : read.faults)
        std::fprintf(stderr, "%s\n", qUtf8Printable(packs::toString(fault)));
    PackLessons pack{read.pack.name, {}};
    for (packs::Lesson& lesson : read.pack.lessons)
        pack.lessons.push_back(std::make_shared<const packs::Lesson>(std::move(lesson)));
    return pack;
}

} // namespace

const PackLessons& packIn(const QString& folder)
{
    static std::map<QString, PackLessons> read;
    // Keying by absolute path lets relative and absolute spellings of one folder share a single
    // read.
    const QString key = QDir(folder).absolutePath();
    auto found = read.find(key);
    if (found == read.end())
        found = read.emplace(key, readPack(folder)).first;
    return found->second;
}

void offerPack(const QString& folder)
{
    // An empty folder clears the offer; any other folder is stored as an absolute path.
    given() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QStringList offeredPacks()
{
    QStringList offered = packs::installedPacks();
    if (!given().isEmpty() && !offered.contains(given()))
        offered << given();
    return offered;
}

} // namespace screens
