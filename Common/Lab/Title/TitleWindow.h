// The start window of a simulator ("Title"): the program's title, one large button per view with a raised two-line
// label beside it, the description of the button that has the focus, and a small device that moves by itself.
//
// Everything a simulator changes is data (TitleSpec) plus the motion of its animation (TitleMotion). A button opens
// the window it names through the program's WindowSet; a button whose window does not exist yet is disabled.
//
// Events: Activate records Tl (WindowSet::Arrive) and restarts the animation; Deactivate, a minimised window and
// another application in front stop it. The focus follows the mouse over the buttons and their labels: the focused
// button's caption turns red and its label yellow, the others blue and white. Esc on the quit button, the quit
// button, Quit, File > Exit and the close box end the program.
#pragma once

#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Title/TitleMotion.h"
#include "Common/Lab/Windows/WindowId.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Timer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;

namespace Toolkit {
class Picture;
class RaisedLabel;
} // namespace Toolkit

namespace Lab {

class WindowSet;

struct TitleEntry {
    const char* Button = nullptr;  // Command_System
    const char* Caption = nullptr; // "&2"
    const char* Label = nullptr;   // Label13
    const char* Text = nullptr;    // "Physical System"
    std::string_view Description{};
    std::optional<WindowId> Opens{}; // Win::Syst; none for the entry that quits
};

// An item of the View menu; one with no caption is a separator.
struct TitleViewItem {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    std::optional<WindowId> Opens{};
};

// A key typed to the window that opens a window (none: ends the program), whichever button has the focus.
struct TitleKey {
    char32_t Key = 0;
    std::optional<WindowId> Opens{};
};

struct TitleSpec {
    const char* Caption = nullptr;
    const char* Heading = nullptr;
    double HeadingPoints = 21;
    const char* SuiteLabel = "Label16"; // the "VIBRARIUM" label
    double LabelPoints = 15.75;         // the buttons' labels
    QSize PictureTwips{1812, 1812};
    int InfoHeightTwips = 1692;
    QSize WindowTwips{}; // the window's stated size, which it takes when its layout is smaller; none: its layout's
    int TimerMs = 40;
    bool FileMenu = false;       // a File menu with Exit before the others
    bool TutorOverTitle = false; // the tutorial opens over the start window, which stays visible under it
    bool Borderless = false;     // no frame nor title bar
    std::vector<TitleEntry> Entries{};
    std::vector<TitleViewItem> ViewMenu{};
    std::vector<TitleKey> Keys{};
    const char* AboutCaption = "&About...";
    DeviceGeometry Geometry{};
};

class TitleWindow : public Toolkit::Form {
public:
    TitleWindow(WindowSet& windows, const TitleSpec& spec, std::unique_ptr<TitleMotion> motion);
    ~TitleWindow() override;

    QPushButton* EntryButton(int index) const { return Buttons[size_t(index)]; }
    Toolkit::RaisedLabel* EntryLabel(int index) const { return Labels[size_t(index)]; }
    TitleMotion& Motion() { return *Animation; }
    bool Animating() const { return TitleAnimating; }
    Toolkit::Timer& AnimationTimer() { return Timer1; }

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;
    void InFront(bool inFront) override;
    void CloseBox() override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildHeader();
    QWidget* BuildPanel();
    void BuildMenus();
    void Open(WindowId window);
    void Choose(int index);
    void Highlight(int index, bool focused);
    void DrawTitleDial();
    void Tick();
    void SetAnimating(bool on);

    WindowSet& Windows;
    const TitleSpec& Spec;
    std::unique_ptr<TitleMotion> Animation;
    Toolkit::Timer Timer1;
    std::vector<QPushButton*> Buttons;
    std::vector<Toolkit::RaisedLabel*> Labels;
    Toolkit::Picture* Pic_Osc1 = nullptr;
    QLabel* Label_Info = nullptr;
    std::unique_ptr<Device> Picture;
    bool TitleAnimating = false;
};

} // namespace Lab
