/*
 * Builds a group box whose controls are loaded from a text band once, in the constructor, and
 * wires each control to write its change straight into that band. Changes made to the band
 * elsewhere are not shown here.
 */
#include "platform/chart/editor/TextBandBox.h"

#include "platform/chart/TextBand.h"
#include "platform/chart/editor/ColorButton.h"
#include "platform/chart/editor/FontButton.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace svo {

TTextBandBox::TTextBandBox(const QString& title, const QString& linesCaption, const QString& visibleCaption,
                           TChartTextBand& band, QWidget* parent)
    : QGroupBox(title, parent), band_(band), lines_(new QPlainTextEdit(this)),
      visible_(new QCheckBox(visibleCaption, this)), font_(new TFontButton(QStringLiteral("Font..."), this)),
      fontColor_(new TColorButton(QStringLiteral("Text colour..."), this)),
      color_(new TColorButton(QStringLiteral("Back colour..."), this)) {
    lines_->setObjectName(QStringLiteral("Lines"));
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines_->setTabChangesFocus(true);
    // Room for three lines of the edit's font plus 12 pixels. A line spacing of 16 gives 60
    // pixels.
    lines_->setFixedHeight(QFontMetrics(lines_->font()).lineSpacing() * 3 + 12);
    {
        // One line of the edit is one line of the band, empty lines included.
        const QSignalBlocker blocker(lines_);
        lines_->setPlainText(band.Text().join(u'\n'));
    }
    visible_->setChecked(band.Visible());
    font_->SetFont(band.Font());
    fontColor_->SetColor(band.FontColor());
    color_->SetColor(band.Color());

    auto* layout = new QGridLayout(this);
    auto* linesLabel = new QLabel(linesCaption, this);
    linesLabel->setBuddy(lines_);
    layout->addWidget(linesLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(lines_, 0, 1, 1, 3);
    layout->addWidget(visible_, 1, 0);
    layout->addWidget(font_, 1, 1);
    layout->addWidget(fontColor_, 1, 2);
    layout->addWidget(color_, 1, 3);

    // Splitting on newlines undoes the join above: "A\n\nB" gives three lines with an empty middle
    // one, and an empty edit gives one empty line.
    connect(lines_, &QPlainTextEdit::textChanged, this,
            [this] { band_.SetText(lines_->toPlainText().split(u'\n')); });
    connect(visible_, &QCheckBox::toggled, this, [this](bool visible) { band_.SetVisible(visible); });
    connect(font_, &TFontButton::FontPicked, this, [this](const QFont& font) { band_.SetFont(font); });
    connect(fontColor_, &TColorButton::ColorPicked, this,
            [this](const QColor& color) { band_.SetFontColor(color); });
    connect(color_, &TColorButton::ColorPicked, this, [this](const QColor& color) {
        // Picking a back colour also turns transparency off, so the band is drawn opaque in that
        // colour.
        band_.SetTransparent(false);
        band_.SetColor(color);
    });
}

} // namespace svo
