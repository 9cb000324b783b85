/*
 * Builds the main window, reads a log file named on the command line or chosen with File > Open,
 * and charts one column of the loaded table against date. ReadNamedFile hands the file to
 * ReadLogFile with this window as its LogReports. Description lines fill the memo as they arrive,
 * the view buttons appear as the reader reports totals or a profile file, and LastLineRead calls
 * Present, which fills the variable box and draws the first plot. Later choices in the box replot
 * through PlotVariable, using Log.TimeScale. points_ holds the plotted points for Series1, and
 * ClearMainSeries drops both between files.
 */
#include "mainwindow/Main.h"

#include "mainwindow/MainChartLayout.h"
#include "mainwindow/Moment.h"
#include "mainwindow/SplashFormUnit.h"
#include "platform/chart/LayoutFont.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorBoxes.h"
#include "platform/ui/FileNameText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Label.h"
#include "platform/ui/LogText.h"
#include "platform/ui/MainMenu.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ScopedWindow.h"
#include "platform/ui/ShowAndPaint.h"
#include "reader/NiceAxisRange.h"
#include "reader/TimeAxis.h"

#include <QDir>

#include <utility>

namespace svo {

// Set by CreateMainForm before FormCreate runs, so windows created during a command-line read
// already find it; the destructor clears it only when it still points at the window being
// destroyed.
TMainForm* MainForm = nullptr;

namespace {

// The trackers of a plot start at +S and -S: the first plot after a reading uses the larger S.
constexpr double FirstPlotTrackerStart = 5'000'000;
// Used when the variable box changes. With S = 500000, Low starts at 500000 and High at -500000,
// so a column holding 3 and 7 ends with Low 3 and High 7. A table without data rows keeps the
// start values.
constexpr double ChangeTrackerStart = 500'000;
// The number of value intervals NiceAxisRange is asked to fit between the tracked low and high.
constexpr int WantedValueIntervals = 10;

} // namespace

// For example, "C:/logs/run.vlf" gives "C:/logs/", and "run.vlf" gives an empty string.
QString FolderPart(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Only lays out the controls at fixed client-area positions and wires the handlers; nothing is
// read or sized here, because FormCreate does that afterwards.
TMainForm::TMainForm(std::vector<std::string> arguments, TViewButtonHandlers viewButtons)
    : arguments_(std::move(arguments)), viewButtons_(std::move(viewButtons)), clientArea_(new QWidget(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 13, true));
    move(19, 13);
    resize(1014, 736);

    QWidget* client = clientArea_;
    DescriptionLabel = new TLabel(QStringLiteral("Description"), client);
    DescriptionLabel->setGeometry(16, 0, 80, 16);

    Memo1 = new TMemo(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 16, 657, 105);
    Memo1->setReadOnly(true);
    Memo1->AddLine(QStringLiteral("Memo1"));

    VariablesComboBox = new TComboBox(client);
    VariablesComboBox->setObjectName(QStringLiteral("VariablesComboBox"));
    VariablesComboBox->setGeometry(704, 16, 289, 24);
    VariablesComboBox->setMaxVisibleItems(16);
    VariablesComboBox->SetText(QStringLiteral("None"));
    VariablesComboBox->OnChange = [this] { VariablesComboBoxChange(); };

    VariablesLabel = new TLabel(QStringLiteral("Variables"), client);
    VariablesLabel->setGeometry(704, 0, 68, 16);

    UnZoomButton = new TButton(QStringLiteral("&Zoom out"), client);
    UnZoomButton->setObjectName(QStringLiteral("UnZoomButton"));
    UnZoomButton->setGeometry(696, 63, 121, 25);
    UnZoomButton->OnClick = [this] { UnZoomButtonClick(); };

    Chart1 = new TChart(client);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(24, 144, 961, 529);
    ApplyMainChartLayout(*Chart1);
    // Series1 is a QPointer, so MainSeries can tell when the chart editor has deleted the series.
    Series1 = &AddMainSeries(*Chart1);
    connect(Chart1, &TChart::DoubleClicked, this, Guarded([this] { Chart1DblClick(); }));

    ShowAsProfileButton = new TButton(QStringLiteral("Show as &profile"), client);
    ShowAsProfileButton->setObjectName(QStringLiteral("ShowAsProfileButton"));
    ShowAsProfileButton->setGeometry(696, 104, 121, 25);
    ShowAsProfileButton->OnClick = [this] { ShowAsProfileButtonClick(); };

    ShowDMDetailsButton = new TButton(QStringLiteral("Show &DM details"), client);
    ShowDMDetailsButton->setObjectName(QStringLiteral("ShowDMDetailsButton"));
    ShowDMDetailsButton->setGeometry(832, 64, 137, 25);
    ShowDMDetailsButton->OnClick = [this] { ShowDMDetailsButtonClick(); };

    ShowNDetailsButton = new TButton(QStringLiteral("Show &N details"), client);
    ShowNDetailsButton->setObjectName(QStringLiteral("ShowNDetailsButton"));
    ShowNDetailsButton->setGeometry(832, 104, 137, 25);
    ShowNDetailsButton->OnClick = [this] { ShowNDetailsButtonClick(); };

    // The layout's tab order.
    setTabOrder(Memo1, VariablesComboBox);
    setTabOrder(VariablesComboBox, UnZoomButton);
    setTabOrder(UnZoomButton, Chart1);
    setTabOrder(Chart1, ShowAsProfileButton);
    setTabOrder(ShowAsProfileButton, ShowDMDetailsButton);
    setTabOrder(ShowDMDetailsButton, ShowNDetailsButton);

    MainMenu1 = new TMainMenu(*this, *clientArea_);
    File1 = MainMenu1->AddMenu(QStringLiteral("&File"));
    Open1 = MainMenu1->AddItem(*File1, QStringLiteral("&Open"));
    Open1->OnClick = [this] { Open1Click(); };

    OpenDialog1.Title = QStringLiteral("Open a Velmo Output File");
    OpenDialog1.Filter = QStringLiteral("Velmo log file (*.Vlf) |*.Vlf|Any file (*.*)|*.*");
    OpenDialog1.DefaultExt = QStringLiteral("Tab");

    ChartEditor1 = new TChartEditor(this);

    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
}

// FormDestroy empties the name lists before the members themselves are destroyed.
TMainForm::~TMainForm() {
    FormDestroy();
    if (MainForm == this) {
        MainForm = nullptr;
    }
}

// The number format saved here is put back by FormClose. The scale factors are stored before any
// command-line file is read, so the reading window sized during that read already uses them.
void TMainForm::FormCreate() {
    // Qt on this platform never reloads the regional settings while the program runs, so the
    // separator set here holds until the window closes.
    savedNumberFormat_ = CurrentNumberFormat();
    SavedDecimalSeparator = DecimalSeparator();
    UsePointAsDecimalSeparator();
    Log.HasTotalN = false;
    Log.HasTotalDM = false;
    Chart1->hide();
    FirstShow = true;
    const TScaleFactors factors = PrimaryScreenScaleFactors();
    HeightScale = factors.HeightScale;
    WidthScale = factors.WidthScale;
    ApplySizingRule(*this, factors, 735, 1014);
    PlaceAtTopLeft(*this);
    HideViewButtons();
    ClearNameLists();
    TooManyParams = false;
    Memo1->Clear();
    // More than one argument is reported as an error at the first show. Exactly one is read at
    // once. With none, the open dialog starts in the current directory.
    if (arguments_.size() > 1) {
        TooManyParams = true;
    } else if (arguments_.size() == 1) {
        ReadCommandLineFile(arguments_.front());
    } else {
        OpenDialog1.InitialDir = QDir::currentPath();
    }
}

// The display text must be made from path before the path is moved into LogFilePath, or it would
// be made from a moved-from string.
void TMainForm::NameLogFile(std::string path) {
    LogFileName = TextFromFileName(path);
    LogFilePath = std::move(path);
}

// The reading window is shown and painted and the pending messages are handled before the read
// keeps the loop busy. It is freed before FailureCleanUp, so the stay-on-top window is gone when
// the error box appears.
void TMainForm::ReadCommandLineFile(const std::string& path) {
    NameLogFile(path);
    // The next File > Open starts in the folder of the file just named.
    OpenDialog1.InitialDir = FolderPart(LogFileName);
    setWindowTitle(QStringLiteral("Show data in Velmo log file : ") + LogFileName);
    TScopedWindow<TSplashForm> splash(std::make_unique<TSplashForm>(), &SplashForm);
    ShowAndPaint(*splash);
    bool Failed = false;
    ProcessMessages();
    ReadNamedFile(Failed);
    splash.Free();
    if (Failed) {
        FailureCleanUp(QStringLiteral("Show data in Velmo log file"));
    }
}

// Acts on the first show only, so the error for too many arguments appears once and then closes
// the window.
void TMainForm::FormShow() {
    if (!FirstShow) {
        return;
    }
    FirstShow = false;
    if (TooManyParams) {
        ShowErrorBox(QStringLiteral("Error detected in the input file"));
        Close();
    }
}

// Every close puts the saved number format back, but only a window marked EndsApplication ends the
// program.
void TMainForm::FormClose() {
    RestoreNumberFormat(savedNumberFormat_);
    if (EndsApplication) {
        Application().Terminate();
    }
}

void TMainForm::FormDestroy() {
    ClearNameLists();
}

// A cancelled dialog changes nothing. Otherwise the chart is hidden and every trace of the
// previous file is cleared before the new one is read.
void TMainForm::Open1Click() {
    if (!OpenDialog1.Execute(this)) {
        return;
    }
    Chart1->hide();
    NameLogFile(FileNameFromText(OpenDialog1.FileName));
    setWindowTitle(QStringLiteral("Show data in Velmo log file: ") + LogFileName);
    Memo1->Clear();
    Log.StringGrid1.Clear();
    TScopedWindow<TSplashForm> splash(std::make_unique<TSplashForm>(), &SplashForm);
    Log.HasTotalN = false;
    Log.HasTotalDM = false;
    ClearNameLists();
    VariablesComboBox->clear();
    VariablesComboBox->SetText(QString());
    HideViewButtons();
    // The cleared window is painted before the reading keeps the message loop busy.
    ProcessMessages();
    ClearMainSeries();
    OpenDialog1.InitialDir = FolderPart(LogFileName);
    ShowAndPaint(*splash);
    bool Failed = false;
    ReadNamedFile(Failed);
    splash.Free();
    if (Failed) {
        FailureCleanUp(QStringLiteral("Show Velmo Output"));
    }
}

// Reads the file LogFilePath names into the window. However the reading ends, the memo then lays out its
// lines and says how many description lines it did not show: what was loaded before an error stays shown.
void TMainForm::ReadNamedFile(bool& Failed) {
    Memo1->BeginLines();
    try {
        // The reader reports back into this window's LogReports methods as it goes, and sets
        // Failed for invalid data instead of throwing.
        ReadLogFile(LogFilePath, Failed, Log, *this);
    } catch (...) {
        EndDescriptionLines();
        throw;
    }
    EndDescriptionLines();
}

void TMainForm::EndDescriptionLines() {
    // The singular and plural words the memo uses when it reports how many description lines it
    // left out.
    Memo1->EndLines(QStringLiteral("description line"), QStringLiteral("description lines"));
}

void TMainForm::ClearNameLists() {
    Log.Depths.clear();
    Log.ColumnNames.clear();
    Log.SortedColumnNames.clear();
    Log.VariableNames.clear();
}

void TMainForm::HideViewButtons() {
    ShowAsProfileButton->hide();
    ShowDMDetailsButton->hide();
    ShowNDetailsButton->hide();
}

// The caption replaces the title that named the file; the box goes back to "None", and the error
// box names the file that failed.
void TMainForm::FailureCleanUp(const QString& caption) {
    setWindowTitle(caption);
    Memo1->Clear();
    Log.StringGrid1.Clear();
    ClearNameLists();
    VariablesComboBox->clear();
    VariablesComboBox->SetText(QStringLiteral("None"));
    ClearMainSeries();
    ShowErrorBox(LogFileName + QStringLiteral(" contains invalid data"));
}

void TMainForm::DescriptionLineRead(std::string_view line) {
    Memo1->AddLine(line);
}

void TMainForm::ProfileFileFound() {
    ShowAsProfileButton->show();
}

// Reported for every data line: showing a shown button again costs nothing worth doing.
void TMainForm::TotalDMComputed() {
    if (ShowDMDetailsButton->isHidden()) {
        ShowDMDetailsButton->show();
    }
}

// As for the DM button: shown on the first report, left alone after that.
void TMainForm::TotalNComputed() {
    if (ShowNDetailsButton->isHidden()) {
        ShowNDetailsButton->show();
    }
}

// The first plot is drawn only once the whole file is in the table, because the axis ranges depend
// on every row.
void TMainForm::LastLineRead() {
    Present();
}

// Lists the variable names in the box and selects the first. It plots that variable's column
// against the time scale chosen from the log, sets the date axis, and fits the value axis to the
// tracked low and high. The chart is shown last; it stays hidden from the start of an open until
// this point.
void TMainForm::Present() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(Log.VariableNames.size()));
    for (const std::string& name : Log.VariableNames) {
        names.append(TextFromLog(name));
    }
    VariablesComboBox->addItems(names);
    if (VariablesComboBox->count() > 0) {
        VariablesComboBox->setCurrentIndex(0);
    }
    int column = PlotColumn(VariablesComboBox->Text());
    if (column < 0) {
        // Only a file without variable columns gets here; its first column is the year.
        column = 0;
    }
    MainSeries().Clear();
    const TimeScaleChoice choice = ChooseTimeScale(Log);
    const TTrackedRange tracked = FillSeries(column, choice.Scale, FirstPlotTrackerStart);
    SetPlotTitles(column);
    SetTimeAxis(Log, choice, Chart1->BottomAxis());
    SetAxisRange(Chart1->LeftAxis(), NiceAxisRange(WantedValueIntervals, tracked.Low, tracked.High));
    Chart1->show();
}

void TMainForm::VariablesComboBoxChange() {
    const QString text = VariablesComboBox->Text();
    // The wait window lives until the end of this handler, so it stays up for exactly the replot.
    TScopedWindow<TMomentForm> moment(std::make_unique<TMomentForm>(), &MomentForm);
    ShowAndPaint(*moment);
    PlotVariable(text);
}

// Only the value axis is refitted here; the date axis Present set for the file stays as it is.
void TMainForm::PlotVariable(const QString& name) {
    const int column = PlotColumn(name);
    // Without a column there is nothing to read, and without a time scale no place for the points.
    if (column < 0 || Log.TimeScale < 1 || Log.TimeScale > 4) {
        return;
    }
    const TTrackedRange tracked = FillSeries(column, Log.TimeScale, ChangeTrackerStart);
    const AxisRange range = NiceAxisRange(WantedValueIntervals, tracked.Low, tracked.High);
    SetPlotTitles(column);
    SetAxisRange(Chart1->LeftAxis(), range);
}

// Searches the column names in order and returns the grid column of the first name whose shown
// text matches.
int TMainForm::PlotColumn(const QString& name) const {
    // The names are compared as shown, so a name whose bytes are no UTF-8 is found as well.
    for (const std::string& column : Log.ColumnNames) {
        if (TextFromLog(column) == name) {
            return Log.ColumnOf(column);
        }
    }
    return -1;
}

// Called between files and after a failed read, so no point from the earlier file stays in the
// series.
void TMainForm::ClearMainSeries() {
    MainSeries().Clear();
    // The earlier file's points go too; the next plot allocates for the new file.
    points_ = {};
}

// When the chart editor has deleted the series the QPointer reads null, and a new series in the
// layout style takes its place.
TLineSeries& TMainForm::MainSeries() {
    if (Series1.isNull()) {
        Series1 = &AddMainSeries(*Chart1);
    }
    return *Series1;
}

// Rows 0 and 1 of the table hold the name and the unit, so data starts at row 2. With RowCount 5,
// rows 2, 3 and 4 give three points, each with x from the row's date on the chosen time scale and
// y from the cell text. The low and high come back for the value axis.
TMainForm::TTrackedRange TMainForm::FillSeries(int column, int timeScale, double trackerStart) {
    TLineSeries& series = MainSeries();
    // The series lets go of the points' buffer, so that it is refilled in place.
    series.Clear();
    points_.clear();
    TTrackedRange tracked{trackerStart, -trackerStart};
    const LogTable& grid = Log.StringGrid1;
    const int rowCount = grid.RowCount();
    // Two rows or fewer means no data rows: nothing is reserved, the series ends up empty and the
    // tracked range keeps its start values.
    if (rowCount > 2) {
        points_.reserve(rowCount - 2);
    }
    try {
        for (int row = 2; row < rowCount; ++row) {
            const double x = TimeCoordinate(timeScale, Log.HasHour, ReadRowDate(Log, row));
            const double y = StrToFloat(grid.Cell(column, row));
            if (y < tracked.Low) {
                tracked.Low = y;
            }
            if (y > tracked.High) {
                tracked.High = y;
            }
            points_.append(QCPGraphData(x, y));
        }
    } catch (...) {
        // The rows before the failing one stay plotted.
        series.SetPoints(points_);
        throw;
    }
    series.SetPoints(points_);
    return tracked;
}

// Row 0 gives the name and row 1 the unit. For name "Temp" and unit "degC" the axis caption is
// "Temp degC". A unit of "none" leaves only the name and a trailing space.
void TMainForm::SetPlotTitles(int column) {
    const LogTable& grid = Log.StringGrid1;
    const QString name = TextFromLog(grid.Cell(column, 0));
    const std::string_view unitText = grid.Cell(column, 1);
    const QString unit = unitText == "none" ? QString() : TextFromLog(unitText);
    Chart1->Title().SetText({name});
    Chart1->LeftAxis().SetTitleCaption(name + QLatin1Char(' ') + unit);
}

void TMainForm::UnZoomButtonClick() {
    Chart1->UndoZoom();
}

// The editor can delete Series1, which MainSeries then rebuilds.
void TMainForm::Chart1DblClick() {
    ChartEditor1->SetChart(Chart1);
    ChartEditor1->Execute();
}

// The three view buttons do only what the handlers passed in at creation do.
void TMainForm::ShowDMDetailsButtonClick() {
    viewButtons_.ShowDMDetails(*this);
}

void TMainForm::ShowNDetailsButtonClick() {
    viewButtons_.ShowNDetails(*this);
}

void TMainForm::ShowAsProfileButtonClick() {
    viewButtons_.ShowAsProfile(*this);
}

// MainForm is set before FormCreate runs, because the command-line read inside FormCreate creates
// a reading window whose sizing asks MainForm for its scale factors.
std::unique_ptr<TMainForm> CreateMainForm(std::vector<std::string> arguments,
                                          TViewButtonHandlers viewButtons) {
    auto form = std::make_unique<TMainForm>(std::move(arguments), std::move(viewButtons));
    MainForm = form.get();
    RunGuarded([&form] { form->FormCreate(); });
    return form;
}

} // namespace svo
