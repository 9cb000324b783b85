#include "platform/chart/editor/ChartExport.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/LayoutRestorer.h"
#include "platform/runtime/Exceptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>

namespace svo {

namespace {

constexpr std::array<TExportFormatInfo, 5> Formats{{
    {TExportFormat::Png, "PNG", "png", "PNG image (*.png)"},
    {TExportFormat::Jpeg, "JPEG", "jpg", "JPEG image (*.jpg *.jpeg)"},
    {TExportFormat::Bmp, "BMP", "bmp", "Bitmap (*.bmp)"},
    {TExportFormat::Svg, "SVG", "svg", "SVG drawing (*.svg)"},
    {TExportFormat::Pdf, "PDF", "pdf", "PDF document (*.pdf)"},
}};

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw Exception(QStringLiteral("Could not write \"%1\": %2").arg(path, reason).toStdString());
}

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

void WriteRaster(TChart& chart, QSaveFile& file, TExportFormat format, QSize size) {
    QImage image = RenderChart(chart, size);
    if (format != TExportFormat::Png) {
        // JPEG and BMP keep no transparency.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    QImageWriter writer(&file, ExportFormatInfo(format).Suffix);
    if (!writer.write(image)) {
        Fail(file.fileName(), writer.errorString());
    }
}

void WriteSvg(TChart& chart, QSaveFile& file, QSize size) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The width and height are written in millimetres; at CSS's 96 pixels per inch they come out as
    // the chosen pixels in a browser.
    generator.setResolution(96);
    if (!PaintVector(chart, generator, size)) {
        Fail(file.fileName(), QStringLiteral("the drawing could not be written"));
    }
}

void WritePdf(TChart& chart, QSaveFile& file, QSize size) {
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

const TExportFormatInfo& ExportFormatInfo(TExportFormat format) {
    return *std::find_if(Formats.begin(), Formats.end(),
                         [format](const TExportFormatInfo& info) { return info.Format == format; });
}

QImage RenderChart(TChart& chart, QSize size) {
    LayoutRestorer restorer(chart);
    return chart.toPixmap(size.width(), size.height()).toImage();
}

void ExportChart(TChart& chart, const QString& path, TExportFormat format, QSize size) {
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
    if (!file.commit()) {
        Fail(path, file.errorString());
    }
}

void CopyChartToClipboard(TChart& chart, QSize size) {
    QGuiApplication::clipboard()->setImage(RenderChart(chart, size));
}

} // namespace svo
