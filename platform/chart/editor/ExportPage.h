#pragma once

#include "platform/chart/editor/ChartExport.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace svo {

class TChart;
class TStatusLine;

// The editor's page that saves the chart as a picture or a document, or copies it to the clipboard.
class TExportPage : public QWidget {
    Q_OBJECT
public:
    // Asks where to save, starting in folder; an empty text means the user cancelled.
    using TSaveNameChooser =
        std::function<QString(QWidget* parent, const TExportFormatInfo& format, const QString& folder)>;

    explicit TExportPage(TChart& chart, QWidget* parent = nullptr);

    // The default asks with the save dialog.
    void SetSaveNameChooser(TSaveNameChooser chooser);

    TExportFormat Format() const;
    void SetFormat(TExportFormat format);
    QSize PictureSize() const;
    void SetPictureSize(QSize size);

    // What "&Save..." does: asks for a name, starting in ExportFolder(), then writes the chart there at
    // the chosen size, in the format that the name's extension gives, or in the chosen format with its
    // extension added to a name without one (ExportFileName). When that file exists, it is replaced only
    // if the user says so (ReplaceQuestion). The status line tells where it went or why not; returns
    // whether a file was written.
    bool Save();
    // Writes to path, so completed, without asking.
    bool SaveTo(const QString& path);
    // What "Copy to clip&board" does.
    void CopyToClipboard();

    QComboBox& FormatBox() const { return *format_; }
    QSpinBox& WidthBox() const { return *width_; }
    QSpinBox& HeightBox() const { return *height_; }
    QPushButton& SaveButton() const { return *save_; }
    QPushButton& CopyButton() const { return *copy_; }
    TStatusLine& Status() const { return *status_; }

private:
    TChart& chart_;
    TSaveNameChooser chooser_;
    QComboBox* format_;
    QSpinBox* width_;
    QSpinBox* height_;
    QPushButton* save_;
    QPushButton* copy_;
    TStatusLine* status_;
};

// The save dialog of the export page.
QString AskSaveName(QWidget* parent, const TExportFormatInfo& format, const QString& folder);

// Whether to replace the file at path, named as the save dialog names files.
QString ReplaceQuestion(const QString& path);

// Where the save dialog starts: the folder of the last file exported in this run, the current folder
// before the first. Setting an empty text starts over.
QString ExportFolder();
void SetExportFolder(const QString& folder);

} // namespace svo
