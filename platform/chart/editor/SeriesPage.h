#pragma once

#include "platform/chart/Series.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace svo {

class TChart;
class TColorButton;

// The editor's page for the chart's series: title, colour, line, markers, shown or hidden, and delete.
class TSeriesPage : public QWidget {
    Q_OBJECT
public:
    explicit TSeriesPage(TChart& chart, QWidget* parent = nullptr);

    // Null when the list is empty.
    TChartSeries* SelectedSeries() const;
    bool SelectSeries(const TChartSeries& series);
    // What "&Delete" does: the chart frees the selected series and tells its owner.
    void DeleteSelected();

    QListWidget& SeriesList() const { return *list_; }
    QPushButton& DeleteButton() const { return *delete_; }
    QLineEdit& TitleEdit() const { return *title_; }
    TColorButton& ColorButton() const { return *color_; }
    QCheckBox& VisibleBox() const { return *visible_; }
    QSpinBox& LineWidthBox() const { return *lineWidth_; }
    QComboBox& LineStyleBox() const { return *lineStyle_; }
    QComboBox& MarkerStyleBox() const { return *markerStyle_; }
    QSpinBox& MarkerSizeBox() const { return *markerSize_; }

private:
    QWidget* MakeDetails();
    void FillList();
    void ShowSeries();

    TChart& chart_;
    std::vector<QPointer<TChartSeries>> series_;
    QListWidget* list_;
    QPushButton* delete_;
    QWidget* details_ = nullptr;
    QLineEdit* title_ = nullptr;
    TColorButton* color_ = nullptr;
    QCheckBox* visible_ = nullptr;
    QWidget* lineBox_ = nullptr;
    QSpinBox* lineWidth_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    QComboBox* markerStyle_ = nullptr;
    QSpinBox* markerSize_ = nullptr;
};

} // namespace svo
