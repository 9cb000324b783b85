#include "platform/ui/ErrorBoxes.h"

#include "platform/ui/Application.h"
#include "platform/ui/ExceptionText.h"
#include "platform/ui/WindowSizing.h"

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

void Show(const TMessageBoxRecord& record, bool screenCentred) {
    if (Sink()) {
        Sink()(record);
        return;
    }
    std::unique_ptr<QMessageBox> box =
        screenCentred ? std::make_unique<TScreenCentredBox>(record.Icon, record.Caption, record.Text)
                      : std::make_unique<QMessageBox>(record.Icon, record.Caption, record.Text);
    for (const QString& caption : record.Buttons) {
        box->addButton(caption, QMessageBox::AcceptRole);
    }
    box->exec();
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

} // namespace svo
