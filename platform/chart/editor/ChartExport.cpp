/*
 * Writes the chart as PNG, JPEG, BMP, SVG or PDF, puts it on the clipboard, and maps file names to
 * formats. ExportChart opens a QSaveFile, dispatches on the format to one writer, and commits only
 * after that writer returns. Every failure throws through Fail, so the unwinding QSaveFile is
 * discarded and a file already at the path stays as it was. Raster pictures come from RenderChart
 * and vector ones from PaintVector, each holding a LayoutRestorer on the chart while it draws. The
 * Formats table alone backs ExportFormats, ExportFormatInfo and the suffix added to a bare name.
 */
#include "platform/chart/editor/ChartExport.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/ClippingPaintDevice.h"
#include "platform/chart/editor/LayoutRestorer.h"
#include "platform/runtime/Exceptions.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <utility>

namespace svo {

namespace {

// Gives ExportFormats its order. Each of the five TExportFormat values has one entry here, which
// ExportFormatInfo's unchecked lookup needs.
constexpr std::array<TExportFormatInfo, 5> Formats{{
    {TExportFormat::Png, "PNG", "png", "PNG image (*.png)"},
    {TExportFormat::Jpeg, "JPEG", "jpg", "JPEG image (*.jpg *.jpeg)"},
    {TExportFormat::Bmp, "BMP", "bmp", "Bitmap (*.bmp)"},
    {TExportFormat::Svg, "SVG", "svg", "SVG drawing (*.svg)"},
    {TExportFormat::Pdf, "PDF", "pdf", "PDF document (*.pdf)"},
}};

// Every extension a user may give, "jpeg" too.
constexpr std::array<std::pair<const char*, TExportFormat>, 6> Extensions{{
    {"png", TExportFormat::Png},
    {"jpg", TExportFormat::Jpeg},
    {"jpeg", TExportFormat::Jpeg},
    {"bmp", TExportFormat::Bmp},
    {"svg", TExportFormat::Svg},
    {"pdf", TExportFormat::Pdf},
}};

// Message example: Could not write "out.png": followed by the reason.
[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw Exception(QStringLiteral("Could not write \"%1\": %2").arg(path, reason).toStdString());
}

// Draws with a QCPPainter in vectorized mode at the given width and height. It returns false when
// the painter cannot start on the device, before drawing anything, or when ending it fails.
bool PaintVector(TChart& chart, QPaintDevice& device, QSize size) {
    LayoutRestorer restorer(chart);
    QCPPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setMode(QCPPainter::pmVectorized);
    chart.toPainter(&painter, size.width(), size.height());
    return painter.end();
}

// Renders the chart as it shows now via RenderChart and writes it to the save file.
void WriteRaster(TChart& chart, QSaveFile& file, TExportFormat format, QSize size) {
    QImage image = RenderChart(chart, size);
    if (format != TExportFormat::Png) {
        // JPEG and BMP keep no transparency.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    // The writer's format name is the table's suffix, for example "jpg" for JPEG.
    QImageWriter writer(&file, ExportFormatInfo(format).Suffix);
    if (!writer.write(image)) {
        Fail(file.fileName(), writer.errorString());
    }
}

// The family the generator names, then faces a viewer without it has: Arial has the same metrics
// as Liberation Sans, Helvetica nearly so.
QString FontFamilyChain(const QString& family) {
    // For example, "Liberation Sans" becomes 'Liberation Sans', Arial, Helvetica, sans-serif. A
    // fallback already present in any letter case is not added again, so "arial" becomes arial,
    // Helvetica, sans-serif. Names with spaces get single quotes because the chain sits inside a
    // double-quoted attribute.
    QStringList chain{family.trimmed()};
    for (const char* fallback : {"Arial", "Helvetica", "sans-serif"}) {
        if (!chain.contains(QLatin1String(fallback), Qt::CaseInsensitive)) {
            chain.append(QLatin1String(fallback));
        }
    }
    for (QString& name : chain) {
        if (name.contains(u' ')) {
            name = u'\'' + name + u'\'';
        }
    }
    return chain.join(QStringLiteral(", "));
}

// The generator gives the size in millimetres, rounded so that a viewer makes 961 pixels into 962,
// and names one font family; the picture gets its exact pixel size and a family chain instead.
QByteArray FinishSvg(const QByteArray& generated, QSize size) {
    QString svg = QString::fromUtf8(generated);
    const qsizetype rootStart = svg.indexOf(QStringLiteral("<svg"));
    const qsizetype rootEnd = rootStart < 0 ? -1 : svg.indexOf(u'>', rootStart);
    // Only the first <svg tag is changed, its width and height set to bare pixel counts such as
    // width="961". Without such a tag the sizes stay as generated.
    if (rootEnd >= 0) {
        static const QRegularExpression Width(QStringLiteral(R"(\bwidth="[^"]*")"));
        static const QRegularExpression Height(QStringLiteral(R"(\bheight="[^"]*")"));
        QString root = svg.mid(rootStart, rootEnd - rootStart);
        root.replace(Width, QStringLiteral(R"(width="%1")").arg(size.width()));
        root.replace(Height, QStringLiteral(R"(height="%1")").arg(size.height()));
        svg.replace(rootStart, rootEnd - rootStart, root);
    }
    static const QRegularExpression FontFamily(QStringLiteral(R"re(font-family="([^"]*)")re"));
    QString finished;
    finished.reserve(svg.size() + svg.size() / 8);
    qsizetype copied = 0;
    // Copies the text between matches unchanged and rewrites every font-family attribute with its
    // fallback chain.
    for (auto it = FontFamily.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        finished += QStringView(svg).mid(copied, match.capturedStart() - copied);
        finished += QStringLiteral(R"(font-family="%1")").arg(FontFamilyChain(match.captured(1)));
        copied = match.capturedEnd();
    }
    finished += QStringView(svg).mid(copied);
    return finished.toUtf8();
}

void WriteSvg(TChart& chart, QSaveFile& file, QSize size) {
    QBuffer generated;
    // The generator writes to memory first, so the file receives only the finished text.
    generated.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&generated);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // CSS pixels: a font given in points is written at 96 pixels per inch.
    generator.setResolution(96);
    {
        QPainter target;
        if (!target.begin(&generator)) {
            Fail(file.fileName(), QStringLiteral("the drawing could not be started"));
        }
        // The generator ignores the clip, so the plot's series would run over the axes and the frame.
        TClippingPaintDevice clipped(target);
        const bool painted = PaintVector(chart, clipped, size);
        // The painter is ended before either result is checked, so it is ended even when painting
        // failed.
        if (!target.end() || !painted) {
            Fail(file.fileName(), QStringLiteral("the drawing could not be written"));
        }
    }
    const QByteArray svg = FinishSvg(generated.data(), size);
    // A short write counts as a failure.
    if (file.write(svg) != svg.size()) {
        Fail(file.fileName(), file.errorString());
    }
}

void WritePdf(TChart& chart, QSaveFile& file, QSize size) {
    // Paints onto a PDF page of exactly the chosen size in points, portrait and without margins.
    QPdfWriter writer(&file);
    // One device pixel per point, so the page is exactly the chosen size.
    writer.setResolution(72);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    if (!PaintVector(chart, writer, size)) {
        Fail(file.fileName(), QStringLiteral("the document could not be written"));
    }
}

} // namespace

std::span<const TExportFormatInfo> ExportFormats() {
    return Formats;
}

// Linear search over the five entries.
const TExportFormatInfo& ExportFormatInfo(TExportFormat format) {
    return *std::find_if(Formats.begin(), Formats.end(),
                         [format](const TExportFormatInfo& info) { return info.Format == format; });
}

// Examples: "chart.JPEG" gives Jpeg; "chart.old", "chart" and "a.b/chart" give none.
std::optional<TExportFormat> FormatOfFileName(const QString& path) {
    // Only the name counts: a dot in a folder's name is no extension.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        return std::nullopt;
    }
    const QStringView extension = QStringView(name).mid(dot + 1);
    for (const auto& [text, format] : Extensions) {
        if (extension.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return std::nullopt;
}

// Examples with Png chosen: "chart" and "chart." both become "chart.png", "chart.svg" stays as it
// is, and "chart.old" becomes "chart.old.png".
QString ExportFileName(const QString& path, TExportFormat chosen) {
    if (FormatOfFileName(path)) {
        return path;
    }
    const QString suffix = QString::fromLatin1(ExportFormatInfo(chosen).Suffix);
    return path.endsWith(u'.') ? path + suffix : path + u'.' + suffix;
}

QImage RenderChart(TChart& chart, QSize size) {
    LayoutRestorer restorer(chart);
    return chart.toPixmap(size.width(), size.height()).toImage();
}

void ExportChart(TChart& chart, const QString& path, TExportFormat format, QSize size) {
    // An empty size is one with width or height of zero or less. It is refused before the file is
    // opened, so nothing is created.
    if (size.isEmpty()) {
        Fail(path, QStringLiteral("the picture size %1 x %2 is empty").arg(size.width()).arg(size.height()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(path, file.errorString());
    }
    switch (format) {
    case TExportFormat::Png:
    case TExportFormat::Jpeg:
    case TExportFormat::Bmp:
        WriteRaster(chart, file, format, size);
        break;
    case TExportFormat::Svg:
        WriteSvg(chart, file, size);
        break;
    case TExportFormat::Pdf:
        WritePdf(chart, file, size);
        break;
    }
    // The existing file at path is replaced only here.
    if (!file.commit()) {
        Fail(path, file.errorString());
    }
}

// Uses the same image as a PNG export, without the RGB32 conversion that JPEG and BMP get.
void CopyChartToClipboard(TChart& chart, QSize size) {
    QGuiApplication::clipboard()->setImage(RenderChart(chart, size));
}

} // namespace svo
