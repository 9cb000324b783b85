#pragma once

#include "platform/runtime/BoundedAxis.h"

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <QSharedPointer>
#include <QString>
#include <string_view>

class QCPAxis;

namespace svo {

class TChart;
class IncrementTicker;

// One of the chart's four axes. The bounds written here are kept exactly, equal bounds included; the
// drawn range follows them and changes otherwise only by the user's zoom and scroll.
class TChartAxis : public BoundedAxis {
public:
    TChartAxis(TChart& chart, QCPAxis& axis);
    ~TChartAxis() override;
    TChartAxis(const TChartAxis&) = delete;
    TChartAxis& operator=(const TChartAxis&) = delete;

    double Minimum() const override { return minimum_; }
    double Maximum() const override { return maximum_; }
    double Increment() const override { return increment_; }

    // The caption comes from the log file: UTF-8 when it is valid UTF-8, Latin-1 otherwise.
    void SetTitle(std::string_view caption) override;
    QString TitleCaption() const;
    void SetTitleCaption(const QString& caption);
    QFont TitleFont() const;
    void SetTitleFont(const QFont& font);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Horizontal() const;

    // The minimum at the far end: at the top for a vertical axis, at the right for a horizontal one.
    bool Inverted() const;
    void SetInverted(bool inverted);

    // "####.###": as many decimals as '#' after the point at most, trailing zeros dropped.
    QString ValueFormat() const { return valueFormat_; }
    void SetValueFormat(const QString& format);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);

    bool LabelsVisible() const;
    void SetLabelsVisible(bool visible);
    QFont LabelFont() const;
    void SetLabelFont(const QFont& font);
    QColor LabelColor() const;
    void SetLabelColor(const QColor& color);
    // Least gap between two labels, in percent of a label's size; labels are thinned out to keep it.
    int LabelSeparation() const { return labelSeparation_; }
    void SetLabelSeparation(int percent);

    int AxisLineWidth() const;
    void SetAxisLineWidth(int width);
    QColor AxisLineColor() const;
    void SetAxisLineColor(const QColor& color);

    bool TicksVisible() const { return ticksVisible_; }
    void SetTicksVisible(bool visible);
    int TickLength() const { return tickLength_; }
    void SetTickLength(int length);
    bool InnerTicksVisible() const { return innerTicksVisible_; }
    void SetInnerTicksVisible(bool visible);
    int InnerTickLength() const { return innerTickLength_; }
    void SetInnerTickLength(int length);
    int TickWidth() const;
    void SetTickWidth(int width);
    QColor TickColor() const;
    void SetTickColor(const QColor& color);

    bool MinorTicksVisible() const { return minorTicksVisible_; }
    void SetMinorTicksVisible(bool visible);
    // Minor ticks between two labelled ticks.
    int MinorTickCount() const { return minorTickCount_; }
    void SetMinorTickCount(int count);
    int MinorTickLength() const { return minorTickLength_; }
    void SetMinorTickLength(int length);
    int MinorTickWidth() const;
    void SetMinorTickWidth(int width);
    Qt::PenStyle MinorTickStyle() const;
    void SetMinorTickStyle(Qt::PenStyle style);
    QColor MinorTickColor() const;
    void SetMinorTickColor(const QColor& color);

    bool GridVisible() const;
    void SetGridVisible(bool visible);
    QColor GridColor() const;
    void SetGridColor(const QColor& color);
    Qt::PenStyle GridStyle() const;
    void SetGridStyle(Qt::PenStyle style);

    // The drawn range is the user's zoom or scroll, not one the program or the editor wrote.
    bool ShowsUserRange() const { return userRange_; }

    QCPAxis& Axis() const { return axis_; }
    TChart& ParentChart() const { return chart_; }

protected:
    void StoreMinimum(double value) override;
    void StoreMaximum(double value) override;
    void StoreIncrement(double value) override;

private:
    friend class TChart;
    // The user's zoom and scroll, and its undo: no bound rule, both ends at once.
    void SetUserRange(double minimum, double maximum);
    void RestoreRange(double minimum, double maximum);
    void ShowRange();
    void ApplyTickLengths();
    void Changed();

    TChart& chart_;
    QCPAxis& axis_;
    QSharedPointer<IncrementTicker> ticker_;
    QMetaObject::Connection rangeWatch_;
    double minimum_ = 0;
    double maximum_ = 0;
    double increment_ = 0;
    bool showingRange_ = false;
    bool userRange_ = false;
    QString valueFormat_;
    int decimals_ = 15;
    int labelSeparation_ = 10;
    bool ticksVisible_ = true;
    int tickLength_ = 4;
    bool innerTicksVisible_ = false;
    int innerTickLength_ = 0;
    bool minorTicksVisible_ = true;
    int minorTickCount_ = 3;
    int minorTickLength_ = 2;
};

} // namespace svo
