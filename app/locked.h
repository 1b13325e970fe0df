#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace app {

// Ends the locked program at once, from any of its windows.
inline constexpr QKeyCombination endChord{Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_Escape};

class Backdrop;
class Forms;
class Gate;

// The locked mode, for a child alone, while this object lives: a backdrop covers every screen
// behind the program's windows; closing a window (its close box, the window menu, the window
// manager's key) does nothing, and no window has a minimize box; End, which the main menu's road
// sign calls, opens the grown-up's gate instead, and only the gate or the chord ends the program.
class Locked : public QObject {
    Q_OBJECT

public:
    explicit Locked(Forms& forms);
    ~Locked() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openGate();
    void end();
    void keepAboveBackdrop(QWidget& window);

    Forms& forms_;
    std::vector<std::unique_ptr<Backdrop>> backdrops_;
    QPointer<Gate> gate_;
};

} // namespace app
