/*
 * Builds the crop-fraction window, fills its four cumulative curves from the dry matter or
 * nitrogen columns of a loaded log table, and shows it modally. ShowCropFractionView creates the
 * form, whose constructor lays out the chart, buttons and four series and then runs FormCreate. It
 * then calls Fill and ShowModal, with the form held by a scoped window that is given the address
 * of DetailsForm. Fill takes its caption and column names from VariantOf and reads every data row
 * through ReadCurves; on a bad cell, RaiseFirstBadCell throws before any series or axis changes.
 */
#include "views/Details.h"

#include "platform/chart/Chart.h"
#include "platform/chart/LayoutFont.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScopedWindow.h"
#include "reader/NiceAxisRange.h"
#include "reader/TimeAxis.h"
#include "views/DetailsChartLayout.h"

#include <qcustomplot.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace svo {

TDetailsForm* DetailsForm = nullptr;

namespace {

// The texts and column names that differ between the two kinds; the string views refer to the
// names they were built from.
struct TVariant {
    const char* CaptionPrefix;
    std::string_view TotalColumn;
    std::string_view Dead;
    std::string_view Leaf;
    std::string_view Stem;
    const char* ChartTitle;
};

// Any kind other than DryMatter gives the nitrogen variant. Both variants are function statics,
// built on the first call and kept until the program ends, so the returned reference and its text
// pointers stay valid for every later caller.
const TVariant& VariantOf(TCropFractionKind kind) {
    static const TVariant DryMatter{"Dry Matter of crop fractions in file: ",
                                    TotalDMName,
                                    DryMatterFractionNames[0],
                                    DryMatterFractionNames[1],
                                    DryMatterFractionNames[2],
                                    "DM of crop fractions"};
    static const TVariant Nitrogen{"Nitrogen content of crop fractions in file: ",
                                   TotalNName,
                                   NitrogenFractionNames[0],
                                   NitrogenFractionNames[1],
                                   NitrogenFractionNames[2],
                                   "N content of crop fractions"};
    return kind == TCropFractionKind::DryMatter ? DryMatter : Nitrogen;
}

// Grid column indices of the four values read from each data row.
struct TCurveColumns {
    int Total;
    int Dead;
    int Leaf;
    int Stem;
};

// The four curves and the largest total from its start value.
struct TCurves {
    // All four curves share one x per row, the row's time coordinate. The lower curves stack their
    // fractions, while the total is plotted as read, not as a sum.
    QVector<QCPGraphData> Total;
    QVector<QCPGraphData> DeadLeafStem;
    QVector<QCPGraphData> DeadLeaf;
    QVector<QCPGraphData> Dead;
    // Stays at -500000 when there are no data rows or every total is smaller, and it then sets the
    // top of the value axis in Fill.
    double LargestTotal = -500000;
};

// Every data row in one pass, since each row's text lies elsewhere in memory. Returns false at the
// first value cell that is not a number; a date cell that is not a whole number raises, as no earlier
// cell can be at fault then.
bool ReadCurves(const LoadedLog& log, const TCurveColumns& columns, TCurves& curves) {
    const LogTable& grid = log.StringGrid1;
    // Data starts at row 2, so the count is RowCount minus 2, held at 0 so that reserve never gets
    // a negative size.
    const qsizetype rows = std::max(grid.RowCount() - 2, 0);
    for (QVector<QCPGraphData>* points :
         {&curves.Total, &curves.DeadLeafStem, &curves.DeadLeaf, &curves.Dead}) {
        points->reserve(rows);
    }
    for (int row = 2; row < grid.RowCount(); ++row) {
        // The date is read before the row's values, so a bad date raises before a bad value in the
        // same row is noticed.
        const double x = TimeCoordinate(log.TimeScale, log.HasHour, ReadRowDate(log, row));
        double total = 0;
        double dead = 0;
        double leaf = 0;
        double stem = 0;
        // The || chain stops at the first failing cell. Rows already appended stay in curves, but
        // Fill then raises, so they are never drawn.
        if (!TryStrToFloat(grid.Cell(columns.Total, row), total) ||
            !TryStrToFloat(grid.Cell(columns.Dead, row), dead) ||
            !TryStrToFloat(grid.Cell(columns.Leaf, row), leaf) ||
            !TryStrToFloat(grid.Cell(columns.Stem, row), stem)) {
            return false;
        }
        curves.LargestTotal = std::max(curves.LargestTotal, total);
        curves.Total.append(QCPGraphData(x, total));
        // Example: dead 1, leaf 2 and stem 3 give the points 6, 3 and 1 on the three stacked
        // curves.
        curves.DeadLeafStem.append(QCPGraphData(x, dead + leaf + stem));
        curves.DeadLeaf.append(QCPGraphData(x, dead + leaf));
        curves.Dead.append(QCPGraphData(x, dead));
    }
    return true;
}

// Raises the error the user is told of: the first bad cell of the totals with the dates, row by row,
// and only then of the dead, leaf and stem values.
[[noreturn]] void RaiseFirstBadCell(const LoadedLog& log, const TCurveColumns& columns) {
    const LogTable& grid = log.StringGrid1;
    // The results are dropped, because these calls run only for the error that the first bad cell
    // raises. This first pass checks dates and totals.
    for (int row = 2; row < grid.RowCount(); ++row) {
        ReadRowDate(log, row);
        StrToFloat(grid.Cell(columns.Total, row));
    }
    for (int row = 2; row < grid.RowCount(); ++row) {
        for (int column : {columns.Dead, columns.Leaf, columns.Stem}) {
            StrToFloat(grid.Cell(column, row));
        }
    }
    // Reached only when neither pass raised for the cell that ReadCurves could not read.
    throw EConvertError("A value of the crop fractions is not a number");
}

} // namespace

TDetailsForm::TDetailsForm(const TScaleFactors& scale) {
    setObjectName(QStringLiteral("DetailsForm"));
    setWindowTitle(QStringLiteral("DetailsForm"));
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    resize(1004, 699);

    ChartEditor1 = new TChartEditor(this);
    Chart1 = new TChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(32, 112, 937, 529);
    ApplyDetailsChartLayout(*Chart1);
    BackButton = new TButton(QStringLiteral("&Cancel"), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    BackButton->setGeometry(888, 32, 75, 25);
    // Each call places its series among the others in legend order. The returned reference is held
    // in a QPointer, which becomes null if the series is deleted in the chart editor.
    Series1 = &AddDetailsSeries(*Chart1, 1);
    Series2 = &AddDetailsSeries(*Chart1, 2);
    Series3 = &AddDetailsSeries(*Chart1, 3);
    Series4 = &AddDetailsSeries(*Chart1, 4);
    ZoomOutButton = new TButton(QStringLiteral("&Zoom out"), this);
    ZoomOutButton->setObjectName(QStringLiteral("ZoomOutButton"));
    ZoomOutButton->setGeometry(776, 32, 83, 25);
    setTabOrder(BackButton, ZoomOutButton);

    BackButton->OnClick = [this] { BackButtonClick(); };
    ZoomOutButton->OnClick = [this] { ZoomOutButtonClick(); };
    connect(Chart1, &TChart::DoubleClicked, this, Guarded([this] { Chart1DblClick(); }));
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };

    SetFrame(TWindowFrame::FixedWithoutButtons);
    FormCreate(scale);
}

TDetailsForm::~TDetailsForm() = default;

void TDetailsForm::FormCreate(const TScaleFactors& scale) {
    ApplySizingRule(*this, scale, 726, 1012);
    PlaceAtTopLeft(*this);
}

void TDetailsForm::Fill(TCropFractionKind kind, const TViewSource& source) {
    const TVariant& variant = VariantOf(kind);
    const LoadedLog& log = source.Log;
    const LogTable& grid = log.StringGrid1;
    setWindowTitle(QString::fromLatin1(variant.CaptionPrefix) + source.LogFileName);

    // Row 1 of this column holds the unit used below for the value axis title.
    const int totalColumn = log.ColumnOf(variant.TotalColumn);
    // The fractions are found as the reader found them for the total, letter case ignored, so that
    // each reads its own column.
    const TCurveColumns columns{totalColumn, log.FractionColumnOf(variant.Dead),
                                log.FractionColumnOf(variant.Leaf), log.FractionColumnOf(variant.Stem)};
    TCurves curves;
    // RaiseFirstBadCell never returns, so on a bad cell nothing below runs and the chart keeps
    // what it showed before.
    if (!ReadCurves(log, columns, curves)) {
        RaiseFirstBadCell(log, columns);
    }
    if (Series4 != nullptr) {
        Series4->SetPoints(curves.Total);
    }

    // The value axis is built from 0 and the largest total read; the stacked fraction curves do
    // not enter it.
    SetAxisRange(Chart1->LeftAxis(), NiceAxisRange(10, 0, curves.LargestTotal));
    SetAxisRange(Chart1->BottomAxis(), {log.TimeAxisMin, log.TimeAxisMax, log.TimeAxisIncrement});
    // Only time scales 1 to 4 get a title from the log; for any other scale, the bottom axis keeps
    // the title it already had.
    if (log.TimeScale >= 1 && log.TimeScale <= 4) {
        Chart1->BottomAxis().SetTitle(TimeAxisTitle(log));
    }

    // The text none gives an empty axis title.
    std::string_view unit = grid.Cell(totalColumn, 1);
    if (unit == "none") {
        unit = {};
    }
    Chart1->Title().SetText({QString::fromLatin1(variant.ChartTitle)});
    Chart1->LeftAxis().SetTitle(unit);

    if (Series3 != nullptr) {
        Series3->SetPoints(curves.DeadLeafStem);
    }
    if (Series2 != nullptr) {
        Series2->SetPoints(curves.DeadLeaf);
    }
    if (Series1 != nullptr) {
        Series1->SetPoints(curves.Dead);
    }
}

void TDetailsForm::ClearSeries() {
    for (TLineSeries* series : {Series1.data(), Series2.data(), Series3.data(), Series4.data()}) {
        if (series != nullptr) {
            series->Clear();
        }
    }
}

void TDetailsForm::BackButtonClick() {
    // The click sets the modal result to the button's own, none; so cancel is set after it.
    ZoomOutButton->Click();
    ClearSeries();
    SetModalResult(mrCancel);
}

void TDetailsForm::ZoomOutButtonClick() {
    Chart1->UndoZoom();
}

void TDetailsForm::Chart1DblClick() {
    ChartEditor1->SetChart(Chart1);
    ChartEditor1->Execute();
}

// Takes the same steps as the Cancel button, and closing is always allowed.
void TDetailsForm::FormCloseQuery(bool& canClose) {
    ZoomOutButton->Click();
    ClearSeries();
    SetModalResult(mrCancel);
    canClose = true;
}

void ShowCropFractionView(TCropFractionKind kind, const TViewSource& source, TForm& openedFrom) {
    // If Fill raises, ShowModal is never reached and the error leaves this function.
    TScopedWindow<TDetailsForm> form(std::make_unique<TDetailsForm>(source.Scale), &DetailsForm);
    form->Fill(kind, source);
    form->ShowModal(openedFrom);
}

} // namespace svo
