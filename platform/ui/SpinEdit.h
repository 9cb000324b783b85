#pragma once

#include <QAbstractSpinBox>

#include <functional>

namespace svo {

// An integer spin edit whose text is its only state.
//
// Value() is the integer the text spells, or MinValue() when the text is not an integer (empty, a
// sign alone, a number with a decimal point); a typed value counts unchanged even outside
// MinValue()..MaxValue(). Losing the input focus puts a value outside that range on the nearer
// bound, unless the focus goes because the field is disabled. The arrows and the up and down keys add or
// subtract Increment() and keep the result within the range: with 0..999 and 50 they give 0, 50, ..., 950,
// 999 and back 999, 949, ..., 49, 0.
//
// Built on QAbstractSpinBox rather than QSpinBox: QSpinBox keeps a value of its own and rewrites
// the text from it, which would lose a typed out-of-range value or a non-integer text.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }

    int Value() const;
    // Writes the value put within the range.
    void SetValue(int value);

    QString Text() const;
    void SetText(const QString& text);

    // Runs inside the guard on every change of the text, whoever made it.
    std::function<void()> OnChange;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    long long Bounded(long long value) const;

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
};

} // namespace svo
