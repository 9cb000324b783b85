#pragma once

#include <qcustomplot.h>

namespace svo {

class TChartAxis;

// Ticks at the multiples of the axis's increment, thinned to multiples of 2, 5, 10, ... times it
// when the labels would not keep their separation; a nice automatic step when the increment is 0.
class IncrementTicker : public QCPAxisTicker {
public:
    explicit IncrementTicker(const TChartAxis& axis) : axis_(&axis) {}
    void Detach() { axis_ = nullptr; }

protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double tickStep) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    int MostLabels(const QCPRange& range) const;

    const TChartAxis* axis_;
};

} // namespace svo
