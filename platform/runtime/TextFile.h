#pragma once

#include "platform/runtime/FileBuffer.h"

#include <memory>
#include <string>
#include <string_view>

namespace svo {

inline constexpr char CtrlZ = 26;
inline constexpr char CR = 13;
inline constexpr char LF = 10;
inline constexpr char TAB = 9;

// A text file read for its lines: the whole file is read at Open and scanned in memory. The file
// ends at its physical end or at its first Ctrl-Z; a CR ends a line, one LF right after it belongs
// to the same line end.
class TextFile {
public:
    // Opens for reading only; raises EInOutError.
    void Open(const std::string& path);
    // Reads from a buffer already in memory.
    void Open(std::shared_ptr<const FileBuffer> buffer);
    void Close();

    // True when the next character is a Ctrl-Z or there is none.
    bool Eof() const { return position_ == end_; }
    // True when the next character is a CR or Eof(); an LF does not count.
    bool Eoln() const { return position_ == end_ || *position_ == CR; }
    // The next character; at the end of the file Ctrl-Z, without moving.
    char ReadChar() { return position_ == end_ ? CtrlZ : *position_++; }
    // Up to, not including, the next CR or the end of the file; LFs are kept. A view into Buffer().
    std::string_view ReadRestOfLine();
    // Moves past the next CR and one LF right after it; stops at the end of the file.
    void SkipLine();

    // Characters between the position and the end of the file.
    std::size_t BytesLeft() const { return static_cast<std::size_t>(end_ - position_); }
    // Those characters, a view into Buffer().
    std::string_view Rest() const { return {position_, BytesLeft()}; }

    // The memory that every view handed out points into.
    const std::shared_ptr<const FileBuffer>& Buffer() const { return buffer_; }

private:
    std::shared_ptr<const FileBuffer> buffer_;
    const char* position_ = nullptr;
    const char* end_ = nullptr;
};

} // namespace svo
