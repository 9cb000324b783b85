/*
 * Builds the exceptions whose text the user sees. A list error quotes the index. An errno from
 * opening a file becomes the file layer's fixed message and code, and any other errno becomes "I/O
 * error N" with that errno as its code.
 */
#include "platform/runtime/Exceptions.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace svo {

EListError::EListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

namespace {

// ENOENT covers both a missing file and a missing folder; the user is told which.
bool FolderOfPathExists(const std::string& path) {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "log.txt" has no parent, so it is looked up in the current folder and
    // reported as "File not found".
    if (folder.empty()) {
        return true;
    }
    // The error_code overload turns a failing check into false instead of an exception, and false
    // leads to "Invalid filename" (3).
    return std::filesystem::is_directory(folder, ignored);
}

} // namespace

EInOutError InOutErrorFromErrno(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        if (FolderOfPathExists(path)) {
            return EInOutError("File not found", 2);
        }
        return EInOutError("Invalid filename", 3);
    case ENOTDIR:
    case ENAMETOOLONG:
        return EInOutError("Invalid filename", 3);
    case EMFILE:
    case ENFILE:
        return EInOutError("Too many open files", 4);
    case EACCES:
    case EPERM:
    case EISDIR:
        return EInOutError("File access denied", 5);
    default:
        return EInOutError("I/O error " + std::to_string(error), error);
    }
}

} // namespace svo
