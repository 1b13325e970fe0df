#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

// A right word's moment: a copy of its picture grows and settles while stars fly out around it,
// for a second and a half. It lies over the whole client area yet takes no input: a press, a drag
// or a drop reaches what lies beneath. At its end, or when its window hides, it hides; between
// celebrations no timer runs and nothing of it is repainted.
class Celebration : public QWidget {
    Q_OBJECT

public:
    explicit Celebration(QWidget* area);

    // Starts again from the beginning around the rectangle, in the area's coordinates; the
    // picture, when there is one, is what is drawn there.
    void play(const QRect& around, const QPixmap& picture);
    void stop();
    // How far the one running has come, from 0 to 1.
    double progress() const;

    static constexpr int durationMs = 1500;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void drawPicture(QPainter& painter, double progress) const;
    void drawStars(QPainter& painter, double progress) const;

    QVariantAnimation animation_{this};
    QRect around_;
    QRect reach_; // all that a frame of this celebration may cover
    QPixmap picture_;
};

} // namespace ui
