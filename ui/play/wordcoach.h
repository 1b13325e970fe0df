#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <map>
#include <span>
#include <vector>

class QWidget;

namespace ui {

class Celebration;
class Form;
class Label;
class LetterMark;
class TextBox;
class TileHelp;

// What a word game shows a child of a check besides its answer, the same on every word screen. A
// right word is celebrated. After a wrong one, each box whose letter differs from the chosen
// word's letter at its place is marked until its letter changes; from the second wrong check of
// the same word on, the tile of the first wrong letter is shown until the child places a tile. It
// only draws over the form: it never writes a box, a label or a picture.
class WordCoach : public QObject {
    Q_OBJECT

public:
    // The drop boxes in the order of the word's letters; the tiles are the form's.
    WordCoach(Form& form, std::span<TextBox* const> boxes);
    ~WordCoach() override;

    // A word chosen, the screen emptied or a check answered otherwise: what was shown of the last
    // check goes. The tries of a word are counted until another word is tried or a word is right.
    void forget();
    // A check against the chosen word. Right, the picture of the word grows with stars about it,
    // or stars fly about the boxes when the picture is not shown; nothing built, nothing is
    // celebrated. Wrong, the boxes are marked; with no word chosen, nothing is.
    void checked(const QString& chosen, bool right, QWidget* picture);

private:
    struct Letter {
        QString text;
        Label* tile; // null when no tile of the form carries it
    };
    void praised(QWidget* picture);
    void triedAgain(const QString& chosen);
    std::vector<Letter> spell(const QString& word) const;
    void mark(TextBox& box);
    QRect boxesPlace() const;

    Form& form_;
    std::vector<TextBox*> boxes_;
    Celebration* celebration_ = nullptr;
    TileHelp* help_ = nullptr;
    std::map<const TextBox*, LetterMark*> marks_;
    QString tried_; // the chosen word of the last wrong checks
    int tries_ = 0;
};

} // namespace ui
