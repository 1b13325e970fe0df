#pragma once

#include <QObject>
#include <QPointer>

#include <span>
#include <vector>

namespace ui {

class TextBox;

// The drop box that a tapped tile goes into: at first the first visible, empty box in the order
// the word is spelled; after each placement the next empty one, or the same box when all are
// full. A press on a box, or the keyboard coming into it, makes it current. Only visible boxes
// are ever current, so a screen without one has none.
class CurrentBox : public QObject {
    Q_OBJECT

public:
    // The form's drop boxes in the order of the letters of its word, or of a sum's operands.
    void setOrder(std::span<TextBox* const> boxes);
    // Null when no box of the order is visible.
    TextBox* box() const;

    // Spelling starts again at the first empty box (the first box when all are full): another word
    // was chosen, or the screen is back.
    void restart();
    void placedInto(TextBox& box);
    // The box a child is shown to mend, so that the next tap goes there.
    void choose(TextBox* box);

signals:
    // The current box, or where it stands, may have changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first visible box from the given position on, going round, that passes the test.
    template <class Test> TextBox* firstVisible(std::size_t from, Test test) const;

    std::vector<TextBox*> order_;
    QPointer<TextBox> chosen_;
};

} // namespace ui
