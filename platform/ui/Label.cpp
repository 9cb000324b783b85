#include "platform/ui/Label.h"

namespace svo {

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // '&' is shown as written: the captions come from the layouts and name no accelerator.
    setTextFormat(Qt::PlainText);
}

} // namespace svo
