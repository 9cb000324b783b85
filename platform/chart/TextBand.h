#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <qcustomplot.h>

namespace svo {

// The chart's title or footer: lines of text on a coloured band with a frame, across the chart's
// width. Empty lines take their height; a band without lines takes none.
class TChartTextBand : public QCPLayoutElement {
    Q_OBJECT
public:
    explicit TChartTextBand(QCustomPlot& plot);

    QStringList Text() const { return lines_; }
    void SetText(const QStringList& lines);
    void ClearText();
    void AddLine(const QString& line);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    QFont Font() const { return font_; }
    void SetFont(const QFont& font);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);
    QColor FrameColor() const { return frameColor_; }
    void SetFrameColor(const QColor& color);
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

    // The lines as drawn: each one too wide for the band is cut at the end and marked with "…".
    QStringList ShownLines() const;

    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    int BandHeight() const;
    QRect TextRect() const;
    void Changed();

    QStringList lines_;
    bool visible_ = true;
    QFont font_;
    QColor fontColor_ = Qt::black;
    QColor color_ = Qt::white;
    bool transparent_ = false;
    int frameWidth_ = 1;
    QColor frameColor_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
};

} // namespace svo
