// The set of windows of one program, and what every window of it reads from the model.
//
// Windows open one another by name ("Title", "Syst", "Plots", ...). A window is made the first time it is asked for
// and then lives as long as the set. A name nobody has registered does not exist: the commands that would open it are
// disabled (Exists), never wired to a stub, and asking for it (Get, Show, ShowOver, SwitchTo, ShowModal, Unload) is a
// wiring fault.
//
//     Lab::WindowSet windows(shared);
//     windows.Register("Syst", [&] { return std::make_unique<Syst>(windows, model); });
//     windows.Show("Syst");    // made on first use, then shown (which runs its Activate)
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Toolkit/Emblem.h"

#include <QIcon>
#include <QPoint>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace Toolkit {
class Form;
}

namespace Lab {

// The model's part that every window of a simulator shares, by reference into the model.
struct SharedState {
    Core::DisplayOptions& Options;
    Core::FormCode& LastFormCode;
    Core::Palette& Colors;
    std::function<void()> SetColorScheme;
    const HelpTexts& Help;
    // The boxes of the Explanation item of a view.
    std::function<Explanation(ViewKind)> Explain;
};

// The shared state of a model with the usual members (Options, LastFormCode, Colors, SetColorScheme); `explain`
// gives the boxes of a view's Explanation item.
template <class Model, class Explainer>
SharedState SharedStateOf(Model& model, const HelpTexts& help, Explainer explain) {
    return {.Options = model.Options,
            .LastFormCode = model.LastFormCode,
            .Colors = model.Colors,
            .SetColorScheme = [&model] { model.SetColorScheme(); },
            .Help = help,
            .Explain = std::move(explain)};
}

class WindowSet {
public:
    using Maker = std::function<std::unique_ptr<Toolkit::Form>()>;

    explicit WindowSet(SharedState shared);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    void Register(const std::string& name, Maker make);
    // Takes back a window not made yet, as if it had never been registered (a program built without it).
    void Withdraw(const std::string& name) {
        if (!Made(name)) Makers.erase(name);
    }
    bool Exists(const std::string& name) const { return Makers.contains(name); }
    // The names of every registered window, in alphabetical order.
    std::vector<std::string> Names() const;
    // The window, made on first use; nullptr, and a wiring fault, for a name that does not exist.
    Toolkit::Form* Get(const std::string& name);
    // Whether the window has been made already.
    bool Made(const std::string& name) const { return Made_.contains(name); }
    // Shows the window (made on first use) without hiding any other.
    void Show(const std::string& name);
    // Shows the window without hiding `opener`, the first time centred over it, later where the user left it.
    void ShowOver(const std::string& name, QWidget* opener);
    // Hides `from` and shows the window `to`.
    void SwitchTo(Toolkit::Form* from, const std::string& to);
    // Shows the window modally over `opener`: at `twips` when the opener states where (Toolkit::PlaceByOpener), else
    // as ShowOver places it.
    void ShowModal(const std::string& name, QWidget* opener = nullptr, QPoint twips = {});
    // Hides the window and lets it go once the event that asked for it is over; the next Get makes it anew, from its
    // defaults.
    void Unload(const std::string& name);

    SharedState& Shared() { return State; }

    // The program's emblem: the logo of its start window, the picture of its tutorial's contents and, on its badge,
    // the icon of every window of the set.
    void SetEmblem(Toolkit::EmblemPainter draw);
    Toolkit::EmblemPainter Emblem() const { return EmblemDraw; }
    const QIcon& Icon() const { return WindowIcon; }

private:
    SharedState State;
    Toolkit::EmblemPainter EmblemDraw = nullptr;
    QIcon WindowIcon;
    std::map<std::string, Maker> Makers;
    std::map<std::string, std::unique_ptr<Toolkit::Form>> Made_;
    std::set<std::string> Placed; // the windows shown over an opener once, that keep their place from then on
};

} // namespace Lab
