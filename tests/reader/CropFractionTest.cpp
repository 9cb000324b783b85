/*
 * Tests how the log reader handles crop fraction groups. When the names line holds all four
 * fractions of a group (Dead, Leaf, Stem and SOrg, after W for dry matter or N for nitrogen), the
 * reader adds a Total DM or Total N column and requires the four units to agree exactly. It then
 * writes each data line's sum as text. Each test feeds text to a Reading and inspects its grid
 * cells, name lists, flags and recorded reports. The cases cover letter case, the preference for
 * exact names, clashes with file columns, the length of the units line, and cells that fail to
 * convert and throw EConvertError.
 */
#include "Reading.h"
#include "platform/runtime/Exceptions.h"
#include "reader/ReadLogFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace svo {
namespace {

using test::Line;
using test::Reading;
using Names = std::vector<std::string>;

// Three date columns and the four dry matter fractions, so a complete group's total lands in
// column 7 and must carry the shared kg unit.
const std::string DryMatterNames = Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "WSOrg"});
const std::string DryMatterUnits = Line({"-", "-", "-", "kg", "kg", "kg", "kg"});
// Both groups in W-then-N order; with eleven columns read, Total DM goes to column 11 and Total N
// to column 12.
const std::string BothNames =
    Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf", "NStem", "NSOrg"});
const std::string BothUnits = Line({"-", "-", "-", "kg", "kg", "kg", "kg", "g", "g", "g", "g"});

TEST(CropFractionTest, AddsATotalColumnForEachCompleteGroup) {
    Reading reading;
    reading.Read("-\r\n" +
                 Line({"year", "month", "mday", "hour", "WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf",
                       "NStem", "NSOrg"}) +
                 Line({"-", "-", "-", "-", "kg/ha", "kg/ha", "kg/ha", "kg/ha", "kg N/ha", "kg N/ha",
                       "kg N/ha", "kg N/ha"}) +
                 Line({"2001", "3", "1", "0", "0.25", "1.5", "2", "0.125", "0.5", "0.25", "0", "1"}));
    const Names fractions = {"WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf", "NStem", "NSOrg"};
    Names variables = fractions;
    // Totals follow all names as read, dry matter before nitrogen.
    variables.insert(variables.end(), {"Total DM", "Total N"});
    Names columns = {"year", "month", "mday", "hour"};
    columns.insert(columns.end(), variables.begin(), variables.end());

    ASSERT_FALSE(reading.Failed);
    // Fourteen columns: the twelve read plus one added per complete group; the hour column only
    // shifts the totals one place right.
    EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 14);
    EXPECT_EQ(reading.Row(0), columns);
    EXPECT_EQ(reading.Log.ColumnNames, columns);
    EXPECT_EQ(reading.Log.VariableNames, variables);
    EXPECT_EQ(reading.Log.SortedColumnNames.size(), 12u) << "the totals are not among the names as read";
    EXPECT_TRUE(reading.Log.HasHour);
    EXPECT_TRUE(reading.Log.HasTotalDM);
    EXPECT_TRUE(reading.Log.HasTotalN);
    EXPECT_EQ(reading.Cell(12, 1), "kg/ha");
    EXPECT_EQ(reading.Cell(13, 1), "kg N/ha");
    // Worked sums from the data line: 0.25 + 1.5 + 2 + 0.125 = 3.875 for dry matter and 0.5 + 0.25
    // + 0 + 1 = 1.75 for nitrogen.
    EXPECT_EQ(reading.Cell(12, 2), "3.875");
    EXPECT_EQ(reading.Cell(13, 2), "1.75");
}

TEST(CropFractionTest, WritesTheSumOfTheFourFractionsAsText) {
    const struct {
        const char* Name;
        const char* Fractions[4];
        const char* Total;
    } cases[] = {
        {"sum of the example", {"0.25", "1.5", "2", "0.125"}, "3.875"},
        {"binary noise rounded away", {"0.1", "0.2", "0", "0"}, "0.3"},
        {"blanks and exponent", {" 1.5E3 ", "0", "0", "0"}, "1500"},
        {"negative", {"-1", "0.5", "0", "0"}, "-0.5"},
        {"cancelling to zero", {"-1", "1", "0", "0"}, "0"},
        {"exponent form from 1E15", {"1e15", "0", "0", "0"}, "1E15"},
        {"exponent form below 1E-5", {"0.0000015", "0", "0", "0"}, "1.5E-6"},
        {"fifteen significant digits", {"0.1", "0.2", "0.3", "0.4"}, "1"},
        {"whole and half", {"123456789", "987654321", "0", "0.5"}, "1111111110.5"},
        {"added in file order in double precision", {"1e16", "1", "1", "-1e16"}, "0"},
    };
    // Each case checks how the sum becomes text. Blanks around a number are accepted, and fifteen
    // significant digits are kept, so 0.1 + 0.2 shows as 0.3. Exponent form starts at 1E15 and
    // below 1E-5. The last case gives 0 because 1e16 + 1 rounds back to 1e16 in double precision
    // before -1e16 cancels it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read(
            "-\r\n" + DryMatterNames + DryMatterUnits +
            Line({"2001", "3", "1", c.Fractions[0], c.Fractions[1], c.Fractions[2], c.Fractions[3]}));
        ASSERT_FALSE(reading.Failed);
        // Column 7 is the added Total DM column, and row 2 is the first data line, after the names
        // in row 0 and the units in row 1.
        EXPECT_EQ(reading.Cell(7, 2), c.Total);
    }
}

TEST(CropFractionTest, RejectsAGroupWhoseUnitsDiffer) {
    const struct {
        const char* Name;
        const char* Units[4];
        bool Rejected;
    } cases[] = {
        {"all agree", {"kg/ha", "kg/ha", "kg/ha", "kg/ha"}, false},
        {"all empty", {"", "", "", ""}, false},
        {"all none", {"none", "none", "none", "none"}, false},
        {"one in another letter case", {"kg/ha", "KG/ha", "kg/ha", "kg/ha"}, true},
        {"one with a trailing blank", {"kg/ha", "kg/ha", "kg/ha", "kg/ha "}, true},
        {"the first differs", {"g/m2", "kg/ha", "kg/ha", "kg/ha"}, true},
        {"one empty", {"kg/ha", "kg/ha", "", "kg/ha"}, true},
    };
    // Units are compared as exact text, so letter case and a trailing blank count as differences,
    // while four empty or four identical units agree.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        reading.Read("-\r\n" + DryMatterNames +
                     Line({"-", "-", "-", c.Units[0], c.Units[1], c.Units[2], c.Units[3]}) +
                     Line({"2001", "3", "1", "1", "1", "1", "1"}));
        EXPECT_EQ(reading.Failed, c.Rejected);
        if (!c.Rejected) {
            // On acceptance, the total's unit is the first fraction's unit text as it stands,
            // including empty and none.
            EXPECT_EQ(reading.Cell(7, 1), c.Units[0]) << "the total has the group's unit";
        }
    }
}

TEST(CropFractionTest, ThreeOfFourNamesAreOrdinaryVariables) {
    Reading reading;
    reading.Read("-\r\n" +
                 Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "NDead", "NLeaf", "NStem"}) +
                 Line({"-", "-", "-", "kg", "g", "t", "a", "b", "c"}) +
                 Line({"2001", "3", "1", "x", "", "1", "y", "", "2"}));
    EXPECT_FALSE(reading.Failed) << "no unit test and no sums without a complete group";
    EXPECT_FALSE(reading.Log.HasTotalDM);
    EXPECT_FALSE(reading.Log.HasTotalN);
    EXPECT_EQ(reading.Log.VariableNames, (Names{"WDead", "WLeaf", "WStem", "NDead", "NLeaf", "NStem"}));
    EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 9);
    // No tenth column is added, so row 0 of column 9 is empty.
    EXPECT_EQ(reading.Cell(9, 0), "");
}

// A fraction name in another letter case still completes its group; its own column must be the one
// that is tested and summed.
TEST(CropFractionTest, UsesEachFractionsOwnColumnWhateverItsLetterCase) {
    // TotalColumn is the column expected to be added, one past the last column read; Total is 1 +
    // 2 + 4 + 8 = 15, with Rain's 100 left out.
    const struct {
        const char* Name;
        Names Fields; // names line
        Names Units;
        Names Values;
        bool Rejected;
        int TotalColumn;
        const char* Total;
    } cases[] = {
        {"one name in lower case",
         {"year", "month", "mday", "wdead", "WLeaf", "WStem", "WSOrg", "Rain"},
         {"-", "-", "-", "kg", "kg", "kg", "kg", "mm"},
         {"2001", "3", "1", "1", "2", "4", "8", "100"},
         false,
         8,
         "15"},
        {"all names in upper case",
         {"year", "month", "mday", "WDEAD", "WLEAF", "WSTEM", "WSORG"},
         {"-", "-", "-", "kg", "kg", "kg", "kg"},
         {"2001", "3", "1", "1", "2", "4", "8"},
         false,
         7,
         "15"},
        {"odd name after the others",
         {"year", "month", "mday", "WLeaf", "WStem", "WSOrg", "Rain", "wDeAd"},
         {"-", "-", "-", "kg", "kg", "kg", "mm", "kg"},
         {"2001", "3", "1", "2", "4", "8", "100", "1"},
         false,
         8,
         "15"},
        {"own unit of the odd name tested",
         {"year", "month", "mday", "wdead", "WLeaf", "WStem", "WSOrg"},
         {"-", "-", "-", "g", "kg", "kg", "kg"},
         {"2001", "3", "1", "1", "2", "4", "8"},
         true,
         7,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Joins fields with tabs and ends with CRLF, so each case may give any count of fields.
        auto line = [](const Names& fields) {
            std::string text;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                text += (i == 0 ? "" : "\t") + fields[i];
            }
            return text + "\r\n";
        };
        Reading reading;
        reading.Read("-\r\n" + line(c.Fields) + line(c.Units) + line(c.Values));
        // In the last case only wdead has g, so the rejection shows that the column found by the
        // case-ignoring match is the one whose unit is tested.
        EXPECT_EQ(reading.Failed, c.Rejected);
        // Even a rejected group keeps its flag and its Total DM name in row 0.
        EXPECT_TRUE(reading.Log.HasTotalDM);
        EXPECT_EQ(reading.Cell(c.TotalColumn, 0), "Total DM");
        if (!c.Rejected) {
            EXPECT_EQ(reading.Cell(c.TotalColumn, 1), "kg");
            EXPECT_EQ(reading.Cell(c.TotalColumn, 2), c.Total);
        }
    }
}

// A name written exactly is a fraction's column even when another column has it in another letter
// case; the case-ignoring match stands in only where no column has the exact name.
TEST(CropFractionTest, PrefersTheExactlyNamedFractionColumn) {
    // 'X' is the group's letter in upper case, 'x' in lower case. The columns that must be used hold 1
    // in "g"; those marked '-' must be passed over and hold 100 in "kg".
    const struct {
        const char* Name;
        // A leading '-' marks a column to be passed over; the first letter of each name is X or x,
        // standing for the group letter.
        Names Fractions;
    } cases[] = {
        {"exact names only", {"XDead", "XLeaf", "XStem", "XSOrg"}},
        {"other case only", {"xdead", "XLeaf", "XSTEM", "XSOrg"}},
        {"both, exact first", {"XDead", "-xdead", "XLeaf", "XStem", "XSOrg"}},
        {"both, exact last", {"-xdead", "XDead", "XLeaf", "XStem", "XSOrg"}},
        {"both for each fraction",
         {"-XSORG", "-xdead", "XDead", "XLeaf", "-xleaf", "-xStem", "XStem", "XSOrg"}},
    };
    // Every case runs once for dry matter with W and once for nitrogen with N, and each finds its
    // total by that total's name.
    const struct {
        char Upper;
        char Lower;
        std::string_view TotalName;
    } groups[] = {{'W', 'w', TotalDMName}, {'N', 'n', TotalNName}};
    for (const auto& group : groups) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", " + std::string(group.TotalName));
            std::string names = "year\tmonth\tmday";
            std::string units = "none\tnone\tnone";
            std::string values = "2001\t1\t1";
            for (std::string fraction : c.Fractions) {
                // A marked column is stripped of its '-' and given kg and 100, while a used column
                // gets g and 1. Had a marked column been chosen, its kg would disagree with g and
                // reject the group, and the sum would not be 4.
                const bool passedOver = fraction[0] == '-';
                if (passedOver) {
                    fraction.erase(0, 1);
                }
                // Only the first letter is swapped and the rest keeps its case, so XSTEM becomes
                // WSTEM or NSTEM.
                fraction[0] = fraction[0] == 'X' ? group.Upper : group.Lower;
                names += '\t' + fraction;
                units += passedOver ? "\tkg" : "\tg";
                values += passedOver ? "\t100" : "\t1";
            }
            Reading reading;
            reading.Read("-\r\n" + names + "\r\n" + units + "\r\n" + values + "\r\n");
            EXPECT_FALSE(reading.Failed);
            const int total = reading.Log.ColumnOf(group.TotalName);
            // The total follows the three date columns and every fraction column, marked ones
            // included, so eight fractions put it at column 11.
            EXPECT_EQ(total, static_cast<int>(c.Fractions.size()) + 3);
            // Unit g and sum 4, that is four times 1, show that exactly the four unmarked columns
            // were used.
            EXPECT_EQ(reading.Cell(total, 1), "g");
            EXPECT_EQ(reading.Cell(total, 2), "4");
        }
    }
}

// The file's own column of that name stays as read; the computed total and its unit go into the
// column the reader added, and the name finds that column from then on.
TEST(CropFractionTest, PutsTotalsIntoTheAddedColumnWhenTheFileHasOneOfThatName) {
    Reading reading;
    reading.Read("-\r\n" +
                 Line({"year", "month", "mday", "Total N", "WDead", "WLeaf", "WStem", "WSOrg", "NDead",
                       "NLeaf", "NStem", "NSOrg", "Total DM"}) +
                 Line({"-", "-", "-", "x", "kg", "kg", "kg", "kg", "g", "g", "g", "g", "t"}) +
                 Line({"2001", "3", "1", "5", "1", "2", "3", "4", "1", "1", "1", "1", "999"}));
    // The file's own Total N sits at column 3 and its Total DM at column 12; the reader still adds
    // its two columns at 13 and 14, giving 15 in all.
    ASSERT_FALSE(reading.Failed);
    EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 15);
    // ColumnOf resolves each total name to the added column, not to the file's column of the same
    // name.
    EXPECT_EQ(reading.Log.ColumnOf("Total DM"), 13);
    EXPECT_EQ(reading.Log.ColumnOf("Total N"), 14);
    EXPECT_EQ(reading.Row(0, 15).back(), "Total N");
    // The file's x and t units and its 5 and 999 stay in place; the added columns get kg and g and
    // the sums 1 + 2 + 3 + 4 = 10 and 1 + 1 + 1 + 1 = 4.
    EXPECT_EQ(reading.Row(1),
              (Names{"-", "-", "-", "x", "kg", "kg", "kg", "kg", "g", "g", "g", "g", "t", "kg", "g"}));
    EXPECT_EQ(reading.Row(2),
              (Names{"2001", "3", "1", "5", "1", "2", "3", "4", "1", "1", "1", "1", "999", "10", "4"}));
    EXPECT_EQ(reading.Reports.Events.front(), "Total DM 10, Total N ''");
}

TEST(CropFractionTest, ComputedTotalReplacesAFieldAtItsPosition) {
    Reading reading;
    // The data line has two fields more than the seven names, and the first extra one, f7, falls
    // at the total's column 7.
    reading.Read("-\r\n" + DryMatterNames + DryMatterUnits +
                 Line({"2001", "3", "1", "1", "1", "1", "1", "f7", "f8"}));
    ASSERT_FALSE(reading.Failed);
    EXPECT_EQ(reading.Log.StringGrid1.ColCount(), 8);
    // The computed 1 + 1 + 1 + 1 = 4 overwrites f7, while ColCount stays 8.
    EXPECT_EQ(reading.Cell(7, 2), "4");
    EXPECT_EQ(reading.Cell(8, 2), "f8") << "a field beyond the columns is stored";
}

TEST(CropFractionTest, ColumnCountFollowsTheUnitsLineWhenTotalsAreAdded) {
    const struct {
        const char* Name;
        std::string NamesLine;
        std::string UnitsLine;
        int ColCount;
    } cases[] = {
        {"no totals, longer units line", Line({"year", "month", "mday", "Rain"}),
         Line({"-", "-", "-", "mm", "x", "y"}), 4},
        {"no totals, shorter units line", Line({"year", "month", "mday", "Rain"}), Line({"-", "-"}), 4},
        {"dry matter, units as many as names", DryMatterNames, DryMatterUnits, 8},
        {"dry matter, longer units line", DryMatterNames,
         Line({"-", "-", "-", "kg", "kg", "kg", "kg", "u7", "u8"}), 10},
        {"dry matter, shorter units line", Line({"WDead", "WLeaf", "WStem", "WSOrg", "x", "y"}),
         Line({"", "", "", ""}), 5},
        {"both groups", BothNames, BothUnits, 13},
        {"both groups, longer units line", BothNames,
         Line({"-", "-", "-", "kg", "kg", "kg", "kg", "g", "g", "g", "g", "u11", "u12", "u13"}), 16},
    };
    // Without totals the count is the number of names, 4 here whatever the units line holds. With
    // totals it is the units line's field count plus one per complete group: 9 + 1 = 10, 4 + 1 = 5
    // and 14 + 2 = 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        // No data lines follow, so only the two header rows are read.
        reading.Read("-\r\n" + c.NamesLine + c.UnitsLine);
        ASSERT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), c.ColCount);
        if (reading.Log.HasTotalDM) {
            EXPECT_EQ(reading.Cell(reading.Log.ColumnOf("Total DM"), 1),
                      reading.Cell(reading.Log.ColumnOf("WDead"), 1))
                << "the total's unit replaces a units field at its position";
        }
    }
}

TEST(CropFractionTest, FractionCellThatDoesNotConvertEndsTheReading) {
    // A complete first line with total 1 + 1 + 1 + 1 = 4, placed before a failing line in the
    // first two cases.
    const std::string firstLine = Line({"2001", "3", "1", "1", "1", "1", "1"});
    const struct {
        const char* Name;
        std::string DataLines;
        const char* Text; // of the cell named in the error
        Names FailingRow;
        // Events holds what the lines before the failure recorded. Decimal comma, infinity and
        // 1e400, which overflows a double, fail like any other text.
        Names Events;
    } cases[] = {
        {"line too short",
         firstLine + Line({"2001", "3", "2", "1", "1"}),
         "",
         {"2001", "3", "2", "1", "1", "", ""},
         {"Total DM 4, Total N ''"}},
        {"blank line after the last",
         firstLine + "\r\n",
         "",
         {"", "", "", "", "", "", ""},
         {"Total DM 4, Total N ''"}},
        {"not a number",
         Line({"2001", "3", "1", "1", "n/a", "1", "1"}),
         "n/a",
         {"2001", "3", "1", "1", "n/a", "1", "1"},
         {}},
        {"empty cell",
         Line({"2001", "3", "1", "1", "1", "", "1"}),
         "",
         {"2001", "3", "1", "1", "1", "", "1"},
         {}},
        {"decimal comma",
         Line({"2001", "3", "1", "1,5", "1", "1", "1"}),
         "1,5",
         {"2001", "3", "1", "1,5", "1", "1", "1"},
         {}},
        {"infinity",
         Line({"2001", "3", "1", "1", "1", "1", "inf"}),
         "inf",
         {"2001", "3", "1", "1", "1", "1", "inf"},
         {}},
        {"overflow",
         Line({"2001", "3", "1", "1e400", "1", "1", "1"}),
         "1e400",
         {"2001", "3", "1", "1e400", "1", "1", "1"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        // A preset row count that the failing read must leave unchanged.
        reading.Log.StringGrid1.SetRowCount(5);
        try {
            // The description line run comes before the separator and is expected both in the memo
            // and as the first event.
            reading.Read("run\r\n-\r\n" + DryMatterNames + DryMatterUnits + c.DataLines);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            // The message quotes the text of the fraction cell that failed; a too-short line or a
            // blank line gives an empty cell, so it reports ''.
            EXPECT_EQ(error.Message(), "'" + std::string(c.Text) + "' is not a valid floating point value");
        }
        EXPECT_FALSE(reading.Failed) << "an error is no rejection";
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 5) << "the row count is not set";
        // Each completed data line adds an event, so the failing line is grid row 3 after the
        // complete first line, otherwise row 2.
        const int failingRow = 2 + static_cast<int>(c.Events.size());
        EXPECT_EQ(reading.Row(failingRow, 7), c.FailingRow) << "the fields of the failing line are loaded";
        Names events = {"Description run"};
        events.insert(events.end(), c.Events.begin(), c.Events.end());
        EXPECT_EQ(reading.Reports.Events, events);
        EXPECT_EQ(reading.Reports.Memo, Names{"run"});
        EXPECT_TRUE(reading.Log.HasTotalDM);
    }
}

TEST(CropFractionTest, NitrogenCellThatDoesNotConvertComesAfterTheDryMatterTotal) {
    Reading reading;
    try {
        reading.Read("-\r\n" + BothNames + BothUnits +
                     Line({"2001", "3", "1", "1", "2", "3", "4", "1", "x", "1", "1"}));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'x' is not a valid floating point value");
    }
    // The dry matter total 1 + 2 + 3 + 4 = 10 is already in column 11 when NLeaf's x throws, and
    // Total N in column 12 stays empty.
    EXPECT_EQ(reading.Cell(11, 2), "10");
    EXPECT_EQ(reading.Cell(12, 2), "");
    // Unlike a failure inside the dry matter group, this failing line still leaves one event, with
    // the nitrogen total empty.
    EXPECT_EQ(reading.Reports.Events, Names{"Total DM 10, Total N ''"});
}

// What a rejection for disagreeing units leaves loaded, before the caller clears it.
TEST(CropFractionTest, KeepsWhatWasLoadedWhenTheUnitsDisagree) {
    // Fourteen units fields, three more than the eleven names, so u11 to u13 stand where the
    // totals' units would go.
    const Names longUnits = {"-", "-", "-", "kg", "kg", "kg", "kg", "g", "g", "g", "g", "u11", "u12", "u13"};
    const struct {
        const char* Name;
        int Mismatch; // the units field that differs
        int ColCount;
        const char* DryMatterUnit;
    } cases[] = {
        {"dry matter", 5, 13, "u11"},
        {"nitrogen", 9, 15, "kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Names units = longUnits;
        // Field 5 is WStem's unit and field 9 is NStem's, so the first case rejects dry matter and
        // the second rejects nitrogen.
        units[static_cast<std::size_t>(c.Mismatch)] = "other";
        std::string unitsLine;
        for (std::size_t i = 0; i < units.size(); ++i) {
            unitsLine += (i == 0 ? "" : "\t") + units[i];
        }
        Reading reading;
        reading.Log.StringGrid1.SetRowCount(5);
        reading.Read("run\r\n-\r\n" + BothNames + unitsLine + "\r\n" +
                     Line({"2001", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
        EXPECT_TRUE(reading.Failed);
        EXPECT_EQ(reading.Reports.Memo, Names{"run"});
        EXPECT_EQ(reading.Reports.Events, Names{"Description run"});
        EXPECT_EQ(reading.Log.StringGrid1.ColCount(), c.ColCount);
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), 5);
        EXPECT_EQ(reading.Cell(11, 0), "Total DM");
        EXPECT_EQ(reading.Cell(12, 0), "Total N");
        EXPECT_EQ(reading.Log.ColumnNames.back(), "Total N");
        EXPECT_EQ(reading.Log.VariableNames.back(), "Total N");
        EXPECT_TRUE(reading.Log.HasTotalDM);
        EXPECT_TRUE(reading.Log.HasTotalN);
        // A dry matter rejection leaves the file's u11 in column 11, while a nitrogen rejection
        // comes after the dry matter unit kg was written there.
        EXPECT_EQ(reading.Cell(11, 1), c.DryMatterUnit);
        EXPECT_EQ(reading.Cell(12, 1), "u12") << "the nitrogen unit is never written";
        EXPECT_EQ(reading.Cell(0, 2), "") << "no data line is read";
    }
}

} // namespace
} // namespace svo
