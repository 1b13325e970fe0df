#include "tests/support/heard.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "tests/support/shipped_pack.h"

#include "screens/word_games/answers.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/letters.h"
#include "screens/word_games/spoken_words.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/optionbutton.h"
#include "ui/pronunciation.h"
#include "ui/textbox.h"

#include <QFile>
#include <QListWidgetItem>
#include <QProcess>
#include <QTest>

using app::FormId;

namespace {

// An Arabic text the program can say, and the kind of text it is, for a reader of the table.
struct Said {
    QString group;
    QString text;
};

// What the speech service hands espeak-ng: it normalises every text to NFKC.
QString handedOn(const QString& text)
{
    return ui::pronounceable({text}).text.normalized(QString::NormalizationForm_KC);
}

// espeak-ng's phonemes of a text, its clauses joined by " / ".
QString phonemes(const QString& text)
{
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", "ar", "-x", "-q", text});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0)
        qFatal("espeak-ng did not run: is it installed?");
    return QString::fromUtf8(espeak.readAllStandardOutput()).trimmed().split(u'\n').join(" / ");
}

// How long espeak-ng speaks for a text, in seconds, up to the end of its sound: its 16-bit samples
// at 22,050 a second after a 44-byte header, without the silence that follows.
double duration(const QString& text)
{
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", "ar", "--stdout", text});
    if (!espeak.waitForFinished(20000))
        qFatal("espeak-ng did not run");
    const QByteArray sound = espeak.readAllStandardOutput().mid(44);
    const auto* samples = reinterpret_cast<const qint16*>(sound.constData());
    qsizetype end = sound.size() / 2;
    while (end > 0 && std::abs(samples[end - 1]) < 300)
        --end;
    return double(end) / 22050;
}

ui::TextBox& boxAt(ui::Form& form, int left, int top)
{
    return *ui::TextBox::of(form.client()->childAt(ui::pixels(left + 60), ui::pixels(top + 60)));
}

// The calculator's sums whose results are said: the largest, the smallest, fractions that end and
// that do not, and each size of number up to a million and beyond.
const QList<std::tuple<QString, QString, QString>> sums{
    {"7", " ( + )   اجمع", "2"},
    {"3", " ( - )   اطرح", "9"},
    {"0", " ( * )   اضرب", "5"},
    {"7", " ( / )   اقسم", "2"},
    {"1", " ( / )   اقسم", "2"},
    {"1", " ( / )   اقسم", "3"},
    {"2", " ( / )   اقسم", "3"},
    {"1", " ( / )   اقسم", "7"},
    {"-7", " ( / )   اقسم", "2"},
    {"1", " ( / )   اقسم", "8"},
    {"12", " ( + )   اجمع", "0.75"},
    {"0.001", " ( / )   اقسم", "3"},
    {"9", " ( * )   اضرب", "9"},
    {"99", " ( + )   اجمع", "12"},
    {"1000", " ( * )   اضرب", "1000"},
    {"2500", " ( + )   اجمع", "0"},
    {"11000", " ( - )   اطرح", "0"},
    {"101", " ( * )   اضرب", "1000"},
    {"3", " ( * )   اضرب", "1000000"},
    {"2", " ( * )   اضرب", "1000000000"},
    {"987654321", " ( + )   اجمع", "0"},
    {"999999", " ( + )   اجمع", "0"},
    {"25", " ( / )   اقسم", "2"},
    {"123", " ( + )   اجمع", "0"},
    {"-1", " ( / )   اقسم", "3"},
    {"-987654321", " ( * )   اضرب", "1000"},
    {"-1" + QString(300, u'0'), " ( - )   اطرح", "1" + QString(300, u'0')},
    {"1" + QString(308, u'0'), " ( * )   اضرب", "1"},
};

// Every Arabic text the program can say, found by going through the program as a child would:
// pressing every tile, coming onto every control, choosing every word and picture, checking, and
// working the calculator, with the same text only once.
QList<Said> everyArabicText()
{
    Heard heard;
    QList<Said> found;
    const auto collect = [&](const QString& group) {
        for (const ui::Speech& speech : std::exchange(heard.said, {}))
            if (speech.language == ui::Language::Arabic &&
                std::ranges::find(found, speech.text, &Said::text) == found.end())
                found.append({group, speech.text});
    };
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form6}) {
        ui::Form& form = program::open(id);
        for (ui::Label* label : form.findChildren<ui::Label*>())
            if (label->isTile())
                input::click(*label);
        collect(id == FormId::Form1 ? "digits" : "letters");
    }
    // The tiles a lesson adds for the letters of the alef and the hamza that no tile carries.
    screens::lessons().choose(
        packs::Game::Arabic,
        std::make_shared<const packs::Lesson>(packs::Lesson{
            .game = packs::Game::Arabic,
            .words = {{.text = "أرنب"}, {.text = "إبرة"}, {.text = "آذان"}, {.text = "مستشفى"}}}));
    for (ui::Label* label : program::open(FormId::Form2).findChildren<ui::Label*>())
        if (label->isTile())
            input::click(*label);
    screens::lessons().choose(packs::Game::Arabic, nullptr);
    collect("letters a lesson adds");
    for (FormId id : {FormId::Form2, FormId::Form6}) {
        ui::Form& form = program::open(id);
        // The words of the word table, the pictures' names, also those a child only builds.
        for (ui::Image* picture : form.findChildren<ui::Image*>())
            if (!picture->accessibleName().isEmpty())
                heard.said.append(screens::spokenArabicWord(picture->accessibleName()));
        collect("words");
    }
    // The Arabic words of the pack shipped with the program, as its lessons say them.
    for (const packs::Lesson& lesson : shippedPack().lessons)
        if (lesson.game != packs::Game::English)
            for (const packs::Word& word : lesson.words)
                heard.said.append({word.say});
    collect("pack words");
    // Built كلب: right when it was chosen, and followed by the chosen باب when it was not.
    for (const auto& [answer, chosen] : {std::pair{&screens::answers::praise, QStringLiteral("كلب")},
                                         std::pair{&screens::answers::tryAgain, QStringLiteral("باب")}})
        heard.said.append(screens::answer(*answer, screens::spokenArabicWord("كلب"),
                                          screens::answers::rightWord, screens::spokenArabicWord(chosen)));
    heard.said.append(screens::answers::writeFirst.spoken);
    collect("answers");
    for (FormId id : {FormId::Form4, FormId::Form5, FormId::Form2, FormId::Form6}) {
        ui::Form& form = program::open(id);
        QWidget& client = *form.client();
        input::hover(client, {1, 1});
        for (QWidget* control : client.findChildren<QWidget*>()) {
            if (control->isVisible()) {
                input::hover(client, control->mapTo(&client, control->rect().center()));
                input::hover(client, {1, 1});
            }
        }
    }
    collect("hints and instructions");
    ui::Form& calculator = program::open(FormId::Form1);
    ui::TextBox& first = boxAt(calculator, 240, 1080);
    ui::TextBox& second = boxAt(calculator, 2280, 1080);
    for (const QString& zero : {QString("5"), QString(200, u'9')}) {
        input::retype(first, zero);
        input::retype(second, zero == "5" ? "0" : zero);
        input::click(program::button(FormId::Form1, zero == "5" ? " ( / )   اقسم" : " ( * )   اضرب"));
    }
    QTest::keyClick(&calculator, Qt::Key_F2);
    QTest::keyClick(&calculator, Qt::Key_F2);
    collect("messages");
    for (const auto& [a, operation, b] : sums) {
        input::retype(first, a);
        input::retype(second, b);
        input::click(program::button(FormId::Form1, operation));
    }
    collect("results");
    return found;
}

// The checked table of what espeak-ng says for each text, group by group (tests/phonemes.txt).
QString table(const QList<Said>& texts)
{
    QString written = "# text\tespeak-ng's phonemes of it, as the speech service hands it on\n";
    QString group;
    for (const Said& said : texts) {
        if (said.group != std::exchange(group, said.group))
            written += "\n# " + group + "\n";
        written += said.text + "\t" + phonemes(handedOn(said.text)) + "\n";
    }
    return written;
}

} // namespace

// Every Arabic text the program can say is followed to where the child hears it: through the
// spelling the voice gives it, the speech service's normalisation, and espeak-ng's phonemes.
class PronunciationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        program::quietPlatformNoise();
        program::start();
        texts = everyArabicText();
        program::stop();
    }

    void theProgramSaysTexts_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("least");
        QTest::newRow("letters") << "letters" << 33;
        QTest::newRow("digits") << "digits" << 10;
        QTest::newRow("words") << "words" << 32;
        QTest::newRow("pack words") << "pack words" << 90;
        QTest::newRow("answers") << "answers" << 3;
        QTest::newRow("hints and instructions") << "hints and instructions" << 10;
        QTest::newRow("messages") << "messages" << 4;
        QTest::newRow("results") << "results" << 24;
    }

    // The tour above reaches every kind of text.
    void theProgramSaysTexts()
    {
        QFETCH(QString, group);
        QFETCH(int, least);
        QVERIFY(std::ranges::count(texts, group, &Said::group) >= least);
    }

    // The normalisation changes no sound: the spelling survives it.
    void normalisationChangesNoSound()
    {
        QStringList changed;
        for (const Said& said : texts) {
            const QString spelled = ui::pronounceable({said.text}).text;
            const QString before = phonemes(spelled);
            const QString after = phonemes(handedOn(said.text));
            if (before != after)
                changed.append(said.text + " | " + before + " | " + after);
        }
        QVERIFY2(changed.isEmpty(),
                 qPrintable(QString("%1 of %2 texts change:\n").arg(changed.size()).arg(texts.size()) +
                            changed.join('\n')));
    }

    // What espeak-ng says is what a reader judged right, row by row. MARZUN_WRITE_PHONEMES names
    // a file to write the table to instead, for reading and checking in (README).
    void everyTextSoundsAsChecked()
    {
        const QString now = table(texts);
        if (const QString write = qEnvironmentVariable("MARZUN_WRITE_PHONEMES"); !write.isEmpty()) {
            QFile out(write);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(now.toUtf8());
            QSKIP("the table was written");
        }
        QFile checked(PHONEMES);
        QVERIFY(checked.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(checked.readAll()).split(u'\n');
        const QStringList actual = now.split(u'\n');
        QStringList drifted;
        for (qsizetype row = 0; row < std::max(expected.size(), actual.size()); ++row)
            if (expected.value(row) != actual.value(row))
                drifted.append("checked: " + expected.value(row) + "\nnow:     " + actual.value(row));
        QVERIFY2(drifted.isEmpty(), qPrintable(drifted.join('\n')));
    }

    // A result takes under four seconds to say, the largest and the longest fractions included.
    void everyResultIsSaidQuickly()
    {
        for (const Said& said : texts)
            if (said.group == "results")
                QVERIFY2(duration(handedOn(said.text)) < 4.0, qPrintable(said.text));
    }

private:
    QList<Said> texts;
};

PROGRAM_TEST_MAIN(PronunciationTest)
#include "tst_pronunciation.moc"
