#pragma once

#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace svo {

class TChart;
class TStatusLine;

// The editor's page that previews and prints the chart on one page, scaled to it.
class TPrintPage : public QWidget {
    Q_OBJECT
public:
    // Lets the user set up printer; false when the user cancelled.
    using TPrintDialogRunner = std::function<bool(QWidget* parent, QPrinter& printer)>;
    // Shows the pages that paint draws, until the user closes the preview.
    using TPreviewRunner =
        std::function<void(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint)>;

    explicit TPrintPage(TChart& chart, QWidget* parent = nullptr);
    ~TPrintPage() override;

    // The defaults are Qt's print and print-preview dialogs.
    void SetPrintDialogRunner(TPrintDialogRunner runner);
    void SetPreviewRunner(TPreviewRunner runner);

    QPageLayout::Orientation Orientation() const;
    void SetOrientation(QPageLayout::Orientation orientation);
    bool KeepProportions() const;

    // What "&Print..." does: the print dialog, then the chart on one page. The status line tells
    // what happened; returns whether a page was printed.
    bool Print();
    // What "Print pre&view..." does.
    void Preview();

    QPrinter& Printer() const { return *printer_; }
    QRadioButton& PortraitButton() const { return *portrait_; }
    QRadioButton& LandscapeButton() const { return *landscape_; }
    QCheckBox& KeepProportionsBox() const { return *keepProportions_; }
    QPushButton& PrintButton() const { return *print_; }
    QPushButton& PreviewButton() const { return *preview_; }
    TStatusLine& Status() const { return *status_; }

private:
    void PaintOn(QPrinter& printer);
    void ShowPrinterOrientation();

    TChart& chart_;
    std::unique_ptr<QPrinter> printer_;
    TPrintDialogRunner printDialog_;
    TPreviewRunner previewRunner_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QCheckBox* keepProportions_;
    QPushButton* preview_;
    QPushButton* print_;
    TStatusLine* status_;
};

bool RunPrintDialog(QWidget* parent, QPrinter& printer);
void RunPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint);

} // namespace svo
