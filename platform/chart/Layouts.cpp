/*
 * Sets up the fixed looks of the details and profile charts, and creates their series.
 * ApplyCommonLook sets what both charts share, and ApplyAxisLook sets each visible axis from one
 * AxisLook row; each Apply then sets the legend and hides the unused axes. Each Add function
 * creates a styled series on the axes its layout shows. AddDetailsSeries also moves the new series
 * among the existing ones, so the series order follows the table of looks whatever order the
 * series were added in.
 */
#include "platform/chart/Layouts.h"

#include "platform/chart/LayoutFont.h"
#include "reader/NiceAxisRange.h"

#include <algorithm>

namespace svo {

namespace {

const QColor TitleColor(143, 233, 237);
const QColor FooterColor(189, 242, 216);

// Every layout font is bold; only the footer asks for italic.
QFont Arial(int pixelHeight, bool italic = false) {
    return LayoutFont(QStringLiteral("Arial"), pixelHeight, true, italic);
}

// What the three charts share: gradient from the footer's colour up to the title's, a clear back wall
// with a 3-pixel frame, the bevelled border and the "Corvana" footer.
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
    // The band is filled with titleLines empty strings, so it reserves that many line heights
    // before any text is set: one for the details chart, three for the profile chart.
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

// The calls below fill these fields by braced initialisation in declaration order, so reordering
// or inserting a field silently shifts every value in those calls.
struct AxisLook {
    AxisRange Range;
    const char* Format;
    int LabelHeight;
    bool MinorTicks;
    int MinorTickLength;
    int MinorTickWidth;
    Qt::PenStyle MinorTickStyle;
    int InnerTickLength;
    const char* Title;
};

void ApplyAxisLook(TChartAxis& axis, const AxisLook& look) {
    axis.SetVisible(true);
    SetAxisRange(axis, look.Range);
    axis.SetValueFormat(QString::fromLatin1(look.Format));
    axis.SetLabelsVisible(true);
    axis.SetLabelFont(Arial(look.LabelHeight));
    axis.SetLabelColor(Qt::black);
    // The increment ticker adds this percentage of a label's size as gap when it decides how many
    // labels fit: a 50-pixel-wide label takes 65 pixels of axis.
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
    // When minor ticks are visible, the ticker places this many between neighbouring labels.
    axis.SetMinorTickCount(1);
    axis.SetMinorTickLength(look.MinorTickLength);
    axis.SetMinorTickWidth(look.MinorTickWidth);
    axis.SetMinorTickStyle(look.MinorTickStyle);
    axis.SetMinorTickColor(Qt::black);
    axis.SetTitleCaption(QString::fromLatin1(look.Title));
    axis.SetTitleFont(Arial(21));
}

TLineSeries& AddLine(TChart& chart, const char* name, const QString& title, const QColor& color,
                     Qt::PenStyle style) {
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    series.setObjectName(QString::fromLatin1(name));
    series.SetTitle(title);
    series.SetSeriesColor(color);
    series.SetLineWidth(2);
    series.SetLineStyle(style);
    return series;
}

} // namespace

void ApplyDetailsChartLayout(TChart& chart) {
    ApplyCommonLook(chart, 3, 1);
    chart.SetLegendVisible(true);
    chart.SetLegendInverted(true);
    chart.SetLegendAlignment(TLegendAlignment::Right);
    chart.SetLegendFont(Arial(13));
    ApplyAxisLook(chart.BottomAxis(), {{0, 25, 60}, "##", 19, true, 2, 2, Qt::SolidLine, 6, "Date"});
    ApplyAxisLook(chart.LeftAxis(),
                  {{0, 4715, 10}, "####.####", 19, true, 3, 2, Qt::SolidLine, 6, "LeftAxis"});
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TLineSeries& AddDetailsSeries(TChart& chart, int index) {
    struct Look {
        const char* Name;
        const char* Title;
        QColor Color;
        Qt::PenStyle Style;
    };
    static const Look Looks[] = {
        {"Series1", "Dead", QColor(255, 128, 64), Qt::SolidLine},
        {"Series2", "Dead+Leaf", Qt::blue, Qt::SolidLine},
        {"Series3", "Dead+Leaf+Stem", Qt::red, Qt::DotLine},
        {"Series4", "Total", Qt::black, Qt::DashDotLine},
    };
    // An out-of-range index takes the nearest look: 0 gives "Dead" and 7 gives "Total".
    const int position = std::clamp(index, 1, 4) - 1;
    const Look& look = Looks[position];
    TLineSeries& series = AddLine(chart, look.Name, QString::fromLatin1(look.Title), look.Color, look.Style);
    // Maps a series name to its row in Looks; a name outside the table gives 4, which sorts after
    // all four rows.
    auto layoutPosition = [](const QString& name) {
        for (int i = 0; i < 4; ++i) {
            if (name == QLatin1String(Looks[i].Name)) {
                return i;
            }
        }
        return 4;
    };
    // Before the first series that comes later in the layout.
    int place = chart.SeriesCount() - 1;
    // The loop stops short of the last slot, where place starts. Example: Series1, Series3 and
    // Series4 are present and Series2 is added (position 1); slot 0 has position 0, slot 1 has
    // position 2, which is greater than 1, so the new series moves to slot 1.
    for (int i = 0; i < chart.SeriesCount() - 1; ++i) {
        if (layoutPosition(chart.Series(i).objectName()) > position) {
            place = i;
            break;
        }
    }
    chart.MoveSeries(series, place);
    return series;
}

void ApplyProfileChartLayout(TChart& chart) {
    ApplyCommonLook(chart, 1, 3);
    chart.SetLegendVisible(false);
    ApplyAxisLook(chart.TopAxis(), {{0, 25, 0}, "####.###", 16, false, 2, 1, Qt::SolidLine, 6, ""});
    ApplyAxisLook(chart.LeftAxis(), {{0, 421, 0}, "####.###", 16, false, 2, 1, Qt::SolidLine, 6, ""});
    chart.LeftAxis().SetInverted(true);
    chart.BottomAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TPointSeries& AddProfileSeries(TChart& chart) {
    // Uses the top and left axes, the two that ApplyProfileChartLayout leaves visible.
    TPointSeries& series = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
    series.setObjectName(QStringLiteral("Series1"));
    series.SetTitle(QStringLiteral("Series1"));
    series.SetSeriesColor(Qt::blue);
    return series;
}

} // namespace svo
