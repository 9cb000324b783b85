#pragma once

#include "platform/chart/Chart.h"

#include <QObject>
#include <QPointer>

namespace svo {

// The chart-editor component a window holds: given a chart, it opens the editor dialog on it.
class TChartEditor : public QObject {
    Q_OBJECT
public:
    explicit TChartEditor(QObject* parent = nullptr);

    TChart* Chart() const { return chart_; }
    void SetChart(TChart* chart);

    // Opens the editor dialog modally on the chart and returns when the user closes it. The dialog is
    // made for this opening and freed after it. Without a chart nothing opens.
    void Execute();

private:
    QPointer<TChart> chart_;
};

} // namespace svo
