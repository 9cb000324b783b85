#include "platform/runtime/FileBuffer.h"

#include "platform/runtime/Exceptions.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svo {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t SmallPage = 4096;

std::size_t RoundUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

FileBuffer::~FileBuffer() {
    if (mapping_ != nullptr) {
        ::munmap(mapping_, mappingSize_);
    }
}

// Fresh anonymous memory is slow to fault in page by page; a 2 MiB-aligned region that asks for
// transparent huge pages fills far faster with a large file.
void FileBuffer::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    const bool large = capacity >= HugePage;
    const std::size_t newSize = large ? RoundUp(capacity, HugePage) + HugePage : RoundUp(capacity, SmallPage);
    void* mapping = ::mmap(nullptr, newSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        throw std::bad_alloc();
    }
    char* aligned = static_cast<char*>(mapping);
    if (large) {
        aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(mapping), HugePage));
        ::madvise(aligned, RoundUp(capacity, HugePage), MADV_HUGEPAGE);
    }
    if (size_ > 0) {
        std::memcpy(aligned, data_, size_);
    }
    if (mapping_ != nullptr) {
        ::munmap(mapping_, mappingSize_);
    }
    mapping_ = mapping;
    mappingSize_ = newSize;
    data_ = aligned;
    capacity_ = newSize - static_cast<std::size_t>(aligned - static_cast<char*>(mapping));
}

std::shared_ptr<const FileBuffer> FileBuffer::ReadWholeFile(const std::string& path) {
    // Non-blocking open so that a FIFO named by the user cannot hang the program.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) {
        throw InOutErrorFromErrno(errno, path);
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        throw InOutErrorFromErrno(errno, path);
    }
    if (S_ISDIR(status.st_mode)) {
        throw InOutErrorFromErrno(EISDIR, path);
    }
    if (!S_ISREG(status.st_mode)) {
        // Devices and pipes have no end that a log file must have.
        throw InOutErrorFromErrno(EACCES, path);
    }
    std::shared_ptr<FileBuffer> buffer(new FileBuffer());
    // One byte more than the size shows at once whether the file grew while it was read.
    buffer->Reserve(static_cast<std::size_t>(status.st_size) + 1);
    for (;;) {
        if (buffer->size_ == buffer->capacity_) {
            buffer->Reserve(buffer->capacity_ * 2);
        }
        ssize_t count = ::read(file.fd, buffer->data_ + buffer->size_, buffer->capacity_ - buffer->size_);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw InOutErrorFromErrno(errno, path);
        }
        if (count == 0) {
            break;
        }
        buffer->size_ += static_cast<std::size_t>(count);
    }
    return buffer;
}

std::shared_ptr<const FileBuffer> FileBuffer::FromText(std::string_view text) {
    std::shared_ptr<FileBuffer> buffer(new FileBuffer());
    buffer->Reserve(text.size() + 1);
    if (!text.empty()) {
        std::memcpy(buffer->data_, text.data(), text.size());
    }
    buffer->size_ = text.size();
    return buffer;
}

} // namespace svo
