#include "Common/Lab/Windows/WindowSet.h"

#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Wiring.h"

namespace Lab {

WindowSet::WindowSet(SharedState shared)
    : State(std::move(shared)) {}

WindowSet::~WindowSet() {
    // Windows may refer to one another while they go; hide them all first.
    for (auto& [name, window] : Made_) window->hide();
    Made_.clear();
}

void WindowSet::Register(WindowId name, Maker make) {
    Makers[name] = std::move(make);
}

void WindowSet::Leads(WindowId name, std::vector<WindowId> leads) {
    if (!Exists(name)) Toolkit::WiringFault("window", name.Text(), nullptr);
    if (LeadsChecked)
        for (WindowId lead : leads) Offers(lead);
    Targets[name] = std::move(leads);
}

void WindowSet::CheckLeads() {
    LeadsChecked = true;
    for (const auto& [window, leads] : Targets)
        for (WindowId lead : leads) Offers(lead);
}

void WindowSet::NotBuilt(std::initializer_list<WindowId> names) {
    for (WindowId name : names) Absent.insert(name);
}

bool WindowSet::Offers(WindowId name) const {
    if (Exists(name)) return true;
    if (!Absent.contains(name)) Toolkit::WiringFault("window", name.Text(), nullptr);
    return false;
}

std::vector<WindowId> WindowSet::Names() const {
    std::vector<WindowId> names;
    for (const auto& [name, maker] : Makers) names.push_back(name);
    return names;
}

Toolkit::Form* WindowSet::Get(WindowId name) {
    if (!LeadsChecked) CheckLeads();
    if (auto made = Made_.find(name); made != Made_.end()) return made->second.get();
    auto maker = Makers.find(name);
    if (maker == Makers.end()) {
        Toolkit::WiringFault("window", name.Text(), nullptr);
        return nullptr;
    }
    auto [where, added] = Made_.emplace(name, maker->second());
    if (!WindowIcon.isNull()) where->second->setWindowIcon(WindowIcon);
    return where->second.get();
}

void WindowSet::SetEmblem(Toolkit::EmblemPainter draw) {
    EmblemDraw = draw;
    WindowIcon = Toolkit::EmblemIcon(draw);
    for (auto& [name, window] : Made_) window->setWindowIcon(WindowIcon);
}

Core::FormCode WindowSet::Arrive(std::optional<Core::FormCode> code) {
    const Core::FormCode reason = Last;
    if (code) Last = *code;
    return reason;
}

void WindowSet::Show(WindowId name, std::optional<Core::FormCode> reason) {
    if (Toolkit::Form* window = Get(name)) {
        if (reason) Tell(*reason);
        window->ShowInFront();
    }
}

void WindowSet::SwitchTo(Toolkit::Form* from, WindowId to) {
    Toolkit::Form* target = Get(to);
    if (target == nullptr) return;
    if (from != nullptr) from->hide();
    Show(to);
}

void WindowSet::HideFor(Toolkit::Form* window, Core::FormCode reason) {
    Tell(reason);
    window->hide();
}

void WindowSet::ShowAtItsPlace(WindowId name, Toolkit::Form* window, const QWidget* opener) {
    // The window manager frames the window anew at each showing, and may put it elsewhere than it was unless asked.
    if (Placed.insert(name).second)
        Toolkit::CenterOver(window, opener);
    else
        Toolkit::PlaceFrame(window, Toolkit::FramePosition(window));
}

void WindowSet::ShowOver(WindowId name, QWidget* opener) {
    Toolkit::Form* window = Get(name);
    if (window == nullptr) return;
    if (opener && !window->isVisible()) {
        window->EnsureLoaded();
        ShowAtItsPlace(name, window, opener);
    }
    Show(name);
}

void WindowSet::ShowModal(WindowId name, QWidget* opener, QPoint twips) {
    Toolkit::Form* window = Get(name);
    if (window == nullptr) return;
    if (opener && !window->isVisible()) {
        window->EnsureLoaded();
        if (!twips.isNull())
            Toolkit::PlaceByOpener(window, opener, twips);
        else
            ShowAtItsPlace(name, window, opener);
    }
    window->ShowModal([this](int result) {
        if (const auto reason = ReasonOf(result)) Tell(*reason);
    });
}

void WindowSet::Unload(WindowId name) {
    if (!Exists(name)) Toolkit::WiringFault("window", name.Text(), nullptr);
    auto made = Made_.find(name);
    if (made == Made_.end()) return;
    Toolkit::Form* window = made->second.release();
    Made_.erase(made);
    Placed.erase(name);
    window->hide();
    window->deleteLater();
}

} // namespace Lab
