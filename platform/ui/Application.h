#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace svo {

// The application object: its title and help-file setting, the windows it owns, and the last line
// of defence that keeps an escaping exception out of Qt's event loop.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Caption of the boxes that report errors no handler caught.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Kept for the platform's own help handling; nothing here opens it.
    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // Dispatches the messages waiting now and returns when the queue is empty.
    void ProcessMessages();

    // Ends the run: every modal showing returns at once with cancel, then the message loop ends.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Takes a window that lives until the program ends and is then destroyed with the application.
    template <typename Window> Window* Adopt(std::unique_ptr<Window> window) {
        Window* raw = window.get();
        ownedWindows_.push_back(std::move(window));
        return raw;
    }

    // A modal loop registers what to run between handlers: after each event that the loop itself
    // dispatches, not after those dispatched inside a handler that processes messages. The check
    // must not throw.
    void EnterModalLoop(std::function<void()> betweenHandlers);
    void LeaveModalLoop();

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    QString title_;
    QString helpFile_;
    bool terminated_ = false;
    int dispatchDepth_ = 0;
    struct TModalLoop {
        int DispatchDepth;
        std::function<void()> BetweenHandlers;
    };
    std::vector<TModalLoop> modalLoops_;
    std::vector<std::unique_ptr<QWidget>> ownedWindows_;
};

// The one application object; it must exist.
TApplication& Application();

// Shorthand for Application().ProcessMessages().
void ProcessMessages();

} // namespace svo
