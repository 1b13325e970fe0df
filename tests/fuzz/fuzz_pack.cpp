// Any words.csv gives faults and good words, never a crash: every good word is one its screen can
// offer, and its picture lies inside the pack's folder, whatever the file's paths try.
#include "packs/pack.h"
#include "screens/word_games/pack_rules.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A pack's folder with pictures of its own, one in a folder inside it, a link leading out, and a
// picture outside it: the paths the seeds name.
struct Place {
    QTemporaryDir root;
    QString pack = root.filePath(QStringLiteral("pack"));
    Place()
    {
        QDir().mkpath(pack + QStringLiteral("/sub"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const QString& path : {pack + QStringLiteral("/cat.png"), pack + QStringLiteral("/sub/dog.png"),
                                    root.filePath(QStringLiteral("outside.png"))})
            require(picture.save(path));
        QFile::link(QStringLiteral("../outside.png"), pack + QStringLiteral("/link.png"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Place place;
    static const packs::RulesOfGames rules = screens::packRules();
    static const QString inside = QDir(place.pack).canonicalPath() + u'/';

    const QByteArray csv(reinterpret_cast<const char*>(data), qsizetype(size));
    const packs::Read read = packs::parse(csv, place.pack, rules, packs::Depth::Full, size % 2 == 1);
    const int lines = int(csv.count('\n') + csv.count('\r')) + 1;
    for (const packs::Fault& fault : read.faults)
        require(fault.line >= 0 && fault.line <= lines && !fault.what.isEmpty());
    for (const packs::Lesson& lesson : read.pack.lessons) {
        const packs::Rules& rule = rules.at(lesson.game);
        require(!lesson.name.trimmed().isEmpty() && !lesson.words.empty());
        require(rule.mostWords == 0 || int(lesson.words.size()) <= rule.mostWords);
        for (const packs::Word& word : lesson.words) {
            require(!word.text.isEmpty() && word.text.toUcs4().size() <= rule.longestWord);
            require(!word.say.isEmpty() && word.line >= 2 && word.line <= lines);
            require(word.picture.startsWith(inside) && QFile::exists(word.picture));
        }
    }
    return 0;
}
