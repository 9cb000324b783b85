// open_views [ROWS [STEPS]]: reads a crop log and a profile log of ROWS data rows (default 1,000,000;
// the crop log from the reader benchmarks, the profile log with 20 depths, both generated on first use
// in $SVO_BENCH_DIR or /tmp), then times what a user waits for:
//   - the crop-fraction view, from the click until the window is filled, shown and painted;
//   - the profile view likewise, and STEPS (default 200) steps of "Next", each until it is painted.
// The reading itself is the reader benchmarks' business and is not timed. Runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise. Prints the times and the peak RSS.
#include "bench/BenchLogs.h"
#include "platform/chart/Chart.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScopedWindow.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"
#include "views/Details.h"
#include "views/Profile.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reads a log as the main window does, time axis included.
class Presenter final : public svo::LogReports {
public:
    explicit Presenter(svo::LoadedLog& log) : log_(log) {}
    void DescriptionLineRead(std::string_view) override {}
    void ProfileFileFound() override {}
    void TotalDMComputed() override {}
    void TotalNComputed() override {}
    void LastLineRead() override { svo::SetTimeAxis(log_, svo::ChooseTimeScale(log_), chart_.BottomAxis()); }

private:
    svo::LoadedLog& log_;
    svo::TChart chart_;
};

void Read(const std::string& path, svo::LoadedLog& log) {
    Presenter presenter(log);
    bool failed = false;
    svo::ReadLogFile(path, failed, log, presenter);
    if (failed) {
        std::fprintf(stderr, "%s was rejected\n", path.c_str());
        std::exit(1);
    }
}

// Hourly rows from 1990 with 20 depths of a soil moisture profile; the same rows give the same file.
std::string ProfileLogPath(long long rows) {
    const char* folder = std::getenv("SVO_BENCH_DIR");
    const std::filesystem::path directory = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    const std::filesystem::path path =
        directory / ("svo_bench_profile_v1_" + std::to_string(rows) + "x20.Vlf");
    if (std::filesystem::exists(path)) {
        return path.string();
    }
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << "Generated soil moisture profile\r\n-----\r\nyear\tmonth\tmday\thour";
        for (int depth = 1; depth <= 20; ++depth) {
            out << "\tTheta @ -" << depth * 5;
        }
        out << "\r\n-\t-\t-\t-";
        for (int depth = 1; depth <= 20; ++depth) {
            out << "\tm3/m3";
        }
        out << "\r\n";
        static constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int year = 1990;
        int month = 1;
        int day = 1;
        int hour = 0;
        std::string line;
        for (long long row = 0; row < rows; ++row) {
            line = std::to_string(year) + '\t' + std::to_string(month) + '\t' + std::to_string(day) + '\t' +
                   std::to_string(hour);
            for (int depth = 1; depth <= 20; ++depth) {
                const long long tenThousandths = 1500 + (row * 7 + depth * 131) % 2500;
                char value[16];
                std::snprintf(value, sizeof value, "\t0.%04lld", tenThousandths);
                line += value;
            }
            line += "\r\n";
            out << line;
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            const int days = month == 2 && leap ? 29 : MonthDays[month - 1];
            if (++hour == 24) {
                hour = 0;
                if (++day > days) {
                    day = 1;
                    if (++month > 12) {
                        month = 1;
                        ++year;
                    }
                }
            }
        }
    }
    std::filesystem::rename(partial, path);
    return path.string();
}

// Paints the chart now, then lets the window system's events of the showing run, as the modal loop
// does once the window is up.
void Paint(QWidget& window, svo::TChart& chart) {
    chart.replot(QCustomPlot::rpImmediateRefresh);
    window.repaint();
    svo::ProcessMessages();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const long long rows = argc > 1 ? std::max(1LL, std::atoll(argv[1])) : 1000000;
    const int steps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    int qtArgc = 1;
    svo::TApplication application(qtArgc, argv);
    const svo::TScaleFactors scale{1.0L, 1.0L};

    {
        svo::LoadedLog log;
        Read(svo::BenchLogPath(rows), log);
        const Clock::time_point start = Clock::now();
        svo::TScopedWindow<svo::TDetailsForm> form(std::make_unique<svo::TDetailsForm>(scale),
                                                   &svo::DetailsForm);
        form->Fill(svo::TCropFractionKind::DryMatter, {log, scale, QStringLiteral("bench.Vlf")});
        const double fillMs = Milliseconds(start);
        form->show();
        Paint(*form, *form->Chart1);
        const double openMs = Milliseconds(start);
        std::printf("crop_fraction_view rows=%d points_per_curve=%d open_ms=%.0f (filled after %.0f)\n",
                    log.StringGrid1.RowCount() - 2, form->Series4->Count(), openMs, fillMs);
    }
    {
        svo::LoadedLog log;
        Read(ProfileLogPath(rows), log);
        const Clock::time_point start = Clock::now();
        svo::TScopedWindow<svo::TProfileForm> form(std::make_unique<svo::TProfileForm>(scale),
                                                   &svo::ProfileForm);
        form->Prepare({log, scale, QStringLiteral("bench.Vlf")});
        const double prepareMs = Milliseconds(start);
        form->show();
        Paint(*form, *form->Chart1);
        const double openMs = Milliseconds(start);

        std::vector<double> stepMs;
        for (int i = 0; i < steps; ++i) {
            const Clock::time_point stepStart = Clock::now();
            form->NextButtonClick();
            Paint(*form, *form->Chart1);
            stepMs.push_back(Milliseconds(stepStart));
        }
        std::sort(stepMs.begin(), stepMs.end());
        std::printf("profile_view rows=%d depths=%zu open_ms=%.0f (prepared after %.0f) steps=%d "
                    "step_median_ms=%.2f step_p99_ms=%.2f step_max_ms=%.2f\n",
                    log.StringGrid1.RowCount() - 2, log.Depths.size(), openMs, prepareMs, steps,
                    stepMs[stepMs.size() / 2], stepMs[stepMs.size() * 99 / 100], stepMs.back());
    }
    std::printf("peak_rss_kb=%ld\n", PeakRssKilobytes());
    return 0;
}
