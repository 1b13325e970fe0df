/*
 * Shows a check's outcome over the form's client area without writing to it. A right word goes to
 * praised, which clears what was shown, resets the tries and plays a Celebration. A wrong one goes
 * to triedAgain, which marks each differing shown box and makes the first of them current; from
 * the second try of the same word, it points TileHelp at the first wrong letter's tile. The
 * Celebration, the TileHelp and one LetterMark per box are made when first needed and reused.
 */
#include "ui/play/wordcoach.h"

#include "ui/form.h"
#include "ui/label.h"
#include "ui/play/celebration.h"
#include "ui/play/lettermark.h"
#include "ui/play/play.h"
#include "ui/play/tilehelp.h"
#include "ui/textbox.h"

#include <algorithm>

namespace ui {

WordCoach::WordCoach(Form& form, std::span<TextBox* const> boxes)
    : form_(form)
    , boxes_(boxes.begin(), boxes.end())
{
    // Whatever placed the tile, a drop, a tap or the keyboard, it reaches the box's text.
    for (TextBox* box : boxes_) {
        connect(box, &TextBox::Change, this, [this] {
            if (help_)
                help_->dismiss();
        });
    }
}

WordCoach::~WordCoach() = default;

void WordCoach::forget()
{
    if (celebration_)
        celebration_->stop();
    if (help_)
        help_->dismiss();
    for (const auto& [box, mark] : marks_)
        mark->hide();
}

void WordCoach::checked(const QString& chosen, bool right, QWidget* picture)
{
    if (right)
        praised(picture);
    else
        triedAgain(chosen);
}

void WordCoach::praised(QWidget* picture)
{
    forget();
    tried_.clear();
    tries_ = 0;
    // No letter placed means nothing built, so nothing is celebrated.
    if (std::ranges::all_of(boxes_, [](const TextBox* box) { return box->text().isEmpty(); }))
        return;
    if (!celebration_)
        celebration_ = new Celebration(form_.client());
    if (!picture || !picture->isVisibleTo(form_.client())) {
        celebration_->play(boxesPlace(), {});
        return;
    }
    const qreal ratio = picture->devicePixelRatioF();
    // Rendered at the screen's pixel ratio so that it stays sharp: a 100 by 80 picture at ratio 2
    // fills 200 by 160 pixels.
    QPixmap copy(picture->size() * ratio);
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    picture->render(&copy, {}, {}, QWidget::DrawChildren);
    celebration_->play(QRect(picture->mapTo(form_.client(), QPoint()), picture->size()), copy);
}

void WordCoach::triedAgain(const QString& chosen)
{
    forget();
    if (chosen.isEmpty())
        return;
    // Trying "cat" twice gives tries_ 2 and brings the help; trying "dog" next starts again at 1.
    tries_ = chosen == tried_ ? tries_ + 1 : 1;
    tried_ = chosen;
    const std::vector<Letter> letters = spell(chosen);
    const Letter* firstWrong = nullptr;
    bool wrongSeen = false;
    for (std::size_t place = 0; place < boxes_.size(); ++place) {
        TextBox& box = *boxes_[place];
        // A box past the word's length is compared with an empty text, so it is marked only when
        // it holds something.
        const Letter* letter = place < letters.size() ? &letters[place] : nullptr;
        if (box.isHidden() || box.text() == (letter ? letter->text : QString()))
            continue;
        mark(box);
        if (!std::exchange(wrongSeen, true)) {
            firstWrong = letter;
            // A tap on the tile that the help shows then mends this box.
            form_.play().makeCurrent(box);
        }
    }
    if (tries_ < 2 || !firstWrong || !firstWrong->tile)
        return;
    if (!help_)
        help_ = new TileHelp(form_.client());
    help_->point(*firstWrong->tile);
}

// At each place, the tile with the longest letter that the rest of the word begins with.
std::vector<WordCoach::Letter> WordCoach::spell(const QString& word) const
{
    // A greedy longest match. With tiles "s", "h" and "sh", the word "ship" splits into "sh", "i"
    // and "p". A character that no tile starts becomes a letter of one character with no tile.
    QList<Label*> tiles = form_.client()->findChildren<Label*>();
    tiles.removeIf([](const Label* label) { return !label->isTile(); });
    std::vector<Letter> letters;
    for (qsizetype at = 0; at < word.size();) {
        const QStringView rest = QStringView(word).sliced(at);
        Label* longest = nullptr;
        for (Label* tile : tiles) {
            const QString letter = tile->letter();
            if (!letter.isEmpty() && rest.startsWith(letter) &&
                (!longest || letter.size() > longest->letter().size()))
                longest = tile;
        }
        const qsizetype length = longest ? longest->letter().size() : 1;
        letters.push_back({word.mid(at, length), longest});
        at += length;
    }
    return letters;
}

void WordCoach::mark(TextBox& box)
{
    // operator[] adds a null entry for a new box, so each box's mark is made once and only
    // presented again later.
    LetterMark*& mark = marks_[&box];
    if (!mark)
        mark = new LetterMark(box);
    mark->present();
}

// Where the shown boxes lie, in the client area.
QRect WordCoach::boxesPlace() const
{
    QRect place;
    for (const TextBox* box : boxes_) {
        if (!box->isHidden())
            place |= QRect(box->mapTo(form_.client(), QPoint()), box->size());
    }
    // Empty when no box is shown, since uniting with an empty rectangle keeps the other one.
    return place;
}

} // namespace ui
