// In-process timings of what a child waits for: opening a screen, showing it again, painting it,
// dropping a tile, a check, drawing a picture, a tile's name reaching the voice's engine, a tile tapped
// or dropped reaching its box, and a frame of the celebration of a right word. Each is measured next
// to a bare window of the same size in the same run where there is one; the table at the end gives
// the ratios of the medians. The processor time the program takes during a celebration and in the
// second after its end closes the run.
#include "app/eventloop.h"
#include "assets/clipart.h"
#include "bench/canvas.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/library.h"
#include "tests/support/input.h"
#include "ui/form.h"
#include "ui/hooks.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/optionbutton.h"
#include "ui/play/celebration.h"
#include "ui/play/play.h"
#include "ui/textbox.h"
#include "ui/voice.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <time.h>

namespace {

using app::FormId;

Canvas& canvas()
{
    static Canvas canvas;
    return canvas;
}

// The bare window the paint benchmark keeps shown; it must go before the application does.
std::unique_ptr<QWidget> paintedBare;

std::string_view nameOf(FormId id)
{
    return screens::screen(id).name;
}

ui::Form& form(FormId id)
{
    return *app::forms().instance(id);
}

void settle(QWidget& window)
{
    if (window.isVisible() && !QTest::qWaitForWindowExposed(&window))
        qFatal("%s was not exposed", qPrintable(window.windowTitle()));
    QCoreApplication::processEvents();
}

void emptySlots()
{
    app::forms().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPixmapCache::clear();
}

QSize sizeOf(FormId id)
{
    app::forms().show(id);
    const QSize size = form(id).size();
    emptySlots();
    return size;
}

std::unique_ptr<QWidget> bareWindow(QSize size)
{
    auto bare = std::make_unique<QWidget>();
    bare->setWindowTitle(QStringLiteral("bare"));
    bare->setLayoutDirection(Qt::RightToLeft);
    bare->setFixedSize(size);
    return bare;
}

// Times opening a window up to its first paint; what prepares the next opening is not timed.
void measureShowing(benchmark::State& state, const std::function<void()>& prepare,
                    const std::function<QWidget&()>& open)
{
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        QWidget& window = open();
        canvas().paint(window);
        state.PauseTiming();
        settle(window);
        state.ResumeTiming();
    }
}

QWidget& showScreen(FormId id)
{
    app::forms().show(id);
    return form(id);
}

// Creation, Load and the first paint, with the slot empty and no picture cached.
void openScreen(benchmark::State& state, FormId id)
{
    measureShowing(state, emptySlots, [id]() -> QWidget& { return showScreen(id); });
    emptySlots();
}

void openBare(benchmark::State& state, QSize size)
{
    std::unique_ptr<QWidget> bare;
    measureShowing(
        state, [&] { bare.reset(); },
        [&]() -> QWidget& {
            bare = bareWindow(size);
            bare->show();
            return *bare;
        });
}

void showScreenAgain(benchmark::State& state, FormId id)
{
    settle(showScreen(id));
    measureShowing(
        state,
        [id] {
            app::forms().hide(id);
            QCoreApplication::processEvents();
        },
        [id]() -> QWidget& { return showScreen(id); });
    emptySlots();
}

void showBareAgain(benchmark::State& state, QSize size)
{
    auto bare = bareWindow(size);
    bare->show();
    settle(*bare);
    measureShowing(
        state,
        [&] {
            bare->hide();
            QCoreApplication::processEvents();
        },
        [&]() -> QWidget& {
            bare->show();
            return *bare;
        });
}

void paint(benchmark::State& state, const std::function<QWidget&()>& open)
{
    QWidget& window = open();
    settle(window);
    for (auto _ : state)
        canvas().paint(window);
    emptySlots();
}

template <class Control> Control& first(FormId id, const std::function<bool(const Control&)>& wanted)
{
    for (Control* control : form(id).findChildren<Control*>()) {
        if (!control->isHidden() && wanted(*control))
            return *control;
    }
    qFatal("no such control");
}

// Press, four moves and the release onto a drop box, as the tests drag.
void dropTile(benchmark::State& state, FormId id)
{
    app::forms().show(id);
    settle(form(id));
    auto& tile = first<ui::Label>(id, [](const ui::Label& label) { return label.isTile(); });
    auto& box = first<ui::TextBox>(id, [](const ui::TextBox& text) { return text.isDropBox(); });
    for (auto _ : state) {
        input::drag(tile, box);
        QCoreApplication::processEvents();
    }
    emptySlots();
}

void check(benchmark::State& state, FormId id, const QString& caption, const std::function<void()>& prepare)
{
    app::forms().show(id);
    settle(form(id));
    auto& button =
        first<QPushButton>(id, [&](const QPushButton& candidate) { return candidate.text() == caption; });
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        input::click(button);
        QCoreApplication::processEvents();
    }
    emptySlots();
}

// From the press on a tile to its name's hand-over to the engine, where the voice's listener stands
// in for the engine; the release is not timed.
void pressTileToSpeech(benchmark::State& state, FormId id)
{
    using Clock = std::chrono::steady_clock;
    app::forms().show(id);
    settle(form(id));
    auto& tile = first<ui::Label>(id, [](const ui::Label& label) { return label.isTile(); });
    QWidget& client = *form(id).client();
    const QPoint centre = tile.mapTo(&client, tile.rect().center());
    std::optional<Clock::time_point> handedOver;
    ui::voice().listen([&](const ui::Speech&) { handedOver = Clock::now(); });
    for (auto _ : state) {
        handedOver.reset();
        const Clock::time_point pressed = Clock::now();
        QTest::mousePress(&client, Qt::LeftButton, {}, centre);
        if (!handedOver) {
            state.SkipWithError("the tile said nothing");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*handedOver - pressed).count());
        QTest::mouseRelease(&client, Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
    }
    ui::voice().listen({});
    emptySlots();
}

// The picture game shows its boxes once a picture is chosen: the dog of the first animal page.
void showBoxes(FormId id)
{
    if (id != FormId::Form6)
        return;
    for (const QString& choice : {QStringLiteral("صور حيوانات"), QStringLiteral("1")})
        input::click(
            first<QRadioButton>(id, [&](const QRadioButton& option) { return option.text() == choice; }));
    input::click(
        first<QWidget>(id, [](const QWidget& picture) { return picture.accessibleName() == "كلب"; }));
}

// From the release of a tile to its caption in the box: a tap, which goes into the current box, or
// a drop that a drag carried over the first box. Two tiles take turns, so that every release
// changes the text.
void releaseToText(benchmark::State& state, FormId id, bool tapped)
{
    using Clock = std::chrono::steady_clock;
    app::forms().show(id);
    settle(form(id));
    showBoxes(id);
    QWidget& client = *form(id).client();
    std::vector<ui::Label*> tiles;
    for (ui::Label* label : form(id).findChildren<ui::Label*>())
        if (label->isTile() && tiles.size() < 2)
            tiles.push_back(label);
    ui::TextBox& first = *form(id).play().currentBox();
    std::optional<Clock::time_point> placed;
    for (ui::TextBox* box : form(id).findChildren<ui::TextBox*>())
        QObject::connect(box, &ui::TextBox::tilePlaced, &client, [&] { placed = Clock::now(); });
    std::size_t turn = 0;
    for (auto _ : state) {
        const ui::Label& tile = *tiles[turn++ % tiles.size()];
        ui::TextBox& box = tapped ? *form(id).play().currentBox() : first;
        const QPoint from = tile.mapTo(&client, tile.rect().center());
        const QPoint to = tapped ? from : box.mapTo(&client, box.rect().center());
        QTest::mousePress(&client, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4 && !tapped; ++step)
            QTest::mouseMove(&client, from + (to - from) * step / 4);
        placed.reset();
        const Clock::time_point released = Clock::now();
        QTest::mouseRelease(&client, Qt::LeftButton, {}, to);
        if (!placed || box.text() != tile.caption()) {
            state.SkipWithError("the tile did not reach its box");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*placed - released).count());
        QCoreApplication::processEvents();
    }
    emptySlots();
}

// The screen shown with the dog's word built right in its boxes, its picture chosen first on the
// picture game; the check is not yet pressed.
QPushButton& dogBuilt(FormId id)
{
    app::forms().show(id);
    ui::Form& screen = form(id);
    settle(screen);
    const bool english = id == FormId::Form3;
    if (auto* list = screen.findChild<ui::ListBox*>()) {
        input::choose(*list, english ? "DOG" : "كلب");
    } else {
        input::click(
            first<ui::OptionButton>(id, [](const auto& option) { return option.text() == "صور حيوانات"; }));
        input::click(first<ui::OptionButton>(
            id, [](const auto& option) { return option.text() == "1" && option.isVisible(); }));
        input::click(first<ui::Image>(id, [](const auto& image) { return image.accessibleName() == "كلب"; }));
    }
    QList<ui::TextBox*> boxes;
    for (ui::TextBox* box : screen.findChildren<ui::TextBox*>())
        if (box->isDropBox() && box->isVisible())
            boxes.append(box);
    std::ranges::sort(boxes, [&](auto* a, auto* b) { return english ? a->x() < b->x() : a->x() > b->x(); });
    const QStringList letters = english ? QStringList{"D", "O", "G"} : QStringList{"ك", "ل", "ب"};
    for (qsizetype place = 0; place < letters.size(); ++place)
        input::drag(program::tile(screen, letters[place]), *boxes[place]);
    return first<QPushButton>(id, [](const QPushButton& button) {
        return button.text() == "الكلمة هي" || button.text().startsWith("الصورة هي");
    });
}

// One frame of the celebration, from the step of its animation to the window painted, through
// the frames of the whole celebration in turn.
void celebrationFrame(benchmark::State& state, FormId id)
{
    input::click(dogBuilt(id));
    auto* celebration = form(id).findChild<ui::Celebration*>();
    auto* animation = celebration->findChild<QVariantAnimation*>();
    animation->pause();
    constexpr int frameMs = 16;
    int at = 0;
    for (auto _ : state) {
        at = (at + frameMs) % ui::Celebration::durationMs;
        animation->setCurrentTime(at);
        QCoreApplication::processEvents();
    }
    emptySlots();
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The processor time the program takes in a second of the event loop: from the check that starts a
// celebration, or from the given second after its end on (0, the first; its last frame and the
// hiding are painted then). Manual time, in processor seconds; paints counts the paint events of
// the widgets in that second.
void celebrationProcessorTime(benchmark::State& state, FormId id, std::optional<int> secondAfterItsEnd)
{
    QPushButton& check = dogBuilt(id);
    auto* client = form(id).client();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    const auto ended = [&] { return client->findChild<ui::Celebration*>()->isHidden(); };
    for (auto _ : state) {
        input::click(check);
        if (secondAfterItsEnd) {
            if (!QTest::qWaitFor(ended, 10000)) {
                state.SkipWithError("the celebration did not end");
                break;
            }
            QTest::qWait(1000 * *secondAfterItsEnd);
        }
        qApp->installEventFilter(&counter);
        const double before = processSeconds();
        // The program's own loop, which sleeps while nothing happens; a test's wait would wake it often.
        QEventLoop loop;
        QTimer::singleShot(secondAfterItsEnd ? 1000 : ui::Celebration::durationMs * 2 / 3, &loop,
                           &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(processSeconds() - before);
        qApp->removeEventFilter(&counter);
        if (!QTest::qWaitFor(ended, 10000)) {
            state.SkipWithError("the celebration did not end");
            break;
        }
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    emptySlots();
}

// A made-up pack in `folder`: `words` Arabic words of four letters in lessons of 100, all on one
// picture.
QString madeUpPack(const QString& folder, int words)
{
    const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    QDir().mkpath(folder);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(folder + QStringLiteral("/picture.png"));
    QString csv = QStringLiteral("screen,lesson,word,picture\n");
    for (int number = 0; number < words; ++number) {
        QString word;
        for (int rest = number, letter = 0; letter < 4; ++letter, rest /= int(letters.size()))
            word += letters.at(rest % letters.size());
        csv += QStringLiteral("arabic,درس %1,%2,picture.png\n").arg(number / 100 + 1).arg(word);
    }
    QFile file(folder + QStringLiteral("/words.csv"));
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0)
        qFatal("cannot write the made-up pack");
    return folder;
}

// The lessons menu's first opening, which reads every pack offered: the shipped one and a made-up
// pack of `words` words, each time a new one.
void openLessonsMenu(benchmark::State& state, int words)
{
    QTemporaryDir packs;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        emptySlots();
        QWidget& mainMenu = showScreen(FormId::Form4);
        settle(mainMenu);
        screens::offerPack(madeUpPack(packs.filePath(QString::number(made++)), words));
        QMenu* lessons = mainMenu.findChild<QMenuBar*>()->actions().at(2)->menu();
        state.ResumeTiming();
        lessons->popup(mainMenu.mapToGlobal(QPoint(0, 0)));
        canvas().paint(*lessons);
        state.PauseTiming();
        lessons->hide();
        state.ResumeTiming();
    }
    screens::offerPack({});
    emptySlots();
}

// A lesson of 16 words of the shipped pack chosen on its open screen, up to the screen's paint.
void chooseLesson(benchmark::State& state, packs::Game game)
{
    const screens::PackLessons& shipped = screens::packIn(packs::installedPacks().value(0));
    const auto lesson = std::ranges::find_if(
        shipped.lessons, [&](const auto& each) { return each->game == game && each->words.size() == 16; });
    if (lesson == shipped.lessons.end())
        qFatal("the shipped pack has no lesson of 16 words for the game");
    const FormId id = screens::byGame(game).id;
    QWidget& screen = showScreen(id);
    settle(screen);
    for (auto _ : state) {
        screens::lessons().choose(game, *lesson);
        canvas().paint(screen);
        state.PauseTiming();
        screens::lessons().choose(game, nullptr);
        settle(screen);
        state.ResumeTiming();
    }
    emptySlots();
}

void renderEveryPicture(benchmark::State& state, bool cached)
{
    for (const ui::Picture* picture : clipart::everyPicture)
        ui::render(*picture, {96, 96}, 1.0);
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            QPixmapCache::clear();
            state.ResumeTiming();
        }
        for (const ui::Picture* picture : clipart::everyPicture)
            benchmark::DoNotOptimize(ui::render(*picture, {96, 96}, 1.0));
    }
    state.counters["pictures"] = double(clipart::everyPicture.size());
}

template <class... Arguments>
benchmark::internal::Benchmark* add(const std::string& name, Arguments&&... arguments)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
        ->Unit(benchmark::kMicrosecond);
}

void registerScreen(const screens::Screen& screen)
{
    const std::string name(screen.name);
    const FormId id = screen.id;
    const QSize size = sizeOf(id);
    add(("open/" + name), openScreen, id);
    add(("open/" + name + "/bare"), openBare, size);
    add(("show again/" + name), showScreenAgain, id);
    add(("show again/" + name + "/bare"), showBareAgain, size);
    add(("paint/" + name), paint, [id]() -> QWidget& { return showScreen(id); });
    add(("paint/" + name + "/bare"), paint, [size]() -> QWidget& {
        paintedBare = bareWindow(size);
        paintedBare->show();
        return *paintedBare;
    });
}

void registerAll()
{
    for (const screens::Screen& screen : screens::table())
        registerScreen(screen);
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        add("drop/" + std::string(nameOf(id)), dropTile, id);
    add("check/Form1 add", check, FormId::Form1, QStringLiteral(" ( + )   اجمع"), [] {
        for (ui::TextBox* box : form(FormId::Form1).findChildren<ui::TextBox*>())
            box->setText(box->isDropBox() ? QStringLiteral("7") : QString());
    });
    // The word screens check whatever their boxes hold.
    add("check/Form2 word", check, FormId::Form2, QStringLiteral("الكلمة هي"), [] {});
    add("check/Form3 word", check, FormId::Form3, QStringLiteral("الكلمة هي"), [] {});
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        add("tile press to speech/" + std::string(nameOf(id)), pressTileToSpeech, id)->UseManualTime();
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form6}) {
        add("release to text/" + std::string(nameOf(id)) + " tap", releaseToText, id, true)->UseManualTime();
        add("release to text/" + std::string(nameOf(id)) + " drop", releaseToText, id, false)
            ->UseManualTime();
    }
    add("lessons menu/first opening, 5000 words", openLessonsMenu, 5000);
    add("lesson/16 words chosen/Form2", chooseLesson, packs::Game::Arabic);
    add("picture/every one, first drawing", renderEveryPicture, false);
    add("picture/every one, cached", renderEveryPicture, true);
    for (FormId id : {FormId::Form2, FormId::Form3, FormId::Form6})
        add("celebration frame/" + std::string(nameOf(id)), celebrationFrame, id);
    const std::map<std::string, std::optional<int>> seconds{
        {"a second from the check", std::nullopt}, {"the second after its end", 0}, {"the next second", 1}};
    for (const auto& [name, second] : seconds)
        add("celebration processor time/Form2, " + name, celebrationProcessorTime, FormId::Form2, second)
            ->UseManualTime()
            ->Iterations(3);
}

// Prints the runs as usual and keeps each one's median, for the ratios against the bare window.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %12s %8s\n", "median, microseconds", "screen", "bare", "ratio");
        for (const auto& [name, time] : medians_) {
            const auto bare = medians_.find(name + "/bare");
            if (bare != medians_.end())
                std::printf("%-24s %12.1f %12.1f %8.2f\n", name.c_str(), time, bare->second,
                            time / bare->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char* argv[])
{
    app::useQtEventLoop(); // as the program does
    QApplication application(argc, argv);
    ui::installHooks();
    program::quietPlatformNoise();
    screens::registerAll(app::forms());
    canvas(); // made before anything is timed
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    paintedBare.reset();
    app::forms().reset();
    return 0;
}
