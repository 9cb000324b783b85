#include "bench/ValidLogShapes.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace svo {

namespace {

class Output {
public:
    explicit Output(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
        if (file_ == nullptr) {
            throw std::runtime_error("cannot create " + path);
        }
    }
    ~Output() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Put(std::string_view text) { buffer_.append(text); }
    void Put(char c) { buffer_.push_back(c); }
    void PutNumber(std::uint64_t value) {
        char digits[24];
        buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void EndLine() {
        buffer_.append("\r\n");
        if (buffer_.size() >= (std::size_t{1} << 20)) {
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

private:
    void Flush() {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
            throw std::runtime_error("cannot write " + path_);
        }
        buffer_.clear();
    }

    std::string path_;
    std::FILE* file_;
    std::string buffer_;
};

// splitmix64, as the main generator.
class Random {
public:
    std::uint64_t Below(std::uint64_t bound) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return (z ^ (z >> 31)) % bound;
    }

private:
    std::uint64_t state_ = 20240601;
};

// Daily dates whose years go round from 1900 to 2099, or one date a year from 1000 to 9999 and round
// again, the narrowest date cells there are.
class Dates {
public:
    explicit Dates(bool yearly) : yearly_(yearly) {}
    void Put(Output& out) const {
        out.PutNumber(static_cast<std::uint64_t>(year_));
        out.Put('\t');
        out.PutNumber(static_cast<std::uint64_t>(month_));
        out.Put('\t');
        out.PutNumber(static_cast<std::uint64_t>(day_));
    }
    void Next() {
        if (yearly_) {
            year_ = year_ == 9999 ? 1000 : year_ + 1;
            return;
        }
        static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year_ % 4 == 0 && year_ % 100 != 0) || year_ % 400 == 0;
        const int length = month_ == 2 && leap ? 29 : Lengths[month_ - 1];
        if (++day_ > length) {
            day_ = 1;
            if (++month_ > 12) {
                month_ = 1;
                year_ = year_ == 2099 ? 1900 : year_ + 1;
            }
        }
    }

private:
    bool yearly_;
    int year_ = 1900;
    int month_ = 1;
    int day_ = 1;
};

// A value with two decimals below 10000, as the dry matter of a crop model.
void PutValue(Output& out, Random& random) {
    const std::uint64_t hundredths = random.Below(1000000);
    out.PutNumber(hundredths / 100);
    out.Put('.');
    out.Put(static_cast<char>('0' + hundredths / 10 % 10));
    out.Put(static_cast<char>('0' + hundredths % 10));
}

void PutHead(Output& out, std::string_view names, std::string_view units) {
    out.Put("Generated log of a shape once refused for memory");
    out.EndLine();
    out.Put("-");
    out.EndLine();
    out.Put(names);
    out.EndLine();
    out.Put(units);
    out.EndLine();
}

} // namespace

void GenerateValidLog(const std::string& path, ValidShape shape, long long rows, int columns) {
    if (rows < 0 || columns < 1) {
        throw std::invalid_argument("the row count must not be negative and a value column is needed");
    }
    Output out(path);
    Random random;
    Dates dates(shape == ValidShape::Dates || shape == ValidShape::DatesDryMatter ||
                shape == ValidShape::DatesOneValue);
    switch (shape) {
    case ValidShape::Dates:
    case ValidShape::DatesDryMatter:
    case ValidShape::DatesOneValue: {
        const int values = shape == ValidShape::Dates ? 0 : shape == ValidShape::DatesOneValue ? 1 : 4;
        PutHead(out,
                values == 0   ? "year\tmonth\tmday"
                : values == 1 ? "year\tmonth\tmday\tX"
                              : "year\tmonth\tmday\tWDead\tWLeaf\tWStem\tWSOrg",
                values == 0   ? "-\t-\t-"
                : values == 1 ? "-\t-\t-\t-"
                              : "-\t-\t-\tkg/ha\tkg/ha\tkg/ha\tkg/ha");
        for (long long row = 0; row < rows; ++row) {
            dates.Put(out);
            for (int i = 0; i < values; ++i) {
                // One digit: the smallest rows such a file can have.
                out.Put('\t');
                out.Put(static_cast<char>('0' + random.Below(10)));
            }
            out.EndLine();
            dates.Next();
        }
        break;
    }
    case ValidShape::Daily:
    case ValidShape::Wide: {
        std::string names = "year\tmonth\tmday";
        std::string units = "-\t-\t-";
        // A daily crop log starts with the dry-matter fractions, so that a total is computed per row.
        static constexpr std::string_view Fractions[] = {"WDead", "WLeaf", "WStem", "WSOrg"};
        for (int i = 1; i <= columns; ++i) {
            const bool fraction = shape == ValidShape::Daily && i <= 4;
            names += "\t" + (fraction ? std::string(Fractions[i - 1]) : "V" + std::to_string(i));
            units += fraction ? "\tkg/ha" : "\t-";
        }
        PutHead(out, names, units);
        for (long long row = 0; row < rows; ++row) {
            dates.Put(out);
            for (int i = 0; i < columns; ++i) {
                out.Put('\t');
                if (shape == ValidShape::Daily) {
                    PutValue(out, random);
                } else {
                    out.Put(static_cast<char>('0' + random.Below(10)));
                }
            }
            out.EndLine();
            dates.Next();
        }
        break;
    }
    case ValidShape::BlankData:
        PutHead(out, "year\tmonth\tmday\tX", "-\t-\t-\t-");
        for (long long row = 0; row < rows; ++row) {
            out.EndLine();
        }
        break;
    }
    out.Close();
}

} // namespace svo
