/*
 * Tests what the program's voice says: each tile's name, each word a child can choose, the answer
 * to a word check, the calculator's results and faults, hints as the pointer comes onto a control,
 * the instructions, and the key and menu item that mute it. Each case starts the program in init
 * with a new Heard, whose said list collects every Speech in order; cases clear that list to keep
 * only what one action said. After each case, cleanup holds every Arabic text heard to the vowel
 * rule of unvowelled, unless the case turned checkVowels off. The helpers drive the screens
 * (choose, build, box, dogChosen, sayEveryWord) or check Arabic spelling (isMark, isLetter,
 * lettersOf, unvowelled, vowelFault); the spelling checks are also run directly over the table of
 * spoken words and the shipped pack.
 */
#include "tests/support/heard.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "tests/support/shipped_pack.h"

#include "screens/word_games/spoken_words.h"

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/optionbutton.h"
#include "ui/textbox.h"

#include <QListWidgetItem>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using app::FormId;
using ui::Language;
using ui::Speech;

// Registering these types lets QTest::addColumn and QFETCH carry screens, speeches and languages
// as columns of the data-driven cases.
Q_DECLARE_METATYPE(FormId)
Q_DECLARE_METATYPE(ui::Speech)
Q_DECLARE_METATYPE(ui::Language)

namespace {

using program::open;
using program::tile;

// Chooses the word in the form's list box, which is taken as the first ui::ListBox child; the
// picture game has no list and is driven through dogChosen.
void choose(ui::Form& form, const QString& word)
{
    input::choose(*form.findChild<ui::ListBox*>(), word);
}

// Drops the tiles into the boxes in the order of the word's letters.
void build(ui::Form& form, const QStringList& letters, const QList<ui::TextBox*>& boxes)
{
    // Tile i goes to box i, so boxes needs at least as many entries as letters;
    // aCheckSaysTheAnswerAndTheWord cuts its box list to the letter count. For letters {"ك", "ل",
    // "ب"}, three boxes are filled in that order.
    for (int i = 0; i < letters.size(); ++i)
        input::drag(tile(form, letters[i]), *boxes[i]);
}

// The box whose top-left corner is at this place of the control table, in twips.
ui::TextBox& box(ui::Form& form, int left, int top)
{
    // The point is moved 60 twips inside the corner so that childAt lands in the box: the box at
    // 240, 1080 is probed at 300, 1140.
    ui::TextBox* found = ui::TextBox::of(form.client()->childAt(input::twips(left + 60, top + 60)));
    // A box not found ends the whole run at once, with its place in the message.
    if (!found)
        qFatal("no box at %d, %d", left, top);
    return *found;
}

// What each word of the screen's list, or each of its pictures, says when it is chosen: every group
// and every page of the picture game is gone through.
QList<std::pair<QString, QList<Speech>>> sayEveryWord(ui::Form& form, Heard& heard)
{
    QList<std::pair<QString, QList<Speech>>> said;
    // Each word's speech is recorded alone: the list is cleared before the choice and copied after
    // it, so a list entry holds only what that one choice said.
    const auto record = [&](const QString& word, const auto& chooseIt) {
        heard.said.clear();
        chooseIt();
        said.append({word, heard.said});
    };
    // A screen with a list is a word screen: each row is chosen by its text, and no picture pages
    // are looked at.
    if (auto* list = form.findChild<ui::ListBox*>()) {
        for (int row = 0; row < list->count(); ++row) {
            const QString word = list->item(row)->text();
            record(word, [&] { choose(form, word); });
        }
        return said;
    }
    // Option buttons visible at the start are taken as groups; the others are pages, shown only
    // once their group is clicked.
    const QList<ui::OptionButton*> options = form.findChildren<ui::OptionButton*>();
    QList<ui::OptionButton*> groups;
    for (ui::OptionButton* option : options)
        if (option->isVisibleTo(&form))
            groups.append(option);
    for (ui::OptionButton* group : groups) {
        input::click(*group);
        // After each group's click, every option that is not a group and is now visible is a page
        // of that group; each is clicked in turn.
        for (ui::OptionButton* page : options) {
            if (groups.contains(page) || !page->isVisibleTo(&form))
                continue;
            input::click(*page);
            // Only visible pictures are recorded, by their accessible name, which stands as the
            // word.
            for (ui::Image* picture : form.findChildren<ui::Image*>())
                if (picture->isVisibleTo(&form))
                    record(picture->accessibleName(), [&] { input::click(*picture); });
        }
    }
    return said;
}

// The picture game with the dog's picture clicked: the animals, their first page.
ui::Form& dogChosen()
{
    // The group is picked by its caption; the page caption "1" is clicked only where it is
    // visible, so it is the first page of the group just chosen.
    ui::Form& form = program::open(FormId::Form6);
    for (ui::OptionButton* option : form.findChildren<ui::OptionButton*>())
        if (option->text() == "صور حيوانات")
            input::click(*option);
    for (ui::OptionButton* option : form.findChildren<ui::OptionButton*>())
        if (option->isVisibleTo(&form) && option->text() == "1")
            input::click(*option);
    // The picture is found by the same accessible name that sayEveryWord records as its word.
    for (ui::Image* image : form.findChildren<ui::Image*>())
        if (image->accessibleName() == "كلب")
            input::click(*image);
    return form;
}

// Short vowels, tanween, shadda and sukun.
bool isMark(QChar c)
{
    // The range runs from fathatan U+064B to sukun U+0652; anything above sukun is neither mark
    // nor letter here.
    return c.unicode() >= 0x064B && c.unicode() <= 0x0652;
}

bool isLetter(QChar c)
{
    // From hamza U+0621 to yeh U+064A, leaving out tatweel U+0640, which lies inside that range.
    return c.unicode() >= 0x0621 && c.unicode() <= 0x064A && c.unicode() != 0x0640;
}

// A word's letters without its marks and tatweels, an alef without the hamza it is said with.
QString lettersOf(const QString& word)
{
    QString letters;
    // Alef with hamza above, hamza below or madda becomes a bare alef, so a spoken form that
    // writes the hamza compares equal to a written one that does not.
    for (QChar c : word)
        if (isLetter(c))
            letters += c == u'أ' || c == u'إ' || c == u'آ' ? u'ا' : c;
    return letters;
}

// Every letter of every word carries its vowel or sukun, but for the last, said in pause; an alef,
// which carries none; a long vowel after its short one; and the lam of the article.
QString unvowelled(const QString& text)
{
    // Any run of characters outside U+0621 to U+0652 splits the text, so spaces, punctuation and
    // Latin letters end a word. "أَحْسَنْتَ، الكلمة" becomes two words, each checked on its own.
    for (const QString& word :
         text.split(QRegularExpression("[^\\x{0621}-\\x{0652}]+"), Qt::SkipEmptyParts)) {
        // Indices of the word's letters only, so that a letter's mark is found right after it.
        QList<int> letters;
        for (int i = 0; i < word.size(); ++i)
            if (isLetter(word[i]))
                letters.append(i);
        // The last letter is never checked, since it is said in pause; because another letter
        // always follows, at + 1 is inside the word.
        for (int n = 0; n + 1 < letters.size(); ++n) {
            const int at = letters[n];
            const QChar letter = word[at];
            const QChar before = at > 0 ? word[at - 1] : QChar();
            // Only the next character is looked at, so a letter followed by shadda counts as
            // marked whatever comes after the shadda.
            const bool marked = isMark(word[at + 1]);
            // Alef, alef with madda and alef maqsura carry no vowel of their own.
            const bool alef = letter == u'ا' || letter == u'آ' || letter == u'ى';
            // A waw after damma or a yeh after kasra lengthens that vowel and needs no mark.
            const bool longVowel =
                (letter == u'و' && before == u'\u064F') || (letter == u'ي' && before == u'\u0650');
            // The second letter of a word beginning with alef and lam is the article's lam, which
            // may stand bare.
            const bool article = n == 1 && word.startsWith(u"ال");
            // The first letter that passes none of the four tests makes the whole word bare. For
            // "الكلمة": alef passes, the lam is the article, and the kaf is followed by a lam, not
            // a mark, so "الكلمة" is returned.
            if (!marked && !alef && !longVowel && !article)
                return word;
        }
    }
    // Empty when every word passes, as for "كَلْب", whose kaf and lam are marked and whose last
    // letter is not checked.
    return {};
}

// What is wrong with a word said as `spoken` for one written as `written`: a word with too few
// vowels, or letters other than the written ones.
QString vowelFault(const QString& spoken, const QString& written)
{
    // The vowel fault is reported first, as the spoken text, " | " and its first bare word.
    if (const QString bare = unvowelled(spoken); !bare.isEmpty())
        return spoken + " | " + bare;
    // Then the letters are compared, so a spoken form with a letter added, dropped or changed is
    // reported as not the written word.
    return lettersOf(spoken) == lettersOf(written) ? QString() : spoken + " is not " + written;
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first case.
    void initTestCase() { program::quietPlatformNoise(); }

    void init()
    {
        program::start();
        // A new Heard per case, so said starts empty; checkVowels is set again because a case may
        // have turned it off.
        heard = std::make_unique<Heard>();
        checkVowels = true;
    }

    // Qt Test calls this after each case, and a failure here fails the case that just ran.
    void cleanup()
    {
        // Whatever a case heard in Arabic carries its vowels, but a word built as it was built.
        for (const Speech& speech : heard->said)
            if (checkVowels && speech.language == Language::Arabic)
                QVERIFY2(unvowelled(speech.text).isEmpty(),
                         qPrintable(speech.text + " | " + unvowelled(speech.text)));
        // Heard is released before the program stops.
        heard.reset();
        ui::voice().setMuted(false);
        program::stop();
    }

    // Some captions end in "\r\n" and must be given as the tile carries them; a Speech with no
    // language is Arabic, as everyTileHasAName and cleanup treat these screens.
    void pressingATileSaysItsName_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Speech>("name");
        QTest::newRow("seven") << FormId::Form1 << "7" << Speech{"سَبْعَةٌ"};
        QTest::newRow("six") << FormId::Form1 << "6" << Speech{"سِتَّةٌ"};
        QTest::newRow("zero") << FormId::Form1 << "0" << Speech{"صِفْر"};
        QTest::newRow("baa") << FormId::Form2 << "ب" << Speech{"بَاء"};
        QTest::newRow("taa marbuta") << FormId::Form2 << "ة" << Speech{"تَاءٌ مَرْبُوطَةٌ"};
        QTest::newRow("hamza") << FormId::Form2 << "ء\r\n" << Speech{"هَمْزَةٌ"};
        QTest::newRow("yeh with a line break") << FormId::Form2 << "ي\r\n" << Speech{"يَاء"};
        QTest::newRow("yeh with a tatweel") << FormId::Form6 << "ـي" << Speech{"يَاءٌ مُتَّصِلَةٌ"};
        QTest::newRow("hamza on a seat") << FormId::Form6 << "ـئ\r\n" << Speech{"هَمْزَةٌ عَلَى نَبْرَةٍ"};
        QTest::newRow("hamza on waw") << FormId::Form6 << "ؤ\r\n" << Speech{"هَمْزَةٌ عَلَى وَاوٍ"};
        QTest::newRow("A") << FormId::Form3 << "A" << Speech{"A", Language::English};
        QTest::newRow("W") << FormId::Form3 << "W" << Speech{"W", Language::English};
    }

    void pressingATileSaysItsName()
    {
        QFETCH(FormId, screen);
        QFETCH(QString, caption);
        QFETCH(Speech, name);
        input::click(tile(program::open(screen), caption));
        // The click must say exactly the tile's name and nothing more.
        QCOMPARE(heard->said, QList<Speech>{name});
    }

    // Every tile of every screen has a name of its own, in the screen's language.
    void everyTileHasAName_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<Language>("language");
        QTest::newRow("calculator") << FormId::Form1 << 10 << Language::Arabic;
        QTest::newRow("Arabic words") << FormId::Form2 << 33 << Language::Arabic;
        QTest::newRow("English words") << FormId::Form3 << 26 << Language::English;
        QTest::newRow("pictures and words") << FormId::Form6 << 33 << Language::Arabic;
    }

    void everyTileHasAName()
    {
        QFETCH(FormId, screen);
        QFETCH(int, tiles);
        QFETCH(Language, language);
        ui::Form& form = program::open(screen);
        QSet<QString> names;
        int count = 0;
        // Only labels that are tiles are clicked and counted.
        for (ui::Label* label : form.findChildren<ui::Label*>()) {
            if (!label->isTile())
                continue;
            input::click(*label);
            // contains rather than equals, because said is not cleared in this loop and keeps
            // every earlier tile's name.
            QVERIFY(heard->said.contains(label->speech()));
            QCOMPARE(label->speech().language, language);
            names.insert(label->speech().text);
            ++count;
        }
        // An empty name would be counted once among the names, so it is ruled out on its own.
        QVERIFY(!names.contains(QString()));
        QCOMPARE(count, tiles);
        // Equal counts prove no two tiles share a name: 33 tiles on the Arabic screen must give 33
        // distinct names.
        QCOMPARE(names.size(), tiles);
    }

    // Every word a child can choose, in a list or as a picture, is said: an Arabic one as the table
    // of spoken words writes it, which has each of them, an English one in lower case.
    void everyWordIsSaid_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<int>("words");
        QTest::newRow("Arabic words") << FormId::Form2 << 16;
        QTest::newRow("English words") << FormId::Form3 << 17;
        QTest::newRow("pictures and words") << FormId::Form6 << 20;
    }

    void everyWordIsSaid()
    {
        QFETCH(FormId, screen);
        QFETCH(int, words);
        QSet<QString> reached;
        for (const auto& [word, said] : sayEveryWord(program::open(screen), *heard)) {
            // English words are said as the lower case of the list's text: "DOG" is said as "dog".
            if (screen == FormId::Form3) {
                const Speech english{word.toLower(), Language::English};
                QCOMPARE(said, QList<Speech>{english});
            } else {
                // Each Arabic word must stand in the table exactly once, counted by its written
                // form, so the lookup below is unambiguous.
                QVERIFY2(std::ranges::count(screens::spokenArabicWords(), QStringView(word),
                                            &screens::SpokenWord::written) == 1,
                         qPrintable(word));
                QCOMPARE(said, QList<Speech>{screens::spokenArabicWord(word)});
            }
            reached.insert(word);
        }
        // Counting distinct words reached catches a group or page that sayEveryWord never opened.
        QCOMPARE(reached.size(), words);
    }

    // Each word of the table of spoken words is said with the letters it is written with, with the
    // vowels of every letter but the last, and written there once.
    void theSpokenWordsAreTheWrittenOnesVowelled()
    {
        QSet<QString> written;
        for (const screens::SpokenWord& word : screens::spokenArabicWords()) {
            // Both the vowels and the letters of the spoken form are held against the written
            // form.
            const QString fault = vowelFault(word.spoken.toString(), word.written.toString());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            // A written form seen before fails the case with that form as the message.
            QVERIFY2(!written.contains(word.written.toString()), qPrintable(word.written.toString()));
            written.insert(word.written.toString());
        }
        // An empty table would pass the loop without checking anything.
        QVERIFY(!written.isEmpty());
    }

    // So is each Arabic word of the pack shipped with the program, by its `say`.
    void theShippedPackSaysItsWordsVowelled()
    {
        int words = 0;
        for (const packs::Lesson& lesson : shippedPack().lessons) {
            for (const packs::Word& word : lesson.words) {
                // English lessons have no Arabic to check and are not counted.
                if (lesson.game != packs::Game::English) {
                    const QString fault = vowelFault(word.say, word.text);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    ++words;
                }
            }
        }
        // A floor on the count, so a pack that reads as empty or nearly so fails.
        QVERIFY(words >= 60);
    }

    // The expected answer is built from these prefixes: after a wrong word it is the built letters
    // as said, then rightWord and the chosen word vowelled; with no word chosen, the rightWord
    // part is left out.
    void aCheckSaysTheAnswerAndTheWord_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<Speech>("said");
        const QString praise = "أَحْسَنْتَ، الكَلِمَةُ صَحِيحَةٌ: ";
        const QString tryAgain = "حَاوِلْ مَرَّةً أُخْرَى، لِأَنَّ الكَلِمَةَ خَاطِئَةٌ: ";
        // After a wrong word, the chosen one as it should be.
        const QString rightWord = "، الكَلِمَةُ الصَّحِيحَةُ: ";
        QTest::newRow("Arabic words, right")
            << FormId::Form2 << "كلب" << QStringList{"ك", "ل", "ب"} << Speech{praise + "كَلْب"};
        QTest::newRow("Arabic words, wrong") << FormId::Form2 << "كلب" << QStringList{"ب", "ل", "ك"}
                                             << Speech{tryAgain + "بلك" + rightWord + "كَلْب"};
        QTest::newRow("Arabic words, nothing built")
            << FormId::Form2 << "قطة" << QStringList{} << Speech{tryAgain + rightWord + "قِطَّةٌ"};
        QTest::newRow("Arabic words, no word chosen")
            << FormId::Form2 << "" << QStringList{"ب", "ل", "ك"} << Speech{tryAgain + "بلك"};
        // The child and the tree are in no list: a child reaches them only by building them.
        QTest::newRow("Arabic words, the child built") << FormId::Form2 << "باب" << QStringList{"ط", "ف", "ل"}
                                                       << Speech{tryAgain + "طِفْل" + rightWord + "بَاب"};
        QTest::newRow("Arabic words, the tree built")
            << FormId::Form2 << "وردة" << QStringList{"ش", "ج", "ر", "ة"}
            << Speech{tryAgain + "شَجَرَةٌ" + rightWord + "وَرْدَةٌ"};
        QTest::newRow("pictures, right")
            << FormId::Form6 << "كلب" << QStringList{"ك", "ل", "ب"} << Speech{praise + "كَلْب"};
        QTest::newRow("pictures, another word")
            << FormId::Form6 << "كلب" << QStringList{"د", "ب"} << Speech{tryAgain + "دُبّ" + rightWord + "كَلْب"};
        QTest::newRow("pictures, nothing built")
            << FormId::Form6 << "كلب" << QStringList{} << Speech{"فَضْلًا، اُكْتُبِ الكَلِمَةَ قَبْلَ أَنْ تَضْغَطَ الزِّرَّ"};
        QTest::newRow("English words, right") << FormId::Form3 << "DOG" << QStringList{"D", "O", "G"}
                                              << Speech{"Very good. The word is: dog", Language::English};
        QTest::newRow("English words, wrong")
            << FormId::Form3 << "DOG" << QStringList{"G", "O", "D"}
            << Speech{"The word is wrong. Try again. You built: god. The right word is: dog",
                      Language::English};
        QTest::newRow("English words, no word chosen")
            << FormId::Form3 << "" << QStringList{"G", "O", "D"}
            << Speech{"The word is wrong. Try again. You built: god", Language::English};
    }

    // The chosen column is not used for the picture game, which always has the dog's picture
    // chosen; there only the built letters vary.
    void aCheckSaysTheAnswerAndTheWord()
    {
        QFETCH(FormId, screen);
        QFETCH(QString, chosen);
        QFETCH(QStringList, letters);
        QFETCH(Speech, said);
        // An empty chosen word leaves the list untouched, for the rows where no word is chosen.
        ui::Form& form = screen == FormId::Form6 ? dogChosen() : open(screen);
        if (screen != FormId::Form6 && !chosen.isEmpty())
            choose(form, chosen);
        // Text1, Text2, Text4 and Text5 of each screen.
        const QList<QPoint> boxes =
            screen == FormId::Form2   ? QList<QPoint>{{7560, 2880}, {6840, 2880}, {6120, 2880}, {5400, 2880}}
            : screen == FormId::Form3 ? QList<QPoint>{{840, 1920}, {1560, 1920}, {2280, 1920}, {3000, 1920}}
                                      : QList<QPoint>{{7680, 2400}, {6960, 2400}, {6240, 2400}};
        QList<ui::TextBox*> targets;
        // Only as many boxes as letters are taken, so rows with nothing built look up no box.
        for (QPoint at : boxes.first(letters.size()))
            targets.append(&box(form, at.x(), at.y()));
        build(form, letters, targets);
        // The speech of the drags is cleared, so only the check's answer is compared.
        heard->said.clear();
        input::click(program::button(screen, screen == FormId::Form6 ? "الصورة هي :" : "الكلمة هي"));
        QCOMPARE(heard->said, QList<Speech>{said});
        // Letters said as built, bare, would fail the vowel check in cleanup, so it is turned off
        // then: "بلك" appears unchanged in the answer. It stays on when nothing was built or the
        // built word was said vowelled, as "طِفْل" does not contain "طفل".
        checkVowels = letters.isEmpty() || !said.text.contains(letters.join(QString()));
    }

    // The button captions must match the buttons' text exactly, spaces and brackets included.
    void anOperationSaysItsResultAndAFaultItsMessage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Speech>("said");
        QTest::newRow("7 + 2") << "7"
                               << "2"
                               << " ( + )   اجمع" << Speech{"النَّاتِجُ تِسْعَةٌ"};
        QTest::newRow("3 - 9") << "3"
                               << "9"
                               << " ( - )   اطرح" << Speech{"النَّاتِجُ سَالِبُ سِتَّةٌ"};
        QTest::newRow("7 / 2, a half") << "7"
                                       << "2"
                                       << " ( / )   اقسم" << Speech{"النَّاتِجُ ثَلَاثَةٌ وَنِصْفٌ"};
        QTest::newRow("2 / 3, rounded") << "2"
                                        << "3"
                                        << " ( / )   اقسم" << Speech{"النَّاتِجُ صِفْرٌ فَاصِلَةٌ سَبْعَةٌ تَقْرِيبًا"};
        QTest::newRow("9 * 9") << "9"
                               << "9"
                               << " ( * )   اضرب" << Speech{"النَّاتِجُ وَاحِدٌ وَثَمَانُونَ"};
        QTest::newRow("5 / 0") << "5"
                               << "0"
                               << " ( / )   اقسم" << Speech{"لَا يُمْكِنُ القِسْمَةُ عَلَى صِفْرٍ"};
    }

    void anOperationSaysItsResultAndAFaultItsMessage()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(Speech, said);
        ui::Form& form = program::open(FormId::Form1);
        // The boxes at 240, 1080 and 2280, 1080 are the two operands; the result box is at 4320,
        // 1080.
        input::drag(tile(form, first), box(form, 240, 1080));
        input::drag(tile(form, second), box(form, 2280, 1080));
        // The drags' speech is cleared so only the operation's is compared.
        heard->said.clear();
        input::click(program::button(FormId::Form1, button));
        QCOMPARE(heard->said, QList<Speech>{said});
    }

    // Only typing goes beyond the double range: the conversion reads digits, not exponents.
    void anOverflowSaysItsMessage()
    {
        ui::Form& form = program::open(FormId::Form1);
        // Two numbers of 200 nines are each near 1e200; their product, near 1e400, is beyond the
        // largest double, near 1.8e308.
        const QString huge(200, u'9');
        input::type(box(form, 240, 1080), huge);
        input::type(box(form, 2280, 1080), huge);
        input::click(program::button(FormId::Form1, " ( * )   اضرب"));
        QCOMPARE(heard->said, QList<Speech>{Speech{"العَدَدُ كَبِيرٌ جِدًّا"}});
    }

    // Typed numbers of every size: said in words, to two significant digits, while the result box
    // shows the result exactly.
    void aResultIsSaidInWords_data()
    {
        // The said column leaves out the word for the result, which the case puts before it; shown
        // is the result box's exact text.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("zero") << "0"
                              << " ( * )   اضرب"
                              << "5"
                              << "0"
                              << "صِفْرٌ";
        QTest::newRow("a negative half") << "-7"
                                         << " ( / )   اقسم"
                                         << "2"
                                         << "-3.5"
                                         << "سَالِبُ ثَلَاثَةٌ وَنِصْفٌ";
        QTest::newRow("a half alone") << "1"
                                      << " ( / )   اقسم"
                                      << "2"
                                      << "0.5"
                                      << "نِصْفٌ";
        QTest::newRow("tenths") << "1.5"
                                << " ( + )   اجمع"
                                << "0.3"
                                << "1.8"
                                << "وَاحِدٌ فَاصِلَةٌ ثَمَانِيَةٌ";
        QTest::newRow("a whole rounded") << "12"
                                         << " ( + )   اجمع"
                                         << "0.3"
                                         << "12.3"
                                         << "اِثْنَا عَشَرَ تَقْرِيبًا";
        QTest::newRow("a third") << "1"
                                 << " ( / )   اقسم"
                                 << "3"
                                 << "0.333333333333333"
                                 << "صِفْرٌ فَاصِلَةٌ ثَلَاثَةٌ تَقْرِيبًا";
        QTest::newRow("a negative third") << "-1"
                                          << " ( / )   اقسم"
                                          << "3"
                                          << "-0.333333333333333"
                                          << "سَالِبُ صِفْرٌ فَاصِلَةٌ ثَلَاثَةٌ تَقْرِيبًا";
        QTest::newRow("too small to say") << "0.001"
                                          << " ( / )   اقسم"
                                          << "3"
                                          << "0.000333333333333333"
                                          << "صِفْرٌ تَقْرِيبًا";
        QTest::newRow("thousands") << "2500"
                                   << " ( + )   اجمع"
                                   << "0"
                                   << "2500"
                                   << "أَلْفَانِ وَخَمْسُمِئَةٍ";
        QTest::newRow("eleven thousand") << "11000"
                                         << " ( + )   اجمع"
                                         << "0"
                                         << "11000"
                                         << "أَحَدَ عَشَرَ أَلْفًا";
        QTest::newRow("a hundred thousand") << "101"
                                            << " ( * )   اضرب"
                                            << "1000"
                                            << "101000"
                                            << "مِئَةُ أَلْفٍ تَقْرِيبًا";
        QTest::newRow("a million") << "1000"
                                   << " ( * )   اضرب"
                                   << "1000"
                                   << "1000000"
                                   << "مِلْيُونٌ";
        QTest::newRow("almost a million") << "999999"
                                          << " ( + )   اجمع"
                                          << "0"
                                          << "999999"
                                          << "مِلْيُونٌ تَقْرِيبًا";
        QTest::newRow("millions") << "3"
                                  << " ( * )   اضرب"
                                  << "1000000"
                                  << "3000000"
                                  << "ثَلَاثَةُ مَلَايِينَ";
        QTest::newRow("billions") << "2"
                                  << " ( * )   اضرب"
                                  << "1000000000"
                                  << "2000000000"
                                  << "مِلْيَارَانِ";
        QTest::newRow("hundreds of millions") << "987654321"
                                              << " ( + )   اجمع"
                                              << "0"
                                              << "987654321"
                                              << "تِسْعُمِئَةٍ وَتِسْعُونَ مِلْيُونًا تَقْرِيبًا";
        // 999999 times 999999 is 999998000001, just under a thousand billion, and rounding to two
        // significant digits brings it to a thousand billion, said as more than that.
        QTest::newRow("rounded up to a thousand billion") << "999999"
                                                          << " ( * )   اضرب"
                                                          << "999999"
                                                          << "999998000001"
                                                          << "أَكْثَرُ مِنْ أَلْفِ مِلْيَارٍ";
        // 1e308, near the largest double, written out as the double it becomes.
        const QString largest =
            "100000000000000001097906362944045541740492309677311846336810682903157585404911491537163328978494"
            "688899061249669721172515611590283743140088328307009198146046031271664502933027185697489699588559"
            "043338384466165001178426897626212945177628091195786707458122783970171784415105291802893207873272"
            "974885715430223118336";
        // One followed by 308 zeros is 1e308, times one; the box shows the full decimal expansion
        // of that double, given in largest.
        QTest::newRow("the largest") << "1" + QString(308, u'0') << " ( * )   اضرب"
                                     << "1" << largest << "أَكْثَرُ مِنْ أَلْفِ مِلْيَارٍ";
        // Its negative minus zero, shown with a minus sign and said as less than the negative
        // limit.
        QTest::newRow("the smallest") << "-1" + QString(308, u'0') << " ( - )   اطرح"
                                      << "0"
                                      << "-" + largest << "أَقَلُّ مِنْ سَالِبِ أَلْفِ مِلْيَارٍ";
    }

    void aResultIsSaidInWords()
    {
        QFETCH(QString, first);
        QFETCH(QString, button);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        ui::Form& form = program::open(FormId::Form1);
        // Retyping replaces whatever the box held, so each row starts from its own operands.
        input::retype(box(form, 240, 1080), first);
        input::retype(box(form, 2280, 1080), second);
        input::click(program::button(FormId::Form1, button));
        // The result box shows the exact value while the voice gives the rounded one.
        QCOMPARE(box(form, 4320, 1080).text(), shown);
        QCOMPARE(heard->said, QList<Speech>{Speech{"النَّاتِجُ " + said}});
    }

    // A hint is said as the pointer comes onto its control, not again while it moves over it;
    // it is said again on the next visit.
    void aHintIsSaidOncePerVisit_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<QPoint>("over");
        QTest::addColumn<QPoint>("away");
        QTest::addColumn<Speech>("hint");
        QTest::newRow("calculator hotspot")
            << FormId::Form4 << input::twips(5000, 600) << input::twips(300, 300) << Speech{"جُمْفَار"};
        QTest::newRow("Arabic letters hotspot") << FormId::Form4 << input::twips(6000, 600)
                                                << input::twips(300, 300) << Speech{"كَوِّنْ كَلِمَاتٍ عَرَبِيَّةً"};
        QTest::newRow("road sign, away onto the hint label")
            << FormId::Form4 << input::twips(6900, 4900) << input::twips(3000, 3600)
            << Speech{"صَاحَبَتْكُمُ السَّلَامَةُ"};
        QTest::newRow("web line") << FormId::Form5 << input::twips(2000, 4800) << input::twips(300, 2300)
                                  << Speech{"مَوْقِعُنَا عَلَى الشَّبَكَةِ العَنْكَبُوتِيَّةِ"};
        QTest::newRow("YAHOO line") << FormId::Form5 << input::twips(2000, 2900) << input::twips(300, 2300)
                                    << Speech{"البَرِيدُ الإِلِكْتْرُونِيُّ، يَاهُو"};
        QTest::newRow("medial yeh tile") << FormId::Form2 << input::twips(5100, 2340) << input::twips(60, 840)
                                         << Speech{"يَاءٌ تُكْتَبُ فِي وَسَطِ الكَلِمَةِ وَآخِرِهَا"};
        QTest::newRow("free area, away onto a tile")
            << FormId::Form2 << input::twips(60, 840) << input::twips(7200, 1100)
            << Speech{"قَالَ رَسُولُ اللَّهِ صَلَّى اللَّهُ عَلَيْهِ وَسَلَّمَ: اُطْلُبُوا العِلْمَ مِنَ المَهْدِ إِلَى اللَّحْدِ"};
    }

    void aHintIsSaidOncePerVisit()
    {
        QFETCH(FormId, screen);
        QFETCH(QPoint, over);
        QFETCH(QPoint, away);
        QFETCH(Speech, hint);
        QWidget& client = *program::open(screen).client();
        // Three small moves stay on the control and must say its hint only once.
        for (int step = 0; step < 3; ++step)
            input::hover(client, over + QPoint(step, step));
        QCOMPARE(heard->said.count(hint), 1);
        // Leaving for the away point and coming back is a new visit, which says the hint a second
        // time.
        input::hover(client, away);
        input::hover(client, over);
        QCOMPARE(heard->said.count(hint), 2);
    }

    void theInstructionsAreSaid_data()
    {
        QTest::addColumn<FormId>("screen");
        QTest::addColumn<QPoint>("over");
        QTest::addColumn<QString>("begins");
        QTest::newRow("Arabic words") << FormId::Form2 << input::twips(4000, 300) << "مِنْ مُرَبَّعِ الكَلِمَاتِ";
        QTest::newRow("pictures and words")
            << FormId::Form6 << input::twips(3000, 3500) << "اِخْتَرْ مَجْمُوعَةَ الصُّوَرِ";
    }

    void theInstructionsAreSaid()
    {
        QFETCH(FormId, screen);
        QFETCH(QPoint, over);
        QFETCH(QString, begins);
        input::hover(*program::open(screen).client(), over);
        // A single utterance is expected, and only its start is compared, since the instructions
        // run on.
        QCOMPARE(heard->said.size(), 1);
        QVERIFY(heard->said.front().text.startsWith(begins));
    }

    // F2 turns the voice off and on on every screen, and the main menu's item shows it. The voice
    // says that it goes quiet before it does, and that it is back when it is.
    void theKeyAndTheMenuTurnTheVoiceOff()
    {
        const Speech off{"الصَّوْتُ مُغْلَقٌ"};
        const Speech on{"الصَّوْتُ مَفْتُوحٌ"};
        ui::Form& calculator = program::open(FormId::Form1);
        // F2 says that the voice is off and then mutes it, so the tile's name after it is not
        // said.
        QTest::keyClick(&calculator, Qt::Key_F2);
        input::click(tile(calculator, "7"));
        QCOMPARE(heard->said, QList<Speech>{off});
        QTest::keyClick(&calculator, Qt::Key_F2);
        input::click(tile(calculator, "7"));
        // The second F2 says that the voice is back, and the tile's name follows.
        QCOMPARE(heard->said, (QList<Speech>{off, on, Speech{"سَبْعَةٌ"}}));

        heard->said.clear();
        ui::Form& menu = program::open(FormId::Form4);
        QMenuBar* bar = menu.menuBar();
        // The sound menu is the second action of the menu bar, and its first item is the mute
        // toggle.
        QAction* sound = bar->actions().at(1);
        QAction* mute = sound->menu()->actions().front();
        QVERIFY(mute->isCheckable());
        QVERIFY(!mute->isChecked());
        // The menu is opened by a click on the bar and waited for until it shows, before its item
        // is clicked.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(sound).center());
        QTRY_VERIFY(sound->menu()->isVisible());
        QTest::mouseClick(sound->menu(), Qt::LeftButton, {}, sound->menu()->actionGeometry(mute).center());
        QVERIFY(mute->isChecked());
        QVERIFY(ui::voice().muted());
        // While muted, coming onto a hotspot says nothing, so said still holds only the off
        // message.
        input::hover(*menu.client(), input::twips(5000, 600));
        QCOMPARE(heard->said, QList<Speech>{off});
        // F2 on the menu screen unchecks the menu item, so the key and the item act on one state.
        QTest::keyClick(&menu, Qt::Key_F2);
        QVERIFY(!mute->isChecked());
        // A different hotspot from the one before is hovered, so its hint is a new visit's and is
        // said.
        input::hover(*menu.client(), input::twips(6000, 600));
        QCOMPARE(heard->said, (QList<Speech>{off, on, Speech{"كَوِّنْ كَلِمَاتٍ عَرَبِيَّةً"}}));
    }

    // The rule the vowel check of every case holds the texts to.
    void theVowelCheckFindsBareWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bare");
        QTest::newRow("bare") << "أحسنت"
                              << "أحسنت";
        QTest::newRow("one bare word") << "أَحْسَنْتَ، الكلمة"
                                       << "الكلمة";
        QTest::newRow("vowelled") << "أَحْسَنْتَ، الكَلِمَةُ صَحِيحَةٌ"
                                  << "";
        QTest::newRow("in pause") << "كَلْب"
                                  << "";
    }

    // Checks unvowelled on its own, outside any case's speech.
    void theVowelCheckFindsBareWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, bare);
        QCOMPARE(unvowelled(text), bare);
    }

private:
    // Owned by the running case, made in init and released in cleanup.
    std::unique_ptr<Heard> heard;
    // Cleared by a case whose expected speech rightly contains bare letters.
    bool checkVowels = true;
};

PROGRAM_TEST_MAIN(VoiceTest)
#include "tst_voice.moc"
