/*
 * Builds the modal chart editor: a tab widget holding five pages, each made on the same chart, and
 * a Close button that rejects the dialog. The pages are created in the member initializer list
 * with tabs_ as parent, which works because tabs_ is declared, and so initialized, before them.
 */
#include "platform/chart/editor/ChartEditForm.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/AxesPage.h"
#include "platform/chart/editor/ChartPage.h"
#include "platform/chart/editor/ExportPage.h"
#include "platform/chart/editor/PrintPage.h"
#include "platform/chart/editor/SeriesPage.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

namespace svo {

TChartEditForm::TChartEditForm(TChart& chart, QWidget* parent)
    : QDialog(parent), chart_(chart), tabs_(new QTabWidget(this)), chartPage_(new TChartPage(chart, tabs_)),
      axesPage_(new TAxesPage(chart, tabs_)), seriesPage_(new TSeriesPage(chart, tabs_)),
      exportPage_(new TExportPage(chart, tabs_)), printPage_(new TPrintPage(chart, tabs_)) {
    // Numbers are written as on the chart's labels, whatever the user's locale; every control of the
    // pages takes this locale from the dialog.
    setLocale(QLocale::c());
    // The title is "Editing" followed by the chart's object name, or "Chart editor" when the chart
    // has no name.
    setWindowTitle(chart.objectName().isEmpty() ? QStringLiteral("Chart editor")
                                                : QStringLiteral("Editing ") + chart.objectName());
    tabs_->addTab(chartPage_, QStringLiteral("Chart"));
    tabs_->addTab(axesPage_, QStringLiteral("Axes"));
    tabs_->addTab(seriesPage_, QStringLiteral("Series"));
    tabs_->addTab(exportPage_, QStringLiteral("Export"));
    tabs_->addTab(printPage_, QStringLiteral("Print"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is the only button, so every way of closing rejects.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);

    // Keeps the layout's size hint but makes the dialog at least 640 by 500.
    resize(sizeHint().expandedTo(QSize(640, 500)));
}

TChartEditForm::~TChartEditForm() = default;

} // namespace svo
