#pragma once

#include <qcustomplot.h>

namespace svo {

class TChartAxis;

// Labels at the multiples of the axis's increment, starting at the first multiple in the range (the
// minimum when it is one) and thinned to every 2nd, 5th, 10th, ... of them when they would not keep
// their separation; an end within rounding of a label is labelled. Zoomed by the user within less
// than three increments, the labels take the finer nice step that gives three. A nice automatic step
// when the increment is 0.
class IncrementTicker : public QCPAxisTicker {
public:
    explicit IncrementTicker(const TChartAxis& axis) : axis_(&axis) {}
    void Detach() { axis_ = nullptr; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;

protected:
    int getSubTickCount(double tickStep) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    int MostLabels(const QCPRange& range) const;

    const TChartAxis* axis_;
};

} // namespace svo
