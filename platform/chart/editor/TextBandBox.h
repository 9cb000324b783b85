#pragma once

#include <QGroupBox>

class QCheckBox;
class QPlainTextEdit;

namespace svo {

class TChartTextBand;
class TColorButton;
class TFontButton;

// Edits the chart's title or footer: its lines, whether it shows, its font and colours. Every change
// goes to the band at once. The captions of the lines label and the visible box carry the
// accelerators, which differ between the boxes of one page.
class TTextBandBox : public QGroupBox {
    Q_OBJECT
public:
    TTextBandBox(const QString& title, const QString& linesCaption, const QString& visibleCaption,
                 TChartTextBand& band, QWidget* parent = nullptr);

    QPlainTextEdit& LinesEdit() const { return *lines_; }
    QCheckBox& VisibleBox() const { return *visible_; }
    TFontButton& FontButton() const { return *font_; }
    TColorButton& FontColorButton() const { return *fontColor_; }
    TColorButton& ColorButton() const { return *color_; }

private:
    TChartTextBand& band_;
    QPlainTextEdit* lines_;
    QCheckBox* visible_;
    TFontButton* font_;
    TColorButton* fontColor_;
    TColorButton* color_;
};

} // namespace svo
