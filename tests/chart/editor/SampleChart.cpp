/*
 * Builds the sample chart shared by the editor tests and measures painted areas in images. The
 * chart gets the common sample look, one line series of 365 points, the title "Biomass" and a
 * fixed left axis range. It is then laid out at 640x400.
 */
#include "SampleChart.h"

#include "tests/support/chart/SampleChartLook.h"

#include <cmath>
#include <vector>

namespace svo {

std::unique_ptr<TChart> MakeSampleChart() {
    auto chart = std::make_unique<TChart>();
    chart->setObjectName(QStringLiteral("Chart1"));
    test::ApplySampleChartLook(*chart);
    TLineSeries& series = test::AddSampleLine(*chart);
    std::vector<double> xs;
    std::vector<double> ys;
    for (int day = 0; day < 365; ++day) {
        // Days spread over x from 0 to about 24.93: day 364 gives 364/365*25.
        xs.push_back(day / 365.0 * 25);
        // Values swing from 50 to 350, inside the 0 to 400 range set below.
        ys.push_back(200 + 150 * std::sin(day / 30.0));
    }
    series.SetPoints(xs, ys);
    chart->Title().SetText({QStringLiteral("Biomass")});
    chart->LeftAxis().SetRange(0, 400, 50);
    chart->resize(640, 400);
    chart->replot();
    return chart;
}

QRect PaintedArea(const QImage& image, QRgb background) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                // Uniting with each differing pixel grows the bounding box. With no differing
                // pixel, the result stays a null rectangle.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

} // namespace svo
