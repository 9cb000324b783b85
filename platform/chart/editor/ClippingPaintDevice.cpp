/*
 * Implements a paint device whose engine forwards each drawing to a target QPainter and applies
 * the clip itself. updateState copies the painter's state onto the target and keeps its own copies
 * of the transform, pen, brush and a clip in device pixels. Each draw call measures the shape's
 * device bounds, including its line's reach, and FitOf decides whether to pass it on unchanged,
 * skip it or cut it. Cut shapes go through DrawCut or FillDevicePath, which fill clip-intersected
 * device paths on the target under an identity transform. The device reports the metrics of the
 * target's own device.
 */
#include "platform/chart/editor/ClippingPaintDevice.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace svo {

namespace {

// How far a transform stretches a length at most.
qreal Scale(const QTransform& transform) {
    // Takes the longer of the two mapped unit axes: a scale of 2 by 3 gives 3, and a pure rotation
    // gives 1.
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}

// Reads points[0], so count must be at least 1; drawPolygon checks that before calling.
QRectF BoundsOf(const QPointF* points, int count) {
    qreal left = points[0].x();
    qreal right = left;
    qreal top = points[0].y();
    qreal bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

class ClippingPaintEngine final : public QPaintEngine {
public:
    // Claims every feature so that QPainter passes drawings on as they are rather than emulating
    // features itself.
    explicit ClippingPaintEngine(QPainter& target) : QPaintEngine(AllFeatures), target_(target) {}

    // Resets the copied state for each session. A painter on this device starts only while the
    // target painter is active.
    bool begin(QPaintDevice*) override {
        transform_ = QTransform();
        clipEnabled_ = false;
        clipped_ = false;
        clip_ = QPainterPath();
        return target_.isActive();
    }
    // Leaves the target painter untouched and active for its owner.
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawTextItem(const QPointF& origin, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;

    // The base's integer forms convert to the ones above.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

private:
    // Inside means draw unchanged, Outside means skip, and Across means cut at the clip's edge.
    enum class Fit { Inside, Outside, Across };

    // Where a shape with these logical bounds may paint, in device pixels; with its line when stroked.
    QRectF DeviceBounds(const QRectF& logical, bool stroked) const;
    Fit FitOf(const QRectF& deviceBounds) const;
    void SetClip(const QPainterPath& logical, Qt::ClipOperation operation);
    // Draws the part of shape inside the clip: its area when filled, then the outline of its line.
    void DrawCut(const QPainterPath& shape, bool filled);
    void FillDevicePath(const QPainterPath& devicePath, const QBrush& logicalBrush);
    // The part of a picture inside the clip.
    template <typename Draw> void DrawPicture(const QRectF& rect, const QRectF& source, Draw draw);

    // Receives every drawing; its transform, pen and brush are kept in step with the painter on
    // this device.
    QPainter& target_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    // clipEnabled_ follows the painter's on/off switch, and clipped_ tells whether clip_ holds a
    // clip at all. The clip applies only when both are true.
    bool clipEnabled_ = false;
    bool clipped_ = false;
    // In device pixels, so a later change of the transform leaves it where it was set.
    QPainterPath clip_;
};

void ClippingPaintEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags dirty = state.state();
    // The transform first: a clip that comes with it (the painter replays its clips on restore) is
    // given in the coordinates of that transform.
    if (dirty & DirtyTransform) {
        transform_ = state.transform();
        // Shapes passed on unchanged are in logical coordinates, so the target needs the same
        // transform.
        target_.setTransform(transform_);
    }
    if (dirty & DirtyPen) {
        pen_ = state.pen();
        target_.setPen(pen_);
    }
    if (dirty & DirtyBrush) {
        brush_ = state.brush();
        target_.setBrush(brush_);
    }
    if (dirty & DirtyBrushOrigin) {
        target_.setBrushOrigin(state.brushOrigin());
    }
    if (dirty & DirtyFont) {
        target_.setFont(state.font());
    }
    if (dirty & DirtyBackground) {
        target_.setBackground(state.backgroundBrush());
    }
    if (dirty & DirtyBackgroundMode) {
        target_.setBackgroundMode(state.backgroundMode());
    }
    if (dirty & DirtyHints) {
        // Clears every hint first, because setting hints with true only adds to those already on.
        target_.setRenderHints(target_.renderHints(), false);
        target_.setRenderHints(state.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode) {
        target_.setCompositionMode(state.compositionMode());
    }
    if (dirty & DirtyOpacity) {
        target_.setOpacity(state.opacity());
    }
    if (dirty & DirtyClipEnabled) {
        // Only the flag is kept; the clip itself never reaches the target, which is why shapes are
        // cut here.
        clipEnabled_ = state.isClipEnabled();
    }
    if (dirty & DirtyClipRegion) {
        QPainterPath path;
        // A region becomes a path, so only one form of clip is stored.
        path.addRegion(state.clipRegion());
        SetClip(path, state.clipOperation());
    }
    if (dirty & DirtyClipPath) {
        SetClip(state.clipPath(), state.clipOperation());
    }
}

// NoClip clears the clip. An intersect with an existing clip narrows it. Any other operation, or
// an intersect with no clip yet, replaces it.
void ClippingPaintEngine::SetClip(const QPainterPath& logical, Qt::ClipOperation operation) {
    if (operation == Qt::NoClip) {
        clipped_ = false;
        clip_ = QPainterPath();
        return;
    }
    // Mapped with the transform in force now, which is why updateState handles the transform
    // before the clip.
    const QPainterPath device = transform_.map(logical);
    clip_ = operation == Qt::IntersectClip && clipped_ ? clip_.intersected(device) : device;
    clipped_ = true;
}

QRectF ClippingPaintEngine::DeviceBounds(const QRectF& logical, bool stroked) const {
    QRectF bounds = transform_.mapRect(logical);
    if (stroked && pen_.style() != Qt::NoPen) {
        const qreal width = pen_.widthF();
        const qreal deviceWidth =
            pen_.isCosmetic() || width == 0 ? std::max<qreal>(width, 1) : width * Scale(transform_);
        // A square cap reaches half the width times the square root of 2 past a corner, a mitre up to
        // the limit; one pixel more for the rasteriser's rounding.
        const bool mitre = pen_.joinStyle() == Qt::MiterJoin || pen_.joinStyle() == Qt::SvgMiterJoin;
        // For a pen 2 wide under a scale of 3 with a mitre limit of 2, the width is 6 and the
        // reach is 3 * 2 + 1 = 7. With a round join it is 3 * 1.414 + 1, about 5.24.
        const qreal reach =
            deviceWidth / 2 * std::max<qreal>(mitre ? pen_.miterLimit() : 0, std::numbers::sqrt2) + 1;
        bounds.adjust(-reach, -reach, reach, reach);
    }
    return bounds;
}

ClippingPaintEngine::Fit ClippingPaintEngine::FitOf(const QRectF& deviceBounds) const {
    // With no clip in force, every shape counts as inside and is forwarded untouched.
    if (!clipEnabled_ || !clipped_) {
        return Fit::Inside;
    }
    // Testing only the bounds rectangle means shapes wholly inside or outside never need path
    // operations.
    if (!clip_.intersects(deviceBounds)) {
        return Fit::Outside;
    }
    return clip_.contains(deviceBounds) ? Fit::Inside : Fit::Across;
}

void ClippingPaintEngine::FillDevicePath(const QPainterPath& devicePath, const QBrush& logicalBrush) {
    if (devicePath.isEmpty()) {
        return;
    }
    QBrush brush = logicalBrush;
    if (brush.style() != Qt::SolidPattern) {
        // Gradients and patterns are laid out in the shape's own coordinates.
        brush.setTransform(brush.transform() * transform_);
    }
    target_.save();
    // The path is already in device pixels, so it is drawn under the identity transform. The
    // restore puts back the copied state for the next forwarded call.
    target_.setTransform(QTransform());
    // The path is a finished area, either a fill or a line's outline, so a pen would widen it.
    target_.setPen(Qt::NoPen);
    target_.setBrush(brush);
    target_.drawPath(devicePath);
    target_.restore();
}

void ClippingPaintEngine::DrawCut(const QPainterPath& shape, bool filled) {
    if (filled && brush_.style() != Qt::NoBrush) {
        // The fill is cut before the line is drawn, so the line is painted over the fill, as
        // QPainter does.
        FillDevicePath(transform_.map(shape).intersected(clip_), brush_);
    }
    if (pen_.style() == Qt::NoPen) {
        return;
    }
    QPainterPathStroker stroker(pen_);
    QPainterPath outline;
    // A cosmetic line is stroked after mapping, so its width stays in device pixels. Otherwise it
    // is stroked in logical units and then mapped, so its width scales with the transform.
    if (pen_.isCosmetic() || pen_.widthF() == 0) {
        // A cosmetic line keeps its width in device pixels whatever the transform.
        stroker.setWidth(std::max<qreal>(pen_.widthF(), 1));
        outline = stroker.createStroke(transform_.map(shape));
    } else {
        outline = transform_.map(stroker.createStroke(shape));
    }
    // The line's outline is an area filled with the pen's brush and cut by the clip.
    FillDevicePath(outline.intersected(clip_), pen_.brush());
}

void ClippingPaintEngine::drawPath(const QPainterPath& path) {
    // The control-point rectangle encloses the whole path and is cheaper to get than its exact
    // bounds.
    switch (FitOf(DeviceBounds(path.controlPointRect(), true))) {
    case Fit::Inside:
        target_.drawPath(path);
        break;
    case Fit::Outside:
        break;
    case Fit::Across:
        DrawCut(path, true);
        break;
    }
}

void ClippingPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    if (count <= 0) {
        return;
    }
    switch (FitOf(DeviceBounds(BoundsOf(points, count), true))) {
    case Fit::Inside:
        // A polyline is open and only stroked; the other modes are filled with their fill rule.
        if (mode == PolylineMode) {
            target_.drawPolyline(points, count);
        } else {
            target_.drawPolygon(points, count, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        }
        break;
    case Fit::Outside:
        break;
    case Fit::Across: {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // Only a filled polygon is closed and given the rule; a polyline stays open, and DrawCut
        // draws no fill for it.
        if (mode != PolylineMode) {
            path.closeSubpath();
            path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        }
        DrawCut(path, mode != PolylineMode);
        break;
    }
    }
}

void ClippingPaintEngine::drawLines(const QLineF* lines, int count) {
    for (int i = 0; i < count; ++i) {
        const QLineF& line = lines[i];
        // Normalised because p2 may lie above or left of p1; the line from (10,10) to (0,0) would
        // otherwise give a rectangle of width -10.
        switch (FitOf(DeviceBounds(QRectF(line.p1(), line.p2()).normalized(), true))) {
        case Fit::Inside:
            target_.drawLine(line);
            break;
        case Fit::Outside:
            break;
        case Fit::Across: {
            QPainterPath path(line.p1());
            path.lineTo(line.p2());
            // A line has no area, so only its stroke is cut.
            DrawCut(path, false);
            break;
        }
        }
    }
}

void ClippingPaintEngine::drawRects(const QRectF* rects, int count) {
    for (int i = 0; i < count; ++i) {
        switch (FitOf(DeviceBounds(rects[i].normalized(), true))) {
        case Fit::Inside:
            target_.drawRect(rects[i]);
            break;
        case Fit::Outside:
            break;
        case Fit::Across: {
            QPainterPath path;
            path.addRect(rects[i]);
            DrawCut(path, true);
            break;
        }
        }
    }
}

void ClippingPaintEngine::drawEllipse(const QRectF& rect) {
    switch (FitOf(DeviceBounds(rect.normalized(), true))) {
    case Fit::Inside:
        target_.drawEllipse(rect);
        break;
    case Fit::Outside:
        break;
    case Fit::Across: {
        QPainterPath path;
        path.addEllipse(rect);
        DrawCut(path, true);
        break;
    }
    }
}

void ClippingPaintEngine::drawPoints(const QPointF* points, int count) {
    for (int i = 0; i < count; ++i) {
        // The point's bounds have no size; the line's reach added in DeviceBounds gives it its
        // extent.
        switch (FitOf(DeviceBounds(QRectF(points[i], QSizeF()), true))) {
        case Fit::Inside:
            target_.drawPoint(points[i]);
            break;
        case Fit::Outside:
            break;
        case Fit::Across: {
            // A point is a dot of the line's width, round for a round cap.
            const qreal side = std::max<qreal>(pen_.widthF(), 1);
            const QRectF dot(points[i].x() - side / 2, points[i].y() - side / 2, side, side);
            QPainterPath path;
            if (pen_.capStyle() == Qt::RoundCap) {
                path.addEllipse(dot);
            } else {
                path.addRect(dot);
            }
            FillDevicePath(transform_.map(path).intersected(clip_), pen_.brush());
            break;
        }
        }
    }
}

void ClippingPaintEngine::drawTextItem(const QPointF& origin, const QTextItem& textItem) {
    // The origin is on the baseline, so the top edge lies one ascent above it.
    const QRectF logical(origin.x(), origin.y() - textItem.ascent(), textItem.width(),
                         textItem.ascent() + textItem.descent());
    // Glyphs may stand out of their advance a little.
    const qreal slack = (textItem.ascent() + textItem.descent()) / 4 + 1;
    // Text is not stroked here, so the slack stands in for the line's reach.
    switch (FitOf(DeviceBounds(logical.adjusted(-slack, -slack, slack, slack), false))) {
    case Fit::Inside:
        // The font is set only when it differs, so repeated text does not change the target's
        // state.
        if (textItem.font() != target_.font()) {
            target_.setFont(textItem.font());
        }
        target_.drawText(origin, textItem.text());
        break;
    case Fit::Outside:
        break;
    case Fit::Across: {
        QPainterPath path;
        path.addText(origin, textItem.font(), textItem.text());
        // Cut text becomes glyph outlines filled with the pen's brush, the brush QPainter uses for
        // text.
        FillDevicePath(transform_.map(path).intersected(clip_), pen_.brush());
        break;
    }
    }
}

template <typename Draw>
void ClippingPaintEngine::DrawPicture(const QRectF& rect, const QRectF& source, Draw draw) {
    switch (FitOf(DeviceBounds(rect.normalized(), false))) {
    case Fit::Inside:
        draw(rect, source);
        break;
    case Fit::Outside:
        break;
    case Fit::Across: {
        // The empty-rectangle test also keeps the divisions below from dividing by zero.
        if (transform_.type() > QTransform::TxScale || rect.isEmpty()) {
            // A turned picture is cut to no clip; charts draw none.
            draw(rect, source);
            break;
        }
        // The same part of the source as of the target; the clip taken by its bounds.
        const QRectF visible = transform_.inverted().mapRect(transform_.mapRect(rect) & clip_.boundingRect());
        // Example: rect (0,0,100,50) under the identity transform, source (0,0,200,100) and clip
        // bounds (0,0,40,50). Then visible is (0,0,40,50), both scales are 2, and the source part
        // is (0,0,80,100).
        const qreal scaleX = source.width() / rect.width();
        const qreal scaleY = source.height() / rect.height();
        draw(visible, QRectF(source.x() + (visible.x() - rect.x()) * scaleX,
                             source.y() + (visible.y() - rect.y()) * scaleY, visible.width() * scaleX,
                             visible.height() * scaleY));
        break;
    }
    }
}

void ClippingPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
    DrawPicture(rect, source,
                [&](const QRectF& to, const QRectF& from) { target_.drawPixmap(to, pixmap, from); });
}

void ClippingPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                    Qt::ImageConversionFlags flags) {
    DrawPicture(rect, source,
                [&](const QRectF& to, const QRectF& from) { target_.drawImage(to, image, from, flags); });
}

} // namespace

TClippingPaintDevice::TClippingPaintDevice(QPainter& target)
    : target_(target), engine_(std::make_unique<ClippingPaintEngine>(target)) {}

TClippingPaintDevice::~TClippingPaintDevice() = default;

QPaintEngine* TClippingPaintDevice::paintEngine() const {
    // The engine is owned by the device and lives exactly as long as it.
    return engine_.get();
}

int TClippingPaintDevice::metric(PaintDeviceMetric metric) const {
    // Needs the target painter to be active; a painter has no device otherwise.
    const QPaintDevice& target = *target_.device();
    switch (metric) {
    case PdmWidth:
        return target.width();
    case PdmHeight:
        return target.height();
    case PdmWidthMM:
        return target.widthMM();
    case PdmHeightMM:
        return target.heightMM();
    case PdmNumColors:
        return target.colorCount();
    case PdmDepth:
        return target.depth();
    case PdmDpiX:
        return target.logicalDpiX();
    case PdmDpiY:
        return target.logicalDpiY();
    case PdmPhysicalDpiX:
        return target.physicalDpiX();
    case PdmPhysicalDpiY:
        return target.physicalDpiY();
    case PdmDevicePixelRatio:
        // Truncated, so a ratio of 1.5 reports 1. The scaled form below keeps the fraction.
        return static_cast<int>(target.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(target.devicePixelRatio() * devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace svo
