#include "platform/chart/editor/ChartEditor.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/ChartEditForm.h"

#include <memory>

namespace svo {

TChartEditor::TChartEditor(QObject* parent) : QObject(parent) {}

void TChartEditor::SetChart(TChart* chart) {
    chart_ = chart;
}

void TChartEditor::Execute() {
    if (chart_ == nullptr) {
        return;
    }
    auto form = std::make_unique<TChartEditForm>(*chart_, chart_->window());
    QPointer<TChartEditForm> alive(form.get());
    form->exec();
    if (alive == nullptr) {
        // Freed with its parent window while it was open (the program ended meanwhile).
        static_cast<void>(form.release());
    }
}

} // namespace svo
