// The view "Plots of Time Dependence" (`Plots`) of every simulator: the deflection angle (`P_Ang`) and the angular
// velocity (`P_Vel`) against time on two strip charts swept from left to right, one pixel column at a time, while the
// small device picture moves in step with them.
//
// It is a physical-system view (SystView) with charts: the panel, menus, context menu, hint line, examples, skip,
// speed bar, leaving and activation are those of SystView and its SystSpec; a PlotsSpec adds the charts and the
// time-scale box as data, and a simulator fills the hooks below.
//
// The sweep:
// - N1 periods fit across the charts (the time-scale box); C = PlotsAreaWidth / N1 columns make a period (rounded
//   down to even where PlotsSpec::EvenColumns says so). The simulator's SetSystTimeStep gives its model the timing
//   {.FramesPerPeriod = ColumnsPerPeriod(), ...}: one frame of SystView is one column.
// - A tick draws PlotsSpec::ColumnsPerTick columns. A column is the frame's sub-frames, the device redrawn, then
//   DrawPlotsColumn at the next x, then EndFrame; C counted columns make a period, and when N1 periods
//   are on the charts the sweep is full and the after-full mode decides: draw over (the zero lines redrawn or not),
//   erase (then pause, or go on), or pause.
// - Step runs PlotsSpec::StepTicks ticks while paused; they count like running ticks: frames, periods, the checkpoint
//   and a full sweep follow, so the next period line falls where the frame count puts it.
// - Scales are fitted by FitScales whenever the charts are drawn anew (DrawPlotsAxes: activation, Erase, Restart,
//   Skip, a new time scale, an example, a resize); the curves then restart at the left edge from the checkpoint.
// - Zoom (SystMenu::Zoom in the menus) widens the window to the screen and back; the charts follow its width. A
//   resizable view (SystSpec::ResizeMinTwips) may also be resized by the user: a new width pauses the view and lays
//   the charts out across it, as Zoom does; the heights stay.
#pragma once

#include "Common/Lab/Plots/AxisScale.h"
#include "Common/Lab/Plots/Legend.h"
#include "Common/Lab/Plots/StripChart.h"
#include "Common/Lab/Plots/TimeScaleBox.h"
#include "Common/Lab/View/SystView.h"

#include <memory>
#include <vector>

class QGroupBox;

namespace Lab {

struct PlotsSpec {
    SystSpec View; // Name "Plots", Code Pl, ViewKind::Plots, and the rest of the window

    const char* ChartsCaption = nullptr; // Frame_Plots
    QSize ChartTwips{11055, 1935};       // each chart at design
    int AreaExtra = 3;                   // PlotsAreaWidth = the chart's pixel width + this
    TimeScaleRules TimeScale{};
    int DefaultPeriods = 10; // N1 when the window is made
    bool EvenColumns = false;
    int ColumnsPerTick = 1;
    int StepTicks = 2;
    DrawOver Over = DrawOver::RedrawZeroLines;
    EraseThen AfterErase = EraseThen::Pause;
    // The colour of the lines at whole periods on the angle chart (the velocity chart's are GridColor).
    Core::Color Core::Palette::*AnglePeriodLines = &Core::Palette::GridColor;
    std::vector<LegendSpec> Legend{}; // none, or one
};

class PlotsView : public SystView {
public:
    PlotsView(WindowSet& windows, const PlotsSpec& spec, Physics& physics);
    ~PlotsView() override;

    // For the tests and the desk driver.
    StripChart& AngleChart() { return *P_Ang; }
    StripChart& VelocityChart() { return *P_Vel; }
    TimeScaleBox& TimeScale() { return *N1Box; }
    int PeriodsShown() const { return N1; }
    int ColumnsPerPeriod() const { return Columns; }
    int PlotWidth() const { return N1 * Columns; }
    int PeriodsDrawn() const { return Drawn; }
    double PxPerRad() const { return AngleScale; }
    double PxPerVel() const { return VelocityScale; }
    bool Zoomed() const { return IsZoomed; }

    // The commands of its own.
    void Erase();
    void Restart() override;
    void StepOnce() override;

protected:
    // The time scale chosen when the model changed (an activation for St).
    virtual int ChooseTimeScale() const = 0;
    // The scales for the coming sweep, from the checkpoint; the state may be left anywhere (the curves restart from
    // the checkpoint afterwards).
    virtual PlotScales FitScales() = 0;
    // The natural period in columns per period of the time axis, for dotted lines; 0 for none.
    virtual double NaturalPeriodColumns() const { return 0; }
    // One column at the new x (the charts have advanced): by default the cursor points, the velocity and the angle.
    virtual void DrawPlotsColumn();
    // The curves start again at the left edge from the checkpoint; a view with more curves extends it.
    virtual void RestartPlotsCurves();

    // Building blocks.
    const PlotsSpec& Plots() const { return Design; }
    Trace& AngleTrace() { return AngleCurve; }
    Trace& VelocityTrace() { return VelocityCurve; }
    double CurveWidth();
    QColor Slot(Core::Color Core::Palette::*slot);
    void DrawPlotsAxes();
    void LayOutPlots();
    // The caption over the charts, and the legend shown or hidden (a view whose curves change with the model).
    void SetChartsCaption(const std::string& caption);
    void ShowLegend(bool shown);
    // Charts that change width (Zoom, resize): the area available across them, in pixels.
    void SetAreaWidth(int pixels);
    using SystView::Shared;

    void Activated(Core::FormCode reason) override;
    void BeforeGo() override;
    void EndSkip() override;
    void Tick() override;
    void ZoomWindow() override;
    void ResizeWindow() override;

private:
    bool RunColumn();
    void HandlePlotsFull();
    void SetPlotsScales();
    void SetPlotsColours();
    void RedrawZeroLines();
    void SizeCharts();
    void ApplyTimeScale(int periods);
    QWidget* BuildCharts();
    QWidget* BuildLegend();

    const PlotsSpec& Design;
    std::unique_ptr<StripChart> P_Ang, P_Vel;
    std::unique_ptr<TimeScaleBox> N1Box;
    std::unique_ptr<PlotLegend> Pic_Legend;
    QLabel* Label_Ang = nullptr;
    QLabel* Label_AngN = nullptr;
    QLabel* Label_Vel = nullptr;
    QLabel* Label_Vel_Neg = nullptr;
    int AreaWidth = 0, DesignAreaWidth = 0;
    int Besides = -1; // the width a resizable window needs beside the charts
    int N1 = 1, Columns = 20, Drawn = 0;
    int Counted = 0; // columns counted since the curves restarted
    double AngleScale = 1, VelocityScale = 1;
    Trace AngleCurve, VelocityCurve;
    bool IsZoomed = false;
};

} // namespace Lab
