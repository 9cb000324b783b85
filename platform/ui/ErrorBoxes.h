#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace svo {

// What a message box shows; a sink receives it in place of the real box.
struct TMessageBoxRecord {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
};

using TMessageBoxSink = std::function<void(const TMessageBoxRecord&)>;

// Replaces the real boxes by sink (an empty sink brings them back); returns the sink it replaced.
TMessageBoxSink SetMessageBoxSink(TMessageBoxSink sink);

// The text of an error as the platform's box shows it: a full stop is added unless the text
// already ends in one or is empty.
QString UnhandledErrorText(const QString& message);

// The platform's box for an error that no handler caught: caption the application title, the stop
// icon, one OK button.
void ShowUnhandledError(const QString& message);
void ShowUnhandledError(const std::exception& error);

// The program's own error box: caption "Error", the error icon, one "OK", centred on the screen.
void ShowErrorBox(const QString& text);

} // namespace svo
