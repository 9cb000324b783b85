#include "platform/runtime/FileBuffer.h"

#include "platform/runtime/AvailableMemory.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/LargeMemory.h"
#include "platform/runtime/MemoryBudget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svo {

namespace {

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
    UnmapLarge(data_, capacity_);
}

void FileBuffer::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    auto* data = static_cast<char*>(MapLarge(capacity));
    if (size_ > 0) {
        std::memcpy(data, data_, size_);
    }
    UnmapLarge(data_, capacity_);
    data_ = data;
    capacity_ = capacity;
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
    // The file as it stands now: a model that goes on writing to it while it is read adds nothing.
    return ReadOpenFile(file.fd, static_cast<std::size_t>(status.st_size), path);
}

std::shared_ptr<const FileBuffer> FileBuffer::ReadOpenFile(int fd, std::size_t size,
                                                           const std::string& path) {
    if (const std::size_t usable = UsableMemory(); size > usable) {
        ThrowOutOfMemory(usable);
    }
    std::shared_ptr<FileBuffer> buffer(new FileBuffer());
    buffer->Reserve(std::max<std::size_t>(size, 1));
    while (buffer->size_ < size) {
        const ssize_t count = ::pread(fd, buffer->data_ + buffer->size_, size - buffer->size_,
                                      static_cast<off_t>(buffer->size_));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw InOutErrorFromErrno(errno, path);
        }
        if (count == 0) {
            // Cut short while it was read, most likely being written anew: what was read is neither
            // the old file nor the new one.
            throw EInOutError("File shortened while it was read", EIO);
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
