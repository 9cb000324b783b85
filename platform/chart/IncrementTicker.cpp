#include "platform/chart/IncrementTicker.h"

#include "platform/chart/ChartAxis.h"
#include "platform/chart/ValueFormat.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

namespace svo {

namespace {

// A cap on the ticks of one axis whatever its size, so a tiny increment over a wide range never
// builds millions of ticks.
constexpr int MostTicksEver = 1000;

// Labels that a zoomed axis keeps at least, where its format can tell them apart.
constexpr int LeastZoomedLabels = 3;

// How far a computed multiple may lie from an axis end and still stand for it: far below a pixel,
// far above the rounding of the multiplication.
double Tolerance(const QCPRange& range, double unit) {
    const double magnitude = std::max(std::abs(range.lower), std::abs(range.upper));
    return std::max(unit * 1e-6, magnitude * 16 * std::numeric_limits<double>::epsilon());
}

// The first multiple of unit in the range: the lower end itself when it is one, so that labels
// counted from it meet the upper end exactly when that is one too.
double FirstMultiple(const QCPRange& range, double unit) {
    const double nearest = std::round(range.lower / unit) * unit;
    if (std::abs(nearest - range.lower) <= Tolerance(range, unit)) {
        return range.lower;
    }
    const double first = std::ceil(range.lower / unit) * unit;
    return first < range.lower ? first + unit : first;
}

// Labels every step from the first multiple of unit to the upper end.
double LabelCount(const QCPRange& range, double unit, double step) {
    const double span = (range.upper + Tolerance(range, unit) - FirstMultiple(range, unit)) / step;
    return span < 0 ? 0 : std::floor(span) + 1;
}

// The coarsest step of 1, 2 or 5 times a power of ten below the increment that gives the wanted
// labels, but none finer than the format's last decimal, whose labels would repeat.
double FinerNiceStep(const QCPRange& range, double increment, double wanted, int decimals) {
    const double finest = std::pow(10.0, -std::clamp(decimals, 0, 15)) * (1 - 1e-9);
    double chosen = increment;
    for (int exponent = static_cast<int>(std::floor(std::log10(increment)));; --exponent) {
        const double power = std::pow(10.0, exponent);
        for (double multiplier : {5.0, 2.0, 1.0}) {
            const double step = multiplier * power;
            if (step >= increment * (1 - 1e-9)) {
                continue;
            }
            if (step < finest || !(step > 0)) {
                return chosen;
            }
            chosen = step;
            if (LabelCount(range, step, step) >= wanted) {
                return step;
            }
        }
    }
}

// Thinning keeps every 1st, 2nd, 5th, 10th, 20th, ... multiple, so each label stays a multiple of the
// unit; these take a step to the next.
constexpr double Multipliers[] = {2.0, 2.5, 2.0};

// A thinned step that leaves the upper end unlabelled gives way to one of the next two coarser
// thinnings that lands on it, when one does, so that both ends of the axis are labelled.
double LandOnUpperEnd(const QCPRange& range, double unit, double first, double step, int turn) {
    const double units = (range.upper - first) / unit;
    const double whole = std::round(units);
    if (step <= unit || whole < 1 || whole > MostTicksEver ||
        std::abs(units - whole) * unit > Tolerance(range, unit)) {
        return step;
    }
    double candidate = step;
    for (int tries = 0; tries < 3; ++tries) {
        const double every = std::round(candidate / unit);
        if (every <= whole && std::fmod(whole, every) == 0) {
            return candidate;
        }
        candidate *= Multipliers[turn];
        turn = (turn + 1) % 3;
    }
    return step;
}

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

void IncrementTicker::generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                               QVector<double>& ticks, QVector<double>* subTicks,
                               QVector<QString>* tickLabels) {
    ticks.clear();
    if (subTicks != nullptr) {
        subTicks->clear();
    }
    if (tickLabels != nullptr) {
        tickLabels->clear();
    }
    const int mostLabels = MostLabels(range);
    const double increment = axis_ != nullptr ? axis_->Increment() : 0.0;
    // Labels stand at multiples of unit, step apart.
    double unit = increment;
    if (!(unit > 0) || !std::isfinite(unit)) {
        setTickCount(std::max(1, std::min(mostLabels, 10)));
        unit = QCPAxisTicker::getTickStep(range);
    } else if (axis_->ShowsUserRange()) {
        const double wanted = std::min(LeastZoomedLabels, mostLabels + 1);
        if (LabelCount(range, unit, unit) < wanted) {
            unit = FinerNiceStep(range, unit, wanted, axis_->Decimals());
        }
    }
    if (!(unit > 0) || !std::isfinite(unit)) {
        return;
    }
    double step = unit;
    int turn = 0;
    while (range.size() / step > mostLabels && std::isfinite(step)) {
        step *= Multipliers[turn];
        turn = (turn + 1) % 3;
    }
    if (!std::isfinite(step)) {
        return;
    }

    const double tolerance = Tolerance(range, unit);
    const double first = FirstMultiple(range, unit);
    step = LandOnUpperEnd(range, unit, first, step, turn);
    const int count = static_cast<int>(std::min(LabelCount(range, unit, step), double(MostTicksEver)));
    // One step beyond each end as well, for the minor ticks there.
    QVector<double> all;
    all.reserve(count + 2);
    all.push_back(first - step);
    for (int k = 0; k < count; ++k) {
        const double tick = first + k * step;
        all.push_back(std::abs(tick - range.upper) <= tolerance ? range.upper : tick);
    }
    all.push_back(first + count * step);
    auto inRange = [&range](double tick) { return tick >= range.lower && tick <= range.upper; };

    if (subTicks != nullptr) {
        for (double tick : createSubTickVector(getSubTickCount(step), all)) {
            if (inRange(tick)) {
                subTicks->push_back(tick);
            }
        }
    }
    for (double tick : all) {
        if (inRange(tick)) {
            ticks.push_back(tick);
        }
    }
    if (tickLabels != nullptr) {
        *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
    }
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
