/*
 * Tests ReadLogFile through the Reading helper, feeding text from memory with Read or from disk
 * with ReadPath. Each test checks the Failed flag, the description lines in Reports.Memo, the
 * ordered Reports.Events, and the StringGrid1 table together with the log's name lists. The cases
 * pin down the layout: a description block, a separator line that starts with a dash, a
 * TAB-separated names line, a units line and data lines. The text ends at its end or at the first
 * Ctrl-Z. Further tests cover profile column names, errors on opening, and the memory budget that
 * limits how large a table a reading may build.
 */
#include "reader/ReadLogFile.h"
#include "Reading.h"
#include "platform/runtime/AvailableMemory.h"
#include "platform/runtime/Exceptions.h"
#include "tests/TempFolder.h"
#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace svo {
namespace {

using test::Line;
using test::Reading;
using test::Repeated;
using Names = std::vector<std::string>;

// Names, units and one data line after a separator line: what follows a description block.
const std::string SmallLog = "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"}) +
                             Line({"2001", "3", "1", "0.5"});

// The text to read and the description lines expected in Memo. ReadsTheDescriptionBlock reuses
// this with SmallLog appended.
struct RejectedCase {
    const char* Name;
    std::string Content;
    Names Memo;
};

// In every case the text ends, at its end or at a Ctrl-Z, before a line that starts with a dash
// and has one more character. Lone LFs don't end a line, so in the LF-only case the dash sits
// inside the first line. A leading blank means the line does not start with a dash.
TEST(ReadLogFileTest, RejectsFileWithoutSeparatorLine) {
    const RejectedCase cases[] = {
        {"empty file", "", {}},
        {"blank lines only", "\r\n\r\n\n\r\r", {}},
        {"description lines only", "run 1\r\nrun 2\r\n", {"run 1", "run 2"}},
        {"lone LF line ends make one description line", "run\n-\nyear\n", {"run\n-\nyear\n"}},
        {"a dash after a blank is description", " ---\r\nyear\r\n", {" ---", "year"}},
        {"Ctrl-Z before the separator", "run\r\n\x1a-\r\n" + SmallLog, {"run"}},
        {"dash is the last character", "run\r\n\r\n-", {"run"}},
        {"dash followed by Ctrl-Z", "run\r\n-\x1a\r\n" + SmallLog, {"run"}},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(c.Content);
        EXPECT_TRUE(reading.Failed);
        EXPECT_EQ(reading.Reports.Memo, c.Memo);
        // Each Memo line gives exactly one event, so equal counts show nothing else was reported.
        EXPECT_EQ(reading.Reports.Events.size(), c.Memo.size()) << "nothing reported but the description";
        EXPECT_TRUE(reading.Log.ColumnNames.empty());
        // A rejected file leaves the table at one row with no column names.
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 1);
    }
}

// Any character after the dash completes the separator, and the rest of that line is skipped. In
// the last case only LFs follow, so everything after the dash belongs to the separator line. When
// nothing follows, the names line is one empty field: one column, two rows, no data.
TEST(ReadLogFileTest, AcceptsFileThatEndsAfterItsSeparatorLine) {
    const std::pair<const char*, std::string> cases[] = {
        {"two dashes", "--"},
        {"dash and CR LF", "-\r\n"},
        {"dash and CR", "-\r"},
        {"dash and LF", "-\n"},
        {"dash and anything", "run\r\n-x\t--\r\n"},
        {"lone LF line ends after the dash", "-\nyear\tmonth\tmday\n2001\t3\t1\n"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        Reading reading;
        reading.Read(content);
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.ColumnNames, Names{""}) << "the names line is one empty field";
        EXPECT_EQ(reading.Log.VariableNames, Names{""});
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 1);
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 2) << "no data lines";
        EXPECT_EQ(reading.Reports.Events.back(), "Last line, rows 2");
    }
}

// Description lines end at CR. An LF straight after a CR, and LFs before a line, are dropped, and
// empty lines are skipped. Spaces, TABs and LFs inside a line are kept, and so is a line of
// spaces. Bytes above 127 pass through unchanged.
TEST(ReadLogFileTest, ReadsTheDescriptionBlock) {
    const RejectedCase cases[] = {
        {"no description", "", {}},
        {"blank lines around and between", "\r\n\r\nfirst\r\n\r\n\r\nsecond\r\n\r\n", {"first", "second"}},
        {"leading blanks and TAB kept", "  indented\r\n\ttabbed\r\n", {"  indented", "\ttabbed"}},
        {"line of blanks", "   \r\n", {"   "}},
        {"trailing TAB kept", "x\t\r\n", {"x\t"}},
        {"LF inside the line kept", "a\nb\r\n", {"a\nb"}},
        {"LFs before the line skipped", "\n\nab\r\n", {"ab"}},
        {"LF after CR LF skipped", "one\r\n\ntwo\r\n", {"one", "two"}},
        {"CR line ends", "one\rtwo\r", {"one", "two"}},
        {"dashes inside", "a - b --\r\n", {"a - b --"}},
        {"8-bit characters",
         "M\xfc\x6cler \xb0"
         "C\r\n",
         {"M\xfc\x6cler \xb0"
          "C"}},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        // SmallLog follows each description, so the column names also show that the separator was
        // found after it.
        reading.Read(c.Content + SmallLog);
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Reports.Memo, c.Memo);
        EXPECT_EQ(reading.Log.ColumnNames, (Names{"year", "month", "mday", "Rain"}));
    }
}

// Everything after the dash up to the line end is discarded, TABs included, so none of it becomes
// a column name.
TEST(ReadLogFileTest, SkipsTheRestOfTheSeparatorLine) {
    Reading reading;
    reading.Read("run\r\n-not\ta\tname\r\n" + Line({"year", "month", "mday", "Rain"}) +
                 Line({"-", "-", "-", "mm"}));
    EXPECT_EQ(reading.Log.ColumnNames, (Names{"year", "month", "mday", "Rain"}));
}

struct LineEndCase {
    const char* Name;
    std::string Content;
};

// CR, CR LF, CR LF with an extra LF, a missing final line end and a trailing Ctrl-Z all give the
// same four rows. Unlike description lines, table fields drop lone LFs: "ye\nar" is stored as year
// and "m\nm" as mm.
TEST(ReadLogFileTest, ReadsAllLineEndStylesAlike) {
    const LineEndCase cases[] = {
        {"CR LF",
         "run\r\n-\r\nyear\tmonth\tmday\tRain\r\n-\t-\t-\tmm\r\n2001\t3\t1\t0.5\r\n2001\t3\t2\t1\r\n"},
        {"CR", "run\r-\ryear\tmonth\tmday\tRain\r-\t-\t-\tmm\r2001\t3\t1\t0.5\r2001\t3\t2\t1\r"},
        {"no line end after the last line",
         "run\r\n-\r\nyear\tmonth\tmday\tRain\r\n-\t-\t-\tmm\r\n2001\t3\t1\t0.5\r\n"
         "2001\t3\t2\t1"},
        {"CR LF LF",
         "run\r\n\n-\r\n\nyear\tmonth\tmday\tRain\r\n\n-\t-\t-\tmm\r\n\n2001\t3\t1\t0.5\r\n\n2001\t3\t2\t1"
         "\r\n"},
        {"lone LFs inside fields",
         "run\r\n-\r\nye\nar\tmonth\tmday\tRain\n\r\n-\t-\t-\tm\nm\r\n20\n01\t3\t1\t0.5\r\n"
         "2001\t3\t\n2\t1\r\n"},
        {"Ctrl-Z after the last line",
         "run\r\n-\r\nyear\tmonth\tmday\tRain\r\n-\t-\t-\tmm\r\n2001\t3\t1\t0.5\r\n"
         "2001\t3\t2\t1\r\n\x1a"},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(c.Content);
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Reports.Memo, Names{"run"});
        EXPECT_EQ(reading.Row(0), (Names{"year", "month", "mday", "Rain"}));
        EXPECT_EQ(reading.Row(1), (Names{"-", "-", "-", "mm"}));
        EXPECT_EQ(reading.Row(2), (Names{"2001", "3", "1", "0.5"}));
        EXPECT_EQ(reading.Row(3), (Names{"2001", "3", "2", "1"}));
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 4);
    }
}

// The text ends at the first Ctrl-Z even inside a field, so the value 0.5 split by it is stored as
// "0.". Whatever follows it is never read, including the padding bytes and further data lines.
TEST(ReadLogFileTest, EndsTheFileAtTheFirstCtrlZ) {
    const std::string head = "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const struct {
        const char* Name;
        std::string Content;
        int RowCount;
        Names LastRow;
    } cases[] = {
        {"inside a data field",
         head + "2001\t3\t1\t0.\x1a"
                "5\r\n2001\t3\t2\t1\r\n",
         3,
         {"2001", "3", "1", "0."}},
        {"at the start of a data line",
         head + "2001\t3\t1\t0.5\r\n\x1a"
                "2001\t3\t2\t1\r\n",
         3,
         {"2001", "3", "1", "0.5"}},
        {"after the line end of the last line",
         head + "2001\t3\t1\t0.5\r\n\x1a\r\n",
         3,
         {"2001", "3", "1", "0.5"}},
        {"padding after the Ctrl-Z",
         head + "2001\t3\t1\t0.5\r\n\x1a\x1a\x1a\0\0\xff"
                "junk\r\n9\t9\t9\t9\r\n",
         3,
         {"2001", "3", "1", "0.5"}},
        {"inside the units line",
         "-\r\n" + Line({"year", "month", "mday", "Rain"}) + "-\t-\x1a\t-\tmm\r\n" + "2001\t3\t1\t0.5\r\n",
         2,
         {"-", "-", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(c.Content);
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), c.RowCount);
        // Reads four cells of the last stored row, so cells the line never reached show as empty.
        EXPECT_EQ(reading.Row(c.RowCount - 1, 4), c.LastRow);
        // Cell takes the column first; this is the first cell of the row after the last one.
        EXPECT_EQ(reading.Cell(0, c.RowCount), "") << "nothing after the Ctrl-Z is read";
    }
}

struct NamesCase {
    const char* Name;
    std::string NamesLine; // without its line end
    Names ColumnNames;
    Names VariableNames;
    bool HasHour;
};

// Only the exact names year, month, mday and hour are date columns. Any other field is a variable,
// including a different letter case, names with blanks around them, and empty fields. HasHour
// follows whether an exact hour appears anywhere. Every names line is followed by an empty units
// line and no data.
TEST(ReadLogFileTest, SortsColumnsIntoDateAndVariableColumnsByExactName) {
    const NamesCase cases[] = {
        {"dates and a variable",
         "year\tmonth\tmday\tRain",
         {"year", "month", "mday", "Rain"},
         {"Rain"},
         false},
        {"hour column",
         "year\tmonth\tmday\thour\tRain",
         {"year", "month", "mday", "hour", "Rain"},
         {"Rain"},
         true},
        {"hour anywhere",
         "year\tmonth\tmday\tRain\thour",
         {"year", "month", "mday", "Rain", "hour"},
         {"Rain"},
         true},
        {"letter case counts",
         "Year\tmonth\tmday\tHOUR",
         {"Year", "month", "mday", "HOUR"},
         {"Year", "HOUR"},
         false},
        {"blanks count",
         "year \tmonth\tmday\t hour",
         {"year ", "month", "mday", " hour"},
         {"year ", " hour"},
         false},
        {"only date columns", "year\tmonth\tmday\thour", {"year", "month", "mday", "hour"}, {}, true},
        {"empty field between",
         "year\tmonth\tmday\tRain\t\tT",
         {"year", "month", "mday", "Rain", "", "T"},
         {"Rain", "", "T"},
         false},
        {"trailing TAB adds an empty column",
         "year\tmonth\tmday\tRain\t",
         {"year", "month", "mday", "Rain", ""},
         {"Rain", ""},
         false},
        {"only a TAB", "\t", {"", ""}, {"", ""}, false},
        {"empty names line", "", {""}, {""}, false},
        {"LFs dropped from names",
         "ye\nar\tmonth\tmday\tRa\nin\n",
         {"year", "month", "mday", "Rain"},
         {"Rain"},
         false},
        {"blanks kept",
         "year\tmonth\tmday\t Rain fall ",
         {"year", "month", "mday", " Rain fall "},
         {" Rain fall "},
         false},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        // HasHour starts as the opposite of the expected value, so the test shows that the call
        // sets it either way.
        reading.Log.HasHour = !c.HasHour;
        reading.Read("-\r\n" + c.NamesLine + "\r\n\r\n");
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.ColumnNames, c.ColumnNames);
        EXPECT_EQ(reading.Log.SortedColumnNames, c.ColumnNames);
        EXPECT_EQ(reading.Log.VariableNames, c.VariableNames);
        EXPECT_EQ(reading.Log.HasHour, c.HasHour);
        EXPECT_EQ(reading.Row(0), c.ColumnNames);
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), static_cast<int>(c.ColumnNames.size()));
        // None of these names splits into a profile name, so no depths are recorded.
        EXPECT_TRUE(reading.Log.Depths.empty());
    }
}

// One case of the profile test. The names line is built by joining Fields with TABs.
struct ProfileCase {
    const char* Name;
    Names Fields;      // of the names line
    Names DisplayForm; // row 0 and ColumnNames
    Names VariableNames;
    Names Depths;
    int FirstProfileColumn; // -1: not a profile file
    const char* ProfileVariable;
};

// When the variable columns after the first one that splits all split too, each of those columns
// shows as "variable (depth cm)" in row 0 and ColumnNames. SortedColumnNames keeps the names as
// read. Depths holds the depths of the split columns, and FirstProfileColumn is the index of the
// first one, so it is 4 when "T@-10" stays as it is before it. A column that doesn't split after a
// split one, such as Rain or a trailing empty field, makes the file no profile file.
TEST(ReadLogFileTest, GivesProfileColumnsTheirDisplayForm) {
    const ProfileCase cases[] = {
        {"two depths",
         {"year", "month", "mday", "Theta @ -10", "Theta @ -20"},
         {"year", "month", "mday", "Theta (10 cm)", "Theta (20 cm)"},
         {"Theta (10 cm)", "Theta (20 cm)"},
         {"10", "20"},
         3,
         "Theta"},
        {"name without a blank after removing '@ '",
         {"year", "month", "mday", "T@-10", "Theta @ -10"},
         {"year", "month", "mday", "T@-10", "Theta (10 cm)"},
         {"T@-10", "Theta (10 cm)"},
         {"10"},
         4,
         "Theta"},
        {"blank inside the variable name",
         {"year", "month", "mday", "Soil water @ -10"},
         {"year", "month", "mday", "Soil (water 10 cm)"},
         {"Soil (water 10 cm)"},
         {"water 10"},
         3,
         "Soil"},
        {"depth without a minus",
         {"year", "month", "mday", "N @ 5"},
         {"year", "month", "mday", "N (5 cm)"},
         {"N (5 cm)"},
         {"5"},
         3,
         "N"},
        {"only the first minus removed", {"T @ --5"}, {"T (-5 cm)"}, {"T (-5 cm)"}, {"-5"}, 0, "T"},
        {"'@' without a blank after it", {"T @-10"}, {"T (@10 cm)"}, {"T (@10 cm)"}, {"@10"}, 0, "T"},
        {"with hour column",
         {"year", "month", "mday", "hour", "Theta @ -5"},
         {"year", "month", "mday", "hour", "Theta (5 cm)"},
         {"Theta (5 cm)"},
         {"5"},
         4,
         "Theta"},
        {"one variable without '@'",
         {"year", "month", "mday", "Theta @ -10", "Rain"},
         {"year", "month", "mday", "Theta @ -10", "Rain"},
         {"Theta @ -10", "Rain"},
         {},
         -1,
         ""},
        {"trailing TAB in the names line",
         {"year", "month", "mday", "Theta @ -10", ""},
         {"year", "month", "mday", "Theta @ -10", ""},
         {"Theta @ -10", ""},
         {},
         -1,
         ""},
        {"only date columns", {"year", "month", "mday"}, {"year", "month", "mday"}, {}, {}, -1, ""},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string namesLine;
        for (const std::string& field : c.Fields) {
            // Joins the fields with TABs. The address check keeps the first field from getting a
            // leading TAB even when it is empty, while later fields always get one.
            namesLine += (namesLine.empty() && &field == &c.Fields.front() ? "" : "\t") + field;
        }
        Reading reading;
        // These are earlier values that a file which is not a profile file must leave untouched.
        reading.Log.FirstProfileColumn = 99;
        reading.Log.ProfileVariable = "earlier";
        reading.Read("-\r\n" + namesLine + "\r\n\r\n");
        const bool profile = c.FirstProfileColumn >= 0;
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Row(0), c.DisplayForm);
        EXPECT_EQ(reading.Log.ColumnNames, c.DisplayForm);
        EXPECT_EQ(reading.Log.VariableNames, c.VariableNames);
        EXPECT_EQ(reading.Log.SortedColumnNames, c.Fields) << "the names as read";
        EXPECT_EQ(reading.Log.Depths, c.Depths);
        EXPECT_EQ(reading.Log.FirstProfileColumn, profile ? c.FirstProfileColumn : 99);
        EXPECT_EQ(reading.Log.ProfileVariable, profile ? c.ProfileVariable : "earlier");
        // These texts have no description, so when a profile report is made it is the first event.
        const bool reported = reading.Reports.Events.front().rfind("Profile", 0) == 0;
        EXPECT_EQ(reported, profile);
    }
}

// The first "@ " is dropped, then the first '-', then the text is split at the first blank left.
// For example, "A @ @ -5" becomes "A @ 5", giving A and "@ 5". Without a blank left, as in
// "T@-10", the call returns false.
TEST(ReadLogFileTest, SplitsProfileNames) {
    const struct {
        const char* Name;
        const char* Text;
        bool Split;
        const char* Variable;
        const char* Depth;
    } cases[] = {
        {"variable and depth", "Theta @ -10", true, "Theta", "10"},
        {"blank in the variable", "Soil water @ -10", true, "Soil", "water 10"},
        {"no blank left", "T@-10", false, "", ""},
        {"second '@ ' stays", "A @ @ -5", true, "A", "@ 5"},
        {"minus inside the depth", "A @ 1-2-3", true, "A", "12-3"},
        {"blank without '@'", "A B", true, "A", "B"},
        {"only '@ '", "@ ", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string variable = "";
        std::string depth = "";
        EXPECT_EQ(SplitProfileName(c.Text, variable, depth), c.Split);
        EXPECT_EQ(variable, c.Variable);
        EXPECT_EQ(depth, c.Depth);
        if (c.Split) {
            // The display form puts the depth and " cm" in brackets after the variable.
            EXPECT_EQ(ProfileDisplayName(variable, depth), std::string(c.Variable) + " (" + c.Depth + " cm)");
        }
    }
}

// Events come in the order the text is read: description lines, then a profile report when the
// names are read, then totals for each data line, then the last-line report. A profile is reported
// before the units line is read, so its unit is still empty.
TEST(ReadLogFileTest, ReportsInReadingOrder) {
    const std::string fractions = Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "WSOrg", "NDead",
                                        "NLeaf", "NStem", "NSOrg"}) +
                                  Line({"-", "-", "-", "kg", "kg", "kg", "kg", "g", "g", "g", "g"});
    const struct {
        const char* Name;
        std::string Content;
        Names Events;
    } cases[] = {
        {"description lines, then the presentation",
         "first\r\n\r\nsecond\r\n" + SmallLog,
         {"Description first", "Description second", "Last line, rows 3"}},
        {"both totals for each data line",
         "run\r\n-\r\n" + fractions + Line({"2001", "3", "1", "1", "2", "3", "4", "0.5", "0.25", "0", "0"}) +
             Line({"2001", "3", "2", "2", "2", "3", "4", "1", "1", "1", "1"}),
         {"Description run", "Total DM 10, Total N ''", "Total N 0.75", "Total DM 11, Total N ''",
          "Total N 4", "Last line, rows 4"}},
        {"no data lines, no totals reported", "-\r\n" + fractions, {"Last line, rows 2"}},
        {"profile button before the units are read",
         "run\r\n-\r\n" + Line({"year", "month", "mday", "Theta @ -10"}) + Line({"-", "-", "-", "m3/m3"}) +
             Line({"2001", "3", "1", "0.3"}),
         {"Description run", "Profile Theta (10 cm), unit ''", "Last line, rows 3"}},
        {"rejected file", "run\r\n", {"Description run"}},
        {"rejected for its units",
         "run\r\n-\r\n" + Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "WSOrg"}) +
             Line({"-", "-", "-", "kg", "kg", "kg", "g"}) + Line({"2001", "3", "1", "1", "1", "1", "1"}),
         {"Description run"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(c.Content);
        EXPECT_EQ(reading.Reports.Events, c.Events);
    }
}

// Data lines are stored as text without any check. The names line sets ColCount to 4, yet longer
// lines keep their extra cells, shorter lines leave empty cells, blank lines become empty rows,
// and values such as x or 13 are not validated.
TEST(ReadLogFileTest, StoresDataLinesOfAnyLengthAsRead) {
    const std::string head = "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const std::string longField(400, '7');
    const struct {
        const char* Name;
        std::string DataLines;
        int RowCount;
        std::vector<Names> Rows; // from row 2, six cells each
    } cases[] = {
        {"too short",
         "2001\t3\r\n2001\t3\t2\t1\r\n",
         4,
         {{"2001", "3", "", "", "", ""}, {"2001", "3", "2", "1", "", ""}}},
        {"too long", "2001\t3\t1\t0.5\tx\ty\r\n", 3, {{"2001", "3", "1", "0.5", "x", "y"}}},
        {"empty fields and trailing TAB", "2001\t\t1\t\t\r\n", 3, {{"2001", "", "1", "", "", ""}}},
        {"blank line after the last",
         "2001\t3\t1\t0.5\r\n\r\n",
         4,
         {{"2001", "3", "1", "0.5", "", ""}, {"", "", "", "", "", ""}}},
        {"blank line between",
         "2001\t3\t1\t0.5\r\n\r\n2001\t3\t2\t1\r\n",
         5,
         {{"2001", "3", "1", "0.5", "", ""}, {"", "", "", "", "", ""}, {"2001", "3", "2", "1", "", ""}}},
        {"bad cells are not tested", "x\t13\t-4\tn/a\r\n", 3, {{"x", "13", "-4", "n/a", "", ""}}},
        {"long field", "2001\t3\t1\t" + longField + "\r\n", 3, {{"2001", "3", "1", longField, "", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(head + c.DataLines);
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), c.RowCount);
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 4) << "the names line sets the column count";
        for (std::size_t i = 0; i < c.Rows.size(); ++i) {
            // Reads six cells of each row, so the extra cells beyond the four columns are checked
            // too.
            EXPECT_EQ(reading.Row(static_cast<int>(i) + 2, 6), c.Rows[i]) << "row " << i + 2;
        }
    }
}

// Three date columns plus 3000 variables give 3003 columns. The last column is checked in the
// names, units and second data rows.
TEST(ReadLogFileTest, ReadsLinesWithThousandsOfFields) {
    std::string names = "year\tmonth\tmday";
    std::string units = "-\t-\t-";
    std::string data = "2001\t3\t1";
    for (int i = 0; i < 3000; ++i) {
        names += "\tV" + std::to_string(i);
        units += "\tu" + std::to_string(i);
        data += "\t" + std::to_string(i * 0.5);
    }
    Reading reading;
    reading.Read("-\r\n" + names + "\r\n" + units + "\r\n" + data + "\r\n" + data + "\r\n");
    ASSERT_FALSE(reading.Failed);
    EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 3003);
    EXPECT_EQ(reading.Log.VariableNames.size(), 3000u);
    EXPECT_EQ(reading.Cell(3002, 0), "V2999");
    EXPECT_EQ(reading.Cell(3002, 1), "u2999");
    EXPECT_EQ(reading.Cell(3002, 3), std::to_string(2999 * 0.5));
}

// HasHour is reset at the start of every call, so neither a text rejected at once nor a file
// without an hour column keeps it from the earlier read.
TEST(ReadLogFileTest, HasHourDoesNotSurviveTheNextCall) {
    const std::pair<const char*, std::string> cases[] = {
        {"rejected at once", ""},
        {"file without hour column", SmallLog},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        Reading reading;
        // Names line with an hour column and no units line, only to set HasHour before the second
        // read.
        reading.Read("-\r\n" + Line({"year", "month", "mday", "hour", "Rain"}) + "\r\n");
        ASSERT_TRUE(reading.Log.HasHour);
        reading.Read(content);
        EXPECT_FALSE(reading.Log.HasHour);
    }
}

// Each cause of a failed open throws EInOutError with its own message. HasHour is still cleared,
// nothing is reported, and Failed stays false.
TEST(ReadLogFileTest, ReportsInputOutputErrorsOfOpening) {
    TempFolder folder;
    const struct {
        const char* Name;
        std::string Path;
        const char* Message;
    } cases[] = {
        {"missing file", folder.Path("missing.Vlf"), "File not found"},
        {"missing folder", folder.Path("gone/missing.Vlf"), "Invalid filename"},
        {"a folder as the path", folder.Path(""), "File access denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Log.HasHour = true;
        try {
            reading.ReadPath(c.Path);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        EXPECT_FALSE(reading.Failed) << "an error is no rejection";
        EXPECT_FALSE(reading.Log.HasHour);
        EXPECT_TRUE(reading.Reports.Events.empty());
    }
}

TEST(ReadLogFileTest, ReadsAFileByItsPathAsFromMemory) {
    TempFolder folder;
    // The Ctrl-Z cuts the last data line after its third field, so that row ends with an empty
    // fourth cell.
    const std::string content = "run\r\n" + SmallLog + "2001\t3\t2\t\x1a junk";
    const std::string path = folder.Write("small.Vlf", content);
    Reading fromPath;
    fromPath.ReadPath(path);
    Reading fromMemory;
    fromMemory.Read(content);
    EXPECT_FALSE(fromPath.Failed);
    EXPECT_EQ(fromPath.Reports.Events, fromMemory.Reports.Events);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(fromPath.Row(row), fromMemory.Row(row)) << "row " << row;
    }
    EXPECT_EQ(fromPath.Row(3), (Names{"2001", "3", "2", ""}));
}

// The table does not refer back to the file: the file is rewritten twice after the read, and the
// cells and the memo keep what was read.
TEST(ReadLogFileTest, TableKeepsItsTextsWhenTheFileChangesLater) {
    TempFolder folder;
    const std::string path = folder.Write("changing.Vlf", "run\r\n" + SmallLog);
    Reading reading;
    reading.ReadPath(path);
    folder.Write("changing.Vlf", "");
    folder.Write("changing.Vlf", "-\r\nother\r\n");
    EXPECT_EQ(reading.Row(0), (Names{"year", "month", "mday", "Rain"}));
    EXPECT_EQ(reading.Row(2), (Names{"2001", "3", "1", "0.5"}));
    EXPECT_EQ(reading.Reports.Memo, Names{"run"});
}

// A wide names line followed by a great many blank lines: the table must not size itself for the
// columns in every one of them.
TEST(ReadLogFileTest, ReadsManyBlankLinesAfterAWideNamesLine) {
    // Names of the form "T @ -i" with i from 0 to 19999, each of which splits into a profile name.
    std::string profileNames = "T @ -0";
    for (int i = 1; i < 20000; ++i) {
        profileNames += "\tT @ -" + std::to_string(i);
    }
    const struct {
        const char* Name;
        std::string NamesLine;
        int Columns;
    } cases[] = {
        {"empty names", std::string(20000, '\t'), 20001},
        {"profile names", profileNames, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        try {
            // The first CR LF ends the names line and the second ends an empty units line. Each of
            // the two million CRs then adds a blank data row, hence 2000002 rows.
            reading.Read("-\r\n" + c.NamesLine + "\r\n\r\n" + std::string(2000000, '\r'));
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "ran out of memory on a 2 MB file";
            continue;
        }
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 2000002);
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), c.Columns);
    }
}

// What a reading may take is what the machine has: a valid file is read whatever its table costs
// beside its size, and refused with a clear error, before a row is stored, only when the memory
// available is too small. A names line is the exception: its columns cost a hundred bytes each
// whatever their names, so one of nothing but TABs is refused for the file's own size. What was read
// before the refusal stays, and the limit does not outlive the reading.
TEST(ReadLogFileTest, TakesWhatTheMachineHasAndRefusesOnlyWhatItCannotHold) {
    const std::string head =
        "run\r\n-\r\n" + Line({"year", "month", "mday", "x"}) + Line({"-", "-", "-", "-"});
    // 8000 lines of 2000 TABs each, so every row has 2001 empty fields.
    const std::string tabRows = Repeated(std::string(2000, '\t') + "\r", 8000);
    // 400000 short data lines with valid dates.
    const std::string narrowRows = Repeated(Line({"1001", "1", "1", "5"}), 400000);
    constexpr std::size_t MB = std::size_t{1} << 20;
    constexpr std::size_t Plenty = std::size_t{1} << 30;
    const struct {
        const char* Name;
        std::string Content;
        std::size_t Available;
        int Rows; // 0: refused for memory
        const char* Presented;
    } cases[] = {
        // 18 bytes of table a blank line: refused once for taking more than twice the file.
        {"blank data lines", head + std::string(4 * MB, '\r'), Plenty, 4194304 + 2,
         "'' is not a valid integer value"},
        {"blank data lines, little memory", head + std::string(4 * MB, '\r'), 32 * MB, 0, nullptr},
        // 2001 fields a row, 8 bytes each.
        {"rows of TABs only", head + tabRows, Plenty, 8000 + 2, "'' is not a valid integer value"},
        {"rows of TABs only, little memory", head + tabRows, 64 * MB, 0, nullptr},
        {"narrow rows", head + narrowRows, Plenty, 400000 + 2, nullptr},
        {"narrow rows, little memory", head + narrowRows, 8 * MB, 0, nullptr},
        {"names line of TABs only", "run\r\n-\r\n" + std::string(MB, '\t') + "\r\n-\r\n", Plenty, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The reading sees c.Available as the free memory. The override belongs to the loop body,
        // so it lasts for this case only.
        const AvailableMemoryOverride available([&] { return c.Available; });
        Reading reading;
        test::MemoryAxis axis(0, 25);
        reading.Reports.Axis = &axis;
        std::string error;
        try {
            reading.Read(c.Content);
        } catch (const Exception& caught) {
            error = caught.Message();
        }
        EXPECT_EQ(reading.Reports.Memo, Names{"run"});
        // After a refusal as well as after success, the table's budget is back to Unlimited.
        EXPECT_EQ(reading.Log.StringGrid1.Budget().Limit(), MemoryBudget::Unlimited);
        if (c.Rows == 0) {
            // A refusal is an Exception whose message starts with this text.
            EXPECT_EQ(error.rfind("Out of memory: reading this file would take more than ", 0), 0U) << error;
            // Cell(0, 2) is the first cell of the first data row, which must still be empty.
            EXPECT_EQ(reading.Log.StringGrid1.Cell(0, 2), "") << "no row stored before the refusal";
            continue;
        }
        // Accepted files can still fail in the presentation: blank and TAB-only rows give an empty
        // date, while narrow rows are presented without error.
        EXPECT_EQ(error, c.Presented != nullptr ? c.Presented : "");
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), c.Rows);
    }
}

// A few blank lines before wide rows: the table makes room for the rows that follow, not for a row in
// nearly every byte.
TEST(ReadLogFileTest, SizesTheTableByTheRowsAfterLeadingBlankLines) {
    // 997 variables plus the three date columns make 1000 columns.
    std::vector<std::string> values(997);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = "V" + std::to_string(i);
    }
    std::string content = "-\r\nyear\tmonth\tmday";
    std::string units = "-\t-\t-";
    std::string row = "2001\t1\t1";
    for (const std::string& value : values) {
        content += "\t" + value;
        units += "\t-";
        row += "\t0.5";
    }
    // 64 blank lines follow the units line, and then come the 1000 wide rows.
    content += "\r\n" + units + "\r\n" + std::string(64, '\r');
    for (int i = 0; i < 1000; ++i) {
        content += row + "\r\n";
    }
    Reading reading;
    reading.Read(content);
    EXPECT_FALSE(reading.Failed);
    // Names and units, 64 empty rows and 1000 data rows.
    EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 2 + 64 + 1000);
    // The last column of the last row.
    EXPECT_EQ(reading.Cell(999, 1065), "0.5");
    // The text is about 4 MB, nearly all of it the 1000 data rows of 3998 bytes each. The table's
    // used budget must stay below that length.
    EXPECT_LT(reading.Log.StringGrid1.Budget().Used(), content.size());
}

} // namespace
} // namespace svo
