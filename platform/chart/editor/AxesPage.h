#pragma once

#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace svo {

class TChart;
class TChartAxis;
class TFontButton;
class TStatusLine;

// The editor's page for the chart's visible axes. The range goes to the axis only as a whole and only
// when it is sound, so an axis never refuses a bound and never holds half of a new range.
class TAxesPage : public QWidget {
    Q_OBJECT
public:
    explicit TAxesPage(TChart& chart, QWidget* parent = nullptr);

    // Selects the axis in the list; false when it is not one of the listed ones.
    bool SelectAxis(const TChartAxis& axis);
    TChartAxis* SelectedAxis() const;

    // Puts the range in the three fields on the selected axis. On a refusal the status line tells why
    // and the axis keeps its range; returns whether the range was put.
    bool ApplyRange();

    QListWidget& AxisList() const { return *axisList_; }
    QLineEdit& MinimumEdit() const { return *minimum_; }
    QLineEdit& MaximumEdit() const { return *maximum_; }
    QLineEdit& IncrementEdit() const { return *increment_; }
    QPushButton& ApplyButton() const { return *apply_; }
    TStatusLine& Status() const { return *status_; }
    QLineEdit& TitleEdit() const { return *title_; }
    TFontButton& TitleFontButton() const { return *titleFont_; }
    QSpinBox& DecimalsBox() const { return *decimals_; }
    QCheckBox& InvertedBox() const { return *inverted_; }
    QCheckBox& GridBox() const { return *grid_; }
    QCheckBox& TicksBox() const { return *ticks_; }
    QCheckBox& MinorTicksBox() const { return *minorTicks_; }

private:
    QWidget* MakeRangeBox();
    QWidget* MakeLooksBox();
    void ShowAxis();
    void ApplyRangeIfEdited();

    TChart& chart_;
    std::vector<TChartAxis*> axes_;
    QListWidget* axisList_;
    QLineEdit* minimum_ = nullptr;
    QLineEdit* maximum_ = nullptr;
    QLineEdit* increment_ = nullptr;
    QPushButton* apply_ = nullptr;
    TStatusLine* status_ = nullptr;
    QLineEdit* title_ = nullptr;
    TFontButton* titleFont_ = nullptr;
    QSpinBox* decimals_ = nullptr;
    QCheckBox* inverted_ = nullptr;
    QCheckBox* grid_ = nullptr;
    QCheckBox* ticks_ = nullptr;
    QCheckBox* minorTicks_ = nullptr;
};

} // namespace svo
