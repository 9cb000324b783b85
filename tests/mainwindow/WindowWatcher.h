#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace svo::test {

// Counts the showings of one kind of window and tells how many of them exist now.
template <typename Window> class WindowWatcher : public QObject {
public:
    WindowWatcher() { QApplication::instance()->installEventFilter(this); }
    ~WindowWatcher() override { QApplication::instance()->removeEventFilter(this); }

    int Shown = 0;

    static int Alive() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Window*>(widget) != nullptr) {
                ++count;
            }
        }
        return count;
    }
    static bool AnyVisible() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Window*>(widget) != nullptr && widget->isVisible()) {
                return true;
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<Window*>(watched) != nullptr) {
            ++Shown;
        }
        return false;
    }
};

} // namespace svo::test
