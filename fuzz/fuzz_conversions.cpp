// The conversions must accept or refuse any text, and what FloatToStr writes must convert back.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "reader/NiceAxisRange.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The integer parse only has to return on any text. A float that is accepted must be finite, and
// the text FloatToStr writes for it must parse again; abort reports a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int whole = 0;
    svo::TryStrToInt(text, whole);
    double value = 0;
    if (svo::TryStrToFloat(text, value)) {
        if (!std::isfinite(value)) {
            std::abort();
        }
        double back = 0;
        if (!svo::TryStrToFloat(svo::FloatToStr(value), back)) {
            std::abort();
        }
        // EInvalidOp from NiceAxisRange counts as a refusal, and any other exception escapes.
        try {
            svo::NiceAxisRange(10, value, value * 2);
            svo::NiceAxisRange(3, -value, value);
        } catch (const svo::EInvalidOp&) {
        }
    }
    return 0;
}
