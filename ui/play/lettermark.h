#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace ui {

class TextBox;

// A red frame just inside a drop box whose letter is wrong, given a short shake as it appears. It
// takes no input, and goes by itself as soon as the box's letter changes. Red and within the box,
// so that it is never taken for the blue frame around the box a tap fills, and both show at once.
class LetterMark : public QWidget {
    Q_OBJECT

public:
    explicit LetterMark(TextBox& box);

    TextBox& box() const { return box_; }
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect place() const;

    TextBox& box_;
    QVariantAnimation shake_;
};

} // namespace ui
