#pragma once

#include "platform/chart/Chart.h"

namespace svo {

// Rendering at another size (a picture, a printed page) lays the chart out for that size; the widget
// must get its own layout back, or the mouse would zoom by the rendered geometry.
class LayoutRestorer {
public:
    explicit LayoutRestorer(TChart& chart) : chart_(chart) {}
    ~LayoutRestorer() { chart_.replot(); }
    LayoutRestorer(const LayoutRestorer&) = delete;
    LayoutRestorer& operator=(const LayoutRestorer&) = delete;

private:
    TChart& chart_;
};

} // namespace svo
