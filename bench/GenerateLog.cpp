// generate_log OUTPUT ROWS VALUE_COLUMNS: writes a deterministic hourly log file for the benchmarks.
// generate_log --crafted tab-names|blank-then-wide OUTPUT BYTES: a file of a shape that once cost the
// reader many times its size in memory (measure it with read_log_once).
// generate_log --valid SHAPE OUTPUT ROWS [COLUMNS]: a valid log of a shape that a reading once refused
// for memory (shapes below; COLUMNS for daily and wide, 20 by default).
// generate_log --huge-text SHAPE OUTPUT BYTES: a file of one huge line or cell (long-description,
// huge-cell, nul-bytes, nul-after-rows) or of millions of short description lines (many-lines-crlf,
// many-lines-cr, no-separator-table), to be opened in the program (it must be shown in seconds).
#include "bench/LogGenerator.h"
#include "bench/ValidLogShapes.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

namespace {

bool ParseCount(std::string_view text, long long& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0;
}

int Crafted(int argc, char** argv) {
    long long bytes = 0;
    const std::string_view shape = argc == 5 ? argv[2] : "";
    if ((shape != "tab-names" && shape != "blank-then-wide") || !ParseCount(argv[4], bytes)) {
        std::fprintf(stderr, "usage: %s --crafted tab-names|blank-then-wide OUTPUT BYTES\n", argv[0]);
        return 2;
    }
    try {
        svo::GenerateCraftedLog(
            argv[3], shape == "tab-names" ? svo::CraftedShape::TabNames : svo::CraftedShape::BlankThenWide,
            bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

int Valid(int argc, char** argv) {
    static constexpr std::pair<std::string_view, svo::ValidShape> Shapes[] = {
        {"dates", svo::ValidShape::Dates},
        {"dates-dm", svo::ValidShape::DatesDryMatter},
        {"dates-x", svo::ValidShape::DatesOneValue},
        {"daily", svo::ValidShape::Daily},
        {"wide", svo::ValidShape::Wide},
        {"blank-data", svo::ValidShape::BlankData},
    };
    const svo::ValidShape* shape = nullptr;
    for (const auto& [name, value] : Shapes) {
        if (argc >= 3 && argv[2] == name) {
            shape = &value;
        }
    }
    long long rows = 0;
    long long columns = 20;
    if (shape == nullptr || (argc != 5 && argc != 6) || !ParseCount(argv[4], rows) ||
        (argc == 6 && !ParseCount(argv[5], columns)) || columns < 1 || columns > 100000000) {
        std::fprintf(stderr,
                     "usage: %s --valid dates|dates-dm|dates-x|daily|wide|blank-data OUTPUT ROWS [COLUMNS]\n",
                     argv[0]);
        return 2;
    }
    try {
        svo::GenerateValidLog(argv[3], *shape, rows, static_cast<int>(columns));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

struct HugeTextName {
    std::string_view Name;
    svo::HugeTextShape Shape;
};

constexpr HugeTextName HugeTextNames[] = {
    {"long-description", svo::HugeTextShape::LongDescription},
    {"huge-cell", svo::HugeTextShape::HugeCell},
    {"nul-bytes", svo::HugeTextShape::NulBytes},
    {"nul-after-rows", svo::HugeTextShape::NulAfterRows},
    {"many-lines-crlf", svo::HugeTextShape::ManyLinesCrLf},
    {"many-lines-cr", svo::HugeTextShape::ManyLinesCr},
    {"no-separator-table", svo::HugeTextShape::NoSeparatorTable},
};

int HugeText(int argc, char** argv) {
    long long bytes = 0;
    const std::string_view name = argc == 5 ? argv[2] : "";
    const HugeTextName* shape = nullptr;
    for (const HugeTextName& candidate : HugeTextNames) {
        if (candidate.Name == name) {
            shape = &candidate;
        }
    }
    if (shape == nullptr || !ParseCount(argv[4], bytes)) {
        std::fprintf(stderr,
                     "usage: %s --huge-text long-description|huge-cell|nul-bytes|nul-after-rows|"
                     "many-lines-crlf|many-lines-cr|no-separator-table OUTPUT BYTES\n",
                     argv[0]);
        return 2;
    }
    try {
        svo::GenerateHugeTextLog(argv[3], shape->Shape, bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--crafted") {
        return Crafted(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "--valid") {
        return Valid(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "--huge-text") {
        return HugeText(argc, argv);
    }
    long long rows = 0;
    long long valueColumns = 0;
    if (argc != 4 || !ParseCount(argv[2], rows) || !ParseCount(argv[3], valueColumns) ||
        valueColumns < svo::FractionColumnCount || valueColumns > 100000) {
        std::fprintf(stderr, "usage: %s OUTPUT ROWS VALUE_COLUMNS (VALUE_COLUMNS >= %d)\n", argv[0],
                     svo::FractionColumnCount);
        return 2;
    }
    try {
        const svo::GeneratedLogLayout layout =
            svo::GenerateLog(argv[1], rows, static_cast<int>(valueColumns));
        // The pandas comparison reads this line to skip the right lines.
        std::printf("description_lines=%d value_columns=%d rows=%lld\n", layout.DescriptionLines,
                    layout.ValueColumns, rows);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
