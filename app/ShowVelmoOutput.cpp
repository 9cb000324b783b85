// The program: the application object, its title and help file, the main window with the views wired
// into its buttons, the message loop.
#include "mainwindow/Main.h"
#include "platform/ui/Application.h"
#include "views/ViewButtons.h"

#include <QMetaObject>

#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    svo::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Show Velmo Output"));
    application.SetHelpFile(QStringLiteral("C:\\ShowVelmoOutput\\Help\\Teeuser.hlp"));
    // The main window, not the last window to close, ends the program.
    application.setQuitOnLastWindowClosed(false);

    // A file name is bytes, which text may not hold: the arguments go on as the command line gave them,
    // once the application has taken out its own options.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    const std::unique_ptr<svo::TMainForm> mainForm =
        svo::CreateMainForm(std::move(arguments), svo::ViewButtonHandlers());
    mainForm->EndsApplication = true;
    // Shown from inside the loop, so that a close during the first showing ends the loop.
    QMetaObject::invokeMethod(
        &application, [&mainForm] { mainForm->show(); }, Qt::QueuedConnection);
    application.exec();
    return 0;
}
