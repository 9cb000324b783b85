#pragma once

#include "platform/ui/ModalResult.h"

#include <QWidget>

#include <exception>
#include <functional>

namespace svo {

class TButton;

enum class TWindowFrame {
    Sizeable,            // frame and caption bar with the title-bar buttons
    FixedWithoutButtons, // caption bar without buttons; the user cannot resize the window
    None,                // no frame and no caption bar
};

// A top-level window with the modal behaviour the program's windows rely on.
//
// ShowModal() returns once the modal result is set and the close query allows closing. The close
// query is asked only when the modal loop regains control, that is between event handlers: a result
// set inside a handler, or a close request arriving while a handler processes messages, is carried
// out after that handler has returned. A refusal clears the modal result. A close request from the
// window manager sets the modal result to cancel.
//
// A window shown modally from another window is its dialog for that showing: the window system keeps
// it above that window and minimises and restores the two together. Shown modally from no window, or
// shown in any other way, it belongs to no other window.
//
// Escape clicks the window's cancel button and Enter its default button (QPushButton::isDefault);
// without one they do nothing.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    TModalResult ShowModal();
    // As the dialog of openedFrom for this showing.
    TModalResult ShowModal(TForm& openedFrom);
    bool ShowingModal() const { return showingModal_; }

    // From code: a modal window gets the modal result cancel; any other window asks its close
    // query and hides when it allows.
    void Close();

    void SetFrame(TWindowFrame frame);
    TWindowFrame Frame() const { return frame_; }
    void SetStayOnTop(bool stayOnTop);
    // Centred on the primary screen at every showing.
    void SetScreenCentred(bool centred) { screenCentred_ = centred; }

    // Run while the window is being shown, before it is on the screen.
    std::function<void()> OnShow;
    // canClose arrives true; set it false to keep the window.
    std::function<void(bool& canClose)> OnCloseQuery;
    // Run when the window closes, after the close query allowed it.
    std::function<void()> OnClose;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TModalResult ShowModalOver(TForm* openedFrom);
    void SetOpenedFrom(TForm* openedFrom);
    void EndShowingIfClosing();
    bool CloseQuery();
    void ApplyWindowFlags();
    TButton* FindResponsiveButton(bool cancel) const;

    TModalResult modalResult_ = mrNone;
    bool showingModal_ = false;
    bool showingEnded_ = false;
    bool checkingClose_ = false;
    std::exception_ptr closeError_;
    TWindowFrame frame_ = TWindowFrame::Sizeable;
    bool stayOnTop_ = false;
    bool screenCentred_ = false;
    bool dialog_ = false;
};

} // namespace svo
