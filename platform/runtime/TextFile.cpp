/*
 * Reads a whole file into a shared buffer and walks it with two pointers, position_ and end_,
 * where end_ stops at the first Ctrl-Z; an Open must come before any read.
 */
#include "platform/runtime/TextFile.h"

#include <cstring>

namespace svo {

void TextFile::Open(const std::string& path) {
    Open(FileBuffer::ReadWholeFile(path));
}

void TextFile::Open(std::shared_ptr<const FileBuffer> buffer) {
    buffer_ = std::move(buffer);
    std::string_view text = buffer_->Text();
    position_ = text.data();
    // Nothing after the first Ctrl-Z is ever read.
    const void* mark = std::memchr(text.data(), CtrlZ, text.size());
    end_ = mark != nullptr ? static_cast<const char*>(mark) : text.data() + text.size();
}

void TextFile::Close() {
    buffer_.reset();
    position_ = nullptr;
    end_ = nullptr;
}

std::string_view TextFile::ReadRestOfLine() {
    const char* start = position_;
    const void* cr = std::memchr(start, CR, static_cast<std::size_t>(end_ - start));
    // Stops on the CR itself, so Eoln is true afterwards and a SkipLine is needed to pass it.
    position_ = cr != nullptr ? static_cast<const char*>(cr) : end_;
    return {start, static_cast<std::size_t>(position_ - start)};
}

void TextFile::SkipLine() {
    const void* cr = std::memchr(position_, CR, static_cast<std::size_t>(end_ - position_));
    if (cr == nullptr) {
        position_ = end_;
        return;
    }
    position_ = static_cast<const char*>(cr) + 1;
    // For "a\r\n\nb" only the first LF is skipped; the second starts the next line.
    if (position_ != end_ && *position_ == LF) {
        ++position_;
    }
}

} // namespace svo
