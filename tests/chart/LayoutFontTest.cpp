/*
 * Checks that LayoutFont, given a family, a pixel height and bold and italic flags, resolves to
 * the expected metric-compatible face while the pixel size, boldness and slant come through
 * unchanged.
 */
#include "platform/chart/LayoutFont.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace svo {
namespace {

TEST(LayoutFont, ResolvesToMetricCompatibleFaces) {
    struct Case {
        const char* Family;
        int PixelHeight;
        bool Bold;
        bool Italic;
        const char* Face;
    };
    const Case cases[] = {
        {"Arial", 21, true, false, "Liberation Sans"},
        {"Arial", 16, true, true, "Liberation Sans"},
        {"MS Sans Serif", 13, true, false, "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Family);
        // QFontInfo reports the face actually matched on this system, not the family that was
        // requested.
        const QFontInfo info(LayoutFont(QString::fromLatin1(c.Family), c.PixelHeight, c.Bold, c.Italic));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.Face));
        EXPECT_EQ(info.pixelSize(), c.PixelHeight);
        EXPECT_EQ(info.bold(), c.Bold);
        EXPECT_EQ(info.italic(), c.Italic);
    }
}

} // namespace
} // namespace svo
