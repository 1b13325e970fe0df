/*
 * Checks that moving a dragged tile's outline repaints only the outline's old and new rectangles.
 * A PaintRecorder filters paint events for the whole application and keeps those for widgets in
 * one form, shifted into the client area's coordinates. The test presses on a tile and nudges the
 * pointer so the outline appears, then records the paints of exactly one further move and compares
 * them with the outline's geometry before and after.
 */
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/form.h"
#include "ui/label.h"

#include <QPaintEvent>
#include <QTest>

using app::FormId;

// Records, in the client area's coordinates, every region painted on one form.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(ui::Form& form)
        : form_(form)
    {
        // Filtering at application level sees paint events of every widget; eventFilter then keeps
        // only those whose top-level window is this form.
        qApp->installEventFilter(this);
    }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &form_) {
            // Widget origin in the form minus client origin in the form gives the widget origin in
            // client coordinates: a widget at (30, 50) in a form whose client starts at (0, 20)
            // yields (30, 30).
            const QPoint offset = widget->mapTo(&form_, QPoint()) - form_.client()->mapTo(&form_, QPoint());
            painted += static_cast<QPaintEvent*>(event)->region().translated(offset);
        }
        // Returning false lets every paint go ahead as normal.
        return false;
    }

private:
    ui::Form& form_;
};

class DragRepaintTest : public QObject {
    Q_OBJECT

    static void paintPending()
    {
        // Delivering posted events first turns queued update requests into paint events, which
        // processEvents then handles.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static QWidget* outline(QWidget& client)
    {
        auto* outline = client.findChild<QWidget*>("tileOutline", Qt::FindDirectChildrenOnly);
        // A hidden outline counts as no outline, so callers can tell a drag has not begun.
        return outline && outline->isVisible() ? outline : nullptr;
    }

private slots:
    void init() { program::start(); }
    void cleanup() { program::stop(); }

    // A pointer move during a drag repaints the outline's old and new places and nothing else of
    // the window, whether the two places overlap or lie apart.
    void aMoveRepaintsOnlyTheOutlinesOldAndNewPlaces_data()
    {
        QTest::addColumn<QPoint>("step");
        QTest::newRow("overlapping") << QPoint(-6, 4);
        QTest::newRow("apart") << QPoint(150, 90);
    }
    void aMoveRepaintsOnlyTheOutlinesOldAndNewPlaces()
    {
        QFETCH(QPoint, step);
        ui::Form& form = *app::forms().instance(FormId::Form1);
        QWidget& client = *form.client();
        const auto labels = client.findChildren<ui::Label*>();
        const auto tile =
            std::find_if(labels.begin(), labels.end(), [](auto* label) { return label->isTile(); });
        QVERIFY(tile != labels.end());
        const QPoint from = (*tile)->mapTo(&client, (*tile)->rect().center());
        QTest::mousePress(&client, Qt::LeftButton, {}, from);
        // The first small move starts the drag; the outline's geometry is read only after its
        // paint, so the recorder later sees only the second move.
        QTest::mouseMove(&client, from + QPoint(-2, 2));
        paintPending();
        QWidget* dragged = outline(client);
        QVERIFY(dragged);
        const QRect before = dragged->geometry();

        const QPoint to = from + QPoint(-2, 2) + step;
        QRegion painted;
        {
            // The recorder's scope ends before the release, so paints caused by the drop are
            // excluded.
            PaintRecorder recorder(form);
            QTest::mouseMove(&client, to);
            paintPending();
            painted = recorder.painted;
        }
        QTest::mouseRelease(&client, Qt::LeftButton, {}, to);

        const QRect after = dragged->geometry();
        QCOMPARE(after, before.translated(step));
        QVERIFY(painted.contains(after));
        // Whatever remains after removing both rectangles was painted needlessly, so it must be
        // empty.
        QCOMPARE(painted - (QRegion(before) + after), QRegion());
    }
};

PROGRAM_TEST_MAIN(DragRepaintTest)
#include "tst_drag_repaint.moc"
