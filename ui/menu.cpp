/*
 * Builds either an entry on a form's menu bar or a drop-down item under another Menu. Each Menu is
 * a QObject child of what it hangs on.
 */
#include "ui/menu.h"

#include "ui/form.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

Menu::Menu(Form& form, const MenuProps& props)
    : QObject(&form)
    , menu_(form.menuBar()->addMenu(props.caption))
    , action_(menu_->menuAction())
{
    connect(menu_, &QMenu::aboutToShow, this, &Menu::Opening);
}

// The parent must have a menu of its own, which a bar entry or a submenu has, because its menu_ is
// used here. A plain item raises Click when its action is triggered.
Menu::Menu(Menu& parent, const MenuProps& props)
    : QObject(&parent)
    , menu_(props.submenu ? parent.menu_->addMenu(props.caption) : nullptr)
    , action_(menu_ ? menu_->menuAction() : parent.menu_->addAction(props.caption))
{
    action_->setCheckable(props.checkable);
    if (menu_)
        connect(menu_, &QMenu::aboutToShow, this, &Menu::Opening);
    else
        connect(action_, &QAction::triggered, this, &Menu::Click);
}

bool Menu::checked() const
{
    return action_->isChecked();
}

void Menu::setChecked(bool checked)
{
    action_->setChecked(checked);
}

} // namespace ui
