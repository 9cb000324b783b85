#pragma once

class QWidget;

namespace svo {

// Shows a top-level window in front and paints it at once, without processing any message, so that
// it stays drawn while the work that follows keeps the message loop busy. Waits up to half a second
// for a window manager to map it.
void ShowAndPaint(QWidget& window);

} // namespace svo
