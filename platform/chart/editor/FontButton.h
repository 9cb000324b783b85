#pragma once

#include <QFont>
#include <QPushButton>

namespace svo {

// A button that lets the user choose a font in the font dialog.
class TFontButton : public QPushButton {
    Q_OBJECT
public:
    explicit TFontButton(const QString& text, QWidget* parent = nullptr);

    QFont Font() const { return font_; }
    // Takes font without telling anyone.
    void SetFont(const QFont& font);
    // What a choice in the font dialog does.
    void Pick(const QFont& font);

signals:
    void FontPicked(const QFont& font);

private:
    void Choose();

    QFont font_;
};

} // namespace svo
