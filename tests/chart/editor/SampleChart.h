#pragma once

#include "platform/chart/Chart.h"

#include <QImage>
#include <QRect>
#include <memory>

namespace svo {

// The sample chart with a red line over one year of a sine-like value, laid out at 640 x 400.
std::unique_ptr<TChart> MakeSampleChart();

// The smallest rectangle holding every pixel that differs from background.
QRect PaintedArea(const QImage& image, QRgb background);

} // namespace svo
