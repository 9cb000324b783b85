// The generators' output and their random numbers, shared so that every shape writes alike.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace svo {

// splitmix64: tiny, fast and the same everywhere, so a file of given size is always the same file.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound).
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

private:
    std::uint64_t state_;
};

// Output in large blocks: the generator writes hundreds of megabytes.
class Writer {
public:
    explicit Writer(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
        if (file_ == nullptr) {
            throw std::runtime_error("cannot create " + path);
        }
        buffer_.reserve(BlockSize + 4096);
    }
    ~Writer() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Put(std::string_view text) { buffer_.append(text); }
    // Bytes put so far, written or not.
    std::size_t Size() const { return written_ + buffer_.size(); }
    void Put(char c) { buffer_.push_back(c); }
    void PutInteger(std::uint64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        // By length, not by iterators: GCC 12 at -O3 sees an overlap in the iterator form that cannot be.
        buffer_.append(digits, static_cast<std::size_t>(result.ptr - digits));
    }
    // value / 10^decimals with exactly decimals digits after the point.
    void PutScaled(std::uint64_t value, int decimals) {
        std::uint64_t divisor = 1;
        for (int i = 0; i < decimals; ++i) {
            divisor *= 10;
        }
        PutInteger(value / divisor);
        if (decimals > 0) {
            Put('.');
            char digits[24];
            std::uint64_t fraction = value % divisor;
            for (int i = decimals - 1; i >= 0; --i) {
                digits[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            buffer_.append(digits, static_cast<std::size_t>(decimals));
        }
    }
    void PutLine(std::string_view text) {
        Put(text);
        EndLine();
    }
    void EndLine() {
        buffer_.append("\r\n");
        if (buffer_.size() >= BlockSize) {
            Flush();
        }
    }
    void Close() {
        Flush();
        const int result = std::fclose(file_);
        file_ = nullptr;
        if (result != 0) {
            throw std::runtime_error("cannot write " + path_);
        }
    }

    void Flush() {
        if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
            throw std::runtime_error("cannot write " + path_);
        }
        written_ += buffer_.size();
        buffer_.clear();
    }

private:
    static constexpr std::size_t BlockSize = std::size_t{1} << 20;

    std::string path_;
    std::FILE* file_;
    std::string buffer_;
    std::size_t written_ = 0;
};

} // namespace svo
