#pragma once

#include "LoadedText.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/ScopedWindow.h"
#include "reader/NiceAxisRange.h"
#include "views/Profile.h"

#include <memory>
#include <string>
#include <vector>

namespace svo::test {

inline const TScaleFactors Screen1024{1.0L, 1.0L};

// A profile file of Theta at the depths given, one row per date; each row's values are given.
struct ProfileRow {
    std::vector<std::string> Date; // year, month, day[, hour]
    std::vector<std::string> Values;
};

inline std::string ProfileFile(bool withHour, const std::vector<std::string>& depths, std::string_view unit,
                               const std::vector<ProfileRow>& rows) {
    std::vector<std::string> names{"year", "month", "mday"};
    std::vector<std::string> units{"-", "-", "-"};
    if (withHour) {
        names.emplace_back("hour");
        units.emplace_back("-");
    }
    for (const std::string& depth : depths) {
        names.push_back("Theta @ -" + depth);
        units.emplace_back(unit);
    }
    std::string text = "Profile\r\n-----\r\n" + Line(names) + Line(units);
    for (const ProfileRow& row : rows) {
        std::vector<std::string> fields = row.Date;
        fields.insert(fields.end(), row.Values.begin(), row.Values.end());
        text += Line(fields);
    }
    return text;
}

// A prepared profile window that PlotProfile reaches, not shown.
struct PreparedProfile {
    explicit PreparedProfile(std::string_view text) : File(text) {
        Window->Prepare({File.Log, Screen1024, QStringLiteral("/data/profile.Vlf")});
    }
    LoadedText File;
    TScopedWindow<TProfileForm> Window{std::make_unique<TProfileForm>(Screen1024), &ProfileForm};
    TProfileForm& Form() const { return *Window; }
};

// Five hourly rows at depths 10, 20 and 30 whose values tell the row: row r holds r, r + 0.1, r + 0.2.
inline std::string FiveHourRows() {
    std::vector<ProfileRow> rows;
    for (int row = 2; row <= 6; ++row) {
        const std::string r = std::to_string(row);
        rows.push_back({{"2001", "3", "17", std::to_string(row - 2)}, {r, r + ".1", r + ".2"}});
    }
    return ProfileFile(true, {"10", "20", "30"}, "m3/m3", rows);
}

} // namespace svo::test
