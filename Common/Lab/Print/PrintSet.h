// The print window `PrintSet` of every simulator: plot type, time scale, start period, size in four units, top
// margin, heading, caption, legend and parameter line; Go prints the plot on the current sheet (or writes the data
// file), More continues the same motion over the next interval in the same frame, Eject ends the sheet.
//
// A simulator gives its differences as data (PrintSetSpec: captions, defaults, texts, data-file columns), and its plot
// types with a maker of PrintRun for them (PlotRuns), which owns all the physics of a print (see PrintRun.h). What only
// one simulator's window does is that simulator's own window on this one: a text set on a control it names after the
// layout is built (the size boxes start from the texts they hold as the window loads), a box worded its own way
// (Worded), or an override of Load or Ejected. Any view opens the window from its File > "&Print" item, over itself:
//
//     windows.Register(Win::PrintSet, [&] {
//         return std::make_unique<Lab::PrintSet>(windows, Torsion::PrintSetSpec(),
//                                                Lab::PlotRuns(Torsion::PlotTypes(), [&](const auto& type) {
//                                                    return Torsion::MakePrintRun(session, model, type);
//                                                }));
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

#include "Common/Core/BoxText.h"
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
    const char* WriteInfo = ""; // the box of File > Write to File
    // Titles of "You ought to input a digit!" in the time-scale and start boxes.
    const char* ScaleDigitTitle = "WARNING !";
    const char* BeginDigitTitle = "WARNING !";
    DataFileSpec File{};
    const char* EjectProblem = "There was a problem printing to your system printer!";
    const char* TextTooLongTitle = "Warning!";
    // "Caption too long!" when the caption, on leaving it, is wider in the sheet's current font than the plot's
    // requested width; OK puts the focus back into the caption.
    bool CaptionWithinPlot = false;
    // The close box unloads the window (a pending sheet comes out), so that the next opening starts from the
    // defaults; Close and its menu only hide it.
    bool CloseBoxUnloads = false;
};

class PrintSet : public Toolkit::Form {
public:
    PrintSet(WindowSet& windows, const PrintSetSpec& spec, PlotRuns runs);
    ~PrintSet() override;

    // The commands, for the tests.
    void Go();
    void More();
    void Eject();
    // Chooses the plot type of the option button at `place` in the window's list.
    void ChooseType(int place);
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
    // Each box of the window's own rules (sizes, counts, captions, the run's problems, Eject), as the simulator words
    // it; as given by default. The data file's dialogue keeps its own texts.
    virtual Core::BoxText Worded(Core::BoxText box) const { return box; }
    // Eject has ended the sheet; the window is about to recompute its sizes.
    virtual void Ejected() {}
    // Shows `box` over the window, as Worded words it.
    Core::BoxAnswer ShowBox(const Core::BoxText& box);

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
    PlotRuns Runs;
    std::unique_ptr<Toolkit::Printer> Device;
    PrintPage Page;
    PrintGeometry Geo;
    PrintGeometry RunGeo; // the geometry of the Go that More continues
    std::unique_ptr<PrintRun> Run;
    const PlotLook* Type = nullptr;    // the type chosen; none for a window without types
    const PlotLook* RunType = nullptr; // the type of the run that More continues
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
