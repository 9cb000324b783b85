#pragma once

#include <QDialog>

class QTabWidget;

namespace svo {

class TChart;
class TChartPage;
class TAxesPage;
class TSeriesPage;
class TExportPage;
class TPrintPage;

// The chart editor's dialog. It works on the live chart: every change shows in the chart at once and
// stays there after the dialog has closed; there is nothing to confirm or undo.
class TChartEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TChartEditForm(TChart& chart, QWidget* parent = nullptr);
    ~TChartEditForm() override;

    TChart& Chart() const { return chart_; }
    QTabWidget& Tabs() const { return *tabs_; }
    TChartPage& ChartPage() const { return *chartPage_; }
    TAxesPage& AxesPage() const { return *axesPage_; }
    TSeriesPage& SeriesPage() const { return *seriesPage_; }
    TExportPage& ExportPage() const { return *exportPage_; }
    TPrintPage& PrintPage() const { return *printPage_; }

private:
    TChart& chart_;
    QTabWidget* tabs_;
    TChartPage* chartPage_;
    TAxesPage* axesPage_;
    TSeriesPage* seriesPage_;
    TExportPage* exportPage_;
    TPrintPage* printPage_;
};

} // namespace svo
