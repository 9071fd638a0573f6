#include "Common/Lab/Windows/WindowSet.h"

#include "Common/Toolkit/Form.h"

namespace Lab {

WindowSet::WindowSet(SharedState shared)
    : State(std::move(shared)) {}

WindowSet::~WindowSet() {
    // Windows may refer to one another while they go; hide them all first.
    for (auto& [name, window] : Made_) window->hide();
    Made_.clear();
}

void WindowSet::Register(const std::string& name, Maker make) {
    Makers[name] = std::move(make);
}

std::vector<std::string> WindowSet::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Makers) names.push_back(name);
    return names;
}

Toolkit::Form* WindowSet::Get(const std::string& name) {
    if (auto made = Made_.find(name); made != Made_.end()) return made->second.get();
    auto maker = Makers.find(name);
    if (maker == Makers.end()) return nullptr;
    auto [where, added] = Made_.emplace(name, maker->second());
    return where->second.get();
}

void WindowSet::Show(const std::string& name) {
    if (Toolkit::Form* window = Get(name)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void WindowSet::SwitchTo(Toolkit::Form* from, const std::string& to) {
    Toolkit::Form* target = Get(to);
    if (target == nullptr) return;
    if (from != nullptr) from->hide();
    Show(to);
}

void WindowSet::ShowModal(const std::string& name) {
    if (Toolkit::Form* window = Get(name)) window->ShowModal();
}

void WindowSet::Unload(const std::string& name) {
    auto made = Made_.find(name);
    if (made == Made_.end()) return;
    Toolkit::Form* window = made->second.release();
    Made_.erase(made);
    window->hide();
    window->deleteLater();
}

} // namespace Lab
