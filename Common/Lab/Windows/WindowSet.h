// The set of windows of one program, and what every window of it reads from the session.
//
// Windows open one another by their ids (Win::Title, Win::Syst, ..., WindowId.h). A window is made the first time it
// is asked for
// and then lives as long as the set. A simulator that does without a window states so (NotBuilt): the commands that
// would open it are disabled, never wired to a stub. Any other name that is not registered is a wiring fault, in every
// build: a window that the data of another names as where its buttons, menus or keys lead (the leads given with its
// registration), checked before the program makes its first window; a command that leads to it as its window builds it
// (Offers); and asking for it (Get, Show, ShowOver, SwitchTo, ShowModal, Unload).
//
//     Lab::WindowSet windows(shared);
//     windows.Register(Win::Title, [&] { return std::make_unique<TitleWindow>(windows, spec, motion()); });
//     windows.Leads(Win::Title, LeadsIn(spec));
//     windows.Register(Win::Syst, [&] { return std::make_unique<Syst>(windows, model); });
//     windows.Show(Win::Title);   // the leads checked, the window made on first use, then shown (Activate runs)
//
// Why a window is activated reaches it as an argument. The set records the code of the window activated last
// (LastFormCode: "Tl", "Sy", "Pl", ...) or of what was done since: "St" the model changed (a Settings OK that changed
// it, an example chosen), "Op" back from the Options dialog. A window asks for its reason as it is activated (Arrive),
// and the set then records the window's own code, if it has one, in its place; a window without a code (Settings,
// Examples, the print window) passes the reason on to the next. A dialog tells its opener what it did through its
// result, an example window and the start window through the call that shows the next window.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Windows/WindowId.h"
#include "Common/Toolkit/Emblem.h"

#include <QIcon>
#include <QPoint>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace Toolkit {
class Form;
}

namespace Lab {

// The session's part that every window of a simulator shares: the options and the colours in force, read-only, by
// reference into the session, and what a window asks the program's control to change of them.
struct SharedState {
    const Core::DisplayOptions& Options;
    const Core::Palette& Colors;
    // The colours of the scheme for the background the options choose.
    std::function<void()> SetColorScheme;
    // The speed of the animation, as a speed bar chose it.
    std::function<void(int value)> ChooseSpeed;
    // The periods a skip takes, as a skip box settled them.
    std::function<void(int periods)> ChooseSkip;
    // The section the tutorial shows.
    std::function<void(int section)> ChooseTutorSection;
    const HelpTexts& Help;
    // The boxes of the Explanation item of a view.
    std::function<Explanation(ViewKind)> Explain;
};

// The shared state of a session through its control (a Lab::SessionControl): the session's options and colours, and
// the control's operations on them; `explain` gives the boxes of a view's Explanation item.
template <class Control, class Explainer>
SharedState SharedStateOf(Control& control, const HelpTexts& help, Explainer explain) {
    return {.Options = control.Shared().Options,
            .Colors = control.Shared().Colors,
            .SetColorScheme = [&control] { control.ApplyColorScheme(); },
            .ChooseSpeed = [&control](int value) { control.ChooseSpeed(value); },
            .ChooseSkip = [&control](int periods) { control.ChooseSkip(periods); },
            .ChooseTutorSection = [&control](int section) { control.ChooseTutorSection(section); },
            .Help = help,
            .Explain = std::move(explain)};
}

// A dialog's result (Toolkit::Form::SetResult) that hands `reason` on to the window it was shown over, and back.
constexpr int ResultFor(Core::FormCode reason) {
    return int(reason) + 1;
}
constexpr std::optional<Core::FormCode> ReasonOf(int result) {
    if (result <= 0) return std::nullopt;
    return Core::FormCode(result - 1);
}

// The windows that a window's data names as where its commands lead: the targets of its entries (the start window's
// buttons), keys and View menu, whichever of them its spec has.
template <class Spec>
std::vector<WindowId> LeadsIn(const Spec& spec) {
    std::vector<WindowId> leads;
    auto add = [&leads](const auto& items) {
        for (const auto& item : items)
            if (item.Opens) leads.push_back(*item.Opens);
    };
    if constexpr (requires { spec.Entries.front().Opens; }) add(spec.Entries);
    if constexpr (requires { spec.Keys.front().Opens; }) add(spec.Keys);
    if constexpr (requires { spec.ViewMenu.front().Opens; }) add(spec.ViewMenu);
    return leads;
}

class WindowSet {
public:
    using Maker = std::function<std::unique_ptr<Toolkit::Form>()>;

    explicit WindowSet(SharedState shared);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    void Register(WindowId name, Maker make);
    // The windows that the buttons, menus and keys of the window `name` lead to, as the data it is made from names
    // them (LeadsIn).
    void Leads(WindowId name, std::vector<WindowId> leads);
    // The windows the simulator does without: a command that leads to one is there but disabled.
    void NotBuilt(std::initializer_list<WindowId> names);
    bool Exists(WindowId name) const { return Makers.contains(name); }
    // Whether a command that leads to the window `name` is enabled: true for a registered window, false for one the
    // simulator does without; any other name is a wiring fault (and false).
    bool Offers(WindowId name) const;
    // Every window that a registered window leads to is registered or stated as not built; any other is a wiring
    // fault. Runs by itself as the first window is asked for, that is as the program starts, so that a misspelt
    // target fails before any window shows, whether or not its window is ever opened; a window registered later is
    // checked as it is registered.
    void CheckLeads();
    // Every registered window, in the alphabetical order of their names.
    std::vector<WindowId> Names() const;
    // The window, made on first use; nullptr, and a wiring fault, for a name that does not exist.
    Toolkit::Form* Get(WindowId name);
    // Whether the window has been made already.
    bool Made(WindowId name) const { return Made_.contains(name); }
    // Shows the window (made on first use) without hiding any other, or brings it back if it is shown already:
    // un-minimised, in front and active (Toolkit::Form::ShowInFront). With a `reason`, that is what its activation is
    // told.
    void Show(WindowId name, std::optional<Core::FormCode> reason = std::nullopt);
    // Shows the window without hiding `opener`, the first time centred over it, later where the user left it.
    void ShowOver(WindowId name, QWidget* opener);
    // Hides `from` and shows the window `to`.
    void SwitchTo(Toolkit::Form* from, WindowId to);
    // Shows the window modally over `opener`: at `twips` when the opener states where (Toolkit::PlaceByOpener), else
    // as ShowOver places it. The reason a result of the dialog hands on (ResultFor) is what the next window activated
    // is told, the opener when the dialog closes.
    void ShowModal(WindowId name, QWidget* opener = nullptr, QPoint twips = {});
    // Hides `window`, telling the window that comes in front next why (St: the model changed).
    void HideFor(Toolkit::Form* window, Core::FormCode reason);
    // Hides the window and lets it go once the event that asked for it is over; the next Get makes it anew, from its
    // defaults.
    void Unload(WindowId name);

    const SharedState& Shared() const { return State; }

    // A window is being activated: the reason, and then the window's own `code`, if it has one, recorded in its place.
    Core::FormCode Arrive(std::optional<Core::FormCode> code);
    // What was done that the next window activated is to learn: St when the model changed under the window in front.
    void Tell(Core::FormCode reason) { Last = reason; }
    // The code of the window activated last, or of what was done since: the reason the next activation is told.
    Core::FormCode LastFormCode() const { return Last; }

    // The program's emblem: the logo of its start window, the picture of its tutorial's contents and, on its badge,
    // the icon of every window of the set.
    void SetEmblem(Toolkit::EmblemPainter draw);
    Toolkit::EmblemPainter Emblem() const { return EmblemDraw; }
    const QIcon& Icon() const { return WindowIcon; }

private:
    // Places a window about to be shown over `opener` without a place stated: centred over it the first time, later
    // where it was left.
    void ShowAtItsPlace(WindowId name, Toolkit::Form* window, const QWidget* opener);

    SharedState State;
    Core::FormCode Last = Core::FormCode::Tl;
    Toolkit::EmblemPainter EmblemDraw = nullptr;
    QIcon WindowIcon;
    std::map<WindowId, Maker> Makers;
    std::map<WindowId, std::vector<WindowId>> Targets; // by the window whose commands lead there
    bool LeadsChecked = false;
    std::set<WindowId> Absent; // the windows the simulator does without
    std::map<WindowId, std::unique_ptr<Toolkit::Form>> Made_;
    std::set<WindowId> Placed; // the windows shown over an opener once, that keep their place from then on
};

} // namespace Lab
