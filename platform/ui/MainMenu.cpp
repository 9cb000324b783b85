/*
 * The bar is a plain child of the window and is placed by hand. Arrange puts the bar across the
 * top at its current height and the client area below it. It runs at construction, after each
 * AddMenu, and from the event filter whenever the window is resized or shown. Menu items route
 * triggered to Click, which runs OnClick inside the guard.
 */
#include "platform/ui/MainMenu.h"

#include "platform/ui/Guard.h"

#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace svo {

TMenuItem::TMenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
    // The lambda drops triggered's checked flag, so the user's choice and a call from code take
    // the same path.
    connect(this, &QAction::triggered, this, [this] { Click(); });
}

void TMenuItem::Click() {
    if (OnClick) {
        RunGuarded(OnClick);
    }
}

TMainMenu::TMainMenu(QWidget& window, QWidget& clientArea)
    : QMenuBar(&window), window_(window), clientArea_(clientArea) {
    // The bar belongs to the window, not to a layout: the window has none.
    setNativeMenuBar(false);
    window_.installEventFilter(this);
    Arrange();
}

QMenu* TMainMenu::AddMenu(const QString& caption) {
    QMenu* menu = addMenu(caption);
    // A new menu can make the bar wrap into another row, which moves the client area down.
    Arrange();
    return menu;
}

TMenuItem* TMainMenu::AddItem(QMenu& menu, const QString& caption) {
    auto* item = new TMenuItem(caption, &menu);
    menu.addAction(item);
    return item;
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        Arrange();
    }
    return QMenuBar::eventFilter(watched, event);
}

void TMainMenu::Arrange() {
    // heightForWidth is positive when the bar's height depends on the window's width, as when
    // menus wrap into rows; otherwise the size hint's height is used.
    const int barHeight =
        heightForWidth(window_.width()) > 0 ? heightForWidth(window_.width()) : sizeHint().height();
    setGeometry(0, 0, window_.width(), barHeight);
    // The height is clamped at zero: a window 20 high under a bar 25 high gets a client area 0
    // high, not -5.
    clientArea_.setGeometry(0, barHeight, window_.width(), std::max(window_.height() - barHeight, 0));
}

} // namespace svo
