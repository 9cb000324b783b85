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
    // The index of the button that Enter, Escape and closing the box press.
    int DefaultButton = 0;
};

// Answers in place of the user with the index of the button pressed.
using TMessageBoxSink = std::function<int(const TMessageBoxRecord&)>;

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

// A question that the user answers "&Yes" or "&No": the warning icon, "&No" the default, as Escape and
// closing the box answer too. True for Yes. The caller bounds the text.
bool AskYesNo(const QString& caption, const QString& text);

} // namespace svo
