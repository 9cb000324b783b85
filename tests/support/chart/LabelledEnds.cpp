/*
 * Checks a laid-out axis's ticks. The first tick must sit on the minimum with its formatted label,
 * and the tick step must be a whole multiple of the increment. The maximum must be labelled
 * whenever the range is a whole number of steps.
 */
#include "tests/support/chart/LabelledEnds.h"

#include "platform/chart/ValueFormat.h"

#include <cmath>
#include <qcustomplot.h>

namespace svo::test {

std::string EndsLabelled(const TChartAxis& axis) {
    const QVector<double> ticks = axis.Axis().tickVector();
    const QVector<QString> labels = axis.Axis().tickVectorLabels();
    const double minimum = axis.Minimum();
    const double maximum = axis.Maximum();
    const double increment = axis.Increment();
    if (ticks.size() < 2) {
        return "fewer than two labels";
    }
    // Far below a pixel: where the end's label stands, not how it was computed.
    const double near = increment * 1e-9;
    if (std::abs(ticks.front() - minimum) > near ||
        labels.front().toStdString() != FormatAxisValue(minimum, axis.Decimals())) {
        return "minimum unlabelled, first label " + labels.front().toStdString();
    }
    // For example, ticks 0 and 730 with increment 365 give 2, which passes, while a step of 500
    // gives about 1.37 and fails.
    const double multiple = (ticks[1] - ticks[0]) / increment;
    if (std::abs(multiple - std::round(multiple)) > 1e-6) {
        return "label step is not a whole multiple of the increment";
    }
    // The last tick is checked only when the range divides evenly: 0 to 25 with a step of 730
    // gives about 0.034, so this check is skipped.
    const double steps = (maximum - minimum) / (ticks[1] - ticks[0]);
    if (std::abs(steps - std::round(steps)) < 1e-6 &&
        (std::abs(ticks.back() - maximum) > near ||
         labels.back().toStdString() != FormatAxisValue(maximum, axis.Decimals()))) {
        return "maximum unlabelled, last label " + labels.back().toStdString();
    }
    return {};
}

} // namespace svo::test
