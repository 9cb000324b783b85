/*
 * TChartAxis wraps one QCPAxis of a TChart. It keeps its own minimum, maximum and increment and
 * pushes the range to the QCPAxis through ShowRange, which adjusts a range QCustomPlot cannot draw
 * without touching the stored bounds. A rangeChanged connection copies ranges that reach the
 * QCPAxis by other routes back into the bounds; the showingRange_ flag keeps ShowRange's own write
 * out of that path. Each setter writes the matching axis, grid or pen property and then calls
 * Changed, which asks the chart to redraw. Tick visibility and lengths live in fields and are
 * applied together by ApplyTickLengths.
 */
#include "platform/chart/ChartAxis.h"

#include "platform/chart/Chart.h"
#include "platform/chart/IncrementTicker.h"
#include "platform/chart/ValueFormat.h"
#include "platform/ui/LogText.h"

#include <algorithm>
#include <cmath>

namespace svo {

namespace {

// Changes one property of a copy so the pen's other settings stay; a negative width is stored as
// 0.
QPen WithWidth(QPen pen, int width) {
    pen.setWidth(std::max(width, 0));
    return pen;
}

QPen WithColor(QPen pen, const QColor& color) {
    pen.setColor(color);
    return pen;
}

QPen WithStyle(QPen pen, Qt::PenStyle style) {
    pen.setStyle(style);
    return pen;
}

} // namespace

// The ticker is created with a reference to this axis and installed on the QCPAxis; the starting
// bounds are copied from whatever range the QCPAxis already has.
TChartAxis::TChartAxis(TChart& chart, QCPAxis& axis)
    : chart_(chart), axis_(axis), ticker_(QSharedPointer<IncrementTicker>::create(*this)) {
    axis_.setTicker(ticker_);
    minimum_ = axis_.range().lower;
    maximum_ = axis_.range().upper;
    SetValueFormat(QStringLiteral("####.###"));
    ApplyTickLengths();
    axis_.grid()->setSubGridVisible(false);
    // The grid line at 0 is drawn like any other.
    axis_.grid()->setZeroLinePen(Qt::NoPen);
    // Ranges written by the chart's own QCustomPlot calls (rescaling, the editor) become the bounds.
    rangeWatch_ = QObject::connect(&axis_, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &chart_,
                                   [this](const QCPRange& range) {
                                       // While ShowRange writes, the stored bounds are already the
                                       // wanted ones and must not be replaced by the adjusted
                                       // drawable range. Any other write counts as a program
                                       // range, so the user-range flag is cleared.
                                       if (!showingRange_) {
                                           minimum_ = range.lower;
                                           maximum_ = range.upper;
                                           userRange_ = false;
                                       }
                                   });
}

// The QCPAxis outlives this object by the rest of the chart's destruction.
TChartAxis::~TChartAxis() {
    // The connection goes first so no later range change reaches this object. The QCPAxis still
    // holds a shared pointer to the ticker, so the ticker may outlive this object and is detached
    // from it here.
    QObject::disconnect(rangeWatch_);
    ticker_->Detach();
}

// A bound written through BoundedAxis counts as a program range; the other bound stays as it was,
// even if the two now cross.
void TChartAxis::StoreMinimum(double value) {
    minimum_ = value;
    userRange_ = false;
    ShowRange();
}

void TChartAxis::StoreMaximum(double value) {
    maximum_ = value;
    userRange_ = false;
    ShowRange();
}

void TChartAxis::StoreIncrement(double value) {
    increment_ = value;
    Changed();
}

// Zoom and scroll write both ends at once and mark the range as the user's.
void TChartAxis::SetUserRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    userRange_ = true;
    ShowRange();
}

// Undo writes both ends back and clears the user-range mark.
void TChartAxis::RestoreRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    userRange_ = false;
    ShowRange();
}

// QCustomPlot draws only a range of positive width within +-QCPRange::maxRange and ignores any
// other, which would leave the previous range on the screen. What it cannot draw is drawn as the
// nearest range it can, and the bounds are kept as written: ends beyond reach are pulled in, and
// equal (or, while a range is being rewritten, crossed) bounds get half a unit on each side, more
// where the value is too large for half a unit to count.
void TChartAxis::ShowRange() {
    // A quarter of maxRange leaves room for the widening below and for the chart's zoom
    // arithmetic. Crossed bounds are drawn in order: minimum 10 and maximum 2 show as 2..10. Equal
    // bounds 5 and 5 fail validRange, and half = max(0.5, 5e-9) = 0.5 gives 4.5..5.5. At 1e12 half
    // becomes 1000, since 0.5 would be lost in a double of that size.
    const double reach = QCPRange::maxRange / 4;
    double lower = std::clamp(std::min(minimum_, maximum_), -reach, reach);
    double upper = std::clamp(std::max(minimum_, maximum_), -reach, reach);
    if (!QCPRange::validRange(lower, upper)) {
        const double half = std::max(0.5, std::max(std::abs(lower), std::abs(upper)) * 1e-9);
        lower -= half;
        upper += half;
    }
    // setRange emits rangeChanged during the call, so the flag must be set around it for the
    // watcher to skip this write.
    showingRange_ = true;
    axis_.setRange(lower, upper);
    showingRange_ = false;
    Changed();
}

void TChartAxis::Changed() {
    chart_.Refresh();
}

void TChartAxis::SetTitle(std::string_view caption) {
    SetTitleCaption(TextFromLog(caption));
}

QString TChartAxis::TitleCaption() const {
    return axis_.label();
}

void TChartAxis::SetTitleCaption(const QString& caption) {
    axis_.setLabel(caption);
    Changed();
}

QFont TChartAxis::TitleFont() const {
    return axis_.labelFont();
}

void TChartAxis::SetTitleFont(const QFont& font) {
    axis_.setLabelFont(font);
    axis_.setSelectedLabelFont(font);
    Changed();
}

bool TChartAxis::Visible() const {
    return axis_.visible();
}

void TChartAxis::SetVisible(bool visible) {
    axis_.setVisible(visible);
    Changed();
}

bool TChartAxis::Horizontal() const {
    return axis_.orientation() == Qt::Horizontal;
}

bool TChartAxis::Inverted() const {
    return axis_.rangeReversed();
}

void TChartAxis::SetInverted(bool inverted) {
    axis_.setRangeReversed(inverted);
    Changed();
}

void TChartAxis::SetValueFormat(const QString& format) {
    valueFormat_ = format;
    // decimals_ is the count taken from the format, cached so it need not be parsed each time a
    // label is made.
    decimals_ = FormatDecimals(format.toStdString());
    Changed();
}

void TChartAxis::SetDecimals(int decimals) {
    // 15 is the most a double carries. For example, 3 gives "####.###" and 0 gives "##", a format
    // with no point.
    decimals = std::clamp(decimals, 0, 15);
    SetValueFormat(decimals == 0 ? QStringLiteral("##") : QStringLiteral("####.") + QString(decimals, u'#'));
}

bool TChartAxis::LabelsVisible() const {
    return axis_.tickLabels();
}

void TChartAxis::SetLabelsVisible(bool visible) {
    axis_.setTickLabels(visible);
    Changed();
}

QFont TChartAxis::LabelFont() const {
    return axis_.tickLabelFont();
}

void TChartAxis::SetLabelFont(const QFont& font) {
    axis_.setTickLabelFont(font);
    axis_.setSelectedTickLabelFont(font);
    Changed();
}

QColor TChartAxis::LabelColor() const {
    return axis_.tickLabelColor();
}

void TChartAxis::SetLabelColor(const QColor& color) {
    axis_.setTickLabelColor(color);
    Changed();
}

void TChartAxis::SetLabelSeparation(int percent) {
    // A negative percent is stored as 0, so labels may touch but never overlap.
    labelSeparation_ = std::max(percent, 0);
    Changed();
}

int TChartAxis::AxisLineWidth() const {
    return axis_.basePen().width();
}

void TChartAxis::SetAxisLineWidth(int width) {
    axis_.setBasePen(WithWidth(axis_.basePen(), width));
    Changed();
}

QColor TChartAxis::AxisLineColor() const {
    return axis_.basePen().color();
}

void TChartAxis::SetAxisLineColor(const QColor& color) {
    axis_.setBasePen(WithColor(axis_.basePen(), color));
    Changed();
}

// The tick line is shown if any of the three kinds is visible. A hidden kind gets length 0 instead
// of losing its stored length, so showing it again brings back its old length. Minor ticks are
// drawn only outward.
void TChartAxis::ApplyTickLengths() {
    axis_.setTicks(ticksVisible_ || innerTicksVisible_ || minorTicksVisible_);
    axis_.setTickLength(innerTicksVisible_ ? innerTickLength_ : 0, ticksVisible_ ? tickLength_ : 0);
    axis_.setSubTicks(minorTicksVisible_);
    axis_.setSubTickLength(0, minorTicksVisible_ ? minorTickLength_ : 0);
    Changed();
}

void TChartAxis::SetTicksVisible(bool visible) {
    ticksVisible_ = visible;
    ApplyTickLengths();
}

void TChartAxis::SetTickLength(int length) {
    tickLength_ = std::max(length, 0);
    ApplyTickLengths();
}

void TChartAxis::SetInnerTicksVisible(bool visible) {
    innerTicksVisible_ = visible;
    ApplyTickLengths();
}

void TChartAxis::SetInnerTickLength(int length) {
    innerTickLength_ = std::max(length, 0);
    ApplyTickLengths();
}

int TChartAxis::TickWidth() const {
    return axis_.tickPen().width();
}

void TChartAxis::SetTickWidth(int width) {
    axis_.setTickPen(WithWidth(axis_.tickPen(), width));
    Changed();
}

QColor TChartAxis::TickColor() const {
    return axis_.tickPen().color();
}

void TChartAxis::SetTickColor(const QColor& color) {
    axis_.setTickPen(WithColor(axis_.tickPen(), color));
    Changed();
}

void TChartAxis::SetMinorTicksVisible(bool visible) {
    minorTicksVisible_ = visible;
    ApplyTickLengths();
}

// The count is only stored; nothing is passed to the QCPAxis here, and Changed redraws with it.
void TChartAxis::SetMinorTickCount(int count) {
    minorTickCount_ = std::max(count, 0);
    Changed();
}

void TChartAxis::SetMinorTickLength(int length) {
    minorTickLength_ = std::max(length, 0);
    ApplyTickLengths();
}

int TChartAxis::MinorTickWidth() const {
    return axis_.subTickPen().width();
}

void TChartAxis::SetMinorTickWidth(int width) {
    axis_.setSubTickPen(WithWidth(axis_.subTickPen(), width));
    Changed();
}

Qt::PenStyle TChartAxis::MinorTickStyle() const {
    return axis_.subTickPen().style();
}

void TChartAxis::SetMinorTickStyle(Qt::PenStyle style) {
    axis_.setSubTickPen(WithStyle(axis_.subTickPen(), style));
    Changed();
}

QColor TChartAxis::MinorTickColor() const {
    return axis_.subTickPen().color();
}

void TChartAxis::SetMinorTickColor(const QColor& color) {
    axis_.setSubTickPen(WithColor(axis_.subTickPen(), color));
    Changed();
}

bool TChartAxis::GridVisible() const {
    return axis_.grid()->visible();
}

void TChartAxis::SetGridVisible(bool visible) {
    // Only the main grid is shown or hidden; the sub-grid was turned off in the constructor and
    // stays off.
    axis_.grid()->setVisible(visible);
    Changed();
}

QColor TChartAxis::GridColor() const {
    return axis_.grid()->pen().color();
}

void TChartAxis::SetGridColor(const QColor& color) {
    axis_.grid()->setPen(WithColor(axis_.grid()->pen(), color));
    Changed();
}

Qt::PenStyle TChartAxis::GridStyle() const {
    return axis_.grid()->pen().style();
}

void TChartAxis::SetGridStyle(Qt::PenStyle style) {
    axis_.grid()->setPen(WithStyle(axis_.grid()->pen(), style));
    Changed();
}

} // namespace svo
