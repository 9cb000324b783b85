#pragma once

#include "platform/chart/Chart.h"
#include "platform/ui/DecimalSeparator.h"
#include "platform/ui/Form.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/WindowSizing.h"
#include "reader/LoadedLog.h"
#include "reader/ReadLogFile.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace svo {

class TButton;
class TChartEditor;
class TComboBox;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TMainForm;

// What the view buttons do: they open windows of a layer above this one, which the program hands in
// when it creates the main window. By default a view button does nothing.
struct TViewButtonHandlers {
    std::function<void(TMainForm&)> ShowDMDetails = [](TMainForm&) {};
    std::function<void(TMainForm&)> ShowNDetails = [](TMainForm&) {};
    std::function<void(TMainForm&)> ShowAsProfile = [](TMainForm&) {};
};

// The main window: holds the loaded log for the whole run, reads files named on the command line or
// chosen with File > Open, presents them while they are read and charts one variable against date.
class TMainForm : public TForm, public LogReports {
    Q_OBJECT

public:
    // Builds the layout; arguments are the command line's bytes, the program's own path left out. The
    // creation handler runs afterwards (CreateMainForm).
    explicit TMainForm(std::vector<std::string> arguments, TViewButtonHandlers viewButtons = {});
    // Runs the destruction handler.
    ~TMainForm() override;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void Open1Click();
    void VariablesComboBoxChange();
    void UnZoomButtonClick();
    void Chart1DblClick();
    void ShowDMDetailsButtonClick();
    void ShowNDetailsButtonClick();
    void ShowAsProfileButtonClick();

    // Replots the main chart for the column named, as a change of the variable box does. A name that
    // is no column, or a call before any file was read to its end, changes nothing.
    void PlotVariable(const QString& name);

    TScaleFactors ScaleFactors() const { return {HeightScale, WidthScale}; }
    // Series1, brought back with its layout style when the user deleted it in the chart editor.
    TLineSeries& MainSeries();

    // Controls, in the layout's order. The log table StringGrid1 is Log.StringGrid1.
    TLabel* DescriptionLabel;
    TMemo* Memo1;
    TComboBox* VariablesComboBox;
    TLabel* VariablesLabel;
    TButton* UnZoomButton;
    TChart* Chart1;
    QPointer<TLineSeries> Series1;
    TMainMenu* MainMenu1;
    QMenu* File1;
    TMenuItem* Open1;
    TOpenDialog OpenDialog1;
    TChartEditor* ChartEditor1;
    TButton* ShowAsProfileButton;
    TButton* ShowDMDetailsButton;
    TButton* ShowNDetailsButton;

    // Fields.
    bool FirstShow = false;
    bool TooManyParams = false;
    long double HeightScale = 1.0L;
    long double WidthScale = 1.0L;
    // The log table, the name lists, the reader's flags and the time-axis fields.
    LoadedLog Log;
    // The path of the file shown, as the windows show it; empty until a file is named.
    QString LogFileName;
    // The same path's bytes, which name the file that is read.
    std::string LogFilePath;
    char SavedDecimalSeparator = '.';

    // The program's main window ends the application when it closes.
    bool EndsApplication = false;

    // The client area below the menu bar, in which the controls have their layout positions.
    QWidget& ClientArea() const { return *clientArea_; }

    // Reports of the reader.
    void DescriptionLineRead(std::string_view line) override;
    void ProfileFileFound() override;
    void TotalDMComputed() override;
    void TotalNComputed() override;
    void LastLineRead() override;

private:
    struct TTrackedRange {
        double Low;
        double High;
    };

    void NameLogFile(std::string path);
    void ReadCommandLineFile(const std::string& path);
    void ReadNamedFile(bool& Failed);
    void EndDescriptionLines();
    void ClearNameLists();
    void FailureCleanUp(const QString& caption);
    void HideViewButtons();
    void ClearMainSeries();
    int PlotColumn(const QString& name) const;
    TTrackedRange FillSeries(int column, int timeScale, double trackerStart);
    void SetPlotTitles(int column);
    void Present();

    std::vector<std::string> arguments_;
    TViewButtonHandlers viewButtons_;
    QWidget* clientArea_;
    // The points of the last plot, shared with Series1 and refilled by the next.
    QVector<QCPGraphData> points_;
    TNumberFormat savedNumberFormat_;
};

// The one main window, from the start of its creation.
extern TMainForm* MainForm;

// Creates the main window as the program does: MainForm refers to it before its creation handler runs,
// and an error in that handler is shown in the error box while the creation goes on.
std::unique_ptr<TMainForm> CreateMainForm(std::vector<std::string> arguments,
                                          TViewButtonHandlers viewButtons = {});

// The folder part of a path: everything up to and including the last '/'; empty without one.
QString FolderPart(const QString& path);

} // namespace svo
