// The view "Phase Trajectory" (`Phase`) of every simulator: the representative point (angle across, angular
// velocity upward) moves in the phase plane `P_Phase` and leaves its track, while two strips share the plane's axes:
// the velocity strip `P_Vel` to the right of the plane (its height and vertical scale, time to the right) and the
// angle strip `P_Ang` under it (its width and horizontal scale, time downward). The device turns beside them.
//
// It is a physical-system view (SystView): the panel, menus, context menu, hints, examples, skip, speed bar,
// leaving and activation are those of SystView and its SystSpec; a PhaseSpec adds the plane, the strips and the
// time-scale box as data, and a simulator fills the hooks below.
//
// The drawing cycle:
// - N1 periods fill the strips (the time-scale box). A period is R angle rows (R even) and C = 3R/2 velocity
//   columns; R follows from the rows available (SetStripArea) and N1. The simulator's SetSystTimeStep gives its
//   model the timing {.FramesPerPeriod = RowsPerPeriod(), .SubframesPerFrame = 3 * PhaseSpec::SubframesPerSixth, ...}:
//   one frame of SystView is one angle row.
// - The cycle has six positions; each one advances the model by SubframesPerSixth sub-frames (pi/C of its time),
//   draws the trajectory, redraws the device and shows the turning angles; then position 1 and 3 draw a velocity
//   column, 2 an angle row, 5 both. A row ends a frame (EndFrame): a completed period is counted (PeriodEnded), and
//   when N1 periods are on the strips they are full and the after-full mode decides.
// - A tick runs PhaseSpec::SixthsPerTick positions (1: the cycle spreads over six ticks; 6: each tick is a whole
//   cycle), and with TwiceOffMiddleSpeed a timer event runs two ticks at any speed but the middle one. The cycle
//   starts again at position 0 whenever the curves restart from the checkpoint, so a period always ends exactly one
//   period after Restart, Erase, Skip or a new layout.
// - Scales are fitted by FitScales whenever the plots are drawn anew (DrawPhaseAxes: activation, Erase, Restart,
//   Skip, a new time scale, an example, a new layout); the curves then restart from the checkpoint.
#pragma once

#include "Common/Lab/Phase/PhasePlane.h"
#include "Common/Lab/Plots/Legend.h"
#include "Common/Lab/Plots/PlotsView.h"

class QGroupBox;

namespace Lab {

// The phase window made from a simulator's time-plot window: the name "Phase", the code Ph, the view kind, and the
// panel laid out PanelLayout::Apart, whose row the view puts under the panel and the device, so that the window fits
// a screen of 1024 x 768. The simulator then sets its caption, sizes, results, hints and menus.
SystSpec PhaseWindowOf(SystSpec plots);

struct PhaseSpec {
    SystSpec View; // PhaseWindowOf(...) and the rest of the window

    QSize PlaneTwips{2535, 2295}; // P_Phase at design: the angle strip's width and the velocity strip's height
    int AngleStripTwips = 5180;   // P_Ang's height at design
    int VelocityStripTwips = 7815;
    int RowsExtra = 7;                                     // rows available = the angle strip's pixel height + this
    const char* VelocityCaption = "     Angular Velocity"; // Frame_Vel's at first (SetStripCaption changes it)
    TimeScaleRules TimeScale{};
    int DefaultPeriods = 6;
    int SubframesPerSixth = 4;
    int SixthsPerTick = 1;
    // A timer event runs the tick twice while the view runs unbroken at any speed but the middle one.
    bool TwiceOffMiddleSpeed = false;
    int StepTicks = 3;
    int StepSixths = 0;       // positions of the cycle that one Step runs, when it is not a whole number of ticks
    int ContextStepTicks = 0; // the context menu's Step; 0: as the button
    bool TrajectoryEverySubframe = false; // else once per position
    DrawOver Over = DrawOver::RedrawZeroLines;
    EraseThen AfterErase = EraseThen::Pause;
    std::vector<LegendSpec> Legend{}; // none, or one: beside the time scale, shown by ShowLegend
};

class PhaseView : public SystView {
public:
    PhaseView(WindowSet& windows, const PhaseSpec& spec, Physics& physics);
    ~PhaseView() override;

    // For the tests and the desk driver.
    PhasePlane& Plane() { return *P_Phase; }
    StripChart& AngleStrip() { return *P_Ang; }
    StripChart& VelocityStrip() { return *P_Vel; }
    TimeScaleBox& TimeScale() { return *N1Box; }
    int PeriodsShown() const { return N1; }
    int RowsPerPeriod() const { return Rows; }
    int ColumnsPerPeriod() const { return 3 * Rows / 2; }
    int PeriodsDrawn() const { return Drawn; }
    int PositionInCycle() const { return Position; }

    void Erase();
    void Restart() override;
    void StepOnce() override;
    void StepFromContext() override;

    // The room for the strips: the velocity strip's width and the angle strip's height, in pixels (a resize or a
    // zoom sets it; the rows available are at most the width over 1.5). The strips are cleared and the curves start
    // again from the checkpoint. A resize by dragging calls it with the room the new window size leaves.
    void SetStripArea(int velocityWidth, int angleHeight);
    int StripAreaWidth() const { return VelocityWidth; }
    int StripAreaHeight() const { return AngleHeight; }
    // The Zoom menu (SystMenu::Zoom in the view's menus): the strips take the room the screen has to spare, and
    // their design sizes again on the second click.
    // A resizable window (SystSpec::ResizeMinTwips) is zoomed by its size, and every new size gives the strips the room
    // it leaves beside the rest of the window, never less than at design; a running view pauses first.
    void ZoomWindow() override;
    bool Zoomed() const { return IsZoomed; }
    // The caption of the velocity strip's frame `Frame_Vel`.
    void SetStripCaption(const std::string& caption);
    void ShowLegend(bool shown);

protected:
    // The time scale chosen when the model changed (an activation for St).
    virtual int ChooseTimeScale() const = 0;
    // The scales for the coming strips, from the checkpoint (the state may be left anywhere).
    virtual PlotScales FitScales() = 0;
    // Natural periods in columns of the velocity strip, for dotted lines (rows are 2/3 of it); 0 for none.
    virtual double NaturalPeriodColumns() const { return 0; }
    // The colour of the angle strip's lines between periods: the axes' unless the simulator gives one of its own.
    virtual Core::Color AnglePeriodLineColor(const Core::Palette& colors) const { return colors.AxisColor; }
    // A column of the velocity strip, a row of the angle strip (the strip has advanced), a point of the trajectory.
    virtual void DrawPhaseColumn();
    virtual void DrawPhaseRow();
    virtual void DrawTrajectory();
    // A completed period (the model took its checkpoint): section marks and read-outs.
    virtual void PeriodEnded() {}
    // The curves start again from the checkpoint; a view with more curves or marks extends it.
    virtual void RestartPhaseCurves();

    // Building blocks.
    const PhaseSpec& Phase() const { return Design; }
    Trace& AngleTrace() { return AngleCurve; }
    Trace& VelocityTrace() { return VelocityCurve; }
    double CurveWidth();
    QColor Slot(Core::Color Core::Palette::*slot);
    void DrawPhaseAxes();
    void LayOutPhasePlots();
    using SystView::Shared;

    void Activated(Core::FormCode reason) override;
    void BeforeGo() override;
    void EndSkip() override;
    void Tick() override;
    void ResizeWindow() override;

private:
    void RunTick();
    bool RunSixth();
    void SizeStrips();
    void HandlePhaseFull();
    void SetPhaseScales();
    void SetPhaseColours();
    void RedrawZeroLines();
    QWidget* BuildPlots();

    const PhaseSpec& Design;
    std::unique_ptr<PhasePlane> P_Phase;
    std::unique_ptr<StripChart> P_Ang, P_Vel;
    std::unique_ptr<TimeScaleBox> N1Box;
    std::unique_ptr<PlotLegend> Pic_Legend;
    QGroupBox* Frame_Vel = nullptr;
    QLabel* Label_Ang = nullptr;
    QLabel* Label_Vel = nullptr;
    QLabel* Label_Vel_Neg = nullptr;
    int VelocityWidth = 0, AngleHeight = 0;
    QSize Besides{-1, -1}; // the window's least size beside the strips' design room
    bool IsZoomed = false;
    int N1 = 1, Rows = 2, Drawn = 0, Position = 0;
    Trace AngleCurve, VelocityCurve;
};

} // namespace Lab
