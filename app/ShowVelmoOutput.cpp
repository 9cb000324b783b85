// The program: the application object, its title and help file, the main window with the views wired
// into its buttons, the message loop.
#include "mainwindow/Main.h"
#include "platform/ui/Application.h"
#include "views/ViewButtons.h"

#include <QMetaObject>

int main(int argc, char** argv) {
    svo::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Show Velmo Output"));
    application.SetHelpFile(QStringLiteral("C:\\ShowVelmoOutput\\Help\\Teeuser.hlp"));
    // The main window, not the last window to close, ends the program.
    application.setQuitOnLastWindowClosed(false);

    const std::unique_ptr<svo::TMainForm> mainForm =
        svo::CreateMainForm(QCoreApplication::arguments().mid(1), svo::ViewButtonHandlers());
    mainForm->EndsApplication = true;
    // Shown from inside the loop, so that a close during the first showing ends the loop.
    QMetaObject::invokeMethod(
        &application, [&mainForm] { mainForm->show(); }, Qt::QueuedConnection);
    application.exec();
    return 0;
}
