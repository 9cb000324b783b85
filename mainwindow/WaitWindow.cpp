/*
 * Gives the reading and wait windows their shared look: yellow, frameless, above other windows and
 * centred. FormCreate applies the sizing rule to the base size with the main window's scale
 * factors once MainForm is set, and with the primary screen's factors before that.
 */
#include "mainwindow/WaitWindow.h"

#include "mainwindow/Main.h"
#include "platform/chart/LayoutFont.h"
#include "platform/ui/WindowSizing.h"

#include <QPalette>

namespace svo {

TWaitWindow::TWaitWindow(int baseHeight, int baseWidth) : baseHeight_(baseHeight), baseWidth_(baseWidth) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::yellow);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    SetFrame(TWindowFrame::None);
    SetStayOnTop(true);
    SetScreenCentred(true);
    // They take no input, so showing one leaves the focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

TWaitWindow::~TWaitWindow() = default;

void TWaitWindow::FormCreate() {
    const TScaleFactors factors =
        MainForm != nullptr ? MainForm->ScaleFactors() : PrimaryScreenScaleFactors();
    ApplySizingRule(*this, factors, baseHeight_, baseWidth_);
}

} // namespace svo
