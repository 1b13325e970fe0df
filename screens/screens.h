#pragma once

#include "app/forms.h"
#include "packs/pack.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace screens {

// A screen of the program: how it is known and made, the size of its client area, and every font
// its controls declare.
struct Screen {
    app::FormId id;
    std::string_view name;
    std::string_view option; // its name on the command line, where a parent starts the program on it
    app::Forms::Factory make;
    ui::Twips width;
    ui::Twips height;
    std::vector<ui::Font> fonts;
    std::optional<packs::Game> game{}; // the word game it plays, which a pack's lessons can change
};

// The six screens.
const std::vector<Screen>& table();
const Screen& screen(app::FormId id);

// A screen's window properties with the client size of its row.
ui::FormProps sized(app::FormId id, ui::FormProps props);
// The size that holds the client area of every screen, in pixels at zoom 1.
QSize largestClient();
// Every font of every screen, each once.
std::vector<ui::Font> everyFont();

// The screens' names on the command line, in the table's order.
QStringList optionNames();
// The screen a name on the command line names; an empty name, the first of the table.
const Screen& byOption(const QString& option);
// The screen that plays a word game.
const Screen& byGame(packs::Game game);

// Gives every instance slot the factory of its screen, and the voice what it says as it is turned
// off and on.
void registerAll(app::Forms& forms);

} // namespace screens
