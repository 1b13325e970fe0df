#pragma once

#include <QWidget>

namespace ui {

class TextBox;

// A thick blue frame just outside the current box's own border, so that a child sees where a
// tapped tile goes. It is drawn over the form and takes no input: every press, drag and drop
// reaches what lies beneath.
class CurrentBoxFrame : public QWidget {
    Q_OBJECT

public:
    explicit CurrentBoxFrame(QWidget* area);

    // Around the box, or nowhere when there is none.
    void surround(const TextBox* box);

    static constexpr QColor colour{0x15, 0x65, 0xC0};
    // The frame's line and the gap between it and the box, in pixels at zoom 1.
    static constexpr int line = 3;
    static constexpr int gap = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
