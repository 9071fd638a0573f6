// The spectrum view (`Spectr`): a periodic motion taken apart into its harmonics. Two bar charts show the amplitudes
// of the harmonics of two quantities (the drive and the response, or the angle and the velocity); two time charts
// show the harmonics drawn singly or in turn, their partial sums, and the live motion traced column by column beside
// the animated device.
//
// It is a physical-system view (SystView) with charts: the panel, menus, context menu, hint line, examples, speed
// bar, leaving and activation are those of SystView and its SystSpec (the view has no Restart and no period skip).
// A SpectrSpec adds the charts and the harmonic commands as data; a simulator fills the hooks:
// - Analyse: at every activation (and after an example), the spectra of both quantities with their scales and the
//   time axis. A model that knows its series in closed form builds them itself; one that integrates a cycle uses
//   Core::AnalyseCycle.
// - LiveValues: the two quantities of the live motion, after each column (one frame of SystView).
// - AmplitudeText: the lines of the amplitude read-outs.
//
// The harmonic commands: Draw draws the next harmonic (bar and time curve, in its colour); Skip passes over it; Add
// draws the partial sum up to the last harmonic drawn; "Draw all" draws every harmonic up to and including the one
// its "up to" label names, one every DrawAllMs, each with its partial sum when SpectrSpec::DrawAll is
// HarmonicsAndSums, and stops when Go, Erase, Skip or leaving interrupts it; "Add all" draws the partial sum up to the
// label's harmonic.
//
// A full sweep of the live traces follows the after-full mode through the rule every swept view shares
// (SystView::AfterFullSweep): drawn over from the left edge, erased back to the start of the live motion, where it
// waits for Go, or paused. Go at the left edge draws the zero lines afresh over the cursor's marks.
#pragma once

#include "Common/Core/Harmonics.h"
#include "Common/Lab/Plots/StripChart.h"
#include "Common/Lab/View/SystView.h"

#include <memory>
#include <string>
#include <vector>

class QScrollBar;
class QVBoxLayout;

namespace Lab {

// The harmonic commands a view offers, in the order of its buttons.
enum class SpectrCommand { Draw, Add, Skip, DrawAll, AddAll };

// What Add does to the harmonic cursor after drawing the sum up to the last harmonic drawn.
enum class AddThen {
    Stays,   // the cursor stays; Add is disabled until the next Draw
    MovesOn, // the sum takes in one more harmonic next time, which Draw offers too
};

// What "Draw all" draws for each harmonic.
enum class DrawAllDraws { Harmonics, HarmonicsAndSums };

// Where the bars of a bar chart stand.
enum class BarsStand {
    OnBottom, // on its bottom edge, with the chart's caption over the chart
    OnMiddle, // up from a zero line across its middle, with the caption inside the chart just under that line
};

// A harmonic command at the top of the context menu.
struct SpectrContextItem {
    SpectrCommand Command = SpectrCommand::Draw;
    const char* Caption = nullptr;
};

struct SpectrChartSpec {
    const char* Chart = nullptr;     // the time chart
    const char* Bars = nullptr;      // the bar chart
    const char* BarsLabel = nullptr; // its caption's label
    const char* BarsCaption = nullptr;
    Core::Color Core::Palette::*Curve = &Core::Palette::AngleColor; // the live trace and the plain bars
    Core::Color Core::Palette::*Sum = &Core::Palette::GridColor;    // partial sums
    // The live quantity jumps between levels (a rod flipping): each jump is drawn upright at its column, not as a
    // slope across the column.
    bool Steps = false;
};

struct SpectrSpec {
    SystSpec View; // Name "Spectr", Code Sp, ViewKind::Spectr and the rest of the window

    const char* ChartsCaption = nullptr; // the frame of the time charts
    // The frame of the bar charts, with its caption; none: each bar chart stands in the charts' frame, to the left of
    // the time chart of its quantity.
    const char* BarsFrame = nullptr;
    const char* BarsCaption = nullptr;
    BarsStand Bars = BarsStand::OnBottom;
    const char* AmplitudesCaption = nullptr; // the frame of the commands and the read-outs
    SpectrChartSpec Upper{}, Lower{};
    std::vector<SpectrCommand> Commands{SpectrCommand::Draw, SpectrCommand::Add, SpectrCommand::DrawAll,
                                        SpectrCommand::AddAll};
    AddThen Add = AddThen::Stays;
    DrawAllDraws DrawAll = DrawAllDraws::Harmonics;
    const char* AddCaption = nullptr;   // fixed; else "&Add up to n"
    int AddOrdinalsUpTo = 0;            // "&Add 1-st" .. up to this number, then "&Add up to n"
    int AmplitudeLines = 0;             // Label_Info1 ..
    const char* Instructions = nullptr; // Label_Instr
    int BarsShown = 6;                  // harmonics that get a bar when drawn
    int PlainBars = 0;                  // harmonics whose thin bar every analysis draws; 0: as many as BarsShown
    // Each bar stands at its harmonic number times the chart's width / BarSpacing (integer pixels), so that an even
    // set leaves the odd places empty; 0: the bars are spread evenly in the order of the set.
    int BarSpacing = 0;
    // The numbers of the first harmonics printed under each bar chart (strips `Pic_Dial`, `Pic_DialV`); 0: none.
    int NumbersShown = 0;
    QSize ChartTwips{7935, 1500};                         // each time chart
    QSize BarsTwips{3255, 1200};                          // each bar chart
    std::vector<Core::Color> DarkColors{}, WhiteColors{}; // of the harmonics in turn
    std::vector<SpectrContextItem> Context{};             // before SystMenus::Context
    bool EraseKeepsBars = false;                          // Erase leaves the harmonics' coloured bars
    const char* StartCaption = "&Start";                  // of Go after activation and Erase
    const char* DrawAllCaption = " Dra&w all";
    // How the live traces' next sweep begins when the after-full mode draws over the last one.
    DrawOver Over = DrawOver::AsItIs;
};

// What Analyse gives: the two spectra in the units of the model, their scales in pixels per unit, and the time axis.
struct SpectrSeries {
    Core::Spectrum Upper, Lower;
    double UpperScale = 1, LowerScale = 1; // pixels per unit
    int Cycles = 2;                        // cycles of the fundamental across the charts
    int ColumnsPerCycle = 0;               // 0: the cycles share the chart's width
    int LinesPerCycle = 1;                 // time lines, one at the end of each part of a cycle
    std::vector<double> CycleLines{};      // extra dotted lines, in cycles (T0 lines)
};

class SpectrView : public SystView {
public:
    static constexpr int DrawAllMs = 300; // between two harmonics of "Draw all"

    SpectrView(WindowSet& windows, const SpectrSpec& spec, Physics& physics);
    ~SpectrView() override;

    // For the tests and the desk driver.
    StripChart& UpperChart() { return *Upper; }
    StripChart& LowerChart() { return *Lower; }
    Toolkit::Picture& UpperBars() { return *UpperBarPic; }
    Toolkit::Picture& LowerBars() { return *LowerBarPic; }
    Toolkit::Picture* UpperNumbers() { return UpperNumberPic; }
    Toolkit::Picture* LowerNumbers() { return LowerNumberPic; }
    // Where the bar of harmonic `index` of the analysis stands in a bar chart of `width` pixels.
    double BarX(int width, int index) const;
    const SpectrSeries& Series() const { return Shown; }
    int NextHarmonic() const { return Next; }
    int LastHarmonic() const { return Last; }
    int UpToIndex() const { return UpTo; }
    int ColumnsPerCycle() const { return Columns; }
    bool DrawingAll() const { return DrawAllLeft > 0; }
    Toolkit::Timer& DrawAllTimer() { return DrawAllTicks; }
    // The harmonics drawn so far (indices), and the partial sums (their last index), for the tests.
    const std::vector<int>& DrawnHarmonics() const { return DrawnList; }
    const std::vector<int>& DrawnSums() const { return SumList; }

    // The commands.
    void Draw();
    void Add();
    void SkipHarmonic();
    void DrawAll();
    void AddAll();
    void SetUpTo(int index);
    // Erase: the charts drawn anew and the live motion back at its start, where the view waits for Go (the erasing
    // after-full mode too: the replay begins its cycle again only when asked).
    void Erase();

protected:
    virtual SpectrSeries Analyse() = 0;
    // The two quantities of the live motion now, in the units of the spectra.
    virtual std::pair<double, double> LiveValues() const = 0;
    virtual std::string AmplitudeText(int /*line*/) const { return {}; }
    // The start of the live motion (Erase, activation).
    virtual void StartLive() = 0;
    // The share of the charts' height (and of the bar charts') that goes to the lower pair, 0.25 .. 0.75; asked
    // before each Analyse, which then finds the pictures at their new heights.
    virtual double LowerShare() const { return 0.5; }

    const SpectrSpec& Spectr() const { return Design; }
    QColor Slot(Core::Color Core::Palette::*slot);
    void Reanalyse(); // analyses, lays out and draws the charts anew; the harmonic cursor starts at the first
    // No spectrum can be shown (the model has none): the charts are cleared and the commands disabled until the
    // next Reanalyse.
    void ShowNothing();
    // The live traces start again from LiveValues at the current column (after the live motion jumped).
    void RestartTraces();

    void Activated(Core::FormCode reason) override;
    void Run(SystCommand command) override;
    void BeforeGo() override;
    void Tick() override;
    // The replayed cycle has no period counter (Label_Time) to show.
    void ShowCounters() override {}
    void Pause_();
    // Ends a running "Draw all" where it is (a command of the simulator's own interrupts it).
    void StopDrawAll();

private:
    QWidget* BuildCommands();
    QWidget* BuildCharts();
    Toolkit::Picture* AddBars(QWidget* parent, QVBoxLayout* column, const SpectrChartSpec& chart, const char* numbers,
                              Toolkit::Picture*& numberStrip);
    void RunHarmonic(SpectrCommand command);
    void DrawAllStep();
    void DrawHarmonic(int index);
    void DrawSum(int last);
    void DrawAxes(bool bars = true);
    void RedrawZeroLines();
    void DrawBars();
    // The bar chart's scale with its zero line at y = 0, and the height the tallest bar may reach.
    double BarsScale(Toolkit::Picture& bars);
    void PlaceBarsCaption(Toolkit::Picture& bars, const SpectrChartSpec& chart);
    void Curve(StripChart& chart, const Core::Spectrum& s, int first, int last, double scale, bool mean,
               const QColor& color);
    void ShowCaptions();
    void EnableCommands(bool enabled);
    void ShowAmplitudes();
    QColor HarmonicColor(int index);
    int Count() const;

    const SpectrSpec& Design;
    std::unique_ptr<StripChart> Upper, Lower;
    Toolkit::Picture* UpperBarPic = nullptr;
    Toolkit::Picture* LowerBarPic = nullptr;
    Toolkit::Picture* UpperNumberPic = nullptr;
    Toolkit::Picture* LowerNumberPic = nullptr;
    QPushButton* Command_Draw = nullptr;
    QPushButton* Command_Add = nullptr;
    QLabel* Label_UpTo = nullptr;
    std::vector<QLabel*> Info;
    Toolkit::Timer DrawAllTicks;
    SpectrSeries Shown;
    Trace UpperTrace, LowerTrace;
    int Next = 0, Last = 0, UpTo = 0, Columns = 100, DrawAllLeft = 0, DrawAllAt = 0;
    std::vector<int> DrawnList, SumList;
};

// A strip of numbers under a chart: each number centred at its x (kept inside the strip), at the top.
struct StripNumber {
    double X = 0;
    int Number = 0;
};
void DrawNumberStrip(Toolkit::Picture& strip, const std::vector<StripNumber>& numbers, const QColor& back,
                     const QColor& text);

// The number of a harmonic as the captions write it: "1-st", "2-nd", "3-rd", and "-th" after every other number
// ("4-th", "21-th", "32-th").
std::string HarmonicOrdinal(int number);

// "&Draw 1-st", "&Draw 2-nd", "&Draw 3-rd", "&Draw 5-th", ...
std::string DrawCaption(int number);

} // namespace Lab
