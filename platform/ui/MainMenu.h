#pragma once

#include <QAction>
#include <QMenuBar>

#include <functional>

namespace svo {

// A menu item; OnClick runs inside the guard when the user chooses it or Click() is called.
class TMenuItem : public QAction {
    Q_OBJECT

public:
    explicit TMenuItem(const QString& caption, QObject* parent = nullptr);

    // From code, as the user's choice would; an error is shown, not raised.
    void Click();

    std::function<void()> OnClick;
};

// A window's main menu: a bar along the top of the window above its client area. The window's
// controls are placed in the client area at their layout positions; the bar and the client area
// follow the window's size.
class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    TMainMenu(QWidget& window, QWidget& clientArea);

    // A menu on the bar, and an item in it.
    QMenu* AddMenu(const QString& caption);
    TMenuItem* AddItem(QMenu& menu, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();

    QWidget& window_;
    QWidget& clientArea_;
};

} // namespace svo
