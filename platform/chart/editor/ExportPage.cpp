/*
 * Implements the export page: a format list, width and height boxes, Save and Copy buttons and a
 * status line. Save asks a replaceable chooser for a path, which is the file dialog unless one is
 * set. It derives the file actually written with ExportFileName, confirms replacing it if it
 * exists, then runs ExportChart through the status line. A successful save records its folder for
 * the next dialog. Copy renders the chart at the same size to the clipboard.
 */
#include "platform/chart/editor/ExportPage.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/StatusLine.h"
#include "platform/ui/ErrorBoxes.h"
#include "platform/ui/FileNameText.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace svo {

namespace {

// Large enough for a poster, small enough that the picture fits in memory.
constexpr int LargestSide = 10000;

const QString Caption = QStringLiteral("Export chart");

// A function-local static, so one folder is shared by every page in the process; it stays empty
// until set.
QString& LastExportFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString ExportFolder() {
    // Falls back to the process's current directory while no folder is recorded.
    return LastExportFolder().isEmpty() ? QDir::currentPath() : LastExportFolder();
}

void SetExportFolder(const QString& folder) {
    LastExportFolder() = folder;
}

QString AskSaveName(QWidget* parent, const TExportFormatInfo& format, const QString& folder) {
    QFileDialog dialog(parent, Caption);
    dialog.setDirectory(folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog would ask about the name as typed, which is not the file written when the format's
    // extension is added to it; the page asks about that file instead.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QString::fromLatin1(format.Filter));
    dialog.setDefaultSuffix(QString::fromLatin1(format.Suffix));
    // Proposes "Chart." plus the format's suffix, so a suffix of "png" gives "Chart.png".
    dialog.selectFile(QStringLiteral("Chart.") + QString::fromLatin1(format.Suffix));
    // A cancelled dialog gives an empty string, which Save treats as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString ReplaceQuestion(const QString& path) {
    return QStringLiteral("%1 already exists.\nDo you want to replace it?")
        .arg(TextFromFileName(FileNameFromText(QFileInfo(path).fileName())));
}

TExportPage::TExportPage(TChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart), chooser_(AskSaveName), format_(new QComboBox(this)),
      width_(new QSpinBox(this)), height_(new QSpinBox(this)),
      save_(new QPushButton(QStringLiteral("&Save..."), this)),
      copy_(new QPushButton(QStringLiteral("Copy to clip&board"), this)), status_(new TStatusLine(this)) {
    for (const TExportFormatInfo& format : ExportFormats()) {
        format_->addItem(QString::fromLatin1(format.Name));
    }
    for (QSpinBox* side : {width_, height_}) {
        // The range starts at 1, so a picture side can never be 0.
        side->setRange(1, LargestSide);
        side->setSuffix(QStringLiteral(" px"));
    }
    // setValue clamps to the range, so a chart 0 pixels wide shows as 1 and a wider one as
    // LargestSide.
    SetPictureSize(chart.size());

    auto* box = new QGroupBox(QStringLiteral("Picture"), this);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("&Format:"), format_);
    form->addRow(QStringLiteral("&Width:"), width_);
    form->addRow(QStringLiteral("&Height:"), height_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(copy_);
    buttons->addStretch();
    form->addRow(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(status_);
    layout->addStretch();

    connect(save_, &QPushButton::clicked, this, &TExportPage::Save);
    connect(copy_, &QPushButton::clicked, this, &TExportPage::CopyToClipboard);
    // A PDF page is measured in points.
    connect(format_, &QComboBox::currentIndexChanged, this, [this] {
        // Only the unit label changes; the numbers keep their values.
        const QString suffix = Format() == TExportFormat::Pdf ? QStringLiteral(" pt") : QStringLiteral(" px");
        width_->setSuffix(suffix);
        height_->setSuffix(suffix);
    });
}

void TExportPage::SetSaveNameChooser(TSaveNameChooser chooser) {
    // An empty chooser brings back the file dialog, so chooser_ is never empty when Save calls it.
    chooser_ = chooser ? std::move(chooser) : TSaveNameChooser(AskSaveName);
}

TExportFormat TExportPage::Format() const {
    const auto formats = ExportFormats();
    const int index = format_->currentIndex();
    // An index of -1, meaning no selection, falls back to the first format.
    return index >= 0 && index < static_cast<int>(formats.size())
               ? formats[static_cast<std::size_t>(index)].Format
               : formats.front().Format;
}

void TExportPage::SetFormat(TExportFormat format) {
    const auto formats = ExportFormats();
    // Without a match the selection stays as it was; with several matches the last one wins.
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].Format == format) {
            format_->setCurrentIndex(static_cast<int>(i));
        }
    }
}

QSize TExportPage::PictureSize() const {
    return {width_->value(), height_->value()};
}

void TExportPage::SetPictureSize(QSize size) {
    width_->setValue(size.width());
    height_->setValue(size.height());
}

bool TExportPage::Save() {
    const QString path = chooser_(this, ExportFormatInfo(Format()), ExportFolder());
    if (path.isEmpty()) {
        return false;
    }
    // Checks the file with the format's extension added, the one the dialog was told not to ask
    // about.
    const QString target = ExportFileName(path, Format());
    if (QFileInfo::exists(target) && !AskYesNo(Caption, ReplaceQuestion(target))) {
        return false;
    }
    // SaveTo derives the same target from path again.
    return SaveTo(path);
}

bool TExportPage::SaveTo(const QString& path) {
    const QSize size = PictureSize();
    const QString target = ExportFileName(path, Format());
    // The format is taken from the target's name, so FormatOfFileName must recognise the name
    // ExportFileName builds. A false result from Run ends the save.
    if (!status_->Run([&] { ExportChart(chart_, target, *FormatOfFileName(target), size); })) {
        return false;
    }
    // Recorded only after a successful export, so a failed save leaves the folder as it was.
    SetExportFolder(QFileInfo(target).absolutePath());
    status_->ShowDone(QStringLiteral("Saved %1 x %2 to \"%3\".")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(QDir::toNativeSeparators(target)));
    return true;
}

void TExportPage::CopyToClipboard() {
    const QSize size = PictureSize();
    // Nothing is reported here when Run returns false.
    if (status_->Run([&] { CopyChartToClipboard(chart_, size); })) {
        status_->ShowDone(QStringLiteral("Copied the picture (%1 x %2) to the clipboard.")
                              .arg(size.width())
                              .arg(size.height()));
    }
}

} // namespace svo
