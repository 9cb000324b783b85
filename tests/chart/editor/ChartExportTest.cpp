/*
 * Tests chart export. ExportChart writes a chart to a file in a given format and size, and
 * RenderChart and CopyChartToClipboard make the same picture in memory. TExportPage wraps these on
 * the editor form with a format box, a size, a status line and a save-name chooser. The helpers
 * read back what was written, such as image size, SVG root size and view box, PDF MediaBox, font
 * families, red series pixels and file signatures, so each test judges the output by its contents.
 * The page tests replace the file dialog with a lambda through SetSaveNameChooser and record
 * message boxes with TMessageBoxRecorder. They reset the export folder with
 * SetExportFolder(QString()) because that folder is shared across pages and tests.
 */
#include "SampleChart.h"

#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ChartExport.h"
#include "platform/chart/editor/ExportPage.h"
#include "platform/chart/editor/StatusLine.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace svo {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, so the comparison that follows fails
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first page's size in points, from the document's MediaBox.
QSizeF PdfPageSize(const QByteArray& pdf) {
    // Static so the pattern is compiled once. It matches only a box with a zero origin and takes
    // the first one; for example "/MediaBox [0 0 800 600]" gives 800 by 600 points.
    static const QRegularExpression MediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    // Latin-1 keeps each byte as one character, so binary streams in the PDF do not stop the text
    // from matching.
    const auto match = MediaBox.match(QString::fromLatin1(pdf));
    // With no match, the default QSizeF is invalid and so never equals a real page size.
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The width and height that the root element gives, without a unit, or an empty size.
QSize SvgRootSize(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    // Returns at the first svg element. A width with a unit, such as "211mm", fails toInt and
    // gives the empty size.
    while (reader.readNextStartElement()) {
        if (reader.name() == QStringLiteral("svg")) {
            bool wide = false;
            bool high = false;
            const int width = reader.attributes().value(QStringLiteral("width")).toInt(&wide);
            const int height = reader.attributes().value(QStringLiteral("height")).toInt(&high);
            return wide && high ? QSize(width, height) : QSize();
        }
    }
    return {};
}

struct SvgFonts {
    QStringList All;     // every font-family attribute
    QStringList OfTexts; // those of the text elements
};

SvgFonts ReadSvgFonts(const QByteArray& svg) {
    SvgFonts fonts;
    QXmlStreamReader reader(svg);
    // Goes through every start element, because group elements carry a font-family as well as text
    // elements.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const auto family = reader.attributes().value(QStringLiteral("font-family"));
            // An element without the attribute gives a null view and is skipped.
            if (!family.isNull()) {
                fonts.All.append(family.toString());
                if (reader.name() == QStringLiteral("text")) {
                    fonts.OfTexts.append(family.toString());
                }
            }
        }
    }
    // A parse error is reported as a test failure, but the fonts read so far are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return fonts;
}

// Checks that path holds a picture or document of format at size.
void ExpectFileOfSize(const QString& path, TExportFormat format, QSize size) {
    switch (format) {
    case TExportFormat::Png:
    case TExportFormat::Jpeg:
    case TExportFormat::Bmp: {
        // The suffix is passed as a format hint, so the file is read in the format it was written
        // in.
        const QImage image(path, ExportFormatInfo(format).Suffix);
        // A failed ASSERT returns only from this helper; the calling test goes on.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), size);
        break;
    }
    case TExportFormat::Svg: {
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
        // In pixels, as a browser shows it; millimetres would be rounded up by a pixel.
        EXPECT_EQ(SvgRootSize(ReadAll(path)), size);
        EXPECT_EQ(renderer.defaultSize(), size);
        break;
    }
    case TExportFormat::Pdf: {
        const QByteArray pdf = ReadAll(path);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        // Equal numbers mean one PDF point per pixel of the requested size.
        EXPECT_EQ(PdfPageSize(pdf), QSizeF(size));
        break;
    }
    }
}

TEST(ChartExport, EveryFormatWritesAValidFileOfTheChosenSize) {
    auto chart = MakeSampleChart();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The sizes mix landscape and portrait and include odd dimensions, so scaling or rounding
    // errors in any format show up.
    const QSize sizes[] = {{800, 600}, {300, 700}, {1234, 321}, {961, 529}};
    for (const TExportFormatInfo& format : ExportFormats()) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                             .arg(format.Name)
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
            const QString path = dir.filePath(QStringLiteral("chart-%1x%2.%3")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(QString::fromLatin1(format.Suffix)));
            // A throw stops the test here, so the file check never runs on a file that was not
            // written.
            ASSERT_NO_THROW(ExportChart(*chart, path, format.Format, size));
            ExpectFileOfSize(path, format.Format, size);
        }
    }
}

TEST(ChartExport, TheWidgetKeepsItsOwnLayoutAfterAnExportAtAnotherSize) {
    auto chart = MakeSampleChart();
    // Taken before the export. The larger export must lay out its own picture and not resize or
    // re-layout the widget.
    const QRect plotArea = chart->PlotArea().rect();
    QTemporaryDir dir;
    ExportChart(*chart, dir.filePath(QStringLiteral("big.png")), TExportFormat::Png, {1600, 1200});
    // The mouse zooms by this rectangle.
    EXPECT_EQ(chart->PlotArea().rect(), plotArea);
}

TEST(ChartExport, ThePictureShowsTheZoomedRange) {
    auto zoomed = MakeSampleChart();
    // Increments that label the zoomed range well, so the zoom keeps them as a written range does.
    zoomed->BottomAxis().SetRange(0, 25, 1);
    zoomed->LeftAxis().SetRange(0, 400, 10);
    // Rendered before zooming, so it is the picture the export must not match.
    const QImage before = RenderChart(*zoomed, zoomed->size());
    const QRect area = zoomed->PlotArea().rect();
    // Zooms into a rectangle that starts a quarter in from the left and top and is half as wide
    // and a third as high. For a 400 by 300 area at (50, 20), that is (150, 95) sized 200 by 100.
    zoomed->ZoomRect(QRect(area.left() + area.width() / 4, area.top() + area.height() / 4, area.width() / 2,
                           area.height() / 3));
    ASSERT_TRUE(zoomed->Zoomed());

    // The same chart, never zoomed, with the zoomed ranges written by the program.
    auto reference = MakeSampleChart();
    // Copies the four axes' ranges, so the reference draws the same ranges without being zoomed.
    for (int i = 0; i < 4; ++i) {
        const TChartAxis& from = *zoomed->Axes()[static_cast<std::size_t>(i)];
        reference->Axes()[static_cast<std::size_t>(i)]->SetRange(from.Minimum(), from.Maximum(),
                                                                 from.Increment());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zoomed.png"));
    ExportChart(*zoomed, path, TExportFormat::Png, zoomed->size());
    // Both sides are converted to ARGB32, so the equality compares pixels and not storage formats.
    const QImage exported = QImage(path).convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(exported, before.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(exported, RenderChart(*reference, reference->size()).convertToFormat(QImage::Format_ARGB32));
}

// The series is drawn in pure red; nothing else on the chart has more red than green and blue by far,
// so even a faint edge pixel of the series shows.
bool IsSeriesPixel(QRgb pixel) {
    // For example, (200, 120, 120) scores 80 and counts; any grey scores 0 and does not.
    return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 40;
}

struct SeriesPixels {
    int Inside = 0;
    int Outside = 0;
};

SeriesPixels CountSeriesPixels(const QImage& image, const QRect& plotArea) {
    SeriesPixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsSeriesPixel(image.pixel(x, y))) {
                // QRect::contains includes the border pixels, so a series drawn on the frame's
                // edge counts as inside.
                ++(plotArea.contains(x, y) ? count.Inside : count.Outside);
            }
        }
    }
    return count;
}

QImage RenderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    // Filled first because a new ARGB32 image is uninitialised, and the SVG may leave parts
    // unpainted.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

TEST(ChartExport, TheSeriesStaysInsideThePlotAreaInTheSvgAsInThePng) {
    // Each case puts part of the series where the plot area must clip it, or, for the zoom,
    // changes what part of the series shows.
    const struct {
        const char* Name;
        std::function<void(TChart&)> Change;
    } cases[] = {
        {"zoomed into the middle",
         [](TChart& chart) {
             const QRect area = chart.PlotArea().rect();
             chart.ZoomRect(QRect(area.left() + area.width() / 3, area.top() + area.height() / 3,
                                  area.width() / 4, area.height() / 4));
         }},
        {"points above the value axis", [](TChart& chart) { chart.LeftAxis().SetRange(0, 250, 50); }},
        {"points below the value axis", [](TChart& chart) { chart.LeftAxis().SetRange(150, 400, 50); }},
        {"points left and right of the time axis",
         [](TChart& chart) { chart.BottomAxis().SetRange(5, 20, 5); }},
        {"a thick line with markers",
         [](TChart& chart) {
             TChartSeries& series = chart.Series(0);
             static_cast<TLineSeries&>(series).SetLineWidth(9);
             series.SetMarkerStyle(TChartSeries::TMarkerStyle::Circle);
             series.SetMarkerSize(8);
             chart.LeftAxis().SetRange(100, 300, 50);
         }},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = MakeSampleChart();
        // Red, so IsSeriesPixel finds the series and nothing else.
        chart->Series(0).SetSeriesColor(Qt::red);
        c.Change(*chart);
        // Replot first, so that PlotArea and the size read below reflect the change.
        chart->replot();
        const QSize size = chart->size();
        const QRect plotArea = chart->PlotArea().rect();

        const QString png = dir.filePath(QStringLiteral("chart.png"));
        ExportChart(*chart, png, TExportFormat::Png, size);
        const SeriesPixels painted = CountSeriesPixels(QImage(png), plotArea);
        // These ASSERTs end the whole test, not only this case, because a bad reference makes the
        // SVG comparison meaningless.
        ASSERT_GT(painted.Inside, 100) << "the series must show";
        ASSERT_EQ(painted.Outside, 0) << "the painted picture is the reference";

        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        ExportChart(*chart, svg, TExportFormat::Svg, size);
        const SeriesPixels drawn = CountSeriesPixels(RenderSvg(svg, size), plotArea);
        EXPECT_EQ(drawn.Outside, 0);
        // The cut keeps the series where it shows: about as many pixels as painted.
        EXPECT_NEAR(drawn.Inside, painted.Inside, painted.Inside / 5 + 20);
    }
}

TEST(ChartExport, TheSvgNamesAFallbackChainForEveryFont) {
    auto chart = MakeSampleChart();
    // A visible footer adds another text element whose font must also carry the chain.
    chart->Footer().SetText({QStringLiteral("Footer")});
    chart->Footer().SetVisible(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    ExportChart(*chart, path, TExportFormat::Svg, {961, 529});
    const SvgFonts fonts = ReadSvgFonts(ReadAll(path));
    ASSERT_FALSE(fonts.OfTexts.isEmpty());
    for (const QString& family : fonts.OfTexts) {
        EXPECT_EQ(family.toStdString(), "'Liberation Sans', Arial, Helvetica, sans-serif");
    }
    // The groups name the painter's font too, though they hold no text.
    for (const QString& family : fonts.All) {
        EXPECT_TRUE(family.endsWith(QStringLiteral(", Arial, Helvetica, sans-serif")))
            << family.toStdString();
    }
}

TEST(ChartExport, BadTargetsFailWithAClearErrorAndKeepTheOldFile) {
    auto chart = MakeSampleChart();
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("existing.png"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    struct Case {
        const char* Name;
        QString Path;
        QSize Size;
        const char* MessagePart;
    };
    // The missing folder's path must appear in the message. Writing to a folder gives a generic
    // write error. An empty size must fail even when the target already exists.
    const Case cases[] = {
        {"missing folder",
         dir.filePath(QStringLiteral("no/such/folder/chart.png")),
         {400, 300},
         "no/such/folder"},
        {"folder as file", dir.path(), {400, 300}, "Could not write"},
        {"empty size over an existing file", existing, {0, 300}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ExportChart(*chart, c.Path, TExportFormat::Png, c.Size);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(c.MessagePart), std::string::npos) << error.Message();
        }
    }
    // Holds after all three cases: in particular, the empty-size export must fail without touching
    // the existing file.
    EXPECT_EQ(ReadAll(existing), QByteArray("old contents"));
    // The chart must still replot and keep its one series after the failed exports.
    chart->replot();
    EXPECT_EQ(chart->SeriesCount(), 1);
}

TEST(ChartExport, ReplacesAnExistingFile) {
    auto chart = MakeSampleChart();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));
    ExportChart(*chart, path, TExportFormat::Bmp, {200, 100});
    // The second, larger export over the same path must win; the size check tells the two apart.
    ExportChart(*chart, path, TExportFormat::Bmp, {300, 150});
    ExpectFileOfSize(path, TExportFormat::Bmp, {300, 150});
}

TEST(ChartExport, CopyPutsThePictureOnTheClipboard) {
    auto chart = MakeSampleChart();
    // Cleared first, so that a picture left on the clipboard by an earlier test cannot pass the
    // check.
    QGuiApplication::clipboard()->clear();
    CopyChartToClipboard(*chart, chart->size());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), chart->size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_ARGB32),
              RenderChart(*chart, chart->size()).convertToFormat(QImage::Format_ARGB32));
}

class ExportPageTest : public ::testing::Test {
protected:
    // chart is declared before form, so it is built first and is alive when the form is built from
    // it; destruction runs the other way, so the form goes first.
    ExportPageTest() : chart(MakeSampleChart()), form(*chart) {}

    TExportPage& Page() { return form.ExportPage(); }

    std::unique_ptr<TChart> chart;
    TChartEditForm form;
    // Each test gets its own folder, which is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(ExportPageTest, OffersTheChartsSizeAndCopiesAtIt) {
    EXPECT_EQ(Page().PictureSize(), chart->size());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(&Page().CopyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart->size());
    EXPECT_FALSE(Page().Status().ShowsError());
}

TEST_F(ExportPageTest, SaveAsksForANameAndWritesTheChosenFormatAndSize) {
    TExportFormat askedFormat = TExportFormat::Png;
    const QString path = dir.filePath(QStringLiteral("picked.svg"));
    // Stands in for the file dialog. It receives the parent, the format's info and the start
    // folder, and returns the chosen path; an empty path means cancel.
    Page().SetSaveNameChooser([&](QWidget*, const TExportFormatInfo& format, const QString&) {
        askedFormat = format.Format;
        return path;
    });
    Page().SetFormat(TExportFormat::Svg);
    Page().SetPictureSize({500, 250});
    QTest::mouseClick(&Page().SaveButton(), Qt::LeftButton);
    EXPECT_EQ(askedFormat, TExportFormat::Svg);
    ExpectFileOfSize(path, TExportFormat::Svg, {500, 250});
    EXPECT_FALSE(Page().Status().ShowsError());
    EXPECT_TRUE(Page().Status().text().contains(QStringLiteral("picked.svg")));
}

TEST_F(ExportPageTest, ACancelledSaveWritesNothing) {
    Page().SetSaveNameChooser([](QWidget*, const TExportFormatInfo&, const QString&) { return QString(); });
    EXPECT_FALSE(Page().Save());
    // An empty folder shows that the cancel wrote nothing, not even a partial file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(Page().Status().ShowsError());
}

TEST_F(ExportPageTest, AnUnwritablePathIsReportedOnThePage) {
    const QString path = dir.filePath(QStringLiteral("missing/chart.pdf"));
    Page().SetSaveNameChooser([&](QWidget*, const TExportFormatInfo&, const QString&) { return path; });
    Page().SetFormat(TExportFormat::Pdf);
    EXPECT_FALSE(Page().Save());
    EXPECT_TRUE(Page().Status().ShowsError());
    EXPECT_TRUE(Page().Status().text().contains(QStringLiteral("missing")));
    // The page still works afterwards.
    EXPECT_TRUE(Page().SaveTo(dir.filePath(QStringLiteral("chart.pdf"))));
    EXPECT_FALSE(Page().Status().ShowsError());
}

// What a file is by its first bytes, whatever its name says.
std::optional<TExportFormat> FormatOfContents(const QByteArray& bytes) {
    // Each check compares the opening bytes with one format's signature. For SVG, an svg element
    // must also appear in the first 1000 bytes, because any XML file starts the same way.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return TExportFormat::Png;
    }
    if (bytes.startsWith("\xff\xd8\xff")) {
        return TExportFormat::Jpeg;
    }
    if (bytes.startsWith("BM")) {
        return TExportFormat::Bmp;
    }
    if (bytes.startsWith("%PDF-")) {
        return TExportFormat::Pdf;
    }
    if (bytes.startsWith("<?xml") && bytes.left(1000).contains("<svg")) {
        return TExportFormat::Svg;
    }
    return std::nullopt;
}

TEST_F(ExportPageTest, TheFileNameDecidesTheFormatAndANameWithoutOneGetsTheChosenExtension) {
    using F = TExportFormat;
    struct Case {
        const char* Name; // as the user names it, in a fresh folder
        F Box;            // in the Format box
        const char* Written;
        F Contents;
    };
    // A known extension, in any letter case, decides the format whatever the box says. A name with
    // no extension, a trailing dot or an unknown extension gets the box's extension, with ".jpg"
    // for JPEG; for example, "chart.txt" with PNG in the box becomes "chart.txt.png". Dots in
    // folder names do not count.
    const Case cases[] = {
        {"chart.pdf", F::Svg, "chart.pdf", F::Pdf},
        {"chart.svg", F::Pdf, "chart.svg", F::Svg},
        {"chart.png", F::Jpeg, "chart.png", F::Png},
        {"chart.jpg", F::Png, "chart.jpg", F::Jpeg},
        {"chart.jpeg", F::Bmp, "chart.jpeg", F::Jpeg},
        {"chart.bmp", F::Svg, "chart.bmp", F::Bmp},
        {"Chart.PDF", F::Png, "Chart.PDF", F::Pdf},
        {"chart.JpEg", F::Svg, "chart.JpEg", F::Jpeg},
        {"chart.Svg", F::Bmp, "chart.Svg", F::Svg},
        {"chart", F::Svg, "chart.svg", F::Svg},
        {"chart", F::Jpeg, "chart.jpg", F::Jpeg},
        {"chart", F::Pdf, "chart.pdf", F::Pdf},
        {"chart.", F::Png, "chart.png", F::Png},
        {"chart.txt", F::Png, "chart.txt.png", F::Png},
        {"chart.pdf.bak", F::Bmp, "chart.pdf.bak.bmp", F::Bmp},
        {"run.v2/chart", F::Pdf, "run.v2/chart.pdf", F::Pdf},
        {"pictures.png/chart", F::Svg, "pictures.png/chart.svg", F::Svg},
    };
    Page().SetPictureSize({300, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 in the box")
                         .arg(QString::fromLatin1(c.Name), QString::fromLatin1(ExportFormatInfo(c.Box).Name))
                         .toStdString());
        QTemporaryDir folder;
        const QDir root(folder.path());
        const QString name = QString::fromLatin1(c.Name);
        // Each name has at most one slash, so only the first segment needs creating.
        if (name.contains(u'/')) {
            ASSERT_TRUE(root.mkpath(name.section(u'/', 0, 0)));
        }
        Page().SetFormat(c.Box);
        ASSERT_TRUE(Page().SaveTo(root.filePath(name))) << Page().Status().text().toStdString();
        const QString written = root.filePath(QString::fromLatin1(c.Written));
        EXPECT_EQ(FormatOfContents(ReadAll(written)), c.Contents);
        ExpectFileOfSize(written, c.Contents, {300, 200});
        // Nothing else was written, and the page tells the name written.
        QStringList files;
        // Searches subfolders too, so a file written in the wrong place is also found.
        for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            files.append(root.relativeFilePath(it.next()));
        }
        EXPECT_EQ(files, QStringList{QString::fromLatin1(c.Written)});
        // The page shows the path with the platform's separators.
        EXPECT_TRUE(Page().Status().text().contains(QDir::toNativeSeparators(written)))
            << Page().Status().text().toStdString();
        // A name's extension decides the written format but must not change the box.
        EXPECT_EQ(Page().Format(), c.Box);
    }
}

// Writes text to path and dates it an hour back; returns the date the file system keeps.
QDateTime WriteOldFile(const QString& path, const QByteArray& text) {
    // The file is dated an hour back, so a rewrite shows as a later time even on file systems with
    // coarse timestamps.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime)) {
        ADD_FAILURE() << "could not write " << path.toStdString();
    }
    file.close();
    // Returns the time the file system actually stored, which may be rounded, so later comparisons
    // use the same precision.
    return QFileInfo(path).lastModified();
}

QStringList FilesIn(const QString& folder) {
    // Sorted by name, so it can be compared with a sorted list of expected files.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A typed name with another extension gets the box's extension added: the question is about that
// file, asked once before anything is written, and No leaves every file as it was.
TEST_F(ExportPageTest, AsksOnceAboutReplacingTheFileThatIsWritten) {
    using F = TExportFormat;
    struct Case {
        const char* Name;
        const char* Typed;
        F Box;
        const char* Existing; // in the folder before the save
        const char* Answer;   // nullptr: no question is expected
        const char* Target;   // the file the export goes to
        bool Writes;
    };
    // The question is asked only when the file that will be written exists. An existing file under
    // the typed name alone does not count, as in "only the typed name exists".
    const Case cases[] = {
        {"completed name is new", "chart.xyz", F::Svg, nullptr, nullptr, "chart.xyz.svg", true},
        {"only the typed name exists", "chart.xyz", F::Svg, "chart.xyz", nullptr, "chart.xyz.svg", true},
        {"completed name exists, Yes", "chart.xyz", F::Svg, "chart.xyz.svg", "&Yes", "chart.xyz.svg", true},
        {"completed name exists, No", "chart.xyz", F::Svg, "chart.xyz.svg", "&No", "chart.xyz.svg", false},
        {"completed without extension, Yes", "chart", F::Png, "chart.png", "&Yes", "chart.png", true},
        {"known extension exists, Yes", "chart.pdf", F::Svg, "chart.pdf", "&Yes", "chart.pdf", true},
        {"known extension exists, No", "chart.pdf", F::Png, "chart.pdf", "&No", "chart.pdf", false},
    };
    Page().SetPictureSize({300, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        const QDir root(folder.path());
        const QString target = root.filePath(QString::fromLatin1(c.Target));
        QString existing;
        QDateTime existingTime;
        if (c.Existing != nullptr) {
            existing = root.filePath(QString::fromLatin1(c.Existing));
            existingTime = WriteOldFile(existing, "old contents");
        }
        const QString typed = root.filePath(QString::fromLatin1(c.Typed));
        Page().SetSaveNameChooser([&](QWidget*, const TExportFormatInfo&, const QString&) { return typed; });
        Page().SetFormat(c.Box);
        // Answers queued message boxes with the given button text and records each box shown.
        TMessageBoxRecorder boxes;
        if (c.Answer != nullptr) {
            boxes.QueueAnswer(QString::fromLatin1(c.Answer));
        }

        EXPECT_EQ(Page().Save(), c.Writes);

        EXPECT_EQ(boxes.Boxes().size(), c.Answer == nullptr ? 0u : 1u);
        if (c.Answer != nullptr && !boxes.Boxes().empty()) {
            const TMessageBoxRecord& question = boxes.Boxes().front();
            EXPECT_EQ(question.Caption, QStringLiteral("Export chart"));
            EXPECT_EQ(question.Text, QString::fromLatin1(c.Target) +
                                         QStringLiteral(" already exists.\nDo you want to replace it?"));
            EXPECT_EQ(question.Icon, QMessageBox::Warning);
            EXPECT_EQ(question.Buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No")}));
        }
        if (c.Writes) {
            EXPECT_EQ(FormatOfContents(ReadAll(target)), FormatOfFileName(target));
            // Only when the target existed before: its time must now be later than the backdated
            // one.
            if (existing == target) {
                EXPECT_GT(QFileInfo(target).lastModified(), existingTime);
            }
        } else {
            EXPECT_EQ(ReadAll(target), QByteArray("old contents"));
            EXPECT_EQ(QFileInfo(target).lastModified(), existingTime);
        }
        // A file under the typed name that is not the target must stay as it was, whatever the
        // answer.
        if (!existing.isEmpty() && existing != target) {
            EXPECT_EQ(ReadAll(existing), QByteArray("old contents"));
            EXPECT_EQ(QFileInfo(existing).lastModified(), existingTime);
        }
        QStringList expected{QString::fromLatin1(c.Target)};
        if (c.Existing != nullptr) {
            expected.append(QString::fromLatin1(c.Existing));
        }
        // When the existing file is the target, it would otherwise appear twice.
        expected.removeDuplicates();
        expected.sort();
        EXPECT_EQ(FilesIn(root.path()), expected);
        EXPECT_FALSE(Page().Status().ShowsError());
    }
    // Save remembers the folder for later pages, so it is reset so that the next tests start from
    // the current directory.
    SetExportFolder(QString());
}

TEST(ExportPage, TheReplaceQuestionNamesTheFileAndStaysBounded) {
    EXPECT_EQ(ReplaceQuestion(QStringLiteral("/data/run.v2/chart.xyz.svg")),
              QStringLiteral("chart.xyz.svg already exists.\nDo you want to replace it?"));
    // Twenty thousand characters must come out shortened, below 10100, with an ellipsis before the
    // sentence.
    const QString question = ReplaceQuestion(QStringLiteral("/data/") + QString(20'000, u'c'));
    EXPECT_LT(question.size(), 10'100);
    EXPECT_TRUE(
        question.endsWith(QChar(0x2026) + QStringLiteral(" already exists.\nDo you want to replace it?")));
}

// Through the real save dialog, a typed name that exists is asked about once, by the page.
TEST_F(ExportPageTest, TheRealSaveDialogLeavesTheQuestionToThePage) {
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    const QDateTime oldTime = WriteOldFile(path, "old contents");
    // With an empty chooser, the page uses its own save dialog.
    Page().SetSaveNameChooser({});
    Page().SetFormat(TExportFormat::Png);
    // The dialog starts in dir, so the bare name chosen below resolves there.
    SetExportFolder(dir.path());
    TMessageBoxRecorder boxes;
    boxes.QueueAnswer(QStringLiteral("&No"));
    bool dialogAsked = false;
    // Owns the pending timers, so that none outlives the test.
    QObject timers;
    // Tied to the local object, so any timer that has not fired is dropped when the test ends.
    QTimer::singleShot(0, &timers, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        dialog->selectFile(QStringLiteral("chart.svg"));
        // A question of the dialog's own would open inside accept(); Yes lets the dialog close.
        QTimer::singleShot(0, &timers, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                dialogAsked = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        static_cast<QDialog*>(dialog)->accept();
    });

    // Returns false because the page's question was answered No.
    EXPECT_FALSE(Page().Save());
    EXPECT_FALSE(dialogAsked);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().front().Text,
              QStringLiteral("chart.svg already exists.\nDo you want to replace it?"));
    EXPECT_EQ(ReadAll(path), QByteArray("old contents"));
    EXPECT_EQ(QFileInfo(path).lastModified(), oldTime);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("chart.svg")});
    SetExportFolder(QString());
}

// The expected start folders are these. The current directory comes first after the reset. A save
// into "first" records it, and a failed save or a cancel leaves it. A save from another form
// records "second", which the first page then sees.
TEST_F(ExportPageTest, TheSaveDialogStartsInTheFolderOfTheLastExport) {
    SetExportFolder(QString());
    QStringList startFolders;
    QString answer;
    const auto chooser = [&](QWidget*, const TExportFormatInfo&, const QString& folder) {
        startFolders.append(folder);
        return answer;
    };
    Page().SetSaveNameChooser(chooser);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("first")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("second")));

    answer = dir.filePath(QStringLiteral("first/chart"));
    EXPECT_TRUE(Page().Save());
    answer = dir.filePath(QStringLiteral("missing/chart.png"));
    EXPECT_FALSE(Page().Save());
    answer.clear();
    EXPECT_FALSE(Page().Save());
    // The next editor, on another chart, remembers it too.
    auto other = MakeSampleChart();
    TChartEditForm otherForm(*other);
    otherForm.ExportPage().SetSaveNameChooser(chooser);
    answer = dir.filePath(QStringLiteral("second/chart.svg"));
    EXPECT_TRUE(otherForm.ExportPage().Save());
    answer.clear();
    EXPECT_FALSE(Page().Save());

    const QString first = QDir(dir.filePath(QStringLiteral("first"))).absolutePath();
    const QString second = QDir(dir.filePath(QStringLiteral("second"))).absolutePath();
    EXPECT_EQ(startFolders, QStringList({QDir::currentPath(), first, first, first, second}));
}

TEST_F(ExportPageTest, TheRealSaveDialogOpensInTheFolderItIsGiven) {
    QString shownFolder;
    // Reads the folder the dialog opened in, then rejects it so that AskSaveName returns an empty
    // name.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    EXPECT_EQ(AskSaveName(&Page(), ExportFormatInfo(TExportFormat::Svg), dir.path()), QString());
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
}

} // namespace
} // namespace svo
