/*
 * Ties a form's tile drag, tile keys and current box together. Every placement, by drop, tap or
 * key, goes through place, and the frame follows current_ through its changed signal.
 */
#include "ui/play/play.h"

#include "ui/label.h"
#include "ui/play/currentboxframe.h"
#include "ui/play/tiledrag.h"
#include "ui/play/tilekeys.h"
#include "ui/textbox.h"
#include "ui/voice.h"

namespace ui {

Play::Play(QWidget* area)
    : area_(area)
    , frame_(new CurrentBoxFrame(area))
    , drag_(std::make_unique<TileDrag>(area, *this))
    , keys_(std::make_unique<TileKeys>(area, *this))
{
    connect(&current_, &CurrentBox::changed, frame_, [this] { frame_->surround(current_.box()); });
}

Play::~Play() = default;

void Play::setSpellingOrder(std::span<TextBox* const> boxes)
{
    current_.setOrder(boxes);
}

void Play::start()
{
    started_ = true;
    keys_->watch();
    for (Label* label : area_->findChildren<Label*>())
        if (label->isTile())
            join(*label);
}

void Play::join(Label& tile)
{
    // A tile joined before start is left alone; start joins every tile it finds then, so that tile
    // is watched only once.
    if (!started_)
        return;
    drag_->watch(tile);
    keys_->watch(tile);
    connect(&tile, &Label::tapped, this, [this, &tile] { tapWithoutPointer(tile); });
}

void Play::restart()
{
    current_.restart();
}

void Play::place(const Label& tile, TextBox& box)
{
    box.placeTile(tile.letter());
    // The box is written first: placedInto comes back to this box last, and its new text keeps it
    // from counting as empty.
    current_.placedInto(box);
}

void Play::placeInCurrent(const Label& tile)
{
    if (TextBox* box = current_.box())
        place(tile, *box);
}

void Play::tapWithoutPointer(const Label& tile)
{
    voice().say(tile.speech());
    placeInCurrent(tile);
}

} // namespace ui
