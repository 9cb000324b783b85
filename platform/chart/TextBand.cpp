/*
 * Draws a framed band of text lines as a QCustomPlot layout element whose height the layout cannot
 * change. BandHeight sizes the band from the line count, font height, frame and padding, and both
 * size hints return that height. draw fills and frames mRect, then writes the lines from
 * ShownLines into TextRect. Each setter stores its value and queues a replot.
 */
#include "platform/chart/TextBand.h"

#include <QFontMetrics>
#include <algorithm>

namespace svo {

namespace {

// Room between the frame and the text.
constexpr int Padding = 3;

} // namespace

TChartTextBand::TChartTextBand(QCustomPlot& plot) : QCPLayoutElement(&plot) {
    font_ = plot.font();
    // The band is drawn on QCustomPlot's standard "axes" layer.
    setLayer(QStringLiteral("axes"));
}

void TChartTextBand::Changed() {
    if (mParentPlot != nullptr) {
        // A queued replot merges several setter calls into one redraw; a band without a plot skips
        // it.
        mParentPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TChartTextBand::SetText(const QStringList& lines) {
    lines_ = lines;
    Changed();
}

void TChartTextBand::ClearText() {
    SetText({});
}

void TChartTextBand::AddLine(const QString& line) {
    lines_.append(line);
    Changed();
}

void TChartTextBand::SetVisible(bool visible) {
    visible_ = visible;
    Changed();
}

void TChartTextBand::SetFont(const QFont& font) {
    font_ = font;
    Changed();
}

void TChartTextBand::SetFontColor(const QColor& color) {
    fontColor_ = color;
    Changed();
}

void TChartTextBand::SetColor(const QColor& color) {
    color_ = color;
    Changed();
}

void TChartTextBand::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Changed();
}

void TChartTextBand::SetFrameWidth(int width) {
    frameWidth_ = std::max(width, 0);
    Changed();
}

void TChartTextBand::SetFrameColor(const QColor& color) {
    frameColor_ = color;
    Changed();
}

void TChartTextBand::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    Changed();
}

int TChartTextBand::BandHeight() const {
    if (!visible_ || lines_.isEmpty()) {
        return 0;
    }
    const QFontMetrics metrics(font_);
    // Two lines at font height 24 with frame 3 give 48 + 2 × (3 + 3) = 60 pixels.
    return static_cast<int>(lines_.size()) * metrics.height() + 2 * (frameWidth_ + Padding);
}

QSize TChartTextBand::minimumOuterSizeHint() const {
    return {0, BandHeight() + mMargins.top() + mMargins.bottom()};
}

QSize TChartTextBand::maximumOuterSizeHint() const {
    // Minimum and maximum give the same height, so the layout neither shrinks nor stretches the
    // band vertically.
    return {QWIDGETSIZE_MAX, BandHeight() + mMargins.top() + mMargins.bottom()};
}

void TChartTextBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    // The band is always drawn without antialiasing, so its frame stays on whole pixels.
    painter->setAntialiasing(false);
}

void TChartTextBand::draw(QCPPainter* painter) {
    if (BandHeight() == 0 || mRect.height() <= 0) {
        return;
    }
    // The frame pen lies wholly inside the band.
    const int half = frameWidth_ / 2;
    // A pen is centred on the rectangle's edge, so the rectangle is inset by half the width: with
    // frame 3, by 1 at the top and left and 2 at the bottom and right.
    const QRect frame = mRect.adjusted(half, half, -(frameWidth_ - half), -(frameWidth_ - half));
    if (frameWidth_ > 0) {
        painter->setPen(QPen(frameColor_, frameWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    } else {
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(transparent_ ? QBrush(Qt::NoBrush) : QBrush(color_));
    // A transparent band without a frame draws no rectangle; with a frame it draws only the
    // outline.
    if (frameWidth_ > 0 || !transparent_) {
        painter->drawRect(frameWidth_ > 0 ? frame : mRect);
    }
    painter->setFont(font_);
    painter->setPen(fontColor_);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(TextRect(), static_cast<int>(alignment_ | Qt::AlignVCenter), ShownLines().join(u'\n'));
}

QRect TChartTextBand::TextRect() const {
    const int inset = frameWidth_ + Padding;
    return mRect.adjusted(inset, inset, -inset, -inset);
}

QStringList TChartTextBand::ShownLines() const {
    const QFontMetrics metrics(font_);
    // On a band narrower than twice the inset, the width is held at 0 rather than negative.
    const int width = std::max(TextRect().width(), 0);
    QStringList shown;
    shown.reserve(lines_.size());
    for (const QString& line : lines_) {
        shown.append(metrics.elidedText(line, Qt::ElideRight, width));
    }
    return shown;
}

} // namespace svo
