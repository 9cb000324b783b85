/*
 * Holds one high-resolution printer for the page's lifetime, so the orientation and the print
 * dialog's settings carry over from one print to the next. The radio buttons write the orientation
 * into the printer, and after each dialog the buttons are set again from the printer. Print and
 * Preview both paint through PaintOn, which hands the chart, a printer and the proportions box to
 * PrintChart. Errors while painting go to the status line. Both dialog runners can be replaced, so
 * the whole flow can run without Qt's dialogs.
 */
#include "platform/chart/editor/PrintPage.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/ChartPrinting.h"
#include "platform/chart/editor/StatusLine.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace svo {

bool RunPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The page prints the chart on a single page, so the dialog offers no page range.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void RunPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    // The preview asks for its pages from inside exec(), possibly more than once. The lambda holds
    // paint by reference, which stays valid because paint outlives exec().
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

TPrintPage::TPrintPage(TChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printDialog_(RunPrintDialog), previewRunner_(RunPrintPreview),
      portrait_(new QRadioButton(QStringLiteral("P&ortrait"), this)),
      landscape_(new QRadioButton(QStringLiteral("&Landscape"), this)),
      keepProportions_(new QCheckBox(QStringLiteral("&Keep the chart's proportions"), this)),
      preview_(new QPushButton(QStringLiteral("Print pre&view..."), this)),
      print_(new QPushButton(QStringLiteral("&Print..."), this)), status_(new TStatusLine(this)) {
    // A chart is wider than high.
    printer_->setPageOrientation(QPageLayout::Landscape);
    keepProportions_->setChecked(true);
    // Runs before the toggled connection exists, so setting the buttons here writes nothing back
    // to the printer.
    ShowPrinterOrientation();

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addWidget(print_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(orientation);
    layout->addWidget(keepProportions_);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addStretch();

    // Only portrait is watched: within the exclusive pair, checking landscape unchecks portrait,
    // so this one handler sees both choices.
    connect(portrait_, &QRadioButton::toggled, this, [this](bool portrait) {
        printer_->setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    });
    connect(preview_, &QPushButton::clicked, this, &TPrintPage::Preview);
    connect(print_, &QPushButton::clicked, this, &TPrintPage::Print);
}

TPrintPage::~TPrintPage() = default;

void TPrintPage::SetPrintDialogRunner(TPrintDialogRunner runner) {
    // An empty function brings the default back, so printDialog_ is never empty when Print calls
    // it.
    printDialog_ = runner ? std::move(runner) : TPrintDialogRunner(RunPrintDialog);
}

void TPrintPage::SetPreviewRunner(TPreviewRunner runner) {
    previewRunner_ = runner ? std::move(runner) : TPreviewRunner(RunPrintPreview);
}

QPageLayout::Orientation TPrintPage::Orientation() const {
    return printer_->pageLayout().orientation();
}

// Checking a button fires the toggled handler, which turns the printer. Asking for the current
// orientation changes nothing.
void TPrintPage::SetOrientation(QPageLayout::Orientation orientation) {
    (orientation == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);
}

bool TPrintPage::KeepProportions() const {
    return keepProportions_->isChecked();
}

void TPrintPage::ShowPrinterOrientation() {
    (Orientation() == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);
}

void TPrintPage::PaintOn(QPrinter& printer) {
    PrintChart(chart_, printer, KeepProportions());
}

bool TPrintPage::Print() {
    status_->Clear();
    const bool accepted = printDialog_(this, *printer_);
    // The dialog may have turned the page.
    ShowPrinterOrientation();
    if (!accepted) {
        return false;
    }
    // On an error, Run has already shown it, so the done message below is skipped.
    if (!status_->Run([this] { PaintOn(*printer_); })) {
        return false;
    }
    // An empty output file name means a real printer. Otherwise the dialog chose printing to a
    // file, and the message names that file.
    status_->ShowDone(printer_->outputFileName().isEmpty()
                          ? QStringLiteral("Sent the chart to \"%1\".").arg(printer_->printerName())
                          : QStringLiteral("Printed the chart to \"%1\".").arg(printer_->outputFileName()));
    return true;
}

void TPrintPage::Preview() {
    status_->Clear();
    // An error inside the preview's own event loop must not leave it.
    previewRunner_(this, *printer_, [this](QPrinter& printer) { status_->Run([&] { PaintOn(printer); }); });
    // The preview shares printer_, so its page setup may have turned the page as well.
    ShowPrinterOrientation();
}

} // namespace svo
