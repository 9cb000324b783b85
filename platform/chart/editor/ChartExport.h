#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <span>

namespace svo {

class TChart;

enum class TExportFormat { Png, Jpeg, Bmp, Svg, Pdf };

struct TExportFormatInfo {
    TExportFormat Format;
    const char* Name;
    // Without the dot.
    const char* Suffix;
    // For a file dialog's filter list.
    const char* Filter;
};

// In the order the editor offers them.
std::span<const TExportFormatInfo> ExportFormats();
const TExportFormatInfo& ExportFormatInfo(TExportFormat format);

// The chart as it shows now, its zoom included, laid out at size.
QImage RenderChart(TChart& chart, QSize size);

// Writes the chart's picture at size (pixels; points for PDF). A file already at path is replaced only
// once the whole picture has been written. Throws Exception naming the path and the reason when the
// size is empty or the file cannot be written.
void ExportChart(TChart& chart, const QString& path, TExportFormat format, QSize size);

// Puts the chart's picture at size on the clipboard.
void CopyChartToClipboard(TChart& chart, QSize size);

} // namespace svo
