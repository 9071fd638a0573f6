// The view "The Physical System" (`Syst`) of every simulator: the animated device on its dial, the properties and
// initial conditions in force, the last turning angles, counters, and the controls Go / Pause, Step, Restart, Input,
// the speed bar, Skip with its box and progress bar, and Exit.
//
// A simulator gives its differences as data (SystSpec: the window, its layout with captions, rows of labels, speed
// range and hints, its menus with the example names, and its behaviour) and fills a few hooks over its model (the pure
// virtual functions below). What one simulator alone does otherwise is its view's own code: a caption set on a control,
// a control added where the layout offers a place, an override of one of the virtual functions. The view never
// integrates: it asks the model to advance a sub-frame and to end a frame.
//
// The view composes its parts with the menus and hints: SystLayout builds its widgets from the SystSpec's layout, and
// Animation runs the motion without widgets, telling the view what to show through the AnimationScreen that the view
// is.
//
// The motion and the view:
// - A tick runs SystBehaviour::FramesPerTick frames. A frame is Timing().SubframesPerFrame sub-frames, each one
//   AdvanceSubframe and a redraw of the moving parts; then EndFrame, which is true when a period completed and the
//   model took its checkpoint. After each frame a model with a break limit is asked PastBreakOnFrame: the view then
//   pauses, goes back to the checkpoint (RestoreSystState), warns and keeps Go disabled until Restart or a new model.
// - The speed bar sets DisplayOptions::SpeedValue; SetSystTimeStep then sets the model's timing. A frame count in
//   the middle of a period is rescaled to the new frames per period, so the period still ends at its start.
// - Leaving the view (Exit, the View and Tutorial items, Esc on Exit) pauses, remembers the angle shown in
//   GlideStartAngle, restores the checkpoint (the partial period is dropped) and shows the target window.
// - Activation is told why (Activated's reason, WindowSet::Arrive): with SystReturn::Restart the view always starts
//   again from the initial conditions at time 0; with SystReturn::Resume it goes on from the checkpoint
//   (ResumeMotion) unless RestartsOn the reason (St: the model changed). Either way the colour scheme is applied, the
//   dial drawn, and the device glides from GlideStartAngle to the angle of the new state.
// - Minimised, the view pauses (Minimised); coming back from minimised it carries on paused (Restored).
// - A glide moves only the picture: the state is set at once and the picture catches up, one step per ms, in at
//   most a second, without blocking.
// - Skip advances SkipPeriods whole periods from the checkpoint without animation, filling the progress bar; a
//   model with a break limit that passes it during the skip stays at the last period start within the limit, with
//   its own counters. Afterwards the view runs again if it ran before.
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Device/NeedleGlide.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/View/Animation.h"
#include "Common/Lab/View/PanelRows.h"
#include "Common/Lab/View/Physics.h"
#include "Common/Lab/View/SkipBox.h"
#include "Common/Lab/View/Sweep.h"
#include "Common/Lab/View/SystLayout.h"
#include "Common/Lab/View/ViewMenus.h"
#include "Common/Lab/Windows/WindowId.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Timer.h"

#include <QPoint>
#include <QSize>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QAction;
class QGroupBox;
class QGridLayout;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace Lab {

class WindowSet;
struct SharedState;
class TimeScaleBox;
struct TimeScaleRules;

// A name, a value and a unit in one line of a frame. A value that opens Settings when clicked says so.
struct ValueRow {
    const char* NameLabel = nullptr;
    const char* Name = nullptr;
    RowLabel ValueLabel{};
    const char* UnitLabel = nullptr;
    const char* Unit = nullptr;
    bool OpensSettings = false;
};

// The rows with the rule `to` in place of `from`: for a layout that shows another's rows by rules of its own. A
// wiring fault when no row has `from`.
void ReplaceRule(std::vector<ValueRow>& rows, const RowRule& from, const RowRule& to);

// The hint shown in `Label_Hot` while the mouse is over a control.
struct Hint {
    const char* Control = nullptr;
    const char* Text = nullptr;
};

struct ExampleItem {
    const char* Name = nullptr;
    const char* Caption = nullptr;
};
// A submenu of Examples; with no name its items stand in the Examples menu itself.
struct ExampleMenu {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    std::vector<ExampleItem> Items{};
};

// An item of the View menu, or of any menu that leads to another window; one with no caption is a separator.
struct ViewItem {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    std::optional<WindowId> Opens{};
};

// The menu bar, in the order a simulator lists it.
// Examples is a menu of the view's own examples; ExamplesWindow a command that opens the window Win::Examples.
enum class SystMenu {
    File,
    Tutorial,
    Examples,
    ExamplesWindow,
    View,
    Settings,
    Options,
    Explanation,
    Manual,
    Help,
    Quit,
    Zoom,     // widens the window to the screen's width and back (SystView::ZoomWindow)
    Spectrum, // leads to the window Win::Spectr; disabled until the view finds a motion worth analysing
              // (EnableSpectrum)
    Blank     // an empty top-level item that does nothing, as some views list one before Quit
};

// How the view comes back when it is shown again.
enum class SystReturn {
    Restart, // always from the initial conditions at time 0
    Resume,  // from the checkpoint, unless the model changed
};

// What the close box (or File > Exit) does: end the program, or leave for the start window, there to stay loaded or
// to be unloaded so that the view opens next time as it first did.
enum class SystClose { EndProgram, Exit, ExitAndUnload };

// When a running view pauses for its examples: not at all, as soon as the menu opens, or when an item is chosen,
// before its box asks (so that Cancel leaves the view paused).
enum class ExamplesPause { None, OnMenu, OnItem };

// A warning label under the results, red on yellow, hidden until the view shows it (ShowAlert).
struct AlertLabel {
    const char* Name = nullptr;
    const char* Text = nullptr;
};

// How the panel left of the device holds its frames.
enum class PanelLayout {
    OneColumn,  // all frames under one another
    TwoColumns, // the frames the simulator adds, the Animation frame and the results (the rows otherwise under the
                // dial) in a second column
    Apart,      // the second column's frames side by side in a row of their own (SecondPanel()), which the view
                // places itself, for a window whose plots leave no room for them beside the panel
};

// The figures around the dial: 0 above it, -90 left, 90 right and 180 below (180 above and 0 below for a body whose
// angle is measured from the bottom, RotorShape::ZeroDown).
struct DialFigures {
    bool Top = true, Left = true, Right = true, Bottom = true;
};

// How the view moves, comes back and goes: the glide, the frames a tick runs, its return and its close box.
struct SystBehaviour {
    double GlideStep = 0.01;   // rad per glide step
    bool GlideOnReturn = true; // else activation draws the device at once at the state it comes back to
    int FramesPerTick = 1;
    SystReturn Return = SystReturn::Restart;
    SystClose Close = SystClose::EndProgram;
};

// What SystLayout builds: the panel with its frames, rows and commands, the Animation frame, the dial column, the
// names of the controls that views name differently, and the hints the hint line shows over them.
struct SystLayoutSpec {
    const char* ExitButton = "Command_Exit";
    const char* RestartButton = "Command_Rest";
    bool GoAccessKey = false; // Go's captions carry their access key: "&Go", "&Pause", "&Start"
    const char* SpeedBar = "Speed_Scroll";
    PanelLayout Panel = PanelLayout::OneColumn;
    const char* PropertiesFrame = "Frame_Prop";
    const char* InitialFrame = "Frame_Init";
    // The properties and the initial conditions together in the frame InitialFrame under this caption; none: the
    // properties in a frame "Properties" of their own above "Initial Conditions".
    const char* ConditionsCaption = nullptr;
    const char* Heading = nullptr; // Label22
    std::vector<ValueRow> Properties{}, Initial{};
    const char* Info = nullptr; // Label_Info's text at design; no Label_Info without it
    bool StepButton = false;
    int ButtonsPerRow = 0;      // Go, Step, Restart, Input, Options and those a simulator adds; 0: all in one row
    bool OptionsButton = false; // an Options button after Input
    // The speed bar's range as stated: the speeds at its slow and fast ends, and whether it stands upright.
    SpeedRange Speed{};
    const char* AnimationFrame = "Frame_Anim";
    const char* SlowLabel = "Label6";  // "Slow Down" left of the speed bar
    const char* FastLabel = "Label7";  // "Speed Up" right of it
    bool WaitBarWhileSkipping = false; // the progress bar is hidden while no skip runs (its room kept)
    const char* SkipUnitLabel = "Label21";
    const char* SkipUnit = " natural periods ";
    SkipRules Skip{};
    std::vector<ValueRow> Results{}; // under the dial
    AlertLabel Alert{};
    QSize PictureTwips{5100, 4880};
    DialFigures Figures{};
    DeviceGeometry Geometry{};
    const char* ExitCaption = "Exit"; // the Exit button
    const char* RestartCaption = "Restart";
    const char* InputCaption = "Input";

    const char* GoHintRunning = "Click to make a pause in the simulation";
    const char* GoHintPaused = "Click to start or to resume the simulation";
    std::vector<Hint> Hints{};
    const char* HintAtStart = "To change Properties or Initial Conditions press <Change> button";
};

// The menu bar in its order, what its menus hold and do, and the context menu.
struct SystMenus {
    std::vector<SystMenu> Bar{};
    bool FilePrint = true; // File > Print before Exit
    ExamplesPause PauseForExamples = ExamplesPause::None;
    std::vector<ExampleMenu> Examples{};
    std::vector<ViewItem> ViewMenu{};
    const char* ManualCaption = " &Manual";
    const char* ExplanationCaption = "E&xplanation";
    const char* ExamplesCaption = "&Examples";
    std::vector<HelpItem> HelpMenu{};
    std::vector<ContextItem> Context{};
};

struct SystSpec {
    // The window's name and code, and the view it explains.
    WindowId Name = Win::Syst;
    Core::FormCode Code = Core::FormCode::Sy;
    ViewKind View = ViewKind::Syst;
    const char* Caption = nullptr;
    QSize WindowTwips{12750, 8730};
    // Where Settings opens: its top left on a 1024 x 768 screen on which the view stands centred; none: centred over
    // the view the first time, and where the user left it after that.
    QPoint SettingsAtTwips{};
    // A window the user may resize, never below this size nor below its layout at design (ResizeWindow lays it out);
    // empty: its layout fixes its size.
    QSize ResizeMinTwips{};
    SystLayoutSpec Layout{};
    SystBehaviour Behaviour{};
    SystMenus Menus{};
};

class SystView : public Toolkit::Form, private AnimationScreen {
public:
    SystView(WindowSet& windows, const SystSpec& spec, Physics& physics);
    ~SystView() override;

    // For the tests and the desk driver.
    bool SystRunning() const { return Anim.Running(); }
    // The label, button or menu item of that name; a wiring fault when the view has none.
    QLabel* Find(const char* name) const;
    QPushButton* Button(const char* name) const;
    SpeedBar* SpeedScroll() const { return Layout.Speed_Scroll; }
    // The Animation frame, for a view that captions it otherwise.
    QGroupBox* AnimationFrame() const { return Layout.Frame_Anim; }
    SkipBox& Skipping() { return Layout.Skipping(); }
    WaitBar& Progress() { return *Layout.Pic_Wait; }
    Device& Picture() { return *Dial; }
    Toolkit::Timer& AnimationTimer() { return Anim.Timer(); }
    Toolkit::Timer& GlideTimer() { return Glide->GlideTimer(); }
    bool Gliding() const { return Glide->Running(); }
    QMenu* ContextMenu() const { return Mnu_Context; }
    QAction* Action(const char* name) const;
    // The row of PanelLayout::Apart, in no layout until the view places it; nullptr for the other layouts.
    QWidget* SecondPanel() const { return Layout.SecondPanel(); }

    // The commands.
    void GoOrPause();
    virtual void StepOnce();
    // The context menu's Step; as the Step button unless a view steps less from there.
    virtual void StepFromContext() { StepOnce(); }
    virtual void Restart();
    void SkipOver();
    void Leave(WindowId target);
    void OpenSettings();
    void OpenOptions();

    // The program's windows, for the view and the parts it holds.
    WindowSet& Windows() { return Set; }

    // The labels by name, for the view and the parts it holds.
    void ShowTurningAngles(bool force = false);
    void SetText(const char* label, const std::string& text);
    void SetTexts(const std::vector<std::pair<const char*, std::string>>& texts); // in their order
    // Fills every value row the layout lists from its rule among `rules`, reading from `reads`; rows with an own rule
    // are left to the view's code. A row the layout lists without a rule, or with a rule that `rules` lacks (one over
    // other values among them), is a wiring fault, so that no value label stays blank by mistake.
    template <class R>
    void ShowRows(const R& reads, std::type_identity_t<RowRules<R>> rules) {
        for (const RowRule* listed : ReadingRules()) {
            const auto rule = std::find(rules.begin(), rules.end(), listed);
            if (rule == rules.end())
                LacksRule(*listed);
            else
                SetText(listed->Label, (*rule)->Text(reads));
        }
    }
    // The text of a row that the view's code fills; a wiring fault when the layout does not list that row.
    void SetRow(const RowRule& row, const std::string& text);
    // Shows or hides the labels, keeping their room.
    void ShowLabels(std::initializer_list<const char*> labels, bool visible);
    // The warning label under the results, in a view that has one.
    void ShowAlert(bool visible) {
        if (Design.Layout.Alert.Name) ShowLabels({Design.Layout.Alert.Name}, visible);
    }

protected:
    // Sets the model's timing from SpeedValue, for the view's own frames.
    virtual void SetSystTimeStep() = 0;
    // After the last skipped period: the new checkpoint, and the direction of motion taken from the new state.
    void EndSkip() override;
    // Fills the labels of the properties, initial conditions and results.
    virtual void ShowSystProperties() = 0;
    // A turning angle in degrees as its label shows it.
    virtual std::string TurningText(double degrees) const = 0;
    // The counters under the dial after a frame, a reset or a skip; by default the time.
    void ShowCounters() override;
    // An example chosen and confirmed: the model takes its values and the view shows them. The prompt is asked in
    // a box with OK and Cancel, titled "Example" unless the prompt has a title of its own; its text and icon are the
    // simulator's.
    virtual void ApplyExample(int index);
    virtual Core::BoxText ExamplePrompt(int index) const;
    // The warning of a model with a break limit.
    virtual Core::BoxText BrokenWarning() const { return {}; }
    // Before the motion goes on from a pause: Go, Step, and the resumed run after a skip (a neutral drive rod goes
    // to its amplitude here).
    virtual void BeforeGo() {}
    // Opening the Examples menu, or the Examples command before the window Win::Examples shows; after the pause.
    virtual void OpeningExamples() {}
    // Reset Timer: the time starts again at 0 from the state shown, which becomes the checkpoint.
    void ResetTimer();
    // Reset Counter: oscillations and revolutions start again at 0, in the checkpoint too.
    void ResetCounters();
    // The Zoom menu.
    virtual void ZoomWindow() {}
    // A resizable window has a new size (not minimised): the view lays itself out for it.
    virtual void ResizeWindow() {}
    // Whether the view may be left for `target` now; a view that refuses says why in a box of its own.
    virtual bool MayLeaveFor(WindowId /*target*/) { return true; }
    // A command of a button or of the context menu; a view with commands of its own extends it.
    virtual void Run(SystCommand command);
    // After a skip that stayed within the break limit: the device glides to the new period start, and the view goes
    // on as GoOnAfterSkip says.
    virtual void AfterSkip(bool wasRunning);
    // Whether the window `target`, left for from here, starts from the restored angle rather than glide from the one
    // shown.
    virtual bool StartsFromRestored(WindowId /*target*/) const { return false; }
    // File > Exit: back to the start window.
    virtual void FileExit() { Leave(Win::Title); }
    // The motion broke during the animation: Go reads "Go", disabled, and the view warns.
    void Broke() override;
    // One timer tick; by default SystBehaviour::FramesPerTick frames (RunFrame), stopped by a break.
    virtual void Tick();
    // One frame: the sub-frames, the device and turning angles redrawn, EndFrame and the counters; false after a
    // break.
    bool RunFrame();
    // The view passed the break limit: paused at the checkpoint, warned, Go disabled.
    void Break();
    // Go with this caption and disabled, and the warning of the break.
    void ShowBroken(const char* goCaption);
    // Runs on from a pause, as Go does.
    void RunOn();
    // After a skip: a view that ran before it runs on (BeforeGo first); else Go is offered.
    void GoOnAfterSkip(bool wasRunning);

    // Controls of a simulator's own, added by its constructor: a command button in the row of Go and Restart, a
    // widget in the panel above the Animation frame, a hint, and a control over which the context menu opens.
    QPushButton* AddCommandButton(const char* name, const char* caption, std::function<void()> onClick);
    // A button in a row of its own under that of Go and Restart, running `command`; the resets are enabled only while
    // the view is paused. It follows the layout's own buttons in the window's order of controls and in the focus
    // order, as if the layout had built it.
    QPushButton* AddSecondRowButton(SystCommand command, const char* name, const char* caption);
    virtual void AddPanelWidget(QWidget* widget);
    void AddHint(QWidget* control, const char* text);
    void AddContextOwner(QWidget* control);
    // A widget across the window under the panel and the device, above the hint line.
    void AddBelow(QWidget* widget);
    // The skip row, by default under the speed bar with the progress bar under it, in a frame `name` of its own under
    // `caption`, in one line with the progress bar at its end: after the Animation frame, or under it when the panel
    // is laid out Apart.
    void SkipRowInFrame(const char* name, const char* caption);
    // The Animation frame in the panel under its buttons, out of the row under the panel laid out Apart.
    void AnimationUnderButtons();
    // Moves the frame of the panel and the device into `grid` of `holder` at a row and column, and puts `holder`
    // where the frame was (a view whose plots lie around the panel).
    void EmbedBody(QWidget* holder, QGridLayout* grid, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A widget in the device's column, under the device and the rows beneath it.
    void AddUnderDevice(QWidget* widget);
    // The frame of the panel and the device, for a view that lays its top out otherwise.
    QWidget* BodyFrame() const { return Layout.BodyFrame(); }
    // The places of the layout that one view's own arrangement asks for (SystLayout), each called once by the view's
    // constructor before it moves anything else.
    SystLayout& Places() { return Layout; }

    // The course of Zoom for a view whose plots follow the window's size: a running view pauses and a minimised or
    // maximised window is left alone; `reset` puts back the design sizes; zoomed in, `grow` is given the room the
    // screen has to spare (asked again while some is left, at most twice) and the window moves to the screen's left
    // edge; zoomed out, the window shrinks to its design size and is centred.
    void ZoomToScreen(bool zoomed, const std::function<void(QSize spare)>& grow, const std::function<void()>& reset);
    // The Zoom menu of a resizable window, by its size: zoomed in, the window takes the screen's width (with
    // `wholeScreen` also its height) from the screen's left edge; zoomed out, it is restored from a maximised state and
    // takes its least size, centred. ResizeWindow then lays the view out. A running view is paused first.
    void ZoomBySize(bool zoomed, bool wholeScreen);

    // Building blocks for the hooks.
    Animation& Animator() { return Anim; }
    Physics& Phys() { return Physic; }
    const Physics& Phys() const { return Physic; }
    const SharedState& Shared() const;
    const SystSpec& Spec() const { return Design; }
    // The reading rules of the rows the layout lists; a row without a rule is a wiring fault.
    std::vector<const RowRule*> ReadingRules() const;
    // The wiring fault of a listed row whose rule the view does not read by.
    void LacksRule(const RowRule& listed) const;
    void Pause();
    void SetGoCaption(const char* caption) override;
    void EnableGo(bool enabled);
    void ResetSystMotion();
    void GlideSystNeedle();
    void DrawSystDial();
    void RedrawSystRotor();
    // The Spectrum menu; it stays disabled while the program has no window Win::Spectr.
    void EnableSpectrum(bool enabled);

    // The commands of the swept views (Sweep.cpp). Step: false while running or broken; else a glide stops and the
    // curves are readied as Go readies them, and StepTicks runs ticks until the view runs or breaks.
    bool BeginStep();
    void StepTicks(int ticks);
    // Erase: back to the last whole period, `clear` drawing the pictures empty, the counters shown and Go offered;
    // then the view runs on as `then` says.
    void EraseToPeriodStart(const std::function<void()>& clear, EraseThen then);
    // Goes on if `then` asks for it, unless the after-full mode is Pause or the view broke.
    void RunOnAfter(EraseThen then);
    // The Erase command of a swept view: its button "Erase" and the context menu's item run `erase`.
    void OfferErase(std::function<void()> erase);
    // The time-scale box of a swept view, showing `periods`, its frame under the context menu: editing it pauses the
    // view and offers `goCaption` on Go, Enter hands the focus to Go, and `apply` takes each value the box applies.
    std::unique_ptr<TimeScaleBox> MakeTimeScaleBox(const TimeScaleRules& rules, int periods, const char* goCaption,
                                                   std::function<void(int)> apply);
    // A full sweep under the after-full mode: drawn over (`redrawZeroLines` if `over` asks), erased (`erase`), or
    // paused. Returns the mode it followed.
    Core::AfterFull AfterFullSweep(DrawOver over, const std::function<void()>& redrawZeroLines,
                                   const std::function<void()>& erase);

    void Load() override;
    // Asks the window set why the view is activated, and runs Activated.
    void Activate() final;
    // The view is activated for `reason`: the code of the window active before it, or St after a change of the model,
    // Op after the Options dialog.
    virtual void Activated(Core::FormCode reason);
    // Whether a view that resumes starts again from the initial conditions when activated for `reason`.
    virtual bool RestartsOn(Core::FormCode reason) const { return reason == Core::FormCode::St; }
    // The window was minimised: the view pauses, unless it goes on running there.
    virtual void Minimised();
    // The window came back from minimised; the view stays as it was, unless it runs its activation again.
    virtual void Restored() {}
    void CloseBox() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildContextMenu();
    void AddHints();
    void HintOn(QWidget* control, std::function<QString()> text);
    void SpeedChanged(int value);
    // What the animation asks of the view.
    void RedrawDevice() override { RedrawSystRotor(); }
    void ShowTurning(bool force) override { ShowTurningAngles(force); }
    void RunningChanged(bool running) override;
    void SetTiming() override { SetSystTimeStep(); }
    void SkipProgress(int done, int periods) override;
    void SkipEnded() override;
    void EnableResets(bool enabled);
    void ChooseExample(int index);

    WindowSet& Set;
    const SystSpec& Design;
    Physics& Physic;
    std::function<void()> EraseSweep; // a swept view's Erase
    Animation Anim;
    SystLayout Layout;
    // The controls that the menus and hints use too, from the layout.
    QLabel* Label_Hot = nullptr;
    QPushButton* Command_Go = nullptr;
    std::unique_ptr<Device> Dial;
    std::unique_ptr<NeedleGlide> Glide;
    QMenu* Mnu_Context = nullptr;
    std::vector<QWidget*> ContextOwners;
    std::vector<QWidget*> Hinted;
    QAction* ContextStartPause = nullptr;
    QAction* ContextStep = nullptr;
    std::vector<QAction*> ResetActions;
    Core::TurningAngles ShownTurning;
    bool TurningShown = false;
    int ExampleCount = 0;
};

} // namespace Lab
