// Any bytes must end in an accepted file, a rejection or one of the program's own exceptions.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"
#include "tests/support/MemoryAxis.h"
#include "tests/support/SilentReports.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Presents the file as the main window does: scale, every row placed, the time axis set.
class Presenter : public svo::SilentReports {
public:
    explicit Presenter(svo::LoadedLog& log) : log_(log) {}
    void LastLineRead() override {
        const svo::TimeScaleChoice choice = svo::ChooseTimeScale(log_);
        for (int row = 2; row < log_.StringGrid1.RowCount(); ++row) {
            svo::TimeCoordinate(choice.Scale, log_.HasHour, svo::ReadRowDate(log_, row));
            for (int col = 0; col < log_.StringGrid1.ColCount(); ++col) {
                double value = 0;
                svo::TryStrToFloat(log_.StringGrid1.Cell(col, row), value);
            }
        }
        svo::test::MemoryAxis axis(0, 25, 5);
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
