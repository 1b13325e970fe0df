/*
 * Reads the shipped pack once, on the first call, from the named folder inside the first pack
 * folder, and keeps it for the rest of the run; any fault, or a pack with no lessons, ends the run
 * with every fault listed.
 */
#include "tests/support/shipped_pack.h"

#include "screens/word_games/pack_rules.h"

#include <QDir>

const packs::Pack& shippedPack()
{
    static const packs::Pack pack = [] {
        const QString folder = QDir(packs::packFolders().value(0)).filePath("مرزون");
        packs::Read read = packs::read(folder, screens::packRules(), packs::Depth::Quick, false);
        QStringList faults;
        for (const packs::Fault& fault : read.faults)
            faults.append(packs::toString(fault));
        if (!faults.isEmpty() || read.pack.lessons.empty())
            qFatal("the shipped pack in %s does not read whole:\n%s", qPrintable(folder),
                   qPrintable(faults.join(u'\n')));
        return std::move(read.pack);
    }();
    return pack;
}
