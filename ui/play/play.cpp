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
    drag_->watchTiles();
    keys_->watch();
    for (Label* label : area_->findChildren<Label*>())
        if (label->isTile())
            connect(label, &Label::tapped, this, [this, label] { tapWithoutPointer(*label); });
}

void Play::restart()
{
    current_.restart();
}

void Play::place(const Label& tile, TextBox& box)
{
    box.placeTile(tile.caption());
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
