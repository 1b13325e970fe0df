#include "app/start.h"
#include "screens/main_menu/form4.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "tests/support/standard_error.h"
#include "ui/listbox.h"
#include "ui/optionbutton.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using app::FormId;

// The main menu's lessons menu, with the pack shipped in the build and a teacher's pack in the
// user's data folder.
class LessonsMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir data; // the user's data folder
    QString teachersPack;

    Form4& menu() { return program::screen<Form4>(FormId::Form4); }

    QMenu* lessonsMenu()
    {
        QMenuBar* bar = menu().findChild<QMenuBar*>();
        return bar ? bar->actions().value(2)->menu() : nullptr;
    }

    // Chooses an item of the lessons menu as a child's parent does, with the mouse, through the
    // submenus on its path.
    void choose(const QStringList& path)
    {
        QMenuBar* bar = menu().findChild<QMenuBar*>();
        QAction* lessons = bar->actions().at(2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(lessons).center());
        QMenu* open = lessons->menu();
        QTRY_VERIFY(open->isVisible());
        for (const QString& caption : path) {
            const QList<QAction*> items = open->actions();
            const auto item = std::ranges::find(items, caption, &QAction::text);
            QVERIFY2(item != items.end(), qPrintable(caption));
            QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(*item).center());
            if ((*item)->menu()) {
                open = (*item)->menu();
                QTRY_VERIFY(open->isVisible());
            }
        }
    }

    static QStringList captions(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        teachersPack = data.filePath("marzun/packs/صفي");
        QVERIFY(QDir().mkpath(teachersPack));
        QImage cat(40, 30, QImage::Format_RGB32);
        cat.fill(Qt::darkYellow);
        QVERIFY(cat.save(teachersPack + "/cat.png"));
        QFile words(teachersPack + "/words.csv");
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("screen,lesson,word,picture\n"
                    "arabic,حيوانات,قطة,cat.png\n"
                    "arabic,حيوانات,ق ط,cat.png\n"
                    "english,ألوان,red,cat.png\n");
    }

    void init()
    {
        program::start();
        input::click(program::button(FormId::Form1, "عودة"));
        QVERIFY(program::visibleForm() == &menu());
    }
    void cleanup() { program::stop(); }

    // The start reads no pack: a pack's faults reach standard error when the menu first opens,
    // with the lines that --check-pack prints, and the faulty rows are left out.
    void packsAreReadWhenTheMenuFirstOpens()
    {
        StandardError error;
        QVERIFY(error.lines().isEmpty());
        choose({});
        error.restore();
        const QString file = teachersPack + "/words.csv";
        QCOMPARE(error.lines(),
                 (QStringList{file + ":3: the word “ق ط” has a blank in it: write one word",
                              file + ":4: the word “red” has “r”, and its screen has no tile for it"}));
    }

    // The program's own words first, then each pack by name, its lessons under their game; a
    // lesson with no good row is not listed.
    void theMenuListsTheOwnWordsThenEachPack()
    {
        QCOMPARE(menu().findChild<QMenuBar*>()->actions().at(2)->text(), QString("الدروس"));
        choose({});
        QCOMPARE(captions(lessonsMenu()), (QStringList{"كلمات البرنامج", "مرزون", "صفي"}));
        const QList<QAction*> packs = lessonsMenu()->actions();
        QCOMPARE(captions(packs.at(0)->menu()),
                 (QStringList{"كوِّن كلمات عربي", "كوِّن كلمات English", "صور وكلمات "}));
        QCOMPARE(captions(packs.at(1)->menu()),
                 (QStringList{"كوِّن كلمات عربي", "كوِّن كلمات English", "صور وكلمات "}));
        QVERIFY(captions(packs.at(1)->menu()->actions().at(0)->menu()).contains("الحيوانات"));
        QCOMPARE(captions(packs.at(2)->menu()), QStringList{"كوِّن كلمات عربي"});
        QCOMPARE(captions(packs.at(2)->menu()->actions().at(0)->menu()), QStringList{"حيوانات"});
    }

    void aLessonOpensItsGameOnItsWords_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("lesson");
        QTest::newRow("teacher's Arabic")
            << QStringList{"صفي", "كوِّن كلمات عربي", "حيوانات"} << int(packs::Game::Arabic) << "صفي"
            << "حيوانات";
        QTest::newRow("shipped English")
            << QStringList{"مرزون", "كوِّن كلمات English", "الطعام"} << int(packs::Game::English) << "مرزون"
            << "الطعام";
        QTest::newRow("shipped pictures")
            << QStringList{"مرزون", "صور وكلمات ", "المركبات"} << int(packs::Game::Pictures) << "مرزون"
            << "المركبات";
    }

    void aLessonOpensItsGameOnItsWords()
    {
        QFETCH(QStringList, path);
        QFETCH(int, game);
        QFETCH(QString, pack);
        QFETCH(QString, lesson);
        choose(path);
        const auto played = packs::Game(game);
        QTRY_VERIFY(program::visibleForm() == app::forms().instance(screens::byGame(played).id));
        const packs::Lesson* chosen = screens::lessons().of(played);
        QVERIFY(chosen);
        QCOMPARE(chosen->pack, pack);
        QCOMPARE(chosen->name, lesson);
        // What the child sees: the lesson's words in the list, or its name over its pictures.
        ui::Form& screen = *app::forms().instance(screens::byGame(played).id);
        if (auto* list = screen.findChild<ui::ListBox*>()) {
            QStringList words;
            for (int row = 0; row < list->count(); ++row)
                words << list->List(row);
            for (const packs::Word& word : chosen->words)
                QVERIFY2(words.contains(word.text), qPrintable(word.text));
            QCOMPARE(words.size(), qsizetype(chosen->words.size()));
        } else {
            QVERIFY(std::ranges::any_of(screen.findChildren<ui::OptionButton*>(),
                                        [&](const ui::OptionButton* option) {
                                            return option->isVisible() && option->text() == lesson;
                                        }));
        }
    }

    // The program's own words bring a game back from a pack's lesson.
    void theOwnWordsComeBack()
    {
        choose({"صفي", "كوِّن كلمات عربي", "حيوانات"});
        QTRY_VERIFY(program::visibleForm() == app::forms().instance(FormId::Form2));
        input::click(program::button(FormId::Form2, "عودة"));
        QTRY_VERIFY(program::visibleForm() == &menu());
        choose({"كلمات البرنامج", "كوِّن كلمات عربي"});
        QTRY_VERIFY(program::visibleForm() == app::forms().instance(FormId::Form2));
        QCOMPARE(screens::lessons().of(packs::Game::Arabic), nullptr);
        const auto* list = app::forms().instance(FormId::Form2)->findChild<ui::ListBox*>();
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->List(0), QString("ارنب"));
    }

    // --pack DIR --start SCREEN opens on the pack's first lesson for that screen; on a screen that
    // is no word game, or that the pack has no lesson for, on the program's own words.
    void aPackGivenAtTheStartOpensOnItsFirstLesson_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("lesson");
        QTest::newRow("arabic") << "arabic"
                                << "حيوانات";
        QTest::newRow("english, no lesson") << "english" << QString();
        QTest::newRow("calculator") << "calculator" << QString();
    }

    void aPackGivenAtTheStartOpensOnItsFirstLesson()
    {
        QFETCH(QString, screen);
        QFETCH(QString, lesson);
        program::stop();
        const auto commandLine = app::readCommandLine({"marzun", "--pack", teachersPack, "--start", screen},
                                                      screens::optionNames());
        const app::Started started = app::start(std::get<app::Options>(commandLine));
        const screens::Screen& first = screens::byOption(screen);
        QCOMPARE(started.first, first.id);
        QTRY_VERIFY(program::visibleForm() == app::forms().instance(first.id));
        for (const screens::Screen& row : screens::table()) {
            if (!row.game)
                continue;
            const packs::Lesson* played = screens::lessons().of(*row.game);
            QCOMPARE(played ? played->name : QString(), row.id == first.id ? lesson : QString());
        }
    }
};

PROGRAM_TEST_MAIN(LessonsMenuTest)

#include "tst_lessons_menu.moc"
