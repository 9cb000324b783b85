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
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

namespace {

bool ParseCount(std::string_view text, long long& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0;
}

template <class Shape> using ShapeNames = std::pair<std::string_view, Shape>;

// The shape of that name in shapes, or null.
template <class Shape, std::size_t Count>
const Shape* FindShape(const ShapeNames<Shape> (&shapes)[Count], std::string_view name) {
    for (const auto& [candidate, shape] : shapes) {
        if (candidate == name) {
            return &shape;
        }
    }
    return nullptr;
}

// 0 when generate writes its file, else 1 with the error on stderr.
template <class Generate> int Run(Generate generate) {
    try {
        generate();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

int Crafted(int argc, char** argv) {
    long long bytes = 0;
    const std::string_view shape = argc == 5 ? argv[2] : "";
    if ((shape != "tab-names" && shape != "blank-then-wide") || !ParseCount(argv[4], bytes)) {
        std::fprintf(stderr, "usage: %s --crafted tab-names|blank-then-wide OUTPUT BYTES\n", argv[0]);
        return 2;
    }
    return Run([&] {
        svo::GenerateCraftedLog(
            argv[3], shape == "tab-names" ? svo::CraftedShape::TabNames : svo::CraftedShape::BlankThenWide,
            bytes);
    });
}

int Valid(int argc, char** argv) {
    static constexpr ShapeNames<svo::ValidShape> Shapes[] = {
        {"dates", svo::ValidShape::Dates},
        {"dates-dm", svo::ValidShape::DatesDryMatter},
        {"dates-x", svo::ValidShape::DatesOneValue},
        {"daily", svo::ValidShape::Daily},
        {"wide", svo::ValidShape::Wide},
        {"blank-data", svo::ValidShape::BlankData},
    };
    const svo::ValidShape* shape = FindShape(Shapes, argc >= 3 ? argv[2] : "");
    long long rows = 0;
    long long columns = 20;
    if (shape == nullptr || (argc != 5 && argc != 6) || !ParseCount(argv[4], rows) ||
        (argc == 6 && !ParseCount(argv[5], columns)) || columns < 1 || columns > 100000000) {
        std::fprintf(stderr,
                     "usage: %s --valid dates|dates-dm|dates-x|daily|wide|blank-data OUTPUT ROWS [COLUMNS]\n",
                     argv[0]);
        return 2;
    }
    return Run([&] { svo::GenerateValidLog(argv[3], *shape, rows, static_cast<int>(columns)); });
}

int HugeText(int argc, char** argv) {
    static constexpr ShapeNames<svo::HugeTextShape> Shapes[] = {
        {"long-description", svo::HugeTextShape::LongDescription},
        {"huge-cell", svo::HugeTextShape::HugeCell},
        {"nul-bytes", svo::HugeTextShape::NulBytes},
        {"nul-after-rows", svo::HugeTextShape::NulAfterRows},
        {"many-lines-crlf", svo::HugeTextShape::ManyLinesCrLf},
        {"many-lines-cr", svo::HugeTextShape::ManyLinesCr},
        {"no-separator-table", svo::HugeTextShape::NoSeparatorTable},
    };
    long long bytes = 0;
    const svo::HugeTextShape* shape = FindShape(Shapes, argc == 5 ? argv[2] : "");
    if (shape == nullptr || !ParseCount(argv[4], bytes)) {
        std::fprintf(stderr,
                     "usage: %s --huge-text long-description|huge-cell|nul-bytes|nul-after-rows|"
                     "many-lines-crlf|many-lines-cr|no-separator-table OUTPUT BYTES\n",
                     argv[0]);
        return 2;
    }
    return Run([&] { svo::GenerateHugeTextLog(argv[3], *shape, bytes); });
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
    return Run([&] {
        const svo::GeneratedLogLayout layout =
            svo::GenerateLog(argv[1], rows, static_cast<int>(valueColumns));
        // The pandas comparison reads this line to skip the right lines.
        std::printf("description_lines=%d value_columns=%d rows=%lld\n", layout.DescriptionLines,
                    layout.ValueColumns, rows);
    });
}
