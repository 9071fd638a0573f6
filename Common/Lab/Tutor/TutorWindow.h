// The tutorial (`Tutor`) of every simulator: a contents page that leads to numbered items, each a section of one or
// more pages of explanatory text beside the animated device. Opening a page loads the page's preset into the model,
// recomputes it, shows the values and glides the drawn device to the new start; Go then runs the motion in the
// window's own picture.
//
// A simulator gives its differences as data (TutorSpec: captions, contents items, the table of pages with their
// titles, texts and where More and Back lead; its layout with the rows of the properties frame and the speed range,
// its behaviour and its menus) and fills a few
// hooks over its model (the virtual functions below). Pictures of its own (a circuit, a friction characteristic,
// resonance curves, charts, a potential well) are frames it adds with AddFrame; a page names the frames it shows.
//
// The layout: on the left the device picture with its dial labels and turning angles, under it the frame the page
// names in `Below` (the properties by default, a circuit, nothing), and the speed bar; a page may instead name a frame
// in `Cover` that takes the whole left column. On the right the contents or the page text with the instruction lines
// and a frame the page names in `Dialog` (a Q box), then the hint line and the buttons Go, Back, More, Contents, Exit.
//
// The motion:
// - A tick runs one frame: Timing().SubframesPerFrame calls of AdvanceSubframe, a redraw, then EndFrame (true when a
//   period completed and the model took its checkpoint). A model that comes to rest by itself (Stopped) ends the run,
//   and Go then reads "Repeat"; Go starts the page again from its initial conditions. A model with a
//   break limit (PastBreak) pauses, goes back to the checkpoint, warns and keeps Go disabled until another page opens.
// - Every page opening, activation and speed change sets the timing (SetTutorTimeStep); a speed change in the middle
//   of a period rescales the frame count, so the period still ends at its start.
// - The session's TutorSection always names the section of the page shown (or the last one, on the contents page), so
//   the Explanation item and More and Back agree with what the user sees; the window asks the program's control to
//   choose it (SharedState::ChooseTutorSection).
// - Leaving for a view (View menu) pauses, remembers the angle shown in GlideStartAngle, restores the checkpoint and
//   shows the view; Exit shows the start window. The tutorial records no code of its own unless a simulator gives it
//   one (Code): the views then learn where they come from as before it.
#pragma once

#include "Common/Core/MotionState.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Device/NeedleGlide.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/View/Animation.h"
#include "Common/Lab/View/SpeedBar.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Timer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QAction;
class QVBoxLayout;

namespace Lab {

class WindowSet;
struct SharedState;

// Where More and Back lead, besides a page index.
inline constexpr int PageNext = -1;     // the next page of the table
inline constexpr int PagePrevious = -2; // the previous page of the table
inline constexpr int PageContents = -3; // the contents page
inline constexpr int PageDisabled = -4; // the button is disabled on this page

struct TutorPage {
    int Section = 1;                  // the contents item it belongs to
    int SubPage = 1;                  // its place within the section
    const char* Title = nullptr;      // caption of Frame_Text
    const char* Text = nullptr;       // Label_1
    bool Footer = false;              // TutorSpec::Footer is appended to the text
    const char* Below = "Frame_Prop"; // the frame under the picture; nullptr for none
    const char* Cover = nullptr;      // a frame in place of the whole left column
    const char* Dialog = nullptr;     // a frame under the page text
    int More = PageNext;
    int Back = PagePrevious;
    bool ViewMenu = true; // whether the View menu is enabled on the page
    bool Animated = true; // false: Go runs Draw, and its caption is GoCaption
    const char* GoCaption = "Go";
    int Preset = -1; // free for the simulator: an index into its own presets
};

// A row of the contents page: a numbered button and its label; both open the section's first page.
struct TutorItem {
    const char* Button = nullptr;
    const char* Label = nullptr;
    const char* Caption = nullptr;
    int FirstPage = 0;
};

// How the tutorial comes back when it is shown again (after a view or the Options dialog).
enum class TutorReturn {
    Keep,        // the page and its motion stay as they were, paused
    RestartPage, // the page shown starts again from its initial conditions
};

// The menus of the bar, in the order a simulator lists them.
enum class TutorMenu { File, Tutorial, Title, View, Settings, Options, Explanation, Help, Close, Spacer, Quit };

// The left column with the device, the properties frame and the speed bar; the text's sizes; the buttons' captions and
// the hints of the status line.
struct TutorLayout {
    const char* ContentsBelow = "Frame_Prop"; // the frame under the picture on the contents page
    const char* Info = nullptr;               // Label_Inf, the instruction lines
    const char* PropertiesCaption = "Properties and Initial Conditions";
    std::vector<ValueRow> Properties{};
    QSize PictureTwips{4350, 4100};
    DeviceGeometry Geometry{};
    bool TurningLabels = true;
    bool RightFigure = false;    // "90" (`Label_90`) right of the dial
    SpeedRange Speed{};          // lying, "Slow Down" at its left
    double TextPoints = 10.5;    // size of the page text
    double HeadingPoints = 19.5; // "C O N T E N T S"
    double ItemPoints = 15;      // the labels of the contents

    // Captions of the buttons.
    const char* BackCaption = "<< &Back";
    const char* MoreCaption = "&More >>";

    // Hints of the status line.
    const char* GoHintRunning = "Click this button to make pause in the simulation";
    const char* GoHintPaused = "Click this button to start or to proceed the simulation";
    const char* BackHint = "Click this button to return to the previous item";
    const char* MoreHint = "Click this button to go further";
    const char* ContentsHint = "Click this button to open the Contents of the Tutorial";
    const char* ExitHint = "Click this button to return to the Title page";
};

// How the device glides, how the tutorial comes back, and what its close box and Exit do.
struct TutorBehaviour {
    double GlideStep = 0.01; // rad per glide step
    TutorReturn Return = TutorReturn::Keep;
    bool CloseEndsProgram = false;      // else the close box acts as Exit
    bool CloseUnloads = false;          // after that Exit: the tutorial opens next time on its contents
    bool ExitToContents = false;        // Exit shows the contents page first, so the tutorial comes back there
    bool ContentsClearsSection = false; // on the contents page TutorSection is 0, else it names the last section
};

// The menu bar in its order, what its menus hold and do, and the context menu.
struct TutorMenus {
    std::vector<TutorMenu> Bar{};
    std::vector<ViewItem> ViewMenu{};
    bool ViewMenuShowsContents = true; // opening the View menu pauses and shows the contents page
    const char* ExplanationCaption = "&Explanation";
    std::vector<HelpItem> HelpMenu{};
    const char* ContextTitle = "Context Menu";
    const char* ContextGo = "Start / Pause";
    const char* ContextBack = "<-- Prev. item";
    bool ContextSeparator = true; // before "Options"
    bool ContextOptions = true;   // "Options" in the context menu
};

// The window, its contents and pages, and the parts above.
struct TutorSpec {
    const char* Caption = nullptr;
    QSize WindowTwips{12300, 9600};
    const char* ContentsCaption = nullptr;
    std::vector<TutorItem> Items{};
    std::vector<TutorPage> Pages{};
    const char* Footer = nullptr; // appended to pages with Footer
    TutorLayout Layout{};
    TutorBehaviour Behaviour{};
    TutorMenus Menus{};
};

class TutorWindow : public Toolkit::Form, private AnimationScreen {
public:
    TutorWindow(WindowSet& windows, const TutorSpec& spec, Physics& physics);
    ~TutorWindow() override;

    // The page shown; -1 on the contents page.
    int Page() const { return Current; }
    const TutorPage& PageData() const { return Design.Pages[size_t(Current)]; }
    int PageCount() const { return int(Design.Pages.size()); }
    bool TutorRunning() const { return Anim.Running(); }

    // The commands.
    void ShowContents();
    void OpenItem(int item); // 0-based row of the contents
    void ShowPage(int index);
    void GoOrPause();
    void More();
    void Back();
    void Leave(WindowId target);
    void OpenOptions();

    // For the tests and the desk driver.
    QLabel* Find(const char* name) const;
    QPushButton* Button(const char* name) const;
    QAction* Action(const char* name) const;
    SpeedBar* SpeedScroll() const { return Speed_Scroll; }
    QMenu* ContextMenu() const { return Mnu_Context; }
    Device& Picture() { return *Dial; }
    Toolkit::Timer& AnimationTimer() { return Anim.Timer(); }
    bool Gliding() const { return Glide->Running(); }
    NeedleGlide& Glider() { return *Glide; }

protected:
    // Sets the model's timing from SpeedValue.
    virtual void SetTutorTimeStep() = 0;
    // The page's preset into the model, recomputed; the state is then the page's start.
    virtual void LoadPage(const TutorPage& page) = 0;
    // Fills the labels of the properties frame.
    virtual void ShowTutorProperties() = 0;
    // A turning angle in degrees as its label shows it.
    virtual std::string TurningText(double degrees) const;
    // The warning of a model with a break limit, which the tutorial tests after every frame. A motion that came to
    // rest by itself (Stopped) ends the run, and Go starts the page again.
    virtual Core::BoxText BrokenWarning() const { return {}; }
    // Go on an animated page, before the run starts; false when Go did all there is to do (no run).
    virtual bool BeforeGo() { return true; }
    // Go on a page that is not animated, and the hint over Go there.
    virtual void Draw() {}
    virtual std::string DrawHint() const { return {}; }
    // After every redraw of the device: parts of the simulator's own that move with it (an iron core, a marker).
    virtual void Redrawn() {}
    // The pictures of the simulator's own frames, drawn at every activation.
    virtual void DrawFrames() {}
    // At the end of every activation, with the reason the window set gave (WindowSet::Arrive).
    virtual void Activated(Core::FormCode /*reason*/) {}
    // The code the tutorial leaves for the next window as it is activated; none by default.
    virtual std::optional<Core::FormCode> Code() const { return std::nullopt; }
    // The window came back from minimised; the tutorial stays paused, unless it runs its activation again.
    virtual void Restored() {}
    // Before a page opens or the contents show (a pending demonstration is given up here).
    virtual void LeavingPage() {}
    virtual Explanation Explain() const;

    // Building blocks for the hooks.
    enum class Place { Below, Cover, Dialog };
    // Adds a frame of the simulator's own; it shows only on the pages that name it.
    void AddFrame(QWidget* frame, Place place);
    void AddHint(QWidget* control, std::function<QString()> text);
    void AddContextOwner(QWidget* control);
    const SharedState& Shared() const;
    WindowSet& Windows() { return Set; }
    const TutorSpec& Spec() const { return Design; }
    Physics& Phys() { return Physic; }
    const Physics& Phys() const { return Physic; }
    void Pause();
    void SetGoCaption(const char* caption) override;
    void EnableGo(bool enabled);
    void SetText(const char* label, const std::string& text);
    void DrawTutorDial();
    void RedrawTutorRotor();
    // Glides the drawn device from GlideStartAngle to the state now.
    void GlideTutorNeedle();
    // The turning-angle labels from the model's turning angles.
    void ShowTurningAngles();
    // The restart of the page's motion with the turning angles of the start.
    void ResetTutorMotion();
    // Shows the frame named under the picture in place of the one shown.
    void ShowBelow(const char* name);

    void Load() override;
    void Activate() override;
    void CloseBox() override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildLeft(QWidget* parent);
    QWidget* BuildRight(QWidget* parent);
    QWidget* BuildContents(QWidget* parent);
    void BuildMenus();
    void BuildContextMenu();
    void AddHints();
    void HintOn(QWidget* control, std::function<QString()> text);
    void Tick();
    void SpeedChanged(int value);
    // What the animation asks of the tutorial.
    void RedrawDevice() override { RedrawTutorRotor(); }
    void ShowTurning(bool /*force*/) override { ShowTurningAngles(); }
    void ShowCounters() override {}
    void SetTiming() override { SetTutorTimeStep(); }
    void Broke() override;
    void Exit();
    void ShowFrames(const char* below, const char* cover, const char* dialog);
    void CheckFrame(const char* name, Place place) const;
    // Fixes the window's size for the contents and every page.
    void FitEveryPage();
    // The page's text with the footer it takes.
    std::string PageText(const TutorPage& page) const;
    void EnableNavigation(bool contents);
    int Target(int how) const;

    WindowSet& Set;
    const TutorSpec& Design;
    Physics& Physic;
    int Current = -1;
    Animation Anim;
    QWidget* Left = nullptr;
    QWidget* DeviceColumn = nullptr;
    QVBoxLayout* BelowColumn = nullptr;
    QVBoxLayout* LeftColumn = nullptr;
    QVBoxLayout* DialogColumn = nullptr;
    std::map<std::string, std::pair<QWidget*, Place>> Frames;
    QGroupBox* Frame_Contents = nullptr;
    QGroupBox* Frame_Text = nullptr;
    QLabel* Label_1 = nullptr;
    QLabel* Label_Hot = nullptr;
    QLabel* Label_Pos = nullptr;
    QLabel* Label_Neg = nullptr;
    SpeedBar* Speed_Scroll = nullptr;
    QPushButton* Command_Go = nullptr;
    QPushButton* Command_Back = nullptr;
    QPushButton* Command_More = nullptr;
    QPushButton* Command_Contents = nullptr;
    QMenu* Mnu_Context = nullptr;
    QMenu* Mnu_View = nullptr;
    QAction* ContextGo = nullptr;
    QAction* ContextMore = nullptr;
    QAction* ContextBack = nullptr;
    QAction* ContextContents = nullptr;
    Toolkit::Picture* Pic_Osc1 = nullptr;
    std::unique_ptr<Device> Dial;
    std::unique_ptr<NeedleGlide> Glide;
    std::vector<QWidget*> ContextOwners;
    std::vector<QWidget*> Hinted;
    // The hint the status line shows, from the control last under the mouse; none after the line was set otherwise.
    std::function<QString()> HintShown;
};

} // namespace Lab
