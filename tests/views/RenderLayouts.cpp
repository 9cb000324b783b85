// Renders the three chart layouts with sample data to PNG files for a look by eye:
//   xvfb-run -a ./render_chart_layouts /tmp
#include "mainwindow/MainChartLayout.h"
#include "views/DetailsChartLayout.h"
#include "views/ProfileChartLayout.h"

#include <QApplication>
#include <cmath>
#include <vector>

namespace {

// Draws ten years of daily values on the main layout, saves the image, then zooms with the mouse
// rectangle and saves again.
void RenderMain(const QString& folder) {
    svo::TChart chart;
    chart.resize(961, 529);
    svo::ApplyMainChartLayout(chart);
    svo::TLineSeries& series = svo::AddMainSeries(chart);
    std::vector<double> xs;
    std::vector<double> ys;
    // 3651 points from 1990 to 2000, one per day, with 365-day years.
    for (int day = 0; day <= 3650; ++day) {
        const double x = 1990 + day / 365.0;
        xs.push_back(x);
        // A slow wave of ±2000 and a fast one of ±600 around 2500.
        ys.push_back(2500 + 2000 * std::sin(day / 58.0) + 600 * std::sin(day / 7.0));
    }
    series.SetPoints(xs, ys);
    chart.Title().SetText({QStringLiteral("WLeaf kg/ha")});
    chart.LeftAxis().SetTitle("WLeaf");
    chart.BottomAxis().SetRange(1990, 2000, 1);
    chart.LeftAxis().SetRange(0, 5000, 500);
    chart.BottomAxis().SetTitle("Year");
    chart.replot();
    chart.savePng(folder + QStringLiteral("/main-chart.png"), 961, 529);

    // Zoomed by the mouse to half a year and a fifth of the values.
    const QCPAxis& x = chart.BottomAxis().Axis();
    const QCPAxis& y = chart.LeftAxis().Axis();
    // The corners come from axis coordinates, so the zoom covers 1993.25 to 1993.75 and values
    // 1900 to 2900, whatever the pixel size.
    chart.ZoomRect(
        QRect(QPoint(static_cast<int>(x.coordToPixel(1993.25)), static_cast<int>(y.coordToPixel(2900))),
              QPoint(static_cast<int>(x.coordToPixel(1993.75)), static_cast<int>(y.coordToPixel(1900)))));
    chart.replot();
    chart.savePng(folder + QStringLiteral("/main-chart-zoomed.png"), 961, 529);
}

void RenderDetails(const QString& folder) {
    svo::TChart chart;
    chart.resize(937, 529);
    svo::ApplyDetailsChartLayout(chart);
    std::vector<svo::TLineSeries*> series;
    for (int i = 1; i <= 4; ++i) {
        series.push_back(&svo::AddDetailsSeries(chart, i));
    }
    for (int day = 0; day < 200; ++day) {
        // A logistic curve that rises to 4000 around day 90. The four series take 10, 40, 70 and
        // 100 percent of it.
        const double grow = 4000 / (1 + std::exp(-(day - 90) / 15.0));
        series[0]->AddXY(day, grow * 0.1);
        series[1]->AddXY(day, grow * 0.4);
        series[2]->AddXY(day, grow * 0.7);
        series[3]->AddXY(day, grow);
    }
    chart.Title().SetText({QStringLiteral("DM of crop fractions")});
    chart.BottomAxis().SetRange(0, 200, 20);
    chart.LeftAxis().SetRange(0, 4000, 500);
    chart.replot();
    chart.savePng(folder + QStringLiteral("/details-chart.png"), 937, 529);
}

void RenderProfile(const QString& folder) {
    svo::TChart chart;
    chart.resize(705, 545);
    svo::ApplyProfileChartLayout(chart);
    svo::TPointSeries& series = svo::AddProfileSeries(chart);
    for (int depth = 5; depth <= 195; depth += 10) {
        // Values fall from about 0.35 at depth 5 toward 0.12, at depths 5 to 195 in steps of 10.
        series.AddXY(0.12 + 0.25 * std::exp(-depth / 60.0), depth);
    }
    chart.LeftAxis().SetTitle("Depth cm");
    chart.TopAxis().SetRange(0.1, 0.4, 0.02);
    chart.LeftAxis().SetRange(0, 200, 20);
    chart.Title().SetText({QStringLiteral("Theta none"), QString()});
    chart.replot();
    chart.savePng(folder + QStringLiteral("/profile-chart.png"), 705, 545);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The output folder comes from the first argument, or /tmp when none is given.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    RenderMain(folder);
    RenderDetails(folder);
    RenderProfile(folder);
    return 0;
}
