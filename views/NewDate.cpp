/*
 * Builds the go-to-date dialog, fills it from a log's first, last and current rows, and on Go To
 * checks the entered date and moves the profile window to it. Fill stores the log and the row
 * range for GoToButtonClick, so it must run before each showing. The checks run in a fixed order:
 * whole numbers, month, day in that month, hour, then the file's date range. The first failure is
 * reported and leaves the dialog open. On success, the profile window's CurrentRow is set, that
 * row is plotted and its date shown, and the dialog closes.
 */
#include "views/NewDate.h"

#include "platform/chart/LayoutFont.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/Button.h"
#include "platform/ui/ErrorBoxes.h"
#include "platform/ui/Label.h"
#include "platform/ui/LogText.h"
#include "reader/LoadedLog.h"
#include "reader/TimeAxis.h"
#include "views/FormControls.h"
#include "views/Profile.h"

#include <QLineEdit>

#include <array>

namespace svo {

TNewDateForm* NewDateForm = nullptr;

namespace {

// The layout's client area with the frame of the program's other fixed windows around it.
constexpr int BaseHeight = 304;
constexpr int BaseWidth = 541;

// Unlike the profile window's helper of the same name, this one leaves the click handler to be
// wired by the caller.
TButton* MakeButton(QWidget* form, const char* name, const char* caption, QRect geometry) {
    auto* button = new TButton(QString::fromLatin1(caption), form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// Year, month, day and hour, compared in that order; the hour is 0 when the file has none.
using TDateKey = std::array<int, 4>;

// Month, day and hour are padded to two digits, but the year is not: {2001, 3, 7, 5} with hour
// gives 2001-03-07-05.
QString DateText(const TDateKey& date, bool withHour) {
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(date[0])
                       .arg(date[1], 2, 10, QLatin1Char('0'))
                       .arg(date[2], 2, 10, QLatin1Char('0'));
    if (withHour) {
        text += QStringLiteral("-%1").arg(date[3], 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

TNewDateForm::TNewDateForm(const TScaleFactors& scale) {
    setObjectName(QStringLiteral("NewDateForm"));
    setWindowTitle(QStringLiteral("Go To Date"));
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    resize(533, 277);

    Label1 = MakeLabel(this, "Label1", "Data", {48, 24});
    Label4 = MakeLabel(this, "Label4", "yyyy-mm-dd-hh", {112, 24});
    Label2 = MakeLabel(this, "Label2", "From", {48, 60});
    Label5 = MakeLabel(this, "Label5", "Label5", {120, 60});
    Label3 = MakeLabel(this, "Label3", "To", {48, 96});
    Label6 = MakeLabel(this, "Label6", "Label6", {120, 96});
    YearLabel = MakeLabel(this, "YearLabel", "Year", {152, 136});
    MonthLabel = MakeLabel(this, "MonthLabel", "Month", {235, 136});
    DayLabel = MakeLabel(this, "DayLabel", "Day", {317, 136});
    HourLabel = MakeLabel(this, "HourLabel", "Hour", {400, 136});
    GoToButton = MakeButton(this, "GoToButton", "Go To  Date", {112, 216, 99, 25});
    CancelButton = MakeButton(this, "CancelButton", "Cancel", {320, 216, 75, 25});
    YearEdit = MakeEdit(this, "YearEdit", {152, 168, 41, 24});
    MonthEdit = MakeEdit(this, "MonthEdit", {235, 168, 49, 24});
    DayEdit = MakeEdit(this, "DayEdit", {317, 168, 41, 24});
    HourEdit = MakeEdit(this, "HourEdit", {400, 168, 41, 24});
    // Tab moves from the buttons to the edits, then from year to hour.
    setTabOrder(GoToButton, CancelButton);
    setTabOrder(CancelButton, YearEdit);
    setTabOrder(YearEdit, MonthEdit);
    setTabOrder(MonthEdit, DayEdit);
    setTabOrder(DayEdit, HourEdit);

    GoToButton->OnClick = [this] { GoToButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    SetFrame(TWindowFrame::FixedWithoutButtons);
    FormCreate(scale);
}

TNewDateForm::~TNewDateForm() = default;

void TNewDateForm::FormCreate(const TScaleFactors& scale) {
    ApplySizingRule(*this, scale, BaseHeight, BaseWidth);
    // The dialog is placed at a fixed position rather than at the top left like the other views.
    PlaceFrameAt(*this, {235, 155});
}

void TNewDateForm::Fill(const LoadedLog& log, int firstRow, int lastRow, int currentRow) {
    // GoToButtonClick reads this pointer again, so the log must outlive the dialog's use of it.
    log_ = &log;
    firstRow_ = firstRow;
    lastRow_ = lastRow;
    const LogTable& grid = log.StringGrid1;
    SetLabelText(*Label5, RowDateText(log, firstRow));
    SetLabelText(*Label6, RowDateText(log, lastRow));
    // Columns 0 to 3 hold year, month, day and hour.
    FirstYear = StrToInt(grid.Cell(0, firstRow));
    LastYear = StrToInt(grid.Cell(0, lastRow));
    FirstMonth = StrToInt(grid.Cell(1, firstRow));
    LastMonth = StrToInt(grid.Cell(1, lastRow));
    FirstDay = StrToInt(grid.Cell(2, firstRow));
    LastDay = StrToInt(grid.Cell(2, lastRow));
    // HourUsed decides whether GoToButtonClick reads the hour edit and compares hours.
    if (log.HasHour) {
        FirstHour = StrToInt(grid.Cell(3, firstRow));
        LastHour = StrToInt(grid.Cell(3, lastRow));
        HourLabel->setVisible(true);
        HourEdit->setVisible(true);
        HourUsed = true;
    } else {
        HourLabel->setVisible(false);
        HourEdit->setVisible(false);
        HourUsed = false;
    }
    YearEdit->setText(TextFromLog(grid.Cell(0, currentRow)));
    MonthEdit->setText(TextFromLog(grid.Cell(1, currentRow)));
    DayEdit->setText(TextFromLog(grid.Cell(2, currentRow)));
    // Without hours, the hidden hour edit keeps its earlier text, which is neither shown nor read.
    if (log.HasHour) {
        HourEdit->setText(TextFromLog(grid.Cell(3, currentRow)));
    }
}

void TNewDateForm::GoToButtonClick() {
    struct TPart {
        const char* Name;
        QLineEdit* Edit;
    };
    // The parts follow the order of TDateKey, so part i fills entered[i].
    const TPart parts[] = {{"year", YearEdit}, {"month", MonthEdit}, {"day", DayEdit}, {"hour", HourEdit}};
    const auto refuse = [](const TPart& part, const QString& reason) {
        ShowErrorBox(
            QStringLiteral("The %1 '%2' %3.").arg(QString::fromLatin1(part.Name), part.Edit->text(), reason));
        part.Edit->setFocus();
        part.Edit->selectAll();
    };
    // Without hours, entered[3] stays 0, which matches the 0 hours of first and last below.
    const int partCount = HourUsed ? 4 : 3;
    TDateKey entered{};
    for (int i = 0; i < partCount; ++i) {
        // A failing part is reported by name with its text, then focused and selected so the user
        // can retype it.
        if (!TryStrToInt(parts[i].Edit->text().toStdString(), entered[static_cast<std::size_t>(i)])) {
            refuse(parts[i], QStringLiteral("is not a whole number"));
            return;
        }
    }
    // Compared part by part, an impossible date such as hour 99 would pass for the next day's.
    const auto [year, month, day, hour] = entered;
    if (month < 1 || month > 12) {
        refuse(parts[1], QStringLiteral("is not a month from 1 to 12"));
        return;
    }
    // The day is checked against DaysInMonth for the entered year and month.
    if (const int days = DaysInMonth(year, month); day < 1 || day > days) {
        refuse(parts[2], QStringLiteral("is not a day of month %1 of %2, which has %3 days")
                             .arg(month)
                             .arg(year)
                             .arg(days));
        return;
    }
    // Hour 24 is accepted.
    if (HourUsed && (hour < 0 || hour > 24)) {
        refuse(parts[3], QStringLiteral("is not an hour from 0 to 24"));
        return;
    }
    const TDateKey first{FirstYear, FirstMonth, FirstDay, HourUsed ? FirstHour : 0};
    const TDateKey last{LastYear, LastMonth, LastDay, HourUsed ? LastHour : 0};
    // std::array compares part by part starting from the year, so {2001, 12, 31, 0} is before
    // {2002, 1, 1, 0}.
    if (entered < first || entered > last) {
        ShowErrorBox(QStringLiteral("The date %1 lies outside the file's first and last dates, %2 to %3.")
                         .arg(DateText(entered, HourUsed), Label5->text(), Label6->text()));
        return;
    }
    // Without a profile window, or before any Fill, the dialog only closes.
    if (ProfileForm != nullptr && log_ != nullptr) {
        // The last row is not before the entered date, so a row is always found.
        int row = lastRow_;
        // The first row in range whose date is at or after the entered one is taken.
        for (int candidate = firstRow_; candidate <= lastRow_; ++candidate) {
            const RowDate date = ReadRowDate(*log_, candidate);
            if (TDateKey{date.Year, date.Month, date.Day, date.Hour} >= entered) {
                row = candidate;
                break;
            }
        }
        // CurrentRow is set first because PlotProfile draws the row it names.
        ProfileForm->CurrentRow = row;
        PlotProfile();
        ProfileForm->ShowRowDate(row);
    }
    Close();
}

void TNewDateForm::CancelButtonClick() {
    Close();
}

} // namespace svo
