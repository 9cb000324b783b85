/*
 * Applies one fixed style to a chart through the platform's setters. It sets the chart-wide
 * colours, bevels and frame first, then the title and footer bands, then the bottom and left axes
 * from a table of per-axis values, and it hides the top and right axes. AddSampleLine adds a
 * series bound to the same bottom and left axes.
 */
#include "tests/support/chart/SampleChartLook.h"

#include "platform/chart/LayoutFont.h"

namespace svo::test {

namespace {

const QColor TitleColor(143, 233, 237);
const QColor FooterColor(189, 242, 216);

// Every font here is bold; only the footer passes italic.
QFont BoldArial(int pixelHeight, bool italic = false) {
    return LayoutFont(QStringLiteral("Arial"), pixelHeight, true, italic);
}

// Holds the settings that differ between the two axes; StyleAxis sets everything else the same on
// both.
struct AxisStyle {
    double Minimum;
    double Maximum;
    double Increment;
    const char* Format;
    Qt::PenStyle MinorTickStyle;
    int InnerTickLength;
    const char* Title;
};

// Minor ticks are on, with one between each pair of major ticks, while inner ticks stay hidden
// even though their length is set from the style.
void StyleAxis(TChartAxis& axis, const AxisStyle& style) {
    axis.SetVisible(true);
    axis.SetRange(style.Minimum, style.Maximum, style.Increment);
    axis.SetValueFormat(QString::fromLatin1(style.Format));
    axis.SetLabelsVisible(true);
    axis.SetLabelFont(BoldArial(19));
    axis.SetLabelColor(Qt::black);
    axis.SetLabelSeparation(30);
    axis.SetAxisLineWidth(3);
    axis.SetAxisLineColor(Qt::black);
    axis.SetGridVisible(true);
    axis.SetGridColor(Qt::black);
    axis.SetGridStyle(Qt::DotLine);
    axis.SetTicksVisible(true);
    axis.SetTickColor(Qt::black);
    axis.SetTickWidth(3);
    axis.SetTickLength(6);
    axis.SetInnerTicksVisible(false);
    axis.SetInnerTickLength(style.InnerTickLength);
    axis.SetMinorTicksVisible(true);
    axis.SetMinorTickCount(1);
    axis.SetMinorTickLength(3);
    axis.SetMinorTickWidth(3);
    axis.SetMinorTickStyle(style.MinorTickStyle);
    axis.SetMinorTickColor(Qt::black);
    axis.SetTitleCaption(QString::fromLatin1(style.Title));
    axis.SetTitleFont(BoldArial(21));
}

// Text is black whatever the band's colour, inside a 3-pixel frame.
void StyleBand(TChartTextBand& band, const QStringList& text, const QFont& font, const QColor& color,
               Qt::Alignment alignment) {
    band.SetText(text);
    band.SetFont(font);
    band.SetFontColor(Qt::black);
    band.SetColor(color);
    band.SetFrameWidth(3);
    band.SetAlignment(alignment);
}

} // namespace

void ApplySampleChartLook(TChart& chart) {
    // The gradient reuses the footer and title band colours.
    chart.SetGradientColors(FooterColor, TitleColor);
    chart.SetGradientVisible(true);
    chart.SetPanelColor(Qt::black);
    chart.SetBackWallColor(Qt::white);
    chart.SetBackWallTransparent(true);
    chart.SetFrameWidth(3);
    chart.SetFrameColor(Qt::black);
    chart.SetChartMargins(QMargins(5, 5, 5, 5));
    chart.SetBevelOuter(TBevel::Lowered);
    chart.SetBevelInner(TBevel::Raised);
    chart.SetBevelWidth(1);
    chart.SetBorderWidth(1);
    // The title is one empty line, so the band shows with no text.
    StyleBand(chart.Title(), {QString()}, BoldArial(21), TitleColor, Qt::AlignHCenter);
    StyleBand(chart.Footer(), {QStringLiteral("Corvana")}, BoldArial(16, true), FooterColor, Qt::AlignRight);
    chart.SetLegendVisible(false);
    StyleAxis(chart.BottomAxis(), {0, 25, 365, "####.###", Qt::DotLine, 14, "Date"});
    StyleAxis(chart.LeftAxis(), {0, 50000, 0, "####.####", Qt::SolidLine, 6, "LeftAxis"});
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TLineSeries& AddSampleLine(TChart& chart, const QString& name, const QColor& color, Qt::PenStyle style) {
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    // The name becomes both the Qt object name and the series title.
    series.setObjectName(name);
    series.SetTitle(name);
    series.SetSeriesColor(color);
    series.SetLineWidth(2);
    series.SetLineStyle(style);
    return series;
}

} // namespace svo::test
