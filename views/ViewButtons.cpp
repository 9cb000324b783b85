/*
 * Handlers behind the main window's three view buttons: each packs the main window's file, path
 * and scale into a view source and opens a window over the main window.
 */
#include "views/ViewButtons.h"

#include "mainwindow/Main.h"
#include "mainwindow/Moment.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScopedWindow.h"
#include "platform/ui/ShowAndPaint.h"
#include "views/Details.h"
#include "views/Profile.h"

#include <memory>

namespace svo {

namespace {

TViewSource SourceOf(const TMainForm& mainForm) {
    return {mainForm.Log, mainForm.ScaleFactors(), mainForm.LogFileName};
}

} // namespace

void ShowDMDetails(TMainForm& mainForm) {
    ShowCropFractionView(TCropFractionKind::DryMatter, SourceOf(mainForm), mainForm);
}

void ShowNDetails(TMainForm& mainForm) {
    ShowCropFractionView(TCropFractionKind::Nitrogen, SourceOf(mainForm), mainForm);
}

void ShowAsProfile(TMainForm& mainForm) {
    TScopedWindow<TMomentForm> moment(std::make_unique<TMomentForm>(), &MomentForm);
    ShowAndPaint(*moment);
    // Processes pending messages so the wait window is up before the slow preparation starts.
    ProcessMessages();
    // The lambda frees the wait window just before the profile shows; if preparing throws, the
    // scoped window frees it as the stack unwinds.
    ShowProfileView(SourceOf(mainForm), mainForm, [&moment] { moment.Free(); });
}

TViewButtonHandlers ViewButtonHandlers() {
    return {ShowDMDetails, ShowNDetails, ShowAsProfile};
}

} // namespace svo
