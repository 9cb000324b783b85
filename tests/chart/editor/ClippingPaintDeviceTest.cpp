/*
 * Tests TClippingPaintDevice, which a QPainter paints on and which passes the drawing on to
 * another painter. Each case draws twice into a white 200x120 image: once through the device, and
 * once straight onto the image as a reference. It then counts the changed pixels inside and
 * outside the area where drawing may show. The device must leave nothing outside the clip and
 * about as much inside as the painter's own clipping does. Shapes wholly inside the clip must come
 * through pixel for pixel.
 */
#include "platform/chart/editor/ClippingPaintDevice.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace svo {
namespace {

// This size is used for every image and for the allowed area when clipping is off.
constexpr QSize Size(200, 120);

struct Painted {
    int Inside = 0;
    int Outside = 0;
};

// Every non-white pixel counts, since all drawing starts on white. With clip (50,30,100,60), a
// changed pixel at (10,10) counts as Outside.
Painted CountPainted(const QImage& image, const QRect& allowed) {
    Painted count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // The conditional picks which counter the increment applies to.
                ++(allowed.contains(x, y) ? count.Inside : count.Outside);
            }
        }
    }
    return count;
}

QImage White() {
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What draw paints through the device onto a target that clips nothing (as the SVG generator).
QImage PaintedThroughTheDevice(const std::function<void(QPainter&)>& draw) {
    QImage image = White();
    QPainter target(&image);
    {
        // The braces end the painter and then the device before the target painter ends, so all
        // drawing is finished before the image is returned.
        TClippingPaintDevice device(target);
        QPainter painter(&device);
        draw(painter);
    }
    target.end();
    return image;
}

// What draw paints with the painter's own clipping.
QImage PaintedDirectly(const std::function<void(QPainter&)>& draw) {
    QImage image = White();
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

TEST(ClippingPaintDevice, CutsEveryKindOfShapeToTheClipAsThePainterWould) {
    // The clip covers x 50 to 149 and y 30 to 89.
    const QRect clip(50, 30, 100, 60);
    const struct {
        const char* Name;
        std::function<void(QPainter&)> Draw;
        QRect Allowed; // where anything may show, in device pixels
    } cases[] = {
        {"a thick polyline across the clip",
         [&](QPainter& p) {
             p.setClipRect(clip);
             p.setPen(QPen(Qt::red, 7));
             // The polyline crosses the clip's edges several times, including a segment that
             // leaves and re-enters.
             const QPointF points[] = {{0, 0}, {100, 60}, {200, 10}, {120, 119}};
             p.drawPolyline(points, 4);
         },
         clip},
        {"a dashed line and a filled rectangle across the clip",
         [&](QPainter& p) {
             p.setClipRect(clip);
             p.setPen(QPen(Qt::blue, 3, Qt::DashLine));
             p.drawLine(QPointF(10, 60), QPointF(190, 70));
             p.setBrush(Qt::green);
             p.drawRect(QRectF(120, 70, 60, 40));
         },
         clip},
        {"ellipses, points and text across the edge",
         [&](QPainter& p) {
             p.setClipRect(clip);
             p.setPen(QPen(Qt::black, 4));
             p.setBrush(Qt::yellow);
             p.drawEllipse(QRectF(30, 20, 40, 30));
             p.drawPoint(QPointF(150, 60));
             p.drawPoint(QPointF(40, 60));
             QFont font;
             font.setPixelSize(24);
             p.setFont(font);
             p.drawText(QPointF(110, 40), QStringLiteral("Biomass"));
         },
         clip},
        {"shapes wholly outside are left out",
         [&](QPainter& p) {
             p.setClipRect(clip);
             p.setPen(QPen(Qt::red, 2));
             // This line stays at x 40 or less, left of the clip, and the text sits below y 89.
             // Only the third line, wholly inside, may paint.
             p.drawLine(0, 0, 40, 100);
             p.drawText(QPointF(160, 110), QStringLiteral("Footer"));
             p.drawLine(60, 40, 140, 80);
         },
         clip},
        {"a clip set before a translation stays where it was set",
         [&](QPainter& p) {
             p.setClipRect(clip);
             // The clip stays in device coordinates. The line at y 30 lands at device y 50 and
             // runs from x 40 on, so only x 50 to 149 may show.
             p.translate(40, 20);
             p.setPen(QPen(Qt::red, 5));
             p.drawLine(0, 30, 200, 30);
         },
         clip},
        {"a clip narrowed inside save and restore widens again",
         [&](QPainter& p) {
             p.setClipRect(clip);
             p.save();
             // Intersecting narrows the first line to x 50 to 79; after restore, the second line
             // gets the whole clip again.
             p.setClipRect(QRect(0, 0, 80, 200), Qt::IntersectClip);
             p.setPen(QPen(Qt::red, 5));
             p.drawLine(0, 50, 200, 50);
             p.restore();
             p.setPen(QPen(Qt::blue, 5));
             p.drawLine(0, 70, 200, 70);
         },
         clip},
        {"a picture across the edge",
         [&](QPainter& p) {
             p.setClipRect(clip);
             QPixmap picture(60, 40);
             picture.fill(Qt::magenta);
             p.drawPixmap(QPointF(120, 70), picture);
         },
         clip},
        {"clipping turned off lets everything through",
         [&](QPainter& p) {
             p.setClipRect(clip);
             // With clipping off, the whole image becomes the allowed area.
             p.setClipping(false);
             p.setPen(QPen(Qt::red, 3));
             p.drawLine(0, 10, 200, 10);
         },
         QRect(QPoint(0, 0), Size)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Painted reference = CountPainted(PaintedDirectly(c.Draw), c.Allowed);
        // This guards the case table: a reference that already spills outside would make the
        // device check meaningless.
        ASSERT_EQ(reference.Outside, 0) << "the case itself must keep to its allowed area";
        const Painted painted = CountPainted(PaintedThroughTheDevice(c.Draw), c.Allowed);
        EXPECT_EQ(painted.Outside, 0);
        // Cut at the edge rather than dropped: about what the painter's own clip leaves.
        EXPECT_NEAR(painted.Inside, reference.Inside, reference.Inside / 10 + 10);
    }
}

TEST(ClippingPaintDevice, PassesShapesInsideTheClipOnUnchanged) {
    const auto draw = [](QPainter& p) {
        p.setClipRect(QRect(10, 10, 180, 100));
        p.setPen(QPen(Qt::darkGreen, 2));
        p.setBrush(Qt::cyan);
        p.drawRect(QRect(40, 30, 50, 40));
        const QPoint points[] = {{100, 40}, {150, 90}, {170, 30}};
        p.drawPolyline(points, 3);
    };
    // Here the images must be equal, not just close: nothing within the clip may change.
    EXPECT_EQ(PaintedThroughTheDevice(draw), PaintedDirectly(draw));
}

} // namespace
} // namespace svo
