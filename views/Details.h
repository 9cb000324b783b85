#pragma once

#include "platform/ui/Form.h"
#include "views/ViewSource.h"

#include <QPointer>

namespace svo {

class TButton;
class TChart;
class TChartEditor;
class TLineSeries;

// Which crop fractions the view sums: dry matter ("WDead", ...) or nitrogen ("NDead", ...).
enum class TCropFractionKind { DryMatter, Nitrogen };

// The crop-fraction window: the cumulative curves "Dead", "Dead+Leaf", "Dead+Leaf+Stem" and "Total"
// against date. A window is built for one opening and freed after it, so a zoom or an editor change
// never outlives it.
class TDetailsForm : public TForm {
    Q_OBJECT

public:
    // Builds the layout and runs FormCreate.
    explicit TDetailsForm(const TScaleFactors& scale);
    ~TDetailsForm() override;

    TChartEditor* ChartEditor1;
    TChart* Chart1;
    TButton* BackButton;
    // The user may delete a series in the chart editor.
    QPointer<TLineSeries> Series1;
    QPointer<TLineSeries> Series2;
    QPointer<TLineSeries> Series3;
    QPointer<TLineSeries> Series4;
    TButton* ZoomOutButton;

    // Caption, curves, axes and titles from the loaded file.
    void Fill(TCropFractionKind kind, const TViewSource& source);

    void FormCreate(const TScaleFactors& scale);
    void BackButtonClick();
    void ZoomOutButtonClick();
    void Chart1DblClick();
    void FormCloseQuery(bool& canClose);

private:
    void ClearSeries();
};

// The window of the opening that runs; null between openings.
extern TDetailsForm* DetailsForm;

// Creates the window, fills it, shows it modally over openedFrom and frees it however the opening
// ends.
void ShowCropFractionView(TCropFractionKind kind, const TViewSource& source, TForm& openedFrom);

} // namespace svo
