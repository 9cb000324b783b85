// Any bytes must end in an accepted file, a rejection or one of the program's own exceptions.
#include "platform/runtime/BoundedAxis.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class MemoryAxis : public svo::BoundedAxis {
public:
    double Minimum() const override { return minimum_; }
    double Maximum() const override { return maximum_; }
    double Increment() const override { return increment_; }
    void SetTitle(std::string_view) override {}

protected:
    void StoreMinimum(double value) override { minimum_ = value; }
    void StoreMaximum(double value) override { maximum_ = value; }
    void StoreIncrement(double value) override { increment_ = value; }

private:
    double minimum_ = 0;
    double maximum_ = 25;
    double increment_ = 5;
};

// Presents the file as the main window does: scale, every row placed, the time axis set.
class Presenter : public svo::LogReports {
public:
    explicit Presenter(svo::LoadedLog& log) : log_(log) {}
    void DescriptionLineRead(std::string_view) override {}
    void ProfileFileFound() override {}
    void TotalDMComputed() override {}
    void TotalNComputed() override {}
    void LastLineRead() override {
        const svo::TimeScaleChoice choice = svo::ChooseTimeScale(log_);
        for (int row = 2; row < log_.StringGrid1.RowCount(); ++row) {
            svo::TimeCoordinate(choice.Scale, log_.HasHour, svo::ReadRowDate(log_, row));
            for (int col = 0; col < log_.StringGrid1.ColCount(); ++col) {
                double value = 0;
                svo::TryStrToFloat(log_.StringGrid1.Cell(col, row), value);
            }
        }
        MemoryAxis axis;
        svo::SetTimeAxis(log_, choice, axis);
    }

private:
    svo::LoadedLog& log_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    svo::LoadedLog log;
    Presenter presenter(log);
    bool failed = false;
    try {
        svo::ReadLogFile(svo::FileBuffer::FromText({reinterpret_cast<const char*>(data), size}), failed, log,
                         presenter);
    } catch (const svo::Exception&) {
        // A rejection through an error the user is shown is a valid outcome.
    }
    return 0;
}
