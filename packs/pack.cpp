/*
 * Reads a word pack's words.csv into lessons of three games and gathers every fault a teacher must
 * mend, worded in Arabic or English. read and parse each build a Reader that checks the bytes are
 * UTF-8, decodes them, picks the delimiter from the header line, splits rows as spreadsheets write
 * CSV, drops blank rows, maps the header's names to columns, then checks each row's screen,
 * lesson, word and picture. A row with any fault adds nothing, and the rows after it are still
 * read. State kept per game and lesson name across rows (word lines, letters claimed beyond the
 * screen's tiles, place in the pack) makes later rows depend on earlier ones, so file order
 * matters. packFolders and installedPacks tell where packs are looked for.
 */
#include "packs/pack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace packs {

namespace {

// What a teacher is told, in plain words, in both languages. %1, %2 and %3 are the row's own texts.
struct Saying {
    const char16_t* english;
    const char16_t* arabic;
};
namespace says {
constexpr Saying noFile{u"there is no words.csv in the pack's folder",
                        u"لا يوجد ملف words.csv في مجلد الحزمة"};
constexpr Saying unreadable{u"words.csv cannot be opened", u"تعذّر فتح الملف words.csv"};
constexpr Saying fileOutside{u"words.csv leads outside the pack's folder",
                             u"الملف words.csv يقود إلى خارج مجلد الحزمة"};
// %1 is filled with largestFileMB.
constexpr Saying tooLarge{u"words.csv is larger than %1 MB", u"الملف words.csv أكبر من %1 ميغابايت"};
constexpr Saying empty{u"words.csv is empty", u"الملف words.csv فارغ"};
constexpr Saying notUtf8{u"the text is not UTF-8: save the file as CSV in UTF-8",
                         u"النص ليس بترميز UTF-8: احفظ الملف بصيغة CSV بترميز UTF-8"};
constexpr Saying unknownColumn{u"unknown column “%1”: the columns are screen, lesson, word, picture and say",
                               u"عمود غير معروف «%1»: الأعمدة هي screen و lesson و word و picture و say"};
constexpr Saying unnamedColumn{u"column %1 has no name", u"العمود %1 بلا اسم"};
constexpr Saying duplicateColumn{u"the column “%1” is there twice", u"العمود «%1» مكرر"};
constexpr Saying missingColumn{u"the column “%1” is missing", u"العمود «%1» غير موجود"};
// %1 is the row's field count and %2 the header's; the next saying uses them the same way.
constexpr Saying tooFewFields{u"the row has %1 fields, fewer than the %2 columns of the first line",
                              u"في هذا الصف %1 حقول، أقل من الأعمدة الـ %2 في السطر الأول"};
constexpr Saying tooManyFields{u"the row has %1 fields, more than the %2 columns of the first line",
                               u"في هذا الصف %1 حقول، أكثر من الأعمدة الـ %2 في السطر الأول"};
constexpr Saying unclosedQuote{u"a quotation mark (\") opens a field here and is never closed",
                               u"علامة تنصيص (\") تفتح حقلًا هنا ولا تُغلق أبدًا"};
constexpr Saying unknownScreen{u"unknown screen “%1”: write arabic, english or pictures",
                               u"شاشة غير معروفة «%1»: اكتب arabic أو english أو pictures"};
constexpr Saying emptyLesson{u"the lesson has no name", u"الدرس بلا اسم"};
constexpr Saying emptyWord{u"the word is empty", u"الكلمة فارغة"};
constexpr Saying blankAtEnd{u"the word “%1” begins or ends with a blank",
                            u"الكلمة «%1» تبدأ بمسافة أو تنتهي بمسافة"};
constexpr Saying blankInside{u"the word “%1” has a blank in it: write one word",
                             u"في الكلمة «%1» مسافة: اكتب كلمة واحدة"};
constexpr Saying vowelMarks{
    u"the word “%1” has vowel marks: write it without them, and with them in the say column",
    u"في الكلمة «%1» حركات: اكتبها دون حركات، واكتب الحركات في عمود say"};
constexpr Saying tatweel{u"the word “%1” has a tatweel (ـ): write it without",
                         u"في الكلمة «%1» تطويل (ـ): اكتبها دونه"};
constexpr Saying noTile{u"the word “%1” has “%2”, and its screen has no tile for it",
                        u"في الكلمة «%1» الحرف «%2»، ولا بطاقة له في شاشتها"};
constexpr Saying tooLong{u"the word “%1” has %2 letters, and its screen has boxes for %3",
                         u"عدد حروف الكلمة «%1» %2، ومربعات شاشتها تتسع لـ %3 فقط"};
constexpr Saying tooManyNewLetters{
    u"the word “%1” needs a tile for “%2”, and lesson “%3” already adds as many new letters as its screen "
    u"has room for",
    u"الكلمة «%1» تحتاج بطاقة للحرف «%2»، والدرس «%3» أضاف من الحروف الجديدة أقصى ما تتسع له شاشته"};
constexpr Saying twice{u"the word “%1” is in lesson “%2” already, on line %3",
                       u"الكلمة «%1» موجودة في الدرس «%2» من قبل، في السطر %3"};
constexpr Saying tooManyWords{u"lesson “%1” already has %2 words, as many as its screen can show",
                              u"في الدرس «%1» %2 كلمة من قبل، وهي أقصى ما تعرضه شاشته"};
constexpr Saying noPicture{u"no picture is named for the word “%1”", u"لم تُذكر صورة للكلمة «%1»"};
constexpr Saying pictureMissing{u"there is no picture “%1” in the pack's folder",
                                u"لا توجد صورة «%1» في مجلد الحزمة"};
constexpr Saying pictureOutside{u"the picture “%1” lies outside the pack's folder",
                                u"الصورة «%1» خارج مجلد الحزمة"};
constexpr Saying notAFile{u"“%1” is not a picture file", u"«%1» ليس ملف صورة"};
constexpr Saying undecodable{u"the picture “%1” cannot be read: save it as PNG, JPEG or SVG",
                             u"تعذّرت قراءة الصورة «%1»: احفظها بصيغة PNG أو JPEG أو SVG"};
} // namespace says

// A words.csv larger than this is no teacher's list, and would only fill the memory.
constexpr qint64 largestFileMB = 16;

// Joined to the folder as given, not its canonical form, so each Fault names the path the way the
// caller wrote it.
const QString fileName = QStringLiteral("words.csv");

// Keys are lower case; readRow trims and lower-cases the screen field first, so " Arabic" still
// matches.
const std::map<QString, Game>& gameNames()
{
    static const std::map<QString, Game> names{{QStringLiteral("arabic"), Game::Arabic},
                                               {QStringLiteral("english"), Game::English},
                                               {QStringLiteral("pictures"), Game::Pictures}};
    return names;
}

// Say is the only column readHeader lets be missing; the other four are required.
enum class Column { Screen, Lesson, Word, Picture, Say };
const std::map<QString, Column>& columnNames()
{
    static const std::map<QString, Column> names{{QStringLiteral("screen"), Column::Screen},
                                                 {QStringLiteral("lesson"), Column::Lesson},
                                                 {QStringLiteral("word"), Column::Word},
                                                 {QStringLiteral("picture"), Column::Picture},
                                                 {QStringLiteral("say"), Column::Say}};
    return names;
}

// A row of the file as a spreadsheet wrote it, at the physical line where it starts.
struct Row {
    // The physical line where the row starts: a line end inside a quoted field still counts, so a
    // row after a two-line field starts two lines after the one before it.
    int line = 0;
    QStringList fields;
    bool unclosed = false; // a quoted field runs to the end of the file
};

// The delimiter is the one of comma, semicolon and tab that the header line holds most of.
QChar delimiterOf(QStringView text)
{
    // If the header holds none of the three, all counts tie at 0 and the leftmost, the comma, is
    // chosen. For "screen;lesson;word,picture", ';' counts 2 and ',' counts 1, so ';' wins.
    std::array<std::pair<QChar, int>, 3> counts{{{u',', 0}, {u';', 0}, {u'\t', 0}}};
    bool quoted = false;
    // Each quote toggles the state, so a doubled quote inside a field toggles twice and changes
    // nothing; only line ends outside quotes end the header.
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        for (auto& [delimiter, count] : counts)
            count += !quoted && c == delimiter;
    }
    return std::ranges::max(counts, {}, [](const auto& count) { return count.second; }).first;
}

// RFC 4180, as spreadsheets write it: a field that starts with a quote runs to the next lone
// quote, a doubled quote inside it is one quote, and line ends inside it are the field's own.
std::vector<Row> rowsOf(QStringView text, QChar delimiter)
{
    // AfterQuote is entered once a quoted field's closing quote is read.
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    std::vector<Row> rows;
    int line = 1;
    Row row{.line = line, .fields = {}};
    QString field;
    State state = State::FieldStart;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\n' || c == u'\r';
        // A "\r\n" pair is consumed as one line end; a lone '\r' or '\n' is a line end too.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (lineEnd)
            ++line;
        // Inside quotes every line end becomes '\n', a doubled quote adds one quote, and a lone
        // quote closes the field. Characters after the closing quote up to the delimiter are
        // appended as they are, so "ab"c reads as abc.
        if (state == State::Quoted) {
            if (c != u'"')
                field += lineEnd ? QChar(u'\n') : c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                state = State::AfterQuote;
        } else if (c == delimiter || lineEnd) {
            row.fields << std::exchange(field, {});
            state = State::FieldStart;
            if (lineEnd)
                rows.push_back(std::exchange(row, Row{.line = line, .fields = {}}));
        } else if (c == u'"' && state == State::FieldStart) {
            state = State::Quoted;
        } else {
            field += c;
            if (state == State::FieldStart)
                state = State::Unquoted;
        }
    }
    // Keeps a last row that has no line end after it; text ending in a line end leaves state
    // FieldStart and no fields, so no empty row is added, and empty text gives no rows.
    if (state != State::FieldStart || !row.fields.isEmpty()) {
        row.fields << field;
        row.unclosed = state == State::Quoted;
        rows.push_back(row);
    }
    return rows;
}

// A row of only blank fields, such as ",,," that spreadsheets write for an empty line, is dropped;
// a row with an unclosed quote never is, so its fault is still reported.
bool blank(const Row& row)
{
    return !row.unclosed &&
           std::ranges::all_of(row.fields, [](const QString& f) { return f.trimmed().isEmpty(); });
}

// The physical line of the first bytes that are not UTF-8, or none. A character cut off at the
// end of the bytes is not UTF-8 either.
std::optional<int> firstLineNotUtf8(const QByteArray& bytes)
{
    // A stateless decoder per line keeps an error in one line from carrying into the next. UTF-8
    // never uses the byte '\n' inside a character, so splitting there cuts no valid character, and
    // lines are counted by '\n' alone.
    const auto wrong = [](QByteArrayView text) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        (void)QString(decoder.decode(text));
        return decoder.hasError();
    };
    int line = 1;
    for (QByteArrayView text : bytes.split('\n')) {
        if (wrong(text))
            return line;
        ++line;
    }
    return std::nullopt;
}

class Reader {
public:
    // canonicalFilePath is empty when the folder does not exist; the pack then keeps the absolute
    // path as its folder, and inside() and checkPicture refuse everything.
    Reader(const QString& folder, const RulesOfGames& rules, Depth depth, bool arabic)
        : rules_(rules)
        , depth_(depth)
        , arabic_(arabic)
        , file_(QDir(folder).filePath(fileName))
    {
        const QFileInfo place(folder);
        canonicalFolder_ = place.canonicalFilePath();
        read_.pack.folder = canonicalFolder_.isEmpty() ? place.absoluteFilePath() : canonicalFolder_;
        read_.pack.name = QFileInfo(read_.pack.folder).fileName();
    }

    // The highest placeholder present decides how many texts are used, so twice, with %3, takes
    // all three. A multi-argument arg substitutes in one pass, so a teacher's word that holds "%1"
    // is not replaced again.
    void fault(int line, const Saying& saying, const QString& a = {}, const QString& b = {},
               const QString& c = {})
    {
        QString what = QString::fromUtf16(arabic_ ? saying.arabic : saying.english);
        if (what.contains(u"%3"))
            what = what.arg(a, b, c);
        else if (what.contains(u"%2"))
            what = what.arg(a, b);
        else if (what.contains(u"%1"))
            what = what.arg(a);
        read_.faults.push_back({file_, line, what});
    }

    // Order of checks: the file exists, it lies inside the folder after links are resolved, it is
    // at most 16 × 1024 × 1024 = 16777216 bytes, then it opens; only then are its bytes read.
    Read fromFile()
    {
        const QFileInfo info(file_);
        if (!info.isFile())
            fault(0, says::noFile);
        else if (!inside(info.canonicalFilePath()))
            fault(0, says::fileOutside);
        else if (info.size() > largestFileMB * 1024 * 1024)
            fault(0, says::tooLarge, QString::number(largestFileMB));
        else if (QFile file(info.canonicalFilePath()); !file.open(QIODevice::ReadOnly))
            fault(0, says::unreadable);
        else
            return fromBytes(file.readAll());
        return read_;
    }

    Read fromBytes(const QByteArray& bytes)
    {
        // Checked before decoding, which would otherwise replace bad bytes silently.
        if (const auto line = firstLineNotUtf8(bytes)) {
            fault(*line, says::notUtf8);
            return read_;
        }
        QStringDecoder decoder(QStringConverter::Utf8); // which leaves a byte-order mark out
        const QString text = decoder.decode(bytes);
        std::vector<Row> rows = rowsOf(text, delimiterOf(text));
        // Blank rows go before the header is chosen, so the header is the first row that is not
        // blank.
        std::erase_if(rows, blank);
        if (rows.empty()) {
            fault(0, says::empty);
            return read_;
        }
        // A faulty header stops the read: no row is read against columns that may be wrong.
        if (!readHeader(rows.front()))
            return read_;
        for (auto row = rows.begin() + 1; row != rows.end(); ++row)
            readRow(*row);
        return read_;
    }

private:
    // One per game and lesson name in lessons_. index is set only when a word is added, so a
    // lesson whose every row faults never enters the pack; lines maps each word to its first line
    // for the twice fault; newLetters are the letters beyond the screen's tiles that this lesson's
    // words have claimed.
    struct LessonState {
        std::optional<std::size_t> index; // in the pack, once it has a good row
        QHash<QString, int> lines;        // of its words
        QSet<char32_t> newLetters;
    };

    // The canonical path must start with the folder plus '/', so the folder itself is not inside,
    // and for a folder /a/pack neither is /a/pack2/x.png.
    bool inside(const QString& canonical) const
    {
        return !canonicalFolder_.isEmpty() && canonical.startsWith(canonicalFolder_ + u'/');
    }

    // Names are trimmed and lower-cased before lookup; an unknown column is quoted as written, a
    // duplicate by its lower-case name. width_ is set even when faults were found. True only when
    // this header added no fault.
    bool readHeader(const Row& header)
    {
        const std::size_t faults = read_.faults.size();
        if (header.unclosed)
            fault(header.line, says::unclosedQuote);
        for (qsizetype i = 0; i < header.fields.size(); ++i) {
            const QString name = header.fields[i].trimmed().toLower();
            const auto column = columnNames().find(name);
            if (name.isEmpty())
                fault(header.line, says::unnamedColumn, QString::number(i + 1));
            else if (column == columnNames().end())
                fault(header.line, says::unknownColumn, header.fields[i].trimmed());
            else if (columns_.contains(column->second))
                fault(header.line, says::duplicateColumn, name);
            else
                columns_[column->second] = i;
        }
        for (const auto& [name, column] : columnNames())
            if (column != Column::Say && !columns_.contains(column))
                fault(header.line, says::missingColumn, name);
        width_ = header.fields.size();
        return read_.faults.size() == faults;
    }

    void readRow(const Row& row)
    {
        if (row.unclosed)
            return fault(row.line, says::unclosedQuote);
        // A wrong field count or an unclosed quote is the row's only fault: its fields cannot be
        // trusted to sit in their columns.
        if (row.fields.size() != width_)
            return fault(row.line, row.fields.size() < width_ ? says::tooFewFields : says::tooManyFields,
                         QString::number(row.fields.size()), QString::number(width_));
        // Say may have no column, and then reads as empty.
        const auto field = [&](Column column) {
            return columns_.contains(column) ? row.fields[columns_.at(column)] : QString();
        };
        const std::size_t faults = read_.faults.size();
        const auto game = gameNames().find(field(Column::Screen).trimmed().toLower());
        if (game == gameNames().end())
            fault(row.line, says::unknownScreen, field(Column::Screen).trimmed());
        const QString lesson = field(Column::Lesson).trimmed();
        if (lesson.isEmpty())
            fault(row.line, says::emptyLesson);
        // A letter with its hamza or madda typed as two characters is the tile's one letter.
        const QString text = field(Column::Word).normalized(QString::NormalizationForm_C);
        // Words are checked only under a known screen, since the rules come from the game.
        if (text.trimmed().isEmpty())
            fault(row.line, says::emptyWord);
        else if (game != gameNames().end())
            checkWord(row.line, text, rulesOf(game->second));
        // Checked even after earlier faults in this row, so one row can report several.
        const QString picture = checkPicture(row.line, text, field(Column::Picture).trimmed());
        // Any fault in this row means no word is added; this also ensures game is a known game
        // below.
        if (read_.faults.size() != faults)
            return;
        const QString say = field(Column::Say).trimmed();
        addWord(game->second, lesson, Word{text, say.isEmpty() ? text : say, picture, row.line});
    }

    // A game missing from rules gets default Rules: no limits, but no tiles and no free places, so
    // every word of it faults noTile.
    Rules rulesOf(Game game) const
    {
        const auto rules = rules_.find(game);
        return rules == rules_.end() ? Rules{} : rules->second;
    }

    // The first fault found is the word's only one. Letters are code points from toUcs4, and
    // longestWord 0 means no limit: with longestWord 5, "كتابة" has 5 and passes.
    void checkWord(int line, const QString& text, const Rules& rules)
    {
        if (text != text.trimmed())
            return fault(line, says::blankAtEnd, text);
        const auto letters = text.toUcs4();
        for (char32_t letter : letters) {
            const QString alone = QString::fromUcs4(&letter, 1);
            if (QChar::isSpace(letter))
                return fault(line, says::blankInside, text);
            if (letter == U'\u0640')
                return fault(line, says::tatweel, text);
            if (QChar::isMark(letter))
                return fault(line, says::vowelMarks, text);
            if (!rules.tiles.contains(alone) && !mayAddTile(letter, rules))
                return fault(line, says::noTile, text, alone);
        }
        if (rules.longestWord > 0 && letters.size() > rules.longestWord)
            fault(line, says::tooLong, text, QString::number(letters.size()),
                  QString::number(rules.longestWord));
    }

    // A letter of the tiles' own script may have a tile added for it, where the screen has room.
    static bool mayAddTile(char32_t letter, const Rules& rules)
    {
        // The script is compared with the first letter of tiles, so under Arabic tiles a Latin
        // letter gets no tile; isLetter also rules out digits and punctuation. How many letters a
        // lesson may add is counted in addWord.
        return rules.freeTilePlaces > 0 && !rules.tiles.isEmpty() && QChar::isLetter(letter) &&
               QChar::script(letter) == QChar::script(rules.tiles.toUcs4().front());
    }

    // The picture's absolute path, or a fault. Nothing outside the folder is opened.
    QString checkPicture(int line, const QString& word, const QString& name)
    {
        // Names the picture, or the word when no picture was named.
        const auto refuse = [&](const Saying& saying) {
            fault(line, saying, name.isEmpty() ? word : name);
            return QString();
        };
        if (name.isEmpty())
            return refuse(says::noPicture);
        // cleanPath folds ".." first, so "img/../../x.png" becomes "../x.png" and is refused
        // without touching the file system.
        const QString clean = QDir::cleanPath(name);
        if (QDir::isAbsolutePath(clean) || clean == u".." || clean.startsWith(u"../"))
            return refuse(says::pictureOutside);
        if (canonicalFolder_.isEmpty() || name.contains(QChar(u'\0')))
            return refuse(says::pictureMissing);
        // Relative to the canonical folder, whatever the folder was given as.
        const QFileInfo info(canonicalFolder_ + u'/' + clean);
        if (!info.exists())
            return refuse(says::pictureMissing);
        // Resolving links catches a link inside the folder that points outside it.
        const QString path = info.canonicalFilePath();
        if (!inside(path))
            return refuse(says::pictureOutside);
        if (!info.isFile())
            return refuse(says::notAFile);
        if (depth_ == Depth::Full && !decodes(path))
            return refuse(says::undecodable);
        return path;
    }

    // Judged by the content, whatever the file's name says.
    static bool decodes(const QString& path)
    {
        // A PNG named x.jpg passes; a GIF fails whatever its name, and so does a file whose format
        // is accepted but which does not decode.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        if (format != "png" && format != "jpeg" && format != "jpg" && format != "svg")
            return false;
        return !reader.read().isNull();
    }

    // Checks run in this order: a word already in the lesson, the lesson full, then letters beyond
    // the tiles.
    void addWord(Game game, const QString& name, Word word)
    {
        const Rules rules = rulesOf(game);
        LessonState& lesson = lessons_[{game, name}];
        if (const auto first = lesson.lines.constFind(word.text); first != lesson.lines.cend())
            return fault(word.line, says::twice, word.text, name, QString::number(*first));
        const int count = lesson.index ? int(read_.pack.lessons[*lesson.index].words.size()) : 0;
        // mostWords 0 means no limit.
        if (rules.mostWords > 0 && count >= rules.mostWords)
            return fault(word.line, says::tooManyWords, name, QString::number(rules.mostWords));
        // Letters are claimed on a copy that is stored only if all fit, so a refused word claims
        // none. With freeTilePlaces 2 and {a} claimed, a word needing b and c adds b to the copy,
        // faults on c, and the lesson keeps {a}.
        QSet<char32_t> newLetters = lesson.newLetters;
        for (char32_t letter : word.text.toUcs4()) {
            if (rules.tiles.contains(QString::fromUcs4(&letter, 1)) || newLetters.contains(letter))
                continue;
            if (newLetters.size() >= rules.freeTilePlaces)
                return fault(word.line, says::tooManyNewLetters, word.text, QString::fromUcs4(&letter, 1),
                             name);
            newLetters.insert(letter);
        }
        lesson.newLetters = newLetters;
        lesson.lines.insert(word.text, word.line);
        if (!lesson.index) {
            lesson.index = read_.pack.lessons.size();
            // A lesson enters the pack at its first good word, which sets the order of
            // pack.lessons.
            read_.pack.lessons.push_back({read_.pack.name, name, game, {}});
        }
        read_.pack.lessons[*lesson.index].words.push_back(std::move(word));
    }

    // A reference to the caller's rules; read and parse use the Reader only within their own call.
    const RulesOfGames& rules_;
    Depth depth_;
    bool arabic_;
    QString file_;
    QString canonicalFolder_;
    // Each column to its field's index in every row.
    std::map<Column, qsizetype> columns_;
    qsizetype width_ = 0;
    // Keyed by game and the trimmed lesson name, compared case-sensitively: "Lesson 1" and "lesson
    // 1" are two lessons.
    std::map<std::pair<Game, QString>, LessonState> lessons_;
    Read read_;
};

} // namespace

QString toString(const Fault& fault)
{
    if (fault.line == 0)
        return QStringLiteral("%1: %2").arg(fault.file, fault.what);
    return QStringLiteral("%1:%2: %3").arg(fault.file, QString::number(fault.line), fault.what);
}

bool toldInArabic()
{
    // Any country counts; only the language is compared.
    return QLocale::system().language() == QLocale::Arabic;
}

Read read(const QString& folder, const RulesOfGames& rules, Depth depth, bool arabic)
{
    return Reader(folder, rules, depth, arabic).fromFile();
}

// Skips the file checks of read; pictures are still looked for in folder, and faults still name
// folder's words.csv.
Read parse(const QByteArray& csv, const QString& folder, const RulesOfGames& rules, Depth depth, bool arabic)
{
    return Reader(folder, rules, depth, arabic).fromBytes(csv);
}

QStringList packFolders()
{
    // The install's share folder, found from the executable's folder, comes first;
    // removeDuplicates keeps one when both clean paths are the same.
    QStringList folders{
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/marzun/packs")),
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/marzun/packs"))};
    folders.removeDuplicates();
    return folders;
}

QStringList installedPacks()
{
    QStringList packs;
    for (const QString& folder : packFolders()) {
        const QDir dir(folder);
        // Only folders are listed, sorted by name; a pack folder that is missing lists nothing,
        // and no entry is checked for a words.csv.
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            packs << dir.filePath(name);
    }
    return packs;
}

} // namespace packs
