#pragma once

#include <QAccessibleInterface>

// How the controls that Qt does not know are read by screen readers: factories that
// ui::installHooks gives Qt's accessibility.
namespace ui {

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object);
QAccessibleInterface* accessibleTextBox(const QString& className, QObject* object);
QAccessibleInterface* accessibleImage(const QString& className, QObject* object);

} // namespace ui
