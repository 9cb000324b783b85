#include "platform/ui/ShowAndPaint.h"

#include <QWidget>

namespace svo {

void ShowAndPaint(QWidget& window) {
    window.show();
    window.raise();
    window.repaint();
}

} // namespace svo
