#pragma once

#include "ui/play/currentbox.h"

#include <QObject>

#include <memory>
#include <span>

class QWidget;

namespace ui {

class CurrentBoxFrame;
class Label;
class TextBox;
class TileDrag;
class TileKeys;

// What a child does with the tiles of one form: drags them onto drop boxes, taps them into the
// current box, or places them from the keyboard or an accessibility tool. However it comes, a
// tile lands through place(), as a drop does, and the box says so with tilePlaced.
class Play : public QObject {
    Q_OBJECT

public:
    explicit Play(QWidget* area);
    ~Play() override;

    // The form's drop boxes in the order the word is spelled; without it a tap places nothing.
    void setSpellingOrder(std::span<TextBox* const> boxes);
    // From the form's first show on, its tiles and boxes answer.
    void start();
    // A tile made after the form's first show answers as the others do; one made before, from the
    // first show on.
    void join(Label& tile);
    // Spelling starts again at the first empty box.
    void restart();

    TextBox* currentBox() const { return current_.box(); }
    // A box of the spelling order becomes current, as a press on it makes it.
    void makeCurrent(TextBox& box) { current_.choose(&box); }

    // The tile's caption replaces the box's text, as a drop puts it there.
    void place(const Label& tile, TextBox& box);
    void placeInCurrent(const Label& tile);

private:
    // A tile pressed without the pointer says its name, as a press on it does, and is placed.
    void tapWithoutPointer(const Label& tile);

    QWidget* area_;
    bool started_ = false;
    CurrentBox current_;
    CurrentBoxFrame* frame_;
    std::unique_ptr<TileDrag> drag_;
    std::unique_ptr<TileKeys> keys_;
};

} // namespace ui
