#include "platform/chart/IncrementTicker.h"

#include "platform/chart/ChartAxis.h"
#include "platform/chart/ValueFormat.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace svo {

namespace {

// A cap on the ticks of one axis whatever its size, so a tiny increment over a wide range never
// builds millions of ticks.
constexpr int MostTicksEver = 1000;

} // namespace

int IncrementTicker::MostLabels(const QCPRange& range) const {
    if (axis_ == nullptr) {
        return MostTicksEver;
    }
    const QCPAxis& axis = axis_->Axis();
    const int length = axis.axisRect() != nullptr
                           ? (axis_->Horizontal() ? axis.axisRect()->width() : axis.axisRect()->height())
                           : 0;
    if (length <= 0) {
        return MostTicksEver;
    }
    const QFontMetrics metrics(axis_->LabelFont());
    int labelSize = metrics.height();
    if (axis_->Horizontal()) {
        for (double end : {range.lower, range.upper, (range.lower + range.upper) / 2}) {
            const auto text = QString::fromStdString(FormatAxisValue(end, axis_->Decimals()));
            labelSize = std::max(labelSize, metrics.horizontalAdvance(text));
        }
    }
    const double room = labelSize * (1.0 + axis_->LabelSeparation() / 100.0);
    return std::clamp(static_cast<int>(length / std::max(room, 1.0)), 1, MostTicksEver);
}

double IncrementTicker::getTickStep(const QCPRange& range) {
    const int mostLabels = MostLabels(range);
    const double size = range.size();
    double step = axis_ != nullptr ? axis_->Increment() : 0.0;
    if (!(step > 0) || !std::isfinite(step)) {
        setTickCount(std::max(1, std::min(mostLabels, 10)));
        return QCPAxisTicker::getTickStep(range);
    }
    // 1, 2, 5, 10, 20, ... times the increment, so every label stays a multiple of it.
    static constexpr double Multipliers[] = {2.0, 2.5, 2.0};
    int turn = 0;
    while (size / step > mostLabels && std::isfinite(step)) {
        step *= Multipliers[turn];
        turn = (turn + 1) % 3;
    }
    return step;
}

int IncrementTicker::getSubTickCount(double) {
    if (axis_ == nullptr || !axis_->MinorTicksVisible()) {
        return 0;
    }
    return std::max(axis_->MinorTickCount(), 0);
}

QString IncrementTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return QString::fromStdString(FormatAxisValue(tick, axis_ != nullptr ? axis_->Decimals() : 15));
}

} // namespace svo
