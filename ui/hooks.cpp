/*
 * Registers the accessibility factories for labels, text boxes and images, installs the zooming
 * style, and makes application shutdown wait for the artwork's drawings.
 */
#include "ui/hooks.h"

#include "ui/accessible.h"
#include "ui/artwork.h"
#include "ui/zoomedstyle.h"

#include <QAccessible>
#include <QApplication>

namespace ui {

void installHooks()
{
    QAccessible::installFactory(accessibleLabel);
    QAccessible::installFactory(accessibleTextBox);
    QAccessible::installFactory(accessibleImage);
    QApplication::setStyle(new ZoomedStyle);
    qAddPostRoutine(waitForDrawings);
}

} // namespace ui
