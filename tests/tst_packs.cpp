// Word packs as teachers write them: broken ones through `marzun --check-pack`, as a teacher runs
// it, and good ones read right through the reader that the program uses.
#include "packs/pack.h"
#include "screens/word_games/pack_rules.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Files = QMap<QString, QByteArray>; // a pack folder's files by name; words.csv among them

// Registers the file map with Qt's meta-type system so QTest data rows can carry it in a column,
// as checkPackNamesEachFault_data does.
Q_DECLARE_METATYPE(Files)

namespace {

const QByteArray header = "screen,lesson,word,picture\n";
// A small vector drawing written inline; makePack saves it as drawing.svg so the reader meets an
// SVG picture beside the raster ones.
const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                           R"(<rect width="20" height="10" fill="red"/></svg>)";

// Encodes a small solid picture with Qt's image writer in `format`, so each raster kind in a pack
// is a real file that decodes; makePack calls it for PNG, JPEG and BMP.
QByteArray pictureBytes(const char* format)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Letters of the Arabic script that the Arabic screen has no tile for, in the order of the code.
QStringList lettersWithoutTile()
{
    // The tiles of the Arabic screen as the program's own rules give them; a letter counts as
    // having a tile when it appears in this text as a one-letter string.
    const QString tiles = screens::packRules().at(packs::Game::Arabic).tiles;
    QStringList letters;
    // Scans the code points from U+0620 to U+06FF, the end of Unicode's Arabic block, keeping
    // those Qt classes as Arabic-script letters; callers take the first ones, so the order is
    // ascending code point.
    for (char32_t letter = 0x620; letter < 0x700; ++letter) {
        const QString alone = QString::fromUcs4(&letter, 1);
        if (QChar::isLetter(letter) && QChar::script(letter) == QChar::Script_Arabic &&
            !tiles.contains(alone))
            letters << alone;
    }
    return letters;
}

// Rows of distinct good words of `game`, one letter each from the screen's tiles after a first.
QByteArray manyWords(const char* screen, packs::Game game, int count)
{
    // Precondition: the game has at least two tiles, and count is at most (n - 1)² for n tiles, or
    // the index of the third letter runs past the end.
    const auto tiles = screens::packRules().at(game).tiles.toUcs4();
    QByteArray rows;
    for (int i = 0; i < count; ++i) {
        // The second and third letters count in base n - 1 over tiles 1 to n - 1, so each i gives
        // a different word. With 5 tiles: i = 0 gives t0 t1 t1, i = 3 gives t0 t4 t1, i = 4 gives
        // t0 t1 t2 and i = 5 gives t0 t2 t2.
        const char32_t word[] = {tiles[0], tiles[1 + i % (tiles.size() - 1)],
                                 tiles[1 + i / (tiles.size() - 1)]};
        // Every row names cat.png, which makePack always writes, so among these rows only the
        // number of words can be at fault.
        rows += QByteArray(screen) + ",Many," + QString::fromUcs4(word, 3).toUtf8() + ",cat.png\n";
    }
    return rows;
}

// Each word as its line, its text, what the voice says, and its picture in `folder`.
QStringList described(const packs::Lesson& lesson, const QString& folder)
{
    QStringList words;
    for (const packs::Word& word : lesson.words) {
        // A picture path that begins with the folder and a slash loses that prefix, so
        // "/tmp/x/pack3/cat.png" with folder "/tmp/x/pack3" becomes "cat.png"; any other path is
        // kept whole. This keeps expectations free of the temporary folder's name.
        const QString picture =
            word.picture.startsWith(folder + '/') ? word.picture.mid(folder.size() + 1) : word.picture;
        // Fields are joined by single spaces, so a say holding a line break keeps it inside the
        // string, as readsASpreadsheetsCsv expects.
        words << QString("%1 %2 %3 %4").arg(QString::number(word.line), word.text, word.say, picture);
    }
    return words;
}

} // namespace

// The two temporary directories live as long as the test object, so every pack that makePack
// writes stays on disk until all the slots have run.
class PacksTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QTemporaryDir runtimeDir; // for the program's runs, which Qt would warn about without one

    // A pack folder holding `files` beside pictures of each kind, a folder, a link leading out of
    // it, and a picture outside it.
    QString makePack(const Files& files)
    {
        // The counter is shared by every call, so each pack gets a new folder, pack1, pack2 and so
        // on, inside the one scratch directory, and no row sees another row's files.
        static int packs = 0;
        const QString folder = scratch.filePath(QString("pack%1").arg(++packs));
        // The subfolder gives the "folder for a picture" row a directory to name, and gives
        // "folder/../../outside.png" a real first step.
        QDir().mkpath(folder + "/folder");
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // Files every pack gets: fake.png has a picture's name but holds text, and painted.bmp
        // decodes but is of a kind the checker rejects.
        Files all{{"cat.png", pictureBytes("PNG")},
                  {"photo.jpg", pictureBytes("JPEG")},
                  {"drawing.svg", drawing},
                  {"painted.bmp", pictureBytes("BMP")},
                  {"fake.png", "a picture, in words"}};
        // QMap::insert of a map overwrites equal keys, so a test's files win over the defaults;
        // words.csv exists only when the test gives one, which the "no words.csv" rows rely on.
        all.insert(files);
        for (auto file = all.cbegin(); file != all.cend(); ++file)
            if (!write(folder + '/' + file.key(), file.value()))
                qFatal("cannot write the pack's %s", qPrintable(file.key()));
        // outside.png sits in scratch, beside the pack folders, so every pack reaches the same
        // file both through "../outside.png" and by its absolute path.
        write(scratch.filePath("outside.png"), pictureBytes("PNG"));
        // A relative symbolic link resolved from the pack folder to scratch/outside.png: the name
        // lies in the folder, the file it points to does not.
        QFile::link("../outside.png", folder + "/link.png");
        return folder;
    }

    // What one run of the program left: its exit code and its standard output and error. The
    // status -1 stays when the run does not end normally, so every comparison on status then
    // fails.
    struct Checked {
        int status = -1;
        QString out;
        QString error;
    };

    Checked checkPack(const QString& folder, const QString& language)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        // LANG picks the language of the program's messages; LC_ALL, LC_MESSAGES and LANGUAGE
        // would override it when set, so they are removed from the inherited environment and the
        // row's language alone decides.
        environment.insert("LANG", language);
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(variable);
        program.setProcessEnvironment(environment);
        // The folder is passed as given, and the program prints it back at the start of each
        // fault, which is why checkPackNamesEachFault builds its expectation from the same string.
        program.start(MARZUN_PROGRAM, {"--check-pack", folder});
        // Thirty seconds per run; a run that hangs, fails to start or crashes yields a default
        // Checked with empty output and status -1.
        if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
            return {};
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    // The program's own packs beside its binary's folder, then the user's, each in name order.
    void findsThePacksFolders()
    {
        QTemporaryDir data;
        // The user's packs folder follows XDG_DATA_HOME, so pointing it at a temporary folder
        // makes marzun/packs inside it the user folder without touching the real one.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString user = data.filePath("marzun/packs");
        // "Animals" is made second but must be listed first: the Latin name sorts before the
        // Arabic one.
        for (const char* pack : {"الحيوانات", "Animals"})
            QVERIFY(QDir().mkpath(user + '/' + pack));
        // A plain file beside the packs: installedPacks is expected to list only the two folders,
        // so files are not packs.
        QFile file(user + "/notes.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The program's own folder is found from the test binary's folder, ../share/marzun/packs
        // with the ".." cleaned away, and it comes before the user's.
        const QString own =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/marzun/packs");
        QCOMPARE(packs::packFolders(), QStringList({own, user}));
        const QStringList found = packs::installedPacks();
        // Only the last two entries are compared, since the program's own folder may hold packs
        // that come before the user's.
        QCOMPARE(found.mid(found.size() - 2), QStringList({user + "/Animals", user + "/الحيوانات"}));
        qunsetenv("XDG_DATA_HOME");
    }

    // Each pack has one fault; the program prints it as FILE:LINE: what, after the folder as it
    // was given, and ends with status 1.
    void checkPackNamesEachFault_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("printed"); // after the words.csv's path

        const packs::RulesOfGames rules = screens::packRules();
        const QString english = "en_GB.UTF-8";
        const QString arabic = "ar_EG.UTF-8";
        const auto row = [&](const char* name, const QByteArray& csv, const QString& language,
                             const QString& printed) {
            QTest::newRow(name) << Files{{"words.csv", csv}} << language << printed;
        };

        // Without words.csv only the default pictures are written; this message follows the folder
        // path with no line number, unlike the row faults.
        QTest::newRow("no words.csv") << Files{} << english << ": there is no words.csv in the pack's folder";
        QTest::newRow("no words.csv, in Arabic")
            << Files{} << arabic << ": لا يوجد ملف words.csv في مجلد الحزمة";
        row("empty", "", english, ": words.csv is empty");
        // A byte-order mark, semicolons and CRLF with nothing in any field: rows of only
        // delimiters count as empty, so this file has no rows at all.
        row("only empty rows", "\xEF\xBB\xBF;;;\r\n;;;\r\n", english, ": words.csv is empty");
        row("Latin-1", header + "english,Caf\xE9,CAT,cat.png\n", english,
            ":2: the text is not UTF-8: save the file as CSV in UTF-8");
        // The last line ends in the first byte of a letter with the rest cut off and no newline;
        // the encoding fault comes before any check of the fields.
        row("letter cut off at the end", header + "arabic,Home,cat.png,\xD8", english,
            ":2: the text is not UTF-8: save the file as CSV in UTF-8");
        row("unknown column", "screen,lesson,word,picture,sound\n", english,
            ":1: unknown column “sound”: the columns are screen, lesson, word, picture and say");
        row("unknown column, in Arabic", "screen,lesson,word,picture,sound\n", arabic,
            ":1: عمود غير معروف «sound»: الأعمدة هي screen و lesson و word و picture و say");
        row("column twice", "screen,word,lesson,word,picture\n", english,
            ":1: the column “word” is there twice");
        // The header uses semicolons and is still split into columns; only picture is reported, so
        // say is not required.
        row("missing column", "screen;lesson;word\n", english, ":1: the column “picture” is missing");
        // Columns are counted from 1: the empty name between lesson and word is the third.
        row("column without a name", "screen,lesson,,word,picture\n", english, ":1: column 3 has no name");
        // Fields are counted against the header's columns, 4 here, in both directions.
        row("too few fields", header + "arabic,Home,بيت\n", english,
            ":2: the row has 3 fields, fewer than the 4 columns of the first line");
        row("too many fields", header + "arabic,Home,بيت,cat.png,x\n", english,
            ":2: the row has 5 fields, more than the 4 columns of the first line");
        row("quote never closed", header + "arabic,\"Home,بيت,cat.png\n", english,
            ":2: a quotation mark (\") opens a field here and is never closed");
        row("unknown screen", header + "french,Home,CHAT,cat.png\n", english,
            ":2: unknown screen “french”: write arabic, english or pictures");
        // A lesson name of one blank counts as no name.
        row("lesson without a name", header + "arabic, ,بيت,cat.png\n", english,
            ":2: the lesson has no name");
        row("empty word", header + "english,Home,,cat.png\n", english, ":2: the word is empty");

        // The word is one letter longer than the Arabic screen's boxes: with seven boxes it would
        // be eight copies of the letter, and the message would read 8 and 7.
        const int longest = rules.at(packs::Game::Arabic).longestWord;
        const QString tooLong(longest + 1, QChar(u'ب'));
        row("longer than the boxes", header + "arabic,Home," + tooLong.toUtf8() + ",cat.png\n", english,
            QString(":2: the word “%1” has %2 letters, and its screen has boxes for %3")
                .arg(tooLong, QString::number(longest + 1), QString::number(longest)));
        row("longer than the boxes, in Arabic", header + "arabic,Home," + tooLong.toUtf8() + ",cat.png\n",
            arabic,
            QString(":2: عدد حروف الكلمة «%1» %2، ومربعات شاشتها تتسع لـ %3 فقط")
                .arg(tooLong, QString::number(longest + 1), QString::number(longest)));
        // CAT passes elsewhere while CaT fails here, so the English screen has no tile for the
        // lower-case a.
        row("English letter without a tile", header + "english,Home,CaT,cat.png\n", english,
            ":2: the word “CaT” has “a”, and its screen has no tile for it");
        row("English letter without a tile, in Arabic", header + "english,Home,CaT,cat.png\n", arabic,
            ":2: في الكلمة «CaT» الحرف «a»، ولا بطاقة له في شاشتها");
        row("digit", header + "arabic,Home,بيت2,cat.png\n", english,
            ":2: the word “بيت2” has “2”, and its screen has no tile for it");
        // Vowel marks belong in the say column, where checkPackPassesAGoodPack puts them.
        row("vowel marks", header + "arabic,Home,بَيْت,cat.png\n", english,
            ":2: the word “بَيْت” has vowel marks: write it without them, and with them in the say column");
        // The tatweel rule holds on the pictures screen too.
        row("tatweel", header + "pictures,Home,بـيت,cat.png\n", english,
            ":2: the word “بـيت” has a tatweel (ـ): write it without");
        row("blank at the end", header + "arabic,Home,بيت ,cat.png\n", english,
            ":2: the word “بيت ” begins or ends with a blank");
        // The quotes keep the leading blank inside the field, so the word itself begins with it.
        row("blank at the start", header + "english,Home,\" CAT\",cat.png\n", english,
            ":2: the word “ CAT” begins or ends with a blank");
        row("blank inside", header + "arabic,Home,بيت كبير,cat.png\n", english,
            ":2: the word “بيت كبير” has a blank in it: write one word");
        row("twice in a lesson", header + "arabic,Home,بيت,cat.png\narabic,Home,بيت,photo.jpg\n", english,
            ":3: the word “بيت” is in lesson “Home” already, on line 2");

        const int free = rules.at(packs::Game::Arabic).freeTilePlaces;
        const QStringList newLetters = lettersWithoutTile().mid(0, free + 1);
        QByteArray newRows = header;
        for (const QString& letter : newLetters)
            newRows += "arabic,Letters,ب" + letter.toUtf8() + ",cat.png\n";
        row("one new letter too many", newRows, english,
            QString(
                ":%1: the word “ب%2” needs a tile for “%2”, and lesson “Letters” already adds as many new "
                "letters as its screen has room for")
                .arg(QString::number(free + 2), newLetters.back()));

        const int most = rules.at(packs::Game::Pictures).mostWords;
        row("more words than the pages show", header + manyWords("pictures", packs::Game::Pictures, most + 1),
            english,
            QString(":%1: lesson “Many” already has %2 words, as many as its screen can show")
                .arg(QString::number(most + 2), QString::number(most)));

        // An empty picture cell is a fault of its own, not a missing file.
        row("no picture", header + "arabic,Home,بيت,\n", english,
            ":2: no picture is named for the word “بيت”");
        row("picture missing", header + "arabic,Home,بيت,dog.png\n", english,
            ":2: there is no picture “dog.png” in the pack's folder");
        row("picture missing, in Arabic", header + "arabic,Home,بيت,dog.png\n", arabic,
            ":2: لا توجد صورة «dog.png» في مجلد الحزمة");
        // "folder/../.." climbs from the pack folder into scratch, where outside.png exists, so
        // the fault is the place, not a missing file.
        row("picture up and out", header + "arabic,Home,بيت,folder/../../outside.png\n", english,
            ":2: the picture “folder/../../outside.png” lies outside the pack's folder");
        const QByteArray outside = scratch.filePath("outside.png").toUtf8();
        row("picture by an absolute path", header + "arabic,Home,بيت," + outside + "\n", english,
            ":2: the picture “" + outside + "” lies outside the pack's folder");
        // link.png is in the folder by name but points outside it, so the check follows the link
        // before judging where the picture lies.
        row("picture through a link out", header + "arabic,Home,بيت,link.png\n", english,
            ":2: the picture “link.png” lies outside the pack's folder");
        // folder exists in the pack but is a directory.
        row("folder for a picture", header + "arabic,Home,بيت,folder\n", english,
            ":2: “folder” is not a picture file");
        // fake.png has a PNG name but text inside; painted.bmp decodes in Qt yet gets the same
        // fault, so only PNG, JPEG and SVG are taken.
        row("picture that does not decode", header + "arabic,Home,بيت,fake.png\n", english,
            ":2: the picture “fake.png” cannot be read: save it as PNG, JPEG or SVG");
        row("picture of another kind", header + "arabic,Home,بيت,painted.bmp\n", english,
            ":2: the picture “painted.bmp” cannot be read: save it as PNG, JPEG or SVG");
    }

    void checkPackNamesEachFault()
    {
        QFETCH(Files, files);
        QFETCH(QString, language);
        QFETCH(QString, printed);
        const QString folder = makePack(files);
        const Checked checked = checkPack(folder, language);
        // The whole standard output must be one line: the folder as passed, /words.csv, the row's
        // text and a newline, so a second fault or any other output fails the row.
        QCOMPARE(checked.out, folder + "/words.csv" + printed + "\n");
        QCOMPARE(checked.error, QString());
        QCOMPARE(checked.status, 1);
    }

    // A good pack of each screen, with pictures of each kind: nothing to mend.
    void checkPackPassesAGoodPack()
    {
        // Columns in another order, semicolons, CRLF and a byte-order mark; a say with vowel
        // marks, an empty say, all three screens, three kinds of picture and a trailing row of
        // empty fields that must be skipped.
        const QString folder = makePack({{"words.csv", "\xEF\xBB\xBFword;screen;picture;lesson;say\r\n"
                                                       "أرنب;arabic;cat.png;الحيوانات;أَرْنَب\r\n"
                                                       "فيل;arabic;photo.jpg;الحيوانات;\r\n"
                                                       "CAT;english;drawing.svg;Animals;cat\r\n"
                                                       "بيت;pictures;cat.png;البيت;\r\n"
                                                       ";;;;\r\n"}});
        // Arabic locale: any fault would print in Arabic, but a good pack prints nothing.
        const Checked checked = checkPack(folder, "ar_EG.UTF-8");
        QCOMPARE(checked.out, QString());
        QCOMPARE(checked.error, QString());
        QCOMPARE(checked.status, 0);
    }

    // What a spreadsheet writes when it saves as CSV: a byte-order mark, CRLF, the delimiter of
    // the region, quotes where a field holds the delimiter, a quote or a line break, and empty rows
    // after the last.
    void readsASpreadsheetsCsv_data()
    {
        QTest::addColumn<QString>("delimiter");
        QTest::newRow("semicolons") << ";";
        QTest::newRow("commas") << ",";
        QTest::newRow("tabs") << "\t";
    }

    void readsASpreadsheetsCsv()
    {
        QFETCH(QString, delimiter);
        const QString csv = QString("\xEF\xBB\xBF"
                                    "Lesson;word;picture;screen;say\r\n"
                                    "\"Home; inside\";بيت;cat.png;arabic;بَيْت\r\n"
                                    "\"Home; inside\";باب;photo.jpg;arabic;\"بَاب\r\nمَفْتُوح\"\r\n"
                                    "\"The \"\"big\"\" one\";FISH;drawing.svg;english;\r\n"
                                    ";;;;\r\n;;;;\r\n")
                                .replace(';', delimiter);
        const QString folder = makePack({{"words.csv", csv.toUtf8()}});
        // Full depth decodes every picture; the defaults supply cat.png, photo.jpg and
        // drawing.svg.
        const packs::Read read = packs::read(folder, screens::packRules(), packs::Depth::Full, false);

        QCOMPARE(read.faults.size(), 0u);
        // The pack takes its name from its folder's name.
        QCOMPARE(read.pack.name, QDir(folder).dirName());
        QCOMPARE(read.pack.folder, folder);
        // Lessons are listed in order of first appearance, and both Home rows fall into one
        // lesson.
        QCOMPARE(read.pack.lessons.size(), 2u);
        const packs::Lesson& home = read.pack.lessons[0];
        QCOMPARE(home.name, QString("Home; inside").replace(';', delimiter));
        QCOMPARE(home.pack, read.pack.name);
        QCOMPARE(home.game, packs::Game::Arabic);
        // The CRLF inside the quoted say reads as one "\n", and the say keeps its vowel marks
        // while the word has none.
        QCOMPARE(described(home, folder), QStringList({"2 بيت بَيْت cat.png", "3 باب بَاب\nمَفْتُوح photo.jpg"}));
        const packs::Lesson& big = read.pack.lessons[1];
        // Each doubled quote inside a quoted field reads as one quote.
        QCOMPARE(big.name, "The \"big\" one");
        QCOMPARE(big.game, packs::Game::English);
        // FISH has an empty say and is described with the say FISH: an empty say falls back to the
        // word.
        QCOMPARE(described(big, folder), QStringList({"5 FISH FISH drawing.svg"}));
    }

    // A faulty row costs that row alone; a lesson left with no good row is not listed. Quick
    // reading, as the program's menu does it, takes a picture that is a file in the folder without
    // decoding it.
    void keepsTheGoodRows_data()
    {
        QTest::addColumn<packs::Depth>("depth");
        QTest::addColumn<QStringList>("faultLines");
        QTest::addColumn<QStringList>("kept"); // lesson: words
        QTest::newRow("full") << packs::Depth::Full << QStringList{"3", "4", "6"}
                              << QStringList{"Home: بيت باب", "Animals: CAT"};
        QTest::newRow("quick") << packs::Depth::Quick << QStringList{"3", "6"}
                               << QStringList{"Home: بيت باب", "Fakes: DOG", "Animals: CAT"};
    }

    void keepsTheGoodRows()
    {
        QFETCH(packs::Depth, depth);
        QFETCH(QStringList, faultLines);
        QFETCH(QStringList, kept);
        const QString folder = makePack({{"words.csv", header + "arabic,Home,بيت,cat.png\n"
                                                                "arabic,Home,بَيت,cat.png\n"
                                                                "english,Fakes,DOG,fake.png\n"
                                                                "english,Animals,CAT,drawing.svg\n"
                                                                "english,Lost,cat,cat.png\n"
                                                                "\n"
                                                                "arabic,Home,باب,photo.jpg\n"}});
        const packs::Read read = packs::read(folder, screens::packRules(), depth, false);
        QStringList lines;
        for (const packs::Fault& fault : read.faults) {
            // Every fault names words.csv by its full path inside the folder given to read.
            QCOMPARE(fault.file, folder + "/words.csv");
            lines << QString::number(fault.line);
        }
        QCOMPARE(lines, faultLines);
        QStringList lessons;
        for (const packs::Lesson& lesson : read.pack.lessons) {
            QStringList words;
            for (const packs::Word& word : lesson.words)
                words << word.text;
            lessons << lesson.name + ": " + words.join(' ');
        }
        QCOMPARE(lessons, kept);
    }
};

QTEST_MAIN(PacksTest)
#include "tst_packs.moc"
