#pragma once

#include <string>

// The options that every view reads and the Options dialog changes. Each simulator's session starts them with its own
// values.

namespace Core {

// What a plot does when it is full.
enum class AfterFull { DrawOver = 0, EraseAndGoOn = 1, Pause = 2 };

struct DisplayOptions {
    AfterFull AfterFullMode = AfterFull::Pause;
    bool AutoScale = true;
    float CustomMaxAngle = 0;       // rad
    float CustomMaxAngVelocity = 0; // natural-frequency units
    bool DarkBackground = true;
    bool ThinLines = true; // drawing width: 1 pixel thin, 2 thick
    bool OneSidedNeedle = true;
    bool ShowPoincare = false;
    bool ShowHistory = false;
    int SpeedValue = 0;
    std::string SkipText = " 10";
    int SkipPeriods = 10;

    int LineWidth() const { return ThinLines ? 1 : 2; }
};

// The window last active; St marks a change of the model (Settings OK with a change, or a chosen example). The codes
// of the windows every simulator has are named here; a window that only one simulator has leaves a code that
// simulator states from OwnCodes on (`constexpr Core::FormCode PortraitCode = Core::OwnFormCode(0);`).
enum class FormCode : unsigned char { Tl, Sy, Pl, Ph, En, Sp, Op, St, OwnCodes = 64 };

// The `index`th code of a simulator's own windows.
constexpr FormCode OwnFormCode(int index) {
    return FormCode(int(FormCode::OwnCodes) + index);
}

} // namespace Core
