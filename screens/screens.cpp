/*
 * Keeps one table of the six screens, built on first use, and answers every lookup from it: by
 * form id, by command-line option and by word game. Window sizes, the largest client area and the
 * list of fonts are all worked out from the rows, so a new screen needs only a new row.
 * registerAll hands each row's factory to the form slots and gives the voice its muting phrases.
 */
#include "screens/screens.h"

#include "screens/arabic_words/form2.h"
#include "screens/calculator/form1.h"
#include "screens/contact/form5.h"
#include "screens/english_words/form3.h"
#include "screens/main_menu/form4.h"
#include "screens/picture_words/form6.h"
#include "ui/voice.h"

#include <algorithm>

namespace screens {

namespace {

// Each call of the returned factory default-constructs a new form of that type.
template <class Form> app::Forms::Factory make()
{
    return [] { return std::make_unique<Form>(); };
}

using app::FormId;
using ui::Face;

} // namespace

const std::vector<Screen>& table()
{
    // Built once on the first call and kept for the program's life. Width and height are in twips.
    // Only the three word-game rows set game, one each for Arabic, English and Pictures, so byGame
    // finds exactly one row for each.
    static const std::vector<Screen> screens{
        {FormId::Form1,
         "Form1",
         "calculator",
         make<Form1>(),
         7275,
         3765,
         {{Face::Tahoma, 14.25}, {Face::Tahoma, 15.75}, {Face::Tahoma, 18}, {Face::Tahoma, 20.25}}},
        {FormId::Form2,
         "Form2",
         "arabic",
         make<Form2>(),
         8715,
         6825,
         {{Face::ArabicTransparent, 12},
          {Face::ArabicTransparent, 14.25},
          {Face::ArabicTransparent, 20.25},
          {Face::Tahoma, 15.75}},
         packs::Game::Arabic},
        {FormId::Form3,
         "Form3",
         "english",
         make<Form3>(),
         8700,
         5970,
         {{Face::ArabicTransparent, 14.25},
          {Face::Tahoma, 15.75},
          {Face::Verdana, 14.25},
          {Face::Verdana, 15.75},
          {Face::Arial, 12}},
         packs::Game::English},
        {FormId::Form4, "Form4", "menu", make<Form4>(), 7800, 5655, {{Face::Tahoma, 20.25}}},
        {FormId::Form5, "Form5", "contact", make<Form5>(), 8070, 6345, {{Face::ArabicTransparent, 21.75}}},
        {FormId::Form6,
         "Form6",
         "pictures",
         make<Form6>(),
         8940,
         6900,
         {{Face::ArabicTransparent, 14.25}, {Face::Tahoma, 15.75}},
         packs::Game::Pictures},
    };
    return screens;
}

const Screen& screen(app::FormId id)
{
    // The id must be one of the table's; the find result is dereferenced without comparing it to
    // the end.
    return *std::ranges::find(table(), id, &Screen::id);
}

ui::FormProps sized(app::FormId id, ui::FormProps props)
{
    // Only the size is replaced; every other property passed in is kept.
    props.width = screen(id).width;
    props.height = screen(id).height;
    return props;
}

QSize largestClient()
{
    // A default QSize is invalid, so the first expandedTo takes the first row's size. After that,
    // width and height grow separately. Here both maxima come from the pictures screen, 8940 by
    // 6900 twips.
    QSize largest;
    for (const Screen& row : table())
        largest = largest.expandedTo({ui::pixels(row.width, 1.0), ui::pixels(row.height, 1.0)});
    return largest;
}

std::vector<ui::Font> everyFont()
{
    std::vector<ui::Font> fonts;
    for (const Screen& row : table()) {
        for (const ui::Font& font : row.fonts) {
            // The linear search keeps first-seen order. Tahoma 15.75, which four screens declare,
            // is kept once.
            if (std::ranges::find(fonts, font) == fonts.end())
                fonts.push_back(font);
        }
    }
    return fonts;
}

QStringList optionNames()
{
    QStringList names;
    for (const Screen& row : table())
        names << QString::fromUtf8(row.option);
    return names;
}

const Screen& byOption(const QString& option)
{
    // A name that no row has, an empty one included, falls back to the first row, the calculator.
    const auto found = std::ranges::find(table(), option.toStdString(), &Screen::option);
    return found == table().end() ? table().front() : *found;
}

const Screen& byGame(packs::Game game)
{
    // Game is wrapped in std::optional so it compares with the column; rows without a game hold
    // nullopt and never match. The game must be one the table holds.
    return *std::ranges::find(table(), std::optional(game), &Screen::game);
}

void registerAll(app::Forms& forms)
{
    for (const Screen& row : table())
        forms.setFactory(row.id, row.make);
    ui::voice().announceMuting({"الصَّوْتُ مُغْلَقٌ"}, {"الصَّوْتُ مَفْتُوحٌ"});
}

} // namespace screens
