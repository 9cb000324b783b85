// open_and_replot LOG [CHANGES]: starts the main window on LOG as the program does and times it until
// the chart is shown and painted, then times CHANGES changes of the variable box (default 9), each
// until the chart has been replotted and painted. Prints the times and the process's peak RSS so far.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "mainwindow/Main.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorBoxes.h"

#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Paints the chart now, as the screen would get it: a full replot into the chart's own buffer and the
// widget drawn.
void PaintChart(svo::TMainForm& form) {
    form.Chart1->replot(QCustomPlot::rpImmediateRefresh);
    form.Chart1->repaint();
}

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LOG_FILE [CHANGES]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int changes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    int qtArgc = 1;
    svo::TApplication application(qtArgc, argv);
    application.SetTitle(QStringLiteral("Show Velmo Output"));
    bool failed = false;
    svo::SetMessageBoxSink([&failed](const svo::TMessageBoxRecord& box) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(box.Text));
        failed = true;
        return box.DefaultButton;
    });

    const Clock::time_point openStart = Clock::now();
    auto form = svo::CreateMainForm({argv[1]});
    form->show();
    PaintChart(*form);
    const double openSeconds = Seconds(openStart);
    if (failed || form->Chart1->isHidden()) {
        std::fprintf(stderr, "the file was not shown\n");
        return 1;
    }
    const long openRss = PeakRssKilobytes();

    // Alternate between the second and the third variable, so every change plots another column.
    std::vector<double> replots;
    for (int i = 0; i < changes; ++i) {
        const int item = 1 + i % 2;
        form->VariablesComboBox->SetText(form->VariablesComboBox->itemText(item));
        const Clock::time_point start = Clock::now();
        form->VariablesComboBoxChange();
        PaintChart(*form);
        replots.push_back(Seconds(start));
    }
    std::sort(replots.begin(), replots.end());
    std::printf("rows=%d points=%d open_seconds=%.3f replot_median_ms=%.1f replot_max_ms=%.1f "
                "peak_rss_after_open_kb=%ld peak_rss_kb=%ld\n",
                form->Log.StringGrid1.RowCount() - 2, form->MainSeries().Count(), openSeconds,
                replots[replots.size() / 2] * 1000, replots.back() * 1000, openRss, PeakRssKilobytes());
    return failed ? 1 : 0;
}
