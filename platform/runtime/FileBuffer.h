#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace svo {

// The whole content of a file, read once into memory that the program owns. A file that another
// program rewrites or truncates later changes nothing here; the file itself is never mapped.
class FileBuffer {
public:
    // Opens the file read-only and reads it as it stands at opening: what is written to it during the
    // reading is not read. Raises EInOutError as the file layer does, also when the file becomes
    // shorter than it was during the reading, and EOutOfMemory when the machine cannot hold it.
    static std::shared_ptr<const FileBuffer> ReadWholeFile(const std::string& path);
    // The reading itself: size bytes from the start of the open descriptor fd, whatever the file
    // holds beyond them. path names the file in errors.
    static std::shared_ptr<const FileBuffer> ReadOpenFile(int fd, std::size_t size, const std::string& path);
    // An in-memory buffer holding a copy of text (fuzzing and tests).
    static std::shared_ptr<const FileBuffer> FromText(std::string_view text);

    ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    std::string_view Text() const { return {data_, size_}; }

private:
    FileBuffer() = default;
    void Reserve(std::size_t capacity);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace svo
