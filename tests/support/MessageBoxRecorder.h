#pragma once

#include "platform/ui/ErrorBoxes.h"

#include <deque>
#include <vector>

namespace svo {

// For tests: while it lives, every message box is recorded here instead of being shown.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    const std::vector<TMessageBoxRecord>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

    // The next box presses the button of this caption; the boxes take the queued answers in turn, and
    // a box with none left, or without such a button, presses its default button.
    void QueueAnswer(const QString& buttonCaption) { answers_.push_back(buttonCaption); }

private:
    int Answer(const TMessageBoxRecord& record);

    std::vector<TMessageBoxRecord> boxes_;
    std::deque<QString> answers_;
    TMessageBoxSink previous_;
};

} // namespace svo
