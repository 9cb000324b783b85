#pragma once

#include <QColor>
#include <QPushButton>

namespace svo {

// A button that shows a colour and lets the user choose another in the colour dialog.
class TColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorButton(const QString& text, QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    // Shows color without telling anyone.
    void SetColor(const QColor& color);
    // What a choice in the colour dialog does.
    void Pick(const QColor& color);

signals:
    void ColorPicked(const QColor& color);

private:
    void Choose();

    QColor color_;
};

} // namespace svo
