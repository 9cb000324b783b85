#pragma once

#include <QFont>
#include <QString>

namespace svo {

// A font of the layouts, by its Windows family name and character height in pixels. Arial is served
// by Liberation Sans, which has the same metrics; "MS Sans Serif" by a sans-serif face of similar
// width, so captions fit the layouts' controls.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);

} // namespace svo
