// Redraw and fill times of a chart styled like the program's, with a line series of a million points.
//   QT_QPA_PLATFORM=offscreen ./chart_benchmark
#include "tests/support/chart/SampleChartLook.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int MillionPoints = 1'000'000;

struct Points {
    std::vector<double> Xs;
    std::vector<double> Ys;
};

// A daily log of a few thousand years: a seasonal swing with noise, x ascending like the reader's.
const Points& SamplePoints() {
    static const Points points = [] {
        Points p;
        p.Xs.reserve(MillionPoints);
        p.Ys.reserve(MillionPoints);
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0, 150);
        for (int i = 0; i < MillionPoints; ++i) {
            p.Xs.push_back(1000 + i / 365.0);
            p.Ys.push_back(2500 + 2000 * std::sin(i / 58.0) + noise(random));
        }
        return p;
    }();
    return points;
}

// The chart at the main window's size, shown and filled: a red line of width 2 over a dotted grid,
// the axes ranged on round steps around the data.
struct ShownChart {
    ShownChart() {
        Chart.resize(961, 529);
        svo::test::ApplySampleChartLook(Chart);
        Series = &svo::test::AddSampleLine(Chart);
        Series->SetPoints(SamplePoints().Xs, SamplePoints().Ys);
        Chart.BottomAxis().SetRange(1000, 4000, 500);
        Chart.LeftAxis().SetRange(-1000, 6000, 1000);
        Chart.show();
        if (!QTest::qWaitForWindowExposed(&Chart)) {
            qWarning("chart window not exposed");
        }
        Chart.replot(QCustomPlot::rpImmediateRefresh);
    }
    svo::TChart Chart;
    svo::TLineSeries* Series;
};

void Redraw(benchmark::State& state, ShownChart& shown) {
    for (auto _ : state) {
        shown.Chart.replot(QCustomPlot::rpImmediateRefresh);
    }
    state.counters["points"] = shown.Series->Count();
}

void BM_RedrawMillionPoints(benchmark::State& state) {
    ShownChart shown;
    Redraw(state, shown);
}
BENCHMARK(BM_RedrawMillionPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

// A style the user may pick in the chart editor.
void BM_RedrawMillionPointsDotted(benchmark::State& state) {
    ShownChart shown;
    shown.Series->SetLineStyle(Qt::DotLine);
    Redraw(state, shown);
}
BENCHMARK(BM_RedrawMillionPointsDotted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RedrawMillionPointsZoomed(benchmark::State& state) {
    ShownChart shown;
    const QRect area = shown.Chart.PlotArea().rect();
    shown.Chart.ZoomRect(QRect(area.left() + area.width() * 4 / 10, area.top() + area.height() / 10,
                               area.width() / 10, area.height() * 8 / 10));
    Redraw(state, shown);
}
BENCHMARK(BM_RedrawMillionPointsZoomed)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole picture drawn afresh, as export and print do.
void BM_RenderMillionPointsToPixmap(benchmark::State& state) {
    ShownChart shown;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown.Chart.toPixmap(961, 529));
    }
}
BENCHMARK(BM_RenderMillionPointsToPixmap)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of a right drag: the chart follows the mouse.
void BM_ScrollStepMillionPoints(benchmark::State& state) {
    ShownChart shown;
    int direction = 1;
    for (auto _ : state) {
        shown.Chart.Scroll(QPoint(5 * direction, 0));
        direction = -direction;
        shown.Chart.replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(BM_ScrollStepMillionPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillMillionAscending(benchmark::State& state) {
    svo::TChart chart;
    svo::TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    for (auto _ : state) {
        series.SetPoints(SamplePoints().Xs, SamplePoints().Ys);
    }
}
BENCHMARK(BM_FillMillionAscending)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillMillionUnordered(benchmark::State& state) {
    std::vector<double> xs = SamplePoints().Xs;
    std::shuffle(xs.begin(), xs.end(), std::mt19937(3));
    svo::TChart chart;
    svo::TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    for (auto _ : state) {
        series.SetPoints(xs, SamplePoints().Ys);
    }
}
BENCHMARK(BM_FillMillionUnordered)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
