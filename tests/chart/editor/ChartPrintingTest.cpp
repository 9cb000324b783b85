/*
 * Tests chart printing at three levels, from pure geometry to the editor's print page. PrintTarget
 * is checked as pure geometry, and PaintChartOnPage by painting into an image and measuring what
 * changed. PrintChart writes real PDF files, whose page size PdfPageSize reads back to tell the
 * orientation. TPrintPage is driven with injected dialog and preview runners, so no real dialog
 * opens. UsePdfFile points any QPrinter at a file, and a path inside a missing folder makes the
 * printer fail to start.
 */
#include "SampleChart.h"

#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ChartPrinting.h"
#include "platform/chart/editor/PrintPage.h"
#include "platform/chart/editor/StatusLine.h"
#include "platform/runtime/Exceptions.h"

#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace svo {
namespace {

// Returns an empty size when the file cannot be read, is not a PDF, or has no MediaBox starting at
// 0 0. Callers assert non-empty before comparing sides.
QSizeF PdfPageSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF")) {
        return {};
    }
    static const QRegularExpression MediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    // Latin-1 maps every byte to one character, so binary streams in the file do not stop the
    // search. The first matching MediaBox gives width and height in PDF points.
    const auto match = MediaBox.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

void UsePdfFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // A4 is set explicitly so that only the orientation decides which side is longer.
    printer.setPageSize(QPageSize(QPageSize::A4));
}

TEST(ChartPrinting, TheTargetFillsThePageOrKeepsTheChartsShapeCentred) {
    struct Case {
        const char* Name;
        QSize Chart;
        QRect Page;
        bool KeepProportions;
        QRect Target;
    };
    // Worked example for the first row: an 800x400 chart on a 1000x1000 page scales by
    // min(1000/800, 1000/400) = 1.25 to 1000x500, and centring gives top (1000-500)/2 = 250.
    // Moving the page to (100,50) shifts that to (100,300). A chart of no size gets the whole
    // page.
    const Case cases[] = {
        {"wide chart on a square page", {800, 400}, {0, 0, 1000, 1000}, true, {0, 250, 1000, 500}},
        {"tall chart on a square page", {400, 800}, {0, 0, 1000, 1000}, true, {250, 0, 500, 1000}},
        {"same shape fills the page", {600, 300}, {0, 0, 1200, 600}, true, {0, 0, 1200, 600}},
        {"page away from the origin", {800, 400}, {100, 50, 1000, 1000}, true, {100, 300, 1000, 500}},
        {"stretched to the whole page", {800, 400}, {0, 0, 1000, 1000}, false, {0, 0, 1000, 1000}},
        {"chart without size gets the page", {0, 0}, {0, 0, 300, 200}, true, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PrintTarget(c.Chart, c.Page, c.KeepProportions), c.Target);
    }
}

TEST(ChartPrinting, TheChartCoversItsTargetOnPortraitAndLandscapePages) {
    auto chart = MakeSampleChart();
    // PaintedArea collects every pixel that differs from this paper colour. The painted area then
    // equals the target only if the chart covers its target out to its edges.
    const QRgb paper = qRgb(255, 0, 255);
    struct Case {
        const char* Name;
        QSize Page;
        bool KeepProportions;
    };
    const Case cases[] = {
        {"portrait, proportions kept", {420, 594}, true},
        {"landscape, proportions kept", {594, 420}, true},
        {"portrait, stretched", {420, 594}, false},
        {"landscape, stretched", {594, 420}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage page(c.Page, QImage::Format_RGB32);
        page.fill(paper);
        QCPPainter painter(&page);
        PaintChartOnPage(*chart, painter, page.rect(), c.KeepProportions);
        // Painting is ended before the image's pixels are read.
        painter.end();
        // The expected rectangle comes from the same PrintTarget that the first test pins down.
        const QRect target = PrintTarget(chart->size(), page.rect(), c.KeepProportions);
        const QRect painted = PaintedArea(page, paper);
        // Scaling may round the outermost edge by a pixel.
        EXPECT_LE(std::abs(painted.left() - target.left()), 1);
        EXPECT_LE(std::abs(painted.top() - target.top()), 1);
        EXPECT_LE(std::abs(painted.right() - target.right()), 1);
        EXPECT_LE(std::abs(painted.bottom() - target.bottom()), 1);
    }
}

TEST(ChartPrinting, PrintsOnePageInTheChosenOrientation) {
    auto chart = MakeSampleChart();
    // The plot area before printing is kept, to compare after both prints.
    const QRect plotArea = chart->PlotArea().rect();
    QTemporaryDir dir;
    struct Case {
        const char* Name;
        QPageLayout::Orientation Orientation;
        bool Portrait;
    };
    const Case cases[] = {
        {"portrait", QPageLayout::Portrait, true},
        {"landscape", QPageLayout::Landscape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case writes its own file, named after the case.
        const QString path = dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".pdf"));
        // A high-resolution printer's page is much larger than the 640x400 widget, so the chart is
        // laid out for the page while printing.
        QPrinter printer(QPrinter::HighResolution);
        UsePdfFile(printer, path);
        printer.setPageOrientation(c.Orientation);
        ASSERT_NO_THROW(PrintChart(*chart, printer, true));
        const QSizeF page = PdfPageSize(path);
        ASSERT_FALSE(page.isEmpty());
        // The orientation is judged only from the written MediaBox: portrait means width below
        // height.
        EXPECT_EQ(page.width() < page.height(), c.Portrait);
    }
    // The widget is laid out for its own size again, so the mouse zooms where the user sees.
    EXPECT_EQ(chart->PlotArea().rect(), plotArea);
}

TEST(ChartPrinting, APrinterThatCannotStartRaisesAnError) {
    auto chart = MakeSampleChart();
    QTemporaryDir dir;
    QPrinter printer;
    // The folder does not exist in the temporary directory, so the PDF cannot be opened and
    // PrintChart must throw Exception.
    UsePdfFile(printer, dir.filePath(QStringLiteral("missing/folder/chart.pdf")));
    EXPECT_THROW(PrintChart(*chart, printer, true), Exception);
}

class PrintPageTest : public ::testing::Test {
protected:
    PrintPageTest() : chart(MakeSampleChart()), form(*chart) {}

    TPrintPage& Page() { return form.PrintPage(); }

    std::unique_ptr<TChart> chart;
    TChartEditForm form;
    QTemporaryDir dir;
};

TEST_F(PrintPageTest, PrintsAfterTheDialogInTheOrientationChosenOnThePage) {
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    // The runner stands in for the print dialog: it gets the page's printer, sets the output file
    // and returns true as if accepted.
    Page().SetPrintDialogRunner([&](QWidget*, QPrinter& printer) {
        UsePdfFile(printer, path);
        return true;
    });
    // The runner never sets an orientation, so a portrait PDF proves the page passed its own
    // choice to the printer.
    QTest::mouseClick(&Page().PortraitButton(), Qt::LeftButton);
    EXPECT_EQ(Page().Orientation(), QPageLayout::Portrait);
    QTest::mouseClick(&Page().PrintButton(), Qt::LeftButton);
    // On failure, the status text is printed with the assertion.
    EXPECT_FALSE(Page().Status().ShowsError()) << Page().Status().text().toStdString();
    const QSizeF page = PdfPageSize(path);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_LT(page.width(), page.height());
}

TEST_F(PrintPageTest, ShowsTheOrientationTheDialogChose) {
    // The page starts at portrait while the dialog turns the printer to landscape, so after
    // printing the page must show the printer's choice.
    Page().SetOrientation(QPageLayout::Portrait);
    Page().SetPrintDialogRunner([&](QWidget*, QPrinter& printer) {
        UsePdfFile(printer, dir.filePath(QStringLiteral("turned.pdf")));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_TRUE(Page().Print());
    EXPECT_TRUE(Page().LandscapeButton().isChecked());
    EXPECT_GT(PdfPageSize(dir.filePath(QStringLiteral("turned.pdf"))).width(), 0);
}

TEST_F(PrintPageTest, ACancelledDialogPrintsNothing) {
    const QString path = dir.filePath(QStringLiteral("cancelled.pdf"));
    Page().SetPrintDialogRunner([&](QWidget*, QPrinter& printer) {
        UsePdfFile(printer, path);
        return false;
    });
    // A false return and no file mean nothing was printed, and a cancel is not shown as an error.
    EXPECT_FALSE(Page().Print());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(Page().Status().ShowsError());
}

TEST_F(PrintPageTest, AFailedPrintIsReportedOnThePage) {
    Page().SetPrintDialogRunner([&](QWidget*, QPrinter& printer) {
        UsePdfFile(printer, dir.filePath(QStringLiteral("missing/chart.pdf")));
        return true;
    });
    // A printer that cannot start is reported through the return value and the status line,
    // without an exception leaving Print.
    EXPECT_FALSE(Page().Print());
    EXPECT_TRUE(Page().Status().ShowsError());
}

TEST_F(PrintPageTest, PreviewPaintsThePage) {
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    int paints = 0;
    // The preview runner receives the page's printer and a paint callback. The test paints into
    // its own PDF printer and copies the page's orientation, so the file shows which orientation
    // the page passed.
    Page().SetPreviewRunner([&](QWidget*, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
        QPrinter target(QPrinter::HighResolution);
        UsePdfFile(target, path);
        target.setPageOrientation(printer.pageLayout().orientation());
        paint(target);
        ++paints;
    });
    Page().SetOrientation(QPageLayout::Landscape);
    QTest::mouseClick(&Page().PreviewButton(), Qt::LeftButton);
    EXPECT_EQ(paints, 1);
    // Landscape shows as a page wider than it is tall.
    EXPECT_GT(PdfPageSize(path).width(), PdfPageSize(path).height());
    EXPECT_FALSE(Page().Status().ShowsError());
}

TEST_F(PrintPageTest, APreviewThatCannotPaintIsReportedOnThePage) {
    bool returned = false;
    Page().SetPreviewRunner([&](QWidget*, QPrinter&, const std::function<void(QPrinter&)>& paint) {
        QPrinter target;
        UsePdfFile(target, dir.filePath(QStringLiteral("missing/preview.pdf")));
        paint(target);
        returned = true;
    });
    Page().Preview();
    // The runner goes on after paint fails, so the failure is caught inside the callback and shown
    // in the status line.
    EXPECT_TRUE(returned);
    EXPECT_TRUE(Page().Status().ShowsError());
    EXPECT_EQ(Page().Status().text(), QStringLiteral("The printer could not be started"));
}

} // namespace
} // namespace svo
