// The print window `PrintSet` of every simulator: plot type, time scale, start period, size in four units, top
// margin, heading, caption, legend and parameter line; Go prints the plot on the current sheet (or writes the data
// file), More continues the same motion over the next interval in the same frame, Eject ends the sheet.
//
// A simulator gives its differences as data (PrintSetSpec: captions, plot types, defaults, texts, data-file columns)
// and a maker of PrintRun, which owns all the physics of a print (see PrintRun.h). Any view opens the window from its
// File > "&Print" item, over itself:
//
//     windows.Register("PrintSet", [&] {
//         return std::make_unique<Lab::PrintSet>(windows, Torsion::PrintSetSpec(),
//                                                [&](int type) { return Torsion::MakePrintRun(session, model, type);
//                                                });
//     });
//
// The rules beyond the classic window:
// - Sizes are kept as typed (in twips) until the user edits them or changes the unit; the boxes show the snapped
//   sizes. A refused entry restores the last valid text. The layout is 2 twips per printer pixel on every printer.
// - A run starts at time 0 on a private copy of the model; while it runs the window's commands are held off.
// - A plot that does not fit on what is left of the sheet is refused; curves are clipped to their frame.
// - More uses the geometry and scales of the Go it continues. Eject is enabled whenever the sheet holds a plot, and a
//   pending sheet comes out when the window goes away.
#pragma once

#include "Common/Lab/Print/DataFile.h"
#include "Common/Lab/Print/PrintGeometry.h"
#include "Common/Lab/Print/PrintPage.h"
#include "Common/Lab/Print/PrintRun.h"
#include "Common/Toolkit/Form.h"

#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace Toolkit {
class Printer;
}

namespace Lab {

class WindowSet;
class WaitBar;

struct PrintSetSpec {
    const char* Caption = " Print Job";
    // The window's size in twips, its menu bar included; contents that need less are filled to it.
    QSize WindowTwips{5880, 6945};
    std::vector<PlotType> Types{};
    const char* WidthText = "10.0";
    int Periods = 12;
    bool Begin = true;           // the "Begin at t =" box; without it every run starts at time 0
    const char* BeginText = "0"; // the box's text at load
    const char* Heading = "";
    const char* CaptionText = "Fig. 1  Deflection Angle Time Dependence Plot"; // until a type is chosen
    bool CaptionTextAtLoad = false; // the caption box shows CaptionText after load, else the first type's figure
    PointsRule Points = PointsRule::Rounded;
    PageStyle Page{};
    const char* GoCaption = "&Go";
    const char* MoreCaption = "&More";
    const char* EjectCaption = "&Eject";
    const char* CloseCaption = "&Close";
    const char* WriteMenu = "&Write to File ...";
    const char* WriteInfo = ""; // the box of File > WriteMenu
    const char* ScaleRangeTitle = "TIME SCALE";
    // Titles of "You ought to input a digit!" in the time-scale and start boxes.
    const char* ScaleDigitTitle = "WARNING !";
    const char* BeginDigitTitle = "WARNING !";
    const char* WidthTooWide = "This value is beyond the limit!";
    const char* WidthTooWideTitle = "Print Setup";
    DataFileSpec File{};
    const char* EjectProblem = "There was a problem printing to your system printer!";
    bool HeadingOnAfterEject = false; // every sheet starts with a heading
    // "Caption too long!" when the heading (after each change) or the caption (on leaving it) is wider, in the
    // sheet's current font, than this fraction of the sheet's width; 0 for no such check.
    double TextWidthLimit = 0;
    const char* TextTooLongTitle = "Warning!";
    // "Caption too long!" when the caption, on leaving it, is wider in the sheet's current font than the plot's
    // requested width; OK puts the focus back into the caption.
    bool CaptionWithinPlot = false;
    // The close box unloads the window (a pending sheet comes out), so that the next opening starts from the
    // defaults; Close and its menu only hide it.
    bool CloseBoxUnloads = false;
    // The legend box at load follows the first plot type; false: cleared until a type is chosen.
    bool LegendAtLoad = true;
};

// Makes the run of one Go for the plot type (an index into PrintSetSpec::Types).
using RunMaker = std::function<std::unique_ptr<PrintRun>(int type)>;

class PrintSet : public Toolkit::Form {
public:
    PrintSet(WindowSet& windows, const PrintSetSpec& spec, RunMaker makeRun);
    ~PrintSet() override;

    // The commands, for the tests.
    void Go();
    void More();
    void Eject();
    void ChooseType(int type);
    void ChooseUnit(PrintUnit unit);

    const PrintGeometry& Geometry() const { return Geo; }
    bool SheetEmpty() const { return PageEmpty; }
    int PenPx() const { return Page.PenPx; }
    bool Busy() const { return Running; }
    Toolkit::Printer& Sheet() { return *Device; }

protected:
    void Load() override;
    void Activate() override;
    void CloseBox() override;

private:
    QWidget* BuildWhat(QWidget* parent);
    QWidget* BuildSetup(QWidget* parent);
    QWidget* BuildButtons(QWidget* parent);
    void BuildMenus();

    bool ShowPrinterDialog();
    void ComputePrintGeometry(bool warn = true);
    void ShowSizes();
    void SetHeaderEnabled(bool on);
    void SetCaptionEnabled(bool on);
    void CheckTextWidth(QPlainTextEdit* box);
    void CheckCaptionWidth();
    void EnableCommands(bool enabled);
    void ShowProgress(int done, int of);
    bool StartRun();
    void PrintPlot();
    void WriteFile();
    void EndRun();

    // The size boxes: width, height, margin.
    struct SizeBox {
        QLineEdit* Box = nullptr;
        double Twips = 0; // as requested
        QString Accepted;
        bool FirstKey = true;
    };
    void SetupSizeBox(SizeBox& box);
    void LeaveSizeBox(SizeBox& box);
    // The count boxes: time scale and begin.
    struct CountBox {
        QLineEdit* Box = nullptr;
        int Value = 0, Min = 0, Max = 0;
        int Digits = 2;
        const char* RangeText = nullptr;
        const char* RangeTitle = nullptr;
        const char* DigitTitle = nullptr;
        QString Accepted; // the text of the count in force: a refused entry brings it back
    };
    void SetupCountBox(CountBox& box);
    bool LeaveCountBox(CountBox& box);
    void StepCount(CountBox& box, int by);

    WindowSet& Set;
    const PrintSetSpec& Spec;
    RunMaker MakeRun;
    std::unique_ptr<Toolkit::Printer> Device;
    PrintPage Page;
    PrintGeometry Geo;
    PrintGeometry RunGeo; // the geometry of the Go that More continues
    std::unique_ptr<PrintRun> Run;
    int Type = 0;
    int RunType = 0;
    PrintUnit Unit = PrintUnit::Cm;
    bool PageEmpty = true;
    bool Running = false;
    // A box's refusal is under way: its taking the focus back makes another box lose it, which must not refuse in
    // turn (two refusing boxes would take the focus from each other for ever).
    bool Refusing = false;
    bool HideOnActivate = false;
    int MoreCount = 0;
    int SavedTopPx = 0;
    int RunBegin = 0;

    SizeBox Width, Height, Margin;
    CountBox Scale, Begin;

    std::vector<QRadioButton*> TypeButtons;
    std::vector<QRadioButton*> UnitButtons;
    QCheckBox* Check_Header = nullptr;
    QCheckBox* Check_Caption = nullptr;
    QCheckBox* Check_Legend = nullptr;
    QCheckBox* Check_Values = nullptr;
    QCheckBox* Check_Write = nullptr;
    QPlainTextEdit* Text_Header = nullptr;
    QPlainTextEdit* Text_Caption = nullptr;
    QLabel* Label_maxX = nullptr;
    QLabel* Label_maxY = nullptr;
    QLabel* Label_Ready = nullptr;
    QLabel* Label_Time = nullptr;
    WaitBar* Picture_Go = nullptr;
    QPushButton* Command_Print = nullptr;
    QPushButton* Command_More = nullptr;
    QPushButton* Command_Eject = nullptr;
    QPushButton* Command_Cancel = nullptr;
    std::vector<QWidget*> HeldOff; // disabled while a run goes on
};

} // namespace Lab
