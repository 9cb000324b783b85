#pragma once

#include "platform/ui/ErrorBoxes.h"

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

private:
    std::vector<TMessageBoxRecord> boxes_;
    TMessageBoxSink previous_;
};

} // namespace svo
