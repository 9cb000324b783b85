#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace svo::test {

// Counts the showings of one kind of window and tells how many of them exist now. Given the global
// pointer that names such a window, it also counts the showings during which the pointer named it.
template <typename Window> class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(Window* const* global = nullptr) : global_(global) {
        QApplication::instance()->installEventFilter(this);
    }
    ~WindowWatcher() override { QApplication::instance()->removeEventFilter(this); }

    int Shown = 0;
    int ShownWhileNamed = 0;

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
            if (global_ != nullptr && *global_ == watched) {
                ++ShownWhileNamed;
            }
        }
        return false;
    }

private:
    Window* const* global_;
};

} // namespace svo::test
