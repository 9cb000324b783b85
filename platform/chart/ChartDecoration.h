#pragma once

#include <qcustomplot.h>

namespace svo {

class TChart;
enum class TBevel;

// Draws what QCustomPlot has no element for: the panel's bevelled border and the back wall's frame.
class ChartDecoration : public QCPLayerable {
    Q_OBJECT
public:
    explicit ChartDecoration(TChart& chart);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    void DrawBevel(QCPPainter* painter, QRect& outer, TBevel bevel) const;

    TChart& chart_;
};

} // namespace svo
