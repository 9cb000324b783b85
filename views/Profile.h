#pragma once

#include "platform/ui/Form.h"
#include "views/ViewSource.h"

#include <QPointer>

#include <functional>

class QLineEdit;

namespace svo {

class TButton;
class TLabel;
class TChart;
class TChartEditor;
class TPointSeries;
class TSpinEdit;

// The depth profile of one data row at a time: each profile column's value on the top axis against
// its depth on the inverted left axis. It steps through the rows, runs through them as an animation
// and opens the go-to-date dialog.
class TProfileForm : public TForm {
    Q_OBJECT

public:
    // Builds the layout and runs FormCreate.
    explicit TProfileForm(const TScaleFactors& scale);
    ~TProfileForm() override;

    TChart* Chart1;
    TButton* ReturnButton;
    TButton* ZoomOutButton;
    TButton* NextButton;
    TButton* RunButton;
    TChartEditor* ChartEditor1;
    QLineEdit* MonthEdit;
    QLineEdit* DayEdit;
    TLabel* YearLabel;
    TLabel* MonthLabel;
    TLabel* DayLabel;
    TLabel* HourLabel;
    QLineEdit* HourEdit;
    TButton* BackButton;
    TButton* ToStartButton;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* EditButton;
    // The user may delete the series in the chart editor.
    QPointer<TPointSeries> Series1;
    TButton* EditChartButton;
    TButton* StopButton;
    TSpinEdit* SpinEdit1;
    TLabel* Label7;
    QLineEdit* YearEdit;

    int LastRow = 0;
    int FirstRow = 0;
    int CurrentRow = 0;
    bool StopRequested = false;
    bool Running = false;
    int DelayMs = 0;
    bool DelayOn = false;

    // The loaded file the window shows; set by Prepare.
    const LoadedLog& Log() const { return *log_; }

    // Everything but the showing: date labels, rows, caption, controls, the first profile, date
    // fields, axes and title. Converts every depth text and every profile cell once.
    void Prepare(const TViewSource& source);

    void FormCreate(const TScaleFactors& scale);
    void ReturnButtonClick();
    void ZoomOutButtonClick();
    void FormCloseQuery(bool& canClose);
    void NextButtonClick();
    void RunButtonClick();
    void StopButtonClick();
    void BackButtonClick();
    void ToStartButtonClick();
    void EditChartButtonClick();
    void SpinEdit1Change();
    void EditButtonClick();

    // Writes the shown row's date into the year, month, day and (with an hour column) hour edits.
    void ShowRowDate(int row);

private:
    friend void PlotProfile();
    // The points of row's profile; no message is processed.
    void DrawRow(int row);
    // The controls of a run (Stop enabled, the rest disabled) or of the idle window.
    void SetRunning(bool running);

    TScaleFactors scale_;
    const LoadedLog* log_ = nullptr;
};

// The window while it exists; null otherwise.
extern TProfileForm* ProfileForm;

// Redraws ProfileForm's current row, then processes pending messages once.
void PlotProfile();

// The date text of a data row: year-month-day[-hour], month, day and hour of one character with a
// "0" in front; nothing converted.
QString RowDateText(const LoadedLog& log, int row);

// Waits DelayMs milliseconds and a little more without processing messages. A delay outside 0 to
// 999 raises EConvertError "Invalid argument to time encode".
void WaitDelay(int delayMs);

// Prepares the profile window while the caller's wait window is up, calls freeWaitWindow, shows the
// window modally over openedFrom and frees it. When preparing fails the window is freed and the error
// goes on to the caller, which frees its wait window as it unwinds.
void ShowProfileView(const TViewSource& source, TForm& openedFrom,
                     const std::function<void()>& freeWaitWindow);

} // namespace svo
