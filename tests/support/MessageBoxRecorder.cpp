/*
 * Swaps in a sink that records every box and answers it from the queue; the destructor puts the
 * previous sink back, so recorders nest.
 */
#include "tests/support/MessageBoxRecorder.h"

namespace svo {

TMessageBoxRecorder::TMessageBoxRecorder()
    : previous_(SetMessageBoxSink([this](const TMessageBoxRecord& record) {
          boxes_.push_back(record);
          return Answer(record);
      })) {}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    SetMessageBoxSink(std::move(previous_));
}

int TMessageBoxRecorder::Answer(const TMessageBoxRecord& record) {
    if (answers_.empty()) {
        return record.DefaultButton;
    }
    const QString caption = answers_.front();
    answers_.pop_front();
    // An unmatched caption is still used up from the queue.
    const auto index = record.Buttons.indexOf(caption);
    return index >= 0 ? static_cast<int>(index) : record.DefaultButton;
}

} // namespace svo
