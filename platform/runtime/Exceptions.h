#pragma once

#include <exception>
#include <string>

namespace svo {

// Every error a user may see carries its exact text; the window layer shows Message().
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number in the program's syntax.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The operating system refused to open or read a file; ErrorCode() is the code shown in "I/O error %d".
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int errorCode) : Exception(std::move(message)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

class EListError : public Exception {
public:
    explicit EListError(long long index);
};

// Reading an input would take more memory than it is allowed.
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// A chart axis refused a bound or increment.
class EChartAxisError : public Exception {
public:
    using Exception::Exception;
};

// The I/O error for an errno value, with the messages the user knows from the file layer.
EInOutError InOutErrorFromErrno(int error, const std::string& path);

} // namespace svo
