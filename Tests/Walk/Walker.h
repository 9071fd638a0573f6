// A seeded random walk over every window of one program, as a restless student would use it.
//
// The walk knows no window by name except the start window "Title": it acts on whatever windows of the program's
// WindowSet are visible (only the modal one while a dialog is up) and finds their controls in the widget tree, so a
// window registered later is walked as soon as a command opens it. Each action is one of: a click on a button or a
// check box, a menu or context-menu entry, an awkward number typed into a box, a scroll bar moved, a key (Enter,
// Escape, Tab, Delete, ...), the close box, or the clock moved on so that the timers tick. Boxes, file dialogs, the
// printer and the desktop are answered by the toolkit's seams, at random; files go to a temporary folder.
//
// After every action no visible text (window titles, labels, buttons, boxes, list items, menu entries, message
// boxes) may read "nan" or "inf". An action that does not return within the bound fails the walk from a watchdog
// thread. Every failure names the seed and the step, so that
//
//     VIB_WALK_SEED=<seed> VIB_WALK_ACTIONS=<step + 1> test_walk --gtest_filter=Walk.Force
//
// replays it. The walk runs in a temporary folder of its own, with copies of the program's data files, so that what
// it saves or breaks there touches nothing else. Ending the program (Quit, a view's close box) starts a fresh one, as
// the student would.
#pragma once

#include "Common/Lab/Windows/WindowSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Walk {

struct WalkSettings {
    std::uint64_t Seed = 1;
    long Actions = 1000;
    int BoundSeconds = 30; // an action or a tick that takes longer hangs
    // The programs' folder: its data files (*.dat: example sets, tables) are copied into the walk's own folder,
    // which is the current folder while the walk runs, as the program's folder is for the shipped program.
    std::string ProgramFolder;
    // Called after each action, with its number and the program's windows as they then stand.
    std::function<void(long step, Lab::WindowSet& windows)> AfterAction{};
};

// The settings from VIB_WALK_SEED, VIB_WALK_ACTIONS and VIB_WALK_BOUND, with `defaults` for those not set.
WalkSettings FromEnvironment(WalkSettings defaults);

// One run of a program: it owns the model and the window set.
struct ProgramRun {
    virtual ~ProgramRun() = default;
    virtual Lab::WindowSet& Windows() = 0;
};

template <class Program>
struct RunOf : ProgramRun {
    Program P;
    Lab::WindowSet& Windows() override { return P.Windows; }
};

using ProgramMaker = std::function<std::unique_ptr<ProgramRun>()>;

template <class Program>
ProgramMaker MakerOf() {
    return [] { return std::make_unique<RunOf<Program>>(); };
}

struct WalkResult {
    std::optional<std::string> Fault; // the first fault, with seed, step and the last actions
    long Actions = 0;
    std::string Visited; // the windows the walk acted in, with the number of actions in each
};

// Walks the program `name` started by `make`.
WalkResult RunWalk(const std::string& name, const ProgramMaker& make, const WalkSettings& settings);

} // namespace Walk
