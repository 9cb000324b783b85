#include "platform/ui/ErrorBoxes.h"

#include "platform/ui/Application.h"
#include "platform/ui/ExceptionText.h"
#include "platform/ui/WindowSizing.h"

#include <QPushButton>

#include <memory>
#include <utility>

namespace svo {

namespace {

TMessageBoxSink& Sink() {
    static TMessageBoxSink sink;
    return sink;
}

// Centres itself on the screen rather than over the active window.
class TScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

// Qt's box wraps its text at word boundaries only and clips a word wider than its widest line (800
// pixels on a 1280-pixel screen), such as a long path or a quoted value. Such a word gets an
// invisible break opportunity, a zero-width space, after every so many characters.
constexpr qsizetype WordBreakLength = 60;

QString WithWordBreaks(const QString& text) {
    QString broken;
    broken.reserve(text.size() + text.size() / WordBreakLength);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (!c.isLowSurrogate()) {
            if (run == WordBreakLength) {
                broken += QChar(0x200B);
                run = 0;
            }
            ++run;
        }
        broken += c;
    }
    return broken;
}

// Returns the index of the button pressed.
int Show(const TMessageBoxRecord& record, bool screenCentred) {
    if (Sink()) {
        return Sink()(record);
    }
    const QString text = WithWordBreaks(record.Text);
    std::unique_ptr<QMessageBox> box =
        screenCentred ? std::make_unique<TScreenCentredBox>(record.Icon, record.Caption, text)
                      : std::make_unique<QMessageBox>(record.Icon, record.Caption, text);
    // The text may quote a file's cell: markup in it is shown as typed, never rendered.
    box->setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    for (const QString& caption : record.Buttons) {
        buttons.append(box->addButton(caption, QMessageBox::AcceptRole));
    }
    if (record.DefaultButton >= 0 && record.DefaultButton < buttons.size()) {
        box->setDefaultButton(buttons[record.DefaultButton]);
        box->setEscapeButton(buttons[record.DefaultButton]);
    }
    box->exec();
    const auto pressed = buttons.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
    return pressed >= 0 ? static_cast<int>(pressed) : record.DefaultButton;
}

} // namespace

TMessageBoxSink SetMessageBoxSink(TMessageBoxSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

QString UnhandledErrorText(const QString& message) {
    if (message.isEmpty() || message.endsWith(QLatin1Char('.'))) {
        return message;
    }
    return message + QLatin1Char('.');
}

void ShowUnhandledError(const QString& message) {
    Show({Application().Title(), UnhandledErrorText(message), QMessageBox::Critical, {QStringLiteral("OK")}},
         false);
}

void ShowUnhandledError(const std::exception& error) {
    ShowUnhandledError(ExceptionText(error));
}

void ShowErrorBox(const QString& text) {
    Show({QStringLiteral("Error"), text, QMessageBox::Critical, {QStringLiteral("OK")}}, true);
}

bool AskYesNo(const QString& caption, const QString& text) {
    constexpr int Yes = 0;
    constexpr int No = 1;
    return Show({caption, text, QMessageBox::Warning, {QStringLiteral("&Yes"), QStringLiteral("&No")}, No},
                false) == Yes;
}

} // namespace svo
