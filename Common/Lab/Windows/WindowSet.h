// The set of windows of one program, and what every window of it reads from the session.
//
// Windows open one another by name ("Title", "Syst", "Plots", ...). A window is made the first time it is asked for
// and then lives as long as the set. A simulator that does without a window states so (NotBuilt): the commands that
// would open it are disabled, never wired to a stub. Any other name that is not registered is a wiring fault, in every
// build: a window that the data of another names as where its buttons, menus or keys lead (the leads given with its
// registration), checked before the program makes its first window; a command that leads to it as its window builds it
// (Offers); and asking for it (Get, Show, ShowOver, SwitchTo, ShowModal, Unload).
//
//     Lab::WindowSet windows(shared);
//     windows.Register("Title", [&] { return std::make_unique<TitleWindow>(windows, spec, motion()); });
//     windows.Leads("Title", LeadsIn(spec));
//     windows.Register("Syst", [&] { return std::make_unique<Syst>(windows, model); });
//     windows.Show("Title");   // the leads checked, the window made on first use, then shown (its Activate runs)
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

// The session's part that every window of a simulator shares, by reference into the session.
struct SharedState {
    Core::DisplayOptions& Options;
    Core::Palette& Colors;
    std::function<void()> SetColorScheme;
    const HelpTexts& Help;
    // The boxes of the Explanation item of a view.
    std::function<Explanation(ViewKind)> Explain;
};

// The shared state of a session with the usual members (Options, Colors, SetColorScheme); `explain`
// gives the boxes of a view's Explanation item.
template <class Session, class Explainer>
SharedState SharedStateOf(Session& session, const HelpTexts& help, Explainer explain) {
    return {.Options = session.Options,
            .Colors = session.Colors,
            .SetColorScheme = [&session] { session.SetColorScheme(); },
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
std::vector<std::string> LeadsIn(const Spec& spec) {
    std::vector<std::string> leads;
    auto add = [&leads](const auto& items) {
        for (const auto& item : items)
            if (item.Opens != nullptr) leads.emplace_back(item.Opens);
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

    void Register(const std::string& name, Maker make);
    // The windows that the buttons, menus and keys of the window `name` lead to, as the data it is made from names
    // them (LeadsIn).
    void Leads(const std::string& name, std::vector<std::string> leads);
    // The windows the simulator does without: a command that leads to one is there but disabled.
    void NotBuilt(std::initializer_list<const char*> names);
    // Takes back a window not made yet, as if the program had been built without it.
    void Withdraw(const std::string& name);
    bool Exists(const std::string& name) const { return Makers.contains(name); }
    // Whether a command that leads to the window `name` is enabled: true for a registered window, false for one the
    // simulator does without; any other name is a wiring fault (and false).
    bool Offers(const std::string& name) const;
    // Every window that a registered window leads to is registered or stated as not built; any other is a wiring
    // fault. Runs by itself as the first window is asked for, that is as the program starts, so that a misspelt
    // target fails before any window shows, whether or not its window is ever opened; a window registered later is
    // checked as it is registered.
    void CheckLeads();
    // The names of every registered window, in alphabetical order.
    std::vector<std::string> Names() const;
    // The window, made on first use; nullptr, and a wiring fault, for a name that does not exist.
    Toolkit::Form* Get(const std::string& name);
    // Whether the window has been made already.
    bool Made(const std::string& name) const { return Made_.contains(name); }
    // Shows the window (made on first use) without hiding any other, or brings it back if it is shown already:
    // un-minimised, in front and active (Toolkit::Form::ShowInFront). With a `reason`, that is what its activation is
    // told.
    void Show(const std::string& name, std::optional<Core::FormCode> reason = std::nullopt);
    // Shows the window without hiding `opener`, the first time centred over it, later where the user left it.
    void ShowOver(const std::string& name, QWidget* opener);
    // Hides `from` and shows the window `to`.
    void SwitchTo(Toolkit::Form* from, const std::string& to);
    // Shows the window modally over `opener`: at `twips` when the opener states where (Toolkit::PlaceByOpener), else
    // as ShowOver places it. The reason a result of the dialog hands on (ResultFor) is what the next window activated
    // is told, the opener when the dialog closes.
    void ShowModal(const std::string& name, QWidget* opener = nullptr, QPoint twips = {});
    // Hides `window`, telling the window that comes in front next why (St: the model changed).
    void HideFor(Toolkit::Form* window, Core::FormCode reason);
    // Hides the window and lets it go once the event that asked for it is over; the next Get makes it anew, from its
    // defaults.
    void Unload(const std::string& name);

    SharedState& Shared() { return State; }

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
    void ShowAtItsPlace(const std::string& name, Toolkit::Form* window, const QWidget* opener);

    SharedState State;
    Core::FormCode Last = Core::FormCode::Tl;
    Toolkit::EmblemPainter EmblemDraw = nullptr;
    QIcon WindowIcon;
    std::map<std::string, Maker> Makers;
    std::map<std::string, std::vector<std::string>> Targets; // by the window whose commands lead there
    bool LeadsChecked = false;
    std::set<std::string> Absent; // the windows the simulator does without
    std::map<std::string, std::unique_ptr<Toolkit::Form>> Made_;
    std::set<std::string> Placed; // the windows shown over an opener once, that keep their place from then on
};

} // namespace Lab
