/*
 * The line edit's text is the only state. Value parses it, SetValue and stepBy write bounded text
 * back, and stepEnabled and focusOutEvent compare Value with its bounded form. Bounded works in
 * long long, so a value plus or minus the increment near the int limits cannot overflow before it
 * is clamped.
 */
#include "platform/ui/SpinEdit.h"

#include "platform/runtime/Conversions.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>

#include <algorithm>

namespace svo {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            RunGuarded(OnChange);
        }
    });
}

int TSpinEdit::Value() const {
    int value = 0;
    if (!TryStrToInt(Text().toStdString(), value)) {
        // Text that is empty, a lone sign or a decimal number does not parse, so it counts as
        // MinValue.
        return minValue_;
    }
    return value;
}

void TSpinEdit::SetValue(int value) {
    SetText(QString::number(Bounded(value)));
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

long long TSpinEdit::Bounded(long long value) const {
    return std::max<long long>(minValue_, std::min<long long>(value, maxValue_));
}

void TSpinEdit::stepBy(int steps) {
    // With 0..999 and increment 50: 950 + 50 = 1000, which is bounded to 999.
    const long long stepped = static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_;
    SetText(QString::number(Bounded(stepped)));
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    StepEnabled enabled = StepNone;
    const long long value = Value();
    // At 999 with 0..999 and 50: 999 + 50 bounds back to 999, so up is off; 999 - 50 = 949
    // differs, so down stays on.
    if (Bounded(value + increment_) != value) {
        enabled |= StepUpEnabled;
    }
    if (Bounded(value - increment_) != value) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

// Digits, signs and the decimal point may be typed; whether they spell an integer decides Value().
QValidator::State TSpinEdit::validate(QString& input, int& /*position*/) const {
    const bool allowed = std::all_of(input.cbegin(), input.cend(), [](QChar character) {
        return (character >= u'0' && character <= u'9') || character == u'+' || character == u'-' ||
               character == u'.';
    });
    // Any mix of these characters is accepted, including "--" or the empty text; Value decides
    // what such text means.
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    // A field that loses the focus because it is disabled keeps what was typed: the user did not
    // leave it.
    const int value = Value();
    // A non-integer text reads as MinValue and is left as typed; only a parsed integer outside the
    // range is rewritten to the nearer bound.
    if (isEnabled() && Bounded(value) != value) {
        SetValue(value);
    }
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace svo
