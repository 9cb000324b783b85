#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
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

// The format that a file name's extension names: png, jpg, jpeg, bmp, svg or pdf, in any letter case;
// none for another extension or none.
std::optional<TExportFormat> FormatOfFileName(const QString& path);

// Where an export of format chosen goes when the user names path: path itself when its extension
// names a format (which then is the one written), otherwise path with chosen's extension added.
QString ExportFileName(const QString& path, TExportFormat chosen);

// The chart as it shows now, its zoom included, laid out at size.
QImage RenderChart(TChart& chart, QSize size);

// Writes the chart's picture at size (pixels; points for PDF). A file already at path is replaced only
// once the whole picture has been written. Throws Exception naming the path and the reason when the
// size is empty or the file cannot be written.
void ExportChart(TChart& chart, const QString& path, TExportFormat format, QSize size);

// Puts the chart's picture at size on the clipboard.
void CopyChartToClipboard(TChart& chart, QSize size);

} // namespace svo
