#pragma once

#include <QDialog>

class QLineEdit;

namespace app {

// The grown-up's gate of the locked mode: a number written out in Arabic words, to be typed in
// digits. A parent who reads Arabic passes it in seconds; a child who cannot read, or who presses
// at random, is left with one try in a thousand each time the gate opens, since a wrong answer
// closes it. It names the chord too, and writes into no control but its own. Accepted, it has
// been passed.
class Gate : public QDialog {
    Q_OBJECT

public:
    explicit Gate(QWidget& over);

private:
    void check();

    int number_;
    QLineEdit* answer_;
};

} // namespace app
