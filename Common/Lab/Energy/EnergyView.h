// The view "Energy Transformations" (`Energy`) of every simulator: beside the animated device four pictures grow
// together, one pixel column at a time:
// - `Pic_Plots`: the deflection angle and the angular velocity against time (a strip chart, zero line in the middle);
// - `Pic_Energy`: the potential, kinetic and total energy against time (a strip chart from zero at its bottom edge);
// - `Pic_Phase`: the phase trajectory (the phase view's PhasePlane, the well's angle scale across);
// - `Pic_Well`: the potential well with the kinetic and the total energy traced over the angle (PotentialWell).
// A legend names the three energy curves.
//
// It is a physical-system view (SystView): the panel, menus, context menu, hints, examples, skip, speed bar, leaving
// and activation are those of SystView and its SystSpec; an EnergySpec adds the pictures, the time-scale box and the
// legend as data, and a simulator fills the hooks below: the energies of its model and its potential.
//
// The sweep:
// - N1 periods fit across the time plots (the time-scale box); C = AreaWidth / N1 columns make a period, rounded
//   down to even where EnergySpec::EvenColumns says so. The simulator's SetSystTimeStep gives its model the timing
//   {.FramesPerPeriod = ColumnsPerPeriod(), ...}: one frame of SystView is one column.
// - A tick draws EnergySpec::ColumnsPerTick columns: the frame's sub-frames, the device redrawn, DrawEnergyColumn at
//   the next x, then EndFrame: a completed period is counted (PeriodEnded), and when N1 periods are drawn the sweep
//   is full and the after-full mode decides: draw over (the zero lines redrawn or not), erase (then pause, or go on),
//   or pause. Step runs EnergySpec::StepTicks ticks while paused, counted like running ones.
// - Scales are fitted by FitScales whenever the pictures are drawn anew (DrawEnergyAxes: activation, Erase, Restart,
//   Skip, a new time scale, an example); the well is drawn in those scales and the curves restart at the left edge
//   from the checkpoint.
// - Energies come from the model (EnergiesNow); the view adds potential and kinetic energy in single precision for
//   the total, as the curves show it. A model whose energies jump (a rod that jumps, weights that move) calls
//   DrawEnergyJump at the jump: the curves that changed get a vertical segment at the current column, in the time
//   plots and in the well alike.
#pragma once

#include "Common/Lab/Energy/PotentialWell.h"
#include "Common/Lab/Phase/PhasePlane.h"
#include "Common/Lab/Plots/PlotsView.h"

#include <functional>
#include <memory>

namespace Lab {

// When a sweep's zero lines are drawn again after a pause in mid-sweep or at the sweep's start.
enum class ZeroLinesAt {
    Go,    // when Go starts a sweep at the left edge
    Pause, // when Go pauses at the left edge
};

// How the top of the window holds the device, the counters, the panel and the frames of the second panel. From the
// left, in either: the device in its frame (Frame3D1, EnergySpec::DeviceCaption); the counters, each name over its
// value, with what the simulator adds to the panel under them; the panel of the properties and initial conditions;
// and a column of the Animation frame over the time scale with the legend.
enum class EnergyTop {
    // Go, (Step,) Restart and Input under the properties; Erase, Options and Exit under the time scale and legend.
    DeviceFirst,
    // All the commands in one row, Go, Step, Restart, Input, Erase, Options and Exit, under the panel and the column.
    CommandsInOneRow,
};

// The energy window made from a simulator's time-plot window: the name "Energy", the code En, the view kind, a
// fixed size, the buttons Command_Restart and Command_Exit, and the panel laid out PanelLayout::Apart, whose frames
// the view places beside the panel and the device above the four pictures (EnergyTop), so that the window fits a
// screen of 1024 x 768. The simulator then sets its caption, sizes, results, hints and menus.
SystSpec EnergyWindowOf(SystSpec plots);

struct EnergySpec {
    SystSpec View; // EnergyWindowOf(...) and the rest of the window
    EnergyTop Top = EnergyTop::DeviceFirst;
    const char* DeviceCaption = "Torsion Pendulum"; // Frame3D1

    const char* EnergyCaption = "        Potential, Kinetic, and Total Energy"; // Frame3D3
    const char* PlotsCaption = "        Deflection Angle and Angular Velocity"; // Frame3D4
    const char* WellCaption = "Potential Well";                                 // P
    const char* PlaneCaption = "Phase Plane";                                   // Frame3D2
    QSize ChartTwips{7935, 2295};                                               // Pic_Plots and Pic_Energy at design
    QSize WellTwips{2652, 2292}; // Pic_Well; Pic_Phase has its width and the time plot's height
    int AreaExtra = 6;           // AreaWidth = the time plot's pixel width + this
    // A unit wider than this beside a value in the panel takes two lines or more.
    int UnitTwips = 1050;
    TimeScaleRules TimeScale{};
    int DefaultPeriods = 4;
    bool EvenColumns = true;
    int ColumnsPerTick = 1;
    int StepTicks = 1;
    DrawOver Over = DrawOver::RedrawZeroLines;
    EraseThen AfterErase = EraseThen::Pause;
    EraseThen AfterRestart = EraseThen::Pause;
    ZeroLinesAt ZeroLines = ZeroLinesAt::Go;
    LegendSpec Legend{
        .Lines = {{&Core::Palette::PotentialColor, 0.25},
                  {&Core::Palette::KineticColor, 0.5},
                  {&Core::Palette::TotalEnergyColor, 0.75}},
        .Pixels = {41, 49},
        .Labels = {{"Label12", "Potential"}, {"Label13", "Kinetic"}, {"Label14", "Full Energy"}},
        .FrameName = "Frame3D8",
        .PictureName = "Picture1",
        .LineFrom = 0.25,
        .LineTo = 0.75,
    };
};

// The energies of a state, in the model's units (without the factor 1/2).
struct Energies {
    double Potential = 0, Kinetic = 0;
    // Their sum as the curves show it: the two added in single precision.
    double Total() const { return double(float(Potential) + float(Kinetic)); }
};

// The scales of a sweep: the angle (its edge and labels) across the well and the phase plane and up the time plot,
// the velocity up the time plot and the phase plane, the energy up the energy plot and the well.
struct EnergyScales {
    AxisScale Angle;
    double Velocity = 1;
    double Energy = 1;
};

class EnergyView : public SystView {
public:
    EnergyView(WindowSet& windows, const EnergySpec& spec, Physics& physics);
    ~EnergyView() override;

    // For the tests and the desk driver.
    StripChart& TimePlot() { return *P_Plots; }
    StripChart& EnergyPlot() { return *P_Energy; }
    PhasePlane& Plane() { return *P_Phase; }
    PotentialWell& Well() { return *P_Well; }
    TimeScaleBox& TimeScale() { return *N1Box; }
    int PeriodsShown() const { return N1; }
    int ColumnsPerPeriod() const { return Columns; }
    int PlotWidth() const { return N1 * Columns; }
    int PeriodsDrawn() const { return Drawn; }
    double PxPerRad() const { return AngleScale; } // the time plot's angle scale
    double PxPerVel() const { return VelocityScale; }
    double PxPerEnergy() const { return EnergyScale; }
    // The pixel rows of the three energy curves' last points in the energy plot, and of the well's two levels.
    struct Rows {
        double Potential, Kinetic, Total, WellKinetic, WellTotal;
    };
    Rows LastRows() const;

    void Erase();
    void Restart() override;
    void StepOnce() override;

protected:
    // The time scale chosen when the model changed (an activation for St).
    virtual int ChooseTimeScale() const = 0;
    // The scales for the coming sweep, from the checkpoint; the state may be left anywhere (the curves restart from
    // the checkpoint afterwards).
    virtual EnergyScales FitScales() = 0;
    // The energies of the model's present state.
    virtual Energies EnergiesNow() const = 0;
    // The potential energy at an angle, for the well.
    virtual double WellPotential(double angle) const = 0;
    // The well: by default WellPotential in PotentialColor; a model with several wells draws them all.
    virtual void DrawEnergyWell();
    // Marks of a column drawn after the cursors and before the curves (a rod's trace, the dead zone's centre).
    virtual void DrawColumnMarks() {}
    // The colour of the phase trajectory, in the palette in force (a view with sections shows it in another colour,
    // perhaps one of its simulator's own, while they are on).
    virtual Core::Color TrajectoryColor(const Core::Palette& colors) const { return colors.PhaseColor; }
    // A completed period (the model took its checkpoint): section marks and read-outs.
    virtual void PeriodEnded() {}
    // The curves start again at the left edge from the checkpoint; a view with more curves or marks extends it.
    virtual void RestartEnergyCurves();

    // Building blocks.
    const EnergySpec& EnergyDesign() const { return Design; }
    double CurveWidth();
    QColor Slot(Core::Color Core::Palette::*slot);
    void DrawEnergyAxes();
    // After an example has set the model: the panel, the rotor placed at its glide's start, the dial and fresh
    // plots.
    void SettleExample(const std::function<void()>& placeAtGlideStart);
    void LayOutEnergyPlots();
    // The energies and the state changed at once, within the current column: vertical segments from the last
    // points to the new values, in every picture whose curve moved.
    void DrawEnergyJump();
    // The model wrapped its angle by `turn` rad (a revolution): the last points of every curve drawn against the angle
    // move with it, so each goes on from the opposite edge instead of crossing the picture.
    void WrapAngle(double turn);
    // The caption over the time plot, which names its curves.
    void SetPlotsCaption(const std::string& caption);
    using SystView::Shared;

    void Activated(Core::FormCode reason) override;
    void BeforeGo() override;
    void EndSkip() override;
    void Tick() override;
    // Under the counters.
    void AddPanelWidget(QWidget* widget) override;

private:
    struct Traces {
        Trace Angle, Velocity, Potential, Kinetic, Total;
        WellTrace WellKinetic, WellTotal;
    };

    bool RunColumn();
    void DrawEnergyColumn();
    void HandleEnergyFull();
    void SetEnergyScales();
    void SetEnergyColours();
    void RedrawZeroLines();
    void SizePlots();
    void StartTraces();
    QWidget* BuildPictures();
    void LayOutTop();

    const EnergySpec& Design;
    std::unique_ptr<StripChart> P_Plots, P_Energy;
    std::unique_ptr<PhasePlane> P_Phase;
    std::unique_ptr<PotentialWell> P_Well;
    std::unique_ptr<TimeScaleBox> N1Box;
    std::unique_ptr<PlotLegend> Pic_Legend;
    QLabel* Label_Max_Ang = nullptr;
    QLabel* Label_Min_Ang = nullptr;
    QVBoxLayout* CountersColumn = nullptr;
    int AreaWidth = 0;
    int N1 = 1, Columns = 20, Drawn = 0;
    double AngleScale = 1, VelocityScale = 1, EnergyScale = 1;
    Traces Curves;
};

} // namespace Lab
