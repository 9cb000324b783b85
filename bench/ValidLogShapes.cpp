#include "bench/ValidLogShapes.h"
#include "bench/LogWriter.h"
#include "reader/TimeAxis.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace svo {

namespace {

// Daily dates whose years go round from 1900 to 2099, or one date a year from 1000 to 9999 and round
// again, the narrowest date cells there are.
class Dates {
public:
    explicit Dates(bool yearly) : yearly_(yearly) {}
    void Put(Writer& out) const {
        out.PutInteger(static_cast<std::uint64_t>(year_));
        out.Put('\t');
        out.PutInteger(static_cast<std::uint64_t>(month_));
        out.Put('\t');
        out.PutInteger(static_cast<std::uint64_t>(day_));
    }
    void Next() {
        if (yearly_) {
            year_ = year_ == 9999 ? 1000 : year_ + 1;
            return;
        }
        if (++day_ > DaysInMonth(year_, month_)) {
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
void PutValue(Writer& out, Random& random) {
    out.PutScaled(random.Below(1000000), 2);
}

void PutHead(Writer& out, std::string_view names, std::string_view units) {
    out.PutLine("Generated log of a shape once refused for memory");
    out.PutLine("-");
    out.PutLine(names);
    out.PutLine(units);
}

} // namespace

void GenerateValidLog(const std::string& path, ValidShape shape, long long rows, int columns) {
    if (rows < 0 || columns < 1) {
        throw std::invalid_argument("the row count must not be negative and a value column is needed");
    }
    Writer out(path);
    Random random(20240601);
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
            // Appended piece by piece: GCC 12 at -O3 sees an overlap in "V" + std::to_string(i) that cannot
            // be.
            names += '\t';
            if (fraction) {
                names += Fractions[i - 1];
            } else {
                names += 'V';
                names += std::to_string(i);
            }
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
