/*
 * Gives charts the program's shared style. ChartFont builds each font used here from Arial at a
 * pixel height. ApplyCommonChartLook sets the panel, frame, bevels and background gradient, and
 * gives the title and footer bands their fonts, colours and alignment. ApplyAxisLook styles one
 * axis from a TAxisLook record, and AddStyledLine adds a width-2 line series on the bottom and
 * left axes.
 */
#include "mainwindow/ChartLook.h"

#include "platform/chart/LayoutFont.h"

namespace svo {

QFont ChartFont(int pixelHeight, bool italic) {
    return LayoutFont(QStringLiteral("Arial"), pixelHeight, true, italic);
}

void ApplyCommonChartLook(TChart& chart, int bandFrameWidth, int titleLines) {
    // The gradient runs between the footer and title colours, the same two colours the bands get
    // below.
    chart.SetGradientColors(ChartFooterColor, ChartTitleColor);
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

    TChartTextBand& title = chart.Title();
    // The title is made of titleLines empty strings; with 0 it has no lines.
    title.SetText(QStringList(titleLines, QString()));
    title.SetFont(ChartFont(21));
    title.SetFontColor(Qt::black);
    title.SetColor(ChartTitleColor);
    title.SetFrameWidth(bandFrameWidth);
    title.SetAlignment(Qt::AlignHCenter);

    TChartTextBand& footer = chart.Footer();
    footer.SetText({QStringLiteral("Corvana")});
    footer.SetFont(ChartFont(16, true));
    footer.SetFontColor(Qt::black);
    footer.SetColor(ChartFooterColor);
    footer.SetFrameWidth(bandFrameWidth);
    footer.SetAlignment(Qt::AlignRight);
}

void ApplyAxisLook(TChartAxis& axis, const TAxisLook& look) {
    axis.SetVisible(true);
    SetAxisRange(axis, look.Range);
    // Format and Title are read as Latin-1 bytes.
    axis.SetValueFormat(QString::fromLatin1(look.Format));
    axis.SetLabelsVisible(true);
    axis.SetLabelFont(ChartFont(look.LabelHeight));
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
    axis.SetInnerTickLength(look.InnerTickLength);
    axis.SetMinorTicksVisible(look.MinorTicks);
    axis.SetMinorTickCount(1);
    axis.SetMinorTickLength(look.MinorTickLength);
    axis.SetMinorTickWidth(look.MinorTickWidth);
    axis.SetMinorTickStyle(look.MinorTickStyle);
    axis.SetMinorTickColor(Qt::black);
    axis.SetTitleCaption(QString::fromLatin1(look.Title));
    axis.SetTitleFont(ChartFont(21));
}

TLineSeries& AddStyledLine(TChart& chart, const char* name, const QString& title, const QColor& color,
                           Qt::PenStyle style) {
    // Bound to the chart's bottom and left axes, so those axes' ranges scale this series.
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    series.setObjectName(QString::fromLatin1(name));
    series.SetTitle(title);
    series.SetSeriesColor(color);
    series.SetLineWidth(2);
    series.SetLineStyle(style);
    return series;
}

} // namespace svo
