#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/WindowSizing.h"

class QLineEdit;

namespace svo {

class TButton;
class TLabel;
struct LoadedLog;

// The go-to-date dialog of the profile window: the file's first and last dates, and the shown date
// in edits the user may change. "Go To  Date" moves the profile window to the first data row whose
// date is not before the entered one; a part that is not a whole number, a month, day or hour that no
// calendar has, or a date outside the file is reported and the dialog stays open with the entries.
class TNewDateForm : public TForm {
    Q_OBJECT

public:
    // Builds the layout and runs FormCreate.
    explicit TNewDateForm(const TScaleFactors& scale);
    ~TNewDateForm() override;

    TLabel* Label1;
    TLabel* Label4;
    TLabel* Label2;
    TLabel* Label5;
    TLabel* Label3;
    TLabel* Label6;
    TLabel* YearLabel;
    TLabel* MonthLabel;
    TLabel* DayLabel;
    TLabel* HourLabel;
    QLineEdit* YearEdit;
    QLineEdit* MonthEdit;
    QLineEdit* DayEdit;
    QLineEdit* HourEdit;
    TButton* GoToButton;
    TButton* CancelButton;

    int FirstYear = 0;
    int LastYear = 0;
    int FirstMonth = 0;
    int LastMonth = 0;
    int FirstDay = 0;
    int LastDay = 0;
    int FirstHour = 0;
    int LastHour = 0;
    bool HourUsed = false;

    // The first and last dates of log as texts and parts, the hour controls, and the date of
    // currentRow in the edits. A date cell of the first or last row that is not a whole number raises
    // EConvertError; what was written before it stays.
    void Fill(const LoadedLog& log, int firstRow, int lastRow, int currentRow);

    void FormCreate(const TScaleFactors& scale);
    void GoToButtonClick();
    void CancelButtonClick();

private:
    const LoadedLog* log_ = nullptr;
    int firstRow_ = 0;
    int lastRow_ = 0;
};

// The one dialog, created the first time the profile window needs it and kept until the program ends.
extern TNewDateForm* NewDateForm;

} // namespace svo
