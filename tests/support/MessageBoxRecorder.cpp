#include "tests/support/MessageBoxRecorder.h"

namespace svo {

TMessageBoxRecorder::TMessageBoxRecorder()
    : previous_(SetMessageBoxSink([this](const TMessageBoxRecord& record) { boxes_.push_back(record); })) {}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    SetMessageBoxSink(std::move(previous_));
}

} // namespace svo
