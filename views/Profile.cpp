/*
 * Shows one data row of a log as a profile, with values across and depth down, and lets the user
 * step through rows, jump to a date, or run through them with a delay. ShowProfileView creates the
 * window and runs Prepare, which records the log and the row range 2 to RowCount - 1, draws the
 * first row and sets both axes from every profile cell; it then shows the window modally. Each
 * move changes CurrentRow, then PlotProfile draws that row through the global ProfileForm and
 * processes pending events, and ShowRowDate puts its date in the read-only edits. Closing is
 * refused during a run.
 */
#include "views/Profile.h"

#include "platform/chart/Chart.h"
#include "platform/chart/LayoutFont.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LogText.h"
#include "platform/ui/ScopedWindow.h"
#include "platform/ui/SpinEdit.h"
#include "reader/NiceAxisRange.h"
#include "views/FormControls.h"
#include "views/NewDate.h"
#include "views/ProfileChartLayout.h"

#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <thread>

namespace svo {

// PlotProfile and the go-to-date dialog reach the window through this pointer, and they do nothing
// while it is null.
TProfileForm* ProfileForm = nullptr;

namespace {

// The handler is a member pointer called on form, so each button runs one TProfileForm method.
TButton* MakeButton(TProfileForm* form, const char* name, const char* caption, QRect geometry,
                    void (TProfileForm::*handler)()) {
    auto* button = new TButton(QString::fromLatin1(caption), form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->OnClick = [form, handler] { (form->*handler)(); };
    return button;
}

QLineEdit* MakeDateEdit(QWidget* form, const char* name, QRect geometry) {
    QLineEdit* edit = MakeEdit(form, name, geometry);
    edit->setReadOnly(true);
    return edit;
}

// Appends a month, day or hour after a "-"; one of one character gets a "0" in front.
void AppendDatePart(std::string& text, std::string_view part) {
    text += '-';
    if (part.size() == 1) {
        text += '0';
    }
    // Example: 3 gives -03, 12 gives -12, and an empty cell gives a lone -.
    text.append(part);
}

} // namespace

// The scale is kept so that the go-to-date dialog can be built later with the same sizing.
TProfileForm::TProfileForm(const TScaleFactors& scale) : scale_(scale) {
    setObjectName(QStringLiteral("ProfileForm"));
    setWindowTitle(QStringLiteral("ProfileForm"));
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    resize(893, 703);

    Chart1 = new TChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(72, 144, 705, 545);
    ApplyProfileChartLayout(*Chart1);
    using F = TProfileForm;
    BackButton = MakeButton(this, "BackButton", "&Back", {24, 16, 75, 25}, &F::BackButtonClick);
    NextButton = MakeButton(this, "NextButton", "&Next", {134, 16, 75, 25}, &F::NextButtonClick);
    RunButton = MakeButton(this, "RunButton", "&Run", {243, 16, 75, 25}, &F::RunButtonClick);
    StopButton = MakeButton(this, "StopButton", "&Stop", {353, 16, 75, 25}, &F::StopButtonClick);
    ToStartButton = MakeButton(this, "ToStartButton", "&To start", {463, 16, 75, 25}, &F::ToStartButtonClick);
    EditChartButton =
        MakeButton(this, "EditChartButton", "&Edit chart", {573, 16, 83, 25}, &F::EditChartButtonClick);
    ZoomOutButton = MakeButton(this, "ZoomOutButton", "&Zoom out", {682, 16, 91, 25}, &F::ZoomOutButtonClick);
    ReturnButton = MakeButton(this, "ReturnButton", "&Cancel", {792, 16, 75, 25}, &F::ReturnButtonClick);
    ChartEditor1 = new TChartEditor(this);

    Label1 = MakeLabel(this, "Label1", "Data", {24, 48});
    Label6 = MakeLabel(this, "Label6", "yyyy-mm-dd-hh", {88, 48});
    Label2 = MakeLabel(this, "Label2", "From", {24, 72});
    Label4 = MakeLabel(this, "Label4", "Label4", {88, 72});
    Label3 = MakeLabel(this, "Label3", "To", {24, 96});
    Label5 = MakeLabel(this, "Label5", "Label5", {88, 96});
    YearLabel = MakeLabel(this, "YearLabel", "Year", {304, 56});
    MonthLabel = MakeLabel(this, "MonthLabel", "Month", {368, 56});
    DayLabel = MakeLabel(this, "DayLabel", "Day", {440, 56});
    HourLabel = MakeLabel(this, "HourLabel", "Hour", {504, 56});
    YearEdit = MakeDateEdit(this, "YearEdit", {296, 80, 49, 24});
    MonthEdit = MakeDateEdit(this, "MonthEdit", {368, 80, 41, 24});
    DayEdit = MakeDateEdit(this, "DayEdit", {440, 80, 41, 24});
    HourEdit = MakeDateEdit(this, "HourEdit", {496, 80, 41, 24});
    EditButton = MakeButton(this, "EditButton", "&Go to date", {568, 79, 89, 25}, &F::EditButtonClick);
    Label7 = MakeLabel(this, "Label7", "Delay [mSec]", {680, 88});
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(792, 80, 73, 26);
    SpinEdit1->SetMinValue(0);
    SpinEdit1->SetMaxValue(999);
    SpinEdit1->SetIncrement(50);
    SpinEdit1->SetValue(0);
    SpinEdit1->OnChange = [this] { SpinEdit1Change(); };
    Series1 = &AddProfileSeries(*Chart1);

    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    SetFrame(TWindowFrame::FixedWithoutButtons);
    FormCreate(scale);
}

TProfileForm::~TProfileForm() = default;

// Resets the run state and the delay; it runs from the constructor, before Prepare.
void TProfileForm::FormCreate(const TScaleFactors& scale) {
    ApplySizingRule(*this, scale, 730, 901);
    PlaceAtTopLeft(*this);
    StopButton->setEnabled(false);
    Running = false;
    SpinEdit1->SetValue(0);
    DelayMs = 0;
    DelayOn = false;
}

// Example: cells 2001, 3, 7 and 5 give 2001-03-07-05 with hours and 2001-03-07 without; the year
// is copied as it is.
QString RowDateText(const LoadedLog& log, int row) {
    const LogTable& grid = log.StringGrid1;
    std::string text(grid.Cell(0, row));
    AppendDatePart(text, grid.Cell(1, row));
    AppendDatePart(text, grid.Cell(2, row));
    if (log.HasHour) {
        AppendDatePart(text, grid.Cell(3, row));
    }
    return TextFromLog(text);
}

// Needs log_, which Prepare sets. Without hours, the hour edit is left as it was.
void TProfileForm::ShowRowDate(int row) {
    const LogTable& grid = log_->StringGrid1;
    YearEdit->setText(TextFromLog(grid.Cell(0, row)));
    MonthEdit->setText(TextFromLog(grid.Cell(1, row)));
    DayEdit->setText(TextFromLog(grid.Cell(2, row)));
    if (log_->HasHour) {
        HourEdit->setText(TextFromLog(grid.Cell(3, row)));
    }
}

// Depth i pairs with column FirstProfileColumn + i. The value is the x and the depth the y,
// matching the top and left axes set in Prepare. A cell that is not a number stops the drawing in
// StrToFloat, leaving the points added before it.
void TProfileForm::DrawRow(int row) {
    if (Series1 == nullptr) {
        return;
    }
    const LoadedLog& log = *log_;
    const int depths = static_cast<int>(log.Depths.size());
    Series1->Clear();
    for (int i = 0; i < depths; ++i) {
        const double depth = StrToFloat(log.Depths[static_cast<std::size_t>(i)]);
        const double value = StrToFloat(log.StringGrid1.Cell(log.FirstProfileColumn + i, row));
        Series1->AddXY(value, depth);
    }
}

namespace {

// The smallest and largest value of every cell from the first profile column to the last column,
// with the start values that the view has always used. A bad cell is reported as a walk down each
// column in turn meets it first.
void ProfileValueRange(const LoadedLog& log, int firstRow, int lastRow, double& smallest, double& largest) {
    const LogTable& grid = log.StringGrid1;
    const int firstColumn = log.FirstProfileColumn;
    const int lastColumn = grid.ColCount() - 1;
    // These are the start values; with no rows in range they are returned as they are, with
    // smallest above largest.
    largest = -100000;
    smallest = 1000000;
    // Row by row, as the cells lie in memory.
    bool allNumbers = true;
    for (int row = firstRow; row <= lastRow && allNumbers; ++row) {
        grid.PrefetchRow(row + 16);
        for (int col = firstColumn; col <= lastColumn; ++col) {
            double value = 0;
            if (!TryStrToFloat(grid.Cell(col, row), value)) {
                allNumbers = false;
                break;
            }
            largest = std::max(largest, value);
            smallest = std::min(smallest, value);
        }
    }
    if (allNumbers) {
        return;
    }
    // This pass runs only after a failure. It repeats the reads column by column, so StrToFloat
    // raises for the first bad cell in column order.
    for (int col = firstColumn; col <= lastColumn; ++col) {
        for (int row = firstRow; row <= lastRow; ++row) {
            StrToFloat(grid.Cell(col, row));
        }
    }
}

} // namespace

void TProfileForm::Prepare(const TViewSource& source) {
    log_ = &source.Log;
    const LoadedLog& log = source.Log;
    const LogTable& grid = log.StringGrid1;
    // Row 2 is the first data row and RowCount - 1 is the last.
    SetLabelText(*Label4, RowDateText(log, 2));
    SetLabelText(*Label5, RowDateText(log, grid.RowCount() - 1));
    FirstRow = 2;
    LastRow = grid.RowCount() - 1;
    CurrentRow = 2;
    setWindowTitle(QStringLiteral("Profile data in file: ") + source.LogFileName);
    SetRunning(false);

    // The first row is drawn before the depth check. With no depths it draws nothing, and
    // EListError is raised after.
    DrawRow(FirstRow);
    if (log.Depths.empty()) {
        throw EListError(-1);
    }
    // The last depth sets the far end of the depth range, which starts at 0.
    const double lastDepth = StrToFloat(log.Depths.back());

    ShowRowDate(FirstRow);
    HourLabel->setVisible(log.HasHour);
    HourEdit->setVisible(log.HasHour);

    double smallest = 0;
    double largest = 0;
    // Covers every profile cell of every data row, so the value axis holds still while rows are
    // stepped through.
    ProfileValueRange(log, FirstRow, LastRow, smallest, largest);
    // Equal values get the range from the value to the value + 1, on which their points show.
    const AxisRange valueRange = NiceAxisRange(10, smallest, largest);
    const AxisRange depthRange = NiceAxisRange(10, 0, lastDepth);
    Chart1->LeftAxis().SetTitleCaption(QStringLiteral("Depth cm"));
    SetAxisRange(Chart1->TopAxis(), valueRange);
    SetAxisRange(Chart1->LeftAxis(), depthRange);

    // The title joins the profile variable and the text in row 1 of the first profile column,
    // followed by an empty second line.
    const std::string title = log.ProfileVariable + " " + std::string(grid.Cell(log.FirstProfileColumn, 1));
    Chart1->Title().SetText({TextFromLog(title), QString()});
}

// A free function, so the go-to-date dialog can redraw too. Processing events lets the chart
// repaint between steps of a run.
void PlotProfile() {
    if (ProfileForm == nullptr) {
        return;
    }
    ProfileForm->DrawRow(ProfileForm->CurrentRow);
    ProcessMessages();
}

void TProfileForm::NextButtonClick() {
    ++CurrentRow;
    // Next wraps around: with rows 2 to 10, Next on row 10 gives row 2.
    if (CurrentRow == LastRow + 1) {
        CurrentRow = FirstRow;
    }
    PlotProfile();
    ShowRowDate(CurrentRow);
}

void TProfileForm::BackButtonClick() {
    --CurrentRow;
    // Back stops at the first row instead of wrapping.
    if (CurrentRow == FirstRow - 1) {
        CurrentRow = FirstRow;
    }
    PlotProfile();
    ShowRowDate(CurrentRow);
}

void TProfileForm::ToStartButtonClick() {
    CurrentRow = FirstRow;
    PlotProfile();
    ShowRowDate(CurrentRow);
}

// While running, Stop is the only one of these controls left enabled, so no other move can change
// CurrentRow during the run.
void TProfileForm::SetRunning(bool running) {
    RunButton->setEnabled(!running);
    StopButton->setEnabled(running);
    for (QWidget* control :
         std::initializer_list<QWidget*>{NextButton, BackButton, ReturnButton, EditButton, EditChartButton,
                                         ZoomOutButton, ToStartButton, SpinEdit1}) {
        control->setEnabled(!running);
    }
}

void WaitDelay(int delayMs) {
    // The accepted range matches the spin edit's 0 to 999.
    if (delayMs < 0 || delayMs > 999) {
        throw EConvertError("Invalid argument to time encode");
    }
    // Sleeps in short slices rather than spinning; no message is processed meanwhile.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point target = Clock::now() + std::chrono::milliseconds(delayMs);
    for (Clock::time_point now = Clock::now(); now <= target; now = Clock::now()) {
        // Each sleep lasts at most 2 ms, and the loop ends once now passes target: a 5 ms delay
        // sleeps about 2, 2 and 1 ms.
        std::this_thread::sleep_for(std::min<Clock::duration>(target - now, std::chrono::milliseconds(2)));
    }
}

void TProfileForm::RunButtonClick() {
    SetRunning(true);
    // Cleared before the run starts, so an earlier Stop click does not end it.
    StopRequested = false;
    ProcessMessages();
    Running = true;
    // However the run ends, an error in a step included, the window is idle again on the row reached.
    struct TBackToIdle {
        TProfileForm& Form;
        ~TBackToIdle() {
            Form.SetRunning(false);
            Form.Running = false;
        }
    } backToIdle{*this};
    // The run moves forward without wrapping and ends on LastRow; if it starts there, it takes no
    // step.
    while (CurrentRow < LastRow) {
        // Events are processed before each step so that a Stop click can set StopRequested. None
        // are processed during WaitDelay, so a Stop click is seen only at the next step.
        ProcessMessages();
        if (StopRequested) {
            break;
        }
        ++CurrentRow;
        PlotProfile();
        ShowRowDate(CurrentRow);
        if (DelayOn) {
            WaitDelay(DelayMs);
        }
    }
}

void TProfileForm::StopButtonClick() {
    StopRequested = true;
    ProcessMessages();
}

void TProfileForm::SpinEdit1Change() {
    DelayMs = SpinEdit1->Value();
    // A value of 0 turns the delay off.
    DelayOn = DelayMs != 0;
}

void TProfileForm::ReturnButtonClick() {
    ZoomOutButton->Click();
    if (Series1 != nullptr) {
        Series1->Clear();
    }
    SetModalResult(mrCancel);
}

void TProfileForm::ZoomOutButtonClick() {
    Chart1->UndoZoom();
}

void TProfileForm::EditChartButtonClick() {
    ChartEditor1->SetChart(Chart1);
    ChartEditor1->Execute();
}

void TProfileForm::FormCloseQuery(bool& canClose) {
    // A close request can arrive through the events that the run loop processes. It is refused
    // while RunButtonClick is still working on this window.
    if (Running) {
        canClose = false;
        return;
    }
    ZoomOutButton->Click();
    if (Series1 != nullptr) {
        Series1->Clear();
    }
    SetModalResult(mrCancel);
    canClose = true;
}

void TProfileForm::EditButtonClick() {
    if (NewDateForm == nullptr) {
        // The dialog is created once, handed to the application to own, and reused by later
        // clicks.
        NewDateForm = Application().Adopt(std::make_unique<TNewDateForm>(scale_));
    }
    // It is filled again on each click with the current row range and row.
    NewDateForm->Fill(*log_, FirstRow, LastRow, CurrentRow);
    NewDateForm->ShowModal(*this);
}

void ShowProfileView(const TViewSource& source, TForm& openedFrom,
                     const std::function<void()>& freeWaitWindow) {
    TScopedWindow<TProfileForm> form(std::make_unique<TProfileForm>(source.Scale), &ProfileForm);
    form->Prepare(source);
    // The wait window is freed after Prepare has read every cell and before the window shows. If
    // Prepare raises, this call is skipped.
    freeWaitWindow();
    form->ShowModal(openedFrom);
}

} // namespace svo
