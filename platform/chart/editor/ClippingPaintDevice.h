#pragma once

#include <QPaintDevice>
#include <memory>

class QPainter;
class QPaintEngine;

namespace svo {

// A paint device that passes every drawing on to another painter and applies the clip itself, shape
// by shape, for targets that ignore it (Qt's SVG generator writes no clip paths). A shape inside the
// clip is passed on as it is, one outside is left out, and one across the clip's edge is cut there:
// its fill becomes the part of the area inside, its line the part of the line's outline inside.
// The target painter must be active for the device's whole life.
class TClippingPaintDevice : public QPaintDevice {
public:
    explicit TClippingPaintDevice(QPainter& target);
    ~TClippingPaintDevice() override;
    TClippingPaintDevice(const TClippingPaintDevice&) = delete;
    TClippingPaintDevice& operator=(const TClippingPaintDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPainter& target_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace svo
