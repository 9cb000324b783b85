#include "platform/chart/Layouts.h"

#include "platform/chart/LayoutFont.h"
#include "reader/NiceAxisRange.h"

namespace svo {

namespace {

const QColor TitleColor(143, 233, 237);
const QColor FooterColor(189, 242, 216);

} // namespace

QFont Arial(int pixelHeight, bool italic) {
    return LayoutFont(QStringLiteral("Arial"), pixelHeight, true, italic);
}

void ApplyCommonLook(TChart& chart, int bandFrameWidth, int titleLines) {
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

    TChartTextBand& title = chart.Title();
    title.SetText(QStringList(titleLines, QString()));
    title.SetFont(Arial(21));
    title.SetFontColor(Qt::black);
    title.SetColor(TitleColor);
    title.SetFrameWidth(bandFrameWidth);
    title.SetAlignment(Qt::AlignHCenter);

    TChartTextBand& footer = chart.Footer();
    footer.SetText({QStringLiteral("Corvana")});
    footer.SetFont(Arial(16, true));
    footer.SetFontColor(Qt::black);
    footer.SetColor(FooterColor);
    footer.SetFrameWidth(bandFrameWidth);
    footer.SetAlignment(Qt::AlignRight);
}

void ApplyAxisLook(TChartAxis& axis, const AxisLook& look) {
    axis.SetVisible(true);
    axis.SetValueFormat(QString::fromLatin1(look.Format));
    axis.SetLabelsVisible(true);
    axis.SetLabelFont(Arial(look.LabelHeight));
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
    axis.SetTitleFont(Arial(21));
}

TLineSeries& AddLayoutLine(TChart& chart, const char* name, const QString& title, const QColor& color,
                           Qt::PenStyle style) {
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    series.setObjectName(QString::fromLatin1(name));
    series.SetTitle(title);
    series.SetSeriesColor(color);
    series.SetLineWidth(2);
    series.SetLineStyle(style);
    return series;
}

void ApplyMainChartLayout(TChart& chart) {
    ApplyCommonLook(chart, 3, 1);
    chart.SetLegendVisible(false);
    ApplyAxisLook(chart.BottomAxis(), {"####.###", 19, true, 3, 3, Qt::DotLine, 14, "Date"});
    SetAxisRange(chart.BottomAxis(), {0, 25, 365});
    ApplyAxisLook(chart.LeftAxis(), {"####.####", 19, true, 3, 3, Qt::SolidLine, 6, "LeftAxis"});
    SetAxisRange(chart.LeftAxis(), {0, 50000, 0});
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TLineSeries& AddMainSeries(TChart& chart) {
    return AddLayoutLine(chart, "Series1", QStringLiteral("Series1"), Qt::red, Qt::SolidLine);
}

} // namespace svo
