#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>
#include <span>

class QCPGraph;
class QCPGraphData;

namespace svo {

class TChart;
class TChartAxis;

// A series of points kept in ascending x: a new point goes after every point whose x is not greater,
// so points of equal x stay in the order they were added. It belongs to its chart; hold it through a
// QPointer, since the user may delete it in the chart editor.
class TChartSeries : public QObject {
    Q_OBJECT
public:
    ~TChartSeries() override;

    QString Title() const;
    void SetTitle(const QString& title);
    bool Visible() const;
    void SetVisible(bool visible);
    QColor SeriesColor() const { return color_; }
    void SetSeriesColor(const QColor& color);

    void Clear();
    // The point is drawn in the series' colour and has no label.
    void AddXY(double x, double y);
    // Replaces every point; the same result as adding the pairs one by one. Throws EListError when
    // the two spans differ in length.
    void SetPoints(std::span<const double> xs, std::span<const double> ys);
    // The same from points already paired. The series shares the vector's buffer, so a caller that
    // refills its own vector for each plot, after Clear(), allocates nothing on the way.
    void SetPoints(const QVector<QCPGraphData>& points);
    int Count() const;
    // Both throw EListError for an index outside 0 to Count() - 1.
    double XValue(int index) const;
    double YValue(int index) const;

    // The line between the points; Qt::NoPen draws none. Qt::SolidLine, Qt::DotLine and
    // Qt::DashDotLine are the layouts' styles.
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);
    Qt::PenStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(Qt::PenStyle style);

    // Markers are filled in the series' colour, without outline.
    enum class TMarkerStyle { None, Square, Circle, Diamond, Triangle, Cross, Plus };
    TMarkerStyle MarkerStyle() const { return markerStyle_; }
    void SetMarkerStyle(TMarkerStyle style);
    // Size of a marker in pixels.
    int MarkerSize() const { return markerSize_; }
    void SetMarkerSize(int size);

    TChartAxis& HorizAxis() const { return *horizontal_; }
    TChartAxis& VertAxis() const { return *vertical_; }
    void SetAxes(TChartAxis& horizontal, TChartAxis& vertical);

    QCPGraph& Graph() const { return graph_; }
    TChart& ParentChart() const { return chart_; }

protected:
    TChartSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical);
    void ApplyStyle();
    void Changed();
    const QCPGraphData& Point(int index) const;

    TChart& chart_;
    QCPGraph& graph_;
    TChartAxis* horizontal_;
    TChartAxis* vertical_;
    QColor color_ = Qt::red;
    int lineWidth_ = 1;
    Qt::PenStyle lineStyle_ = Qt::SolidLine;
    TMarkerStyle markerStyle_ = TMarkerStyle::None;
    int markerSize_ = 9;
};

// Lines between the points, no markers.
class TLineSeries : public TChartSeries {
    Q_OBJECT
public:
    TLineSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical);
};

// Filled square markers without outline, no lines.
class TPointSeries : public TChartSeries {
    Q_OBJECT
public:
    TPointSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical);
};

} // namespace svo
