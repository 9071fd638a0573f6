// What every control does alike to the session it holds, for the windows that ask: the display options an Options
// dialog edited, the colours that follow the background chosen, the speed of the animation, the periods a skip takes,
// the tutorial's section, the automatic scales, and the Settings dialog's texts given as a copy and taken back. A
// family's control derives from it and adds what its own windows ask; the windows get the session read-only.
//
//     class FooControl : public Lab::SessionControl<Foo::Session> { ... };
//     control.ChooseSpeed(2);        // the speed bar moved
//     control.ApplyOptions(edited);  // the Options dialog closed with its copy
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Dialogs/SettingsEdits.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Lab {

template <class SessionType>
class SessionControl {
public:
    using Session = SessionType;

    explicit SessionControl(Session& session)
        : S(session) {}

    const Session& Shared() const { return S; }

    // The display options as an Options dialog leaves them, its copy taken whole.
    void ApplyOptions(const Core::DisplayOptions& edited) { S.Options = edited; }
    // The colours of the scheme for the background the options choose.
    void ApplyColorScheme() { S.SetColorScheme(); }
    // The speed of the animation, the value of a speed bar.
    void ChooseSpeed(int value) { S.Options.SpeedValue = value; }
    // The periods a skip takes, and the text the skip boxes show for them.
    void ChooseSkip(int periods) {
        S.Options.SkipPeriods = periods;
        S.Options.SkipText = " " + std::to_string(periods);
    }
    // The section the tutorial shows, which the help texts follow.
    void ChooseTutorSection(int section) { S.TutorSection = section; }
    // The views' scales automatic again.
    void ChooseAutomaticScales() { S.Options.AutoScale = true; }

protected:
    using TextField = std::string Session::*;

    // The texts of `fields` and the friction switch, as a Settings dialog edits them.
    SettingsEdits EditsOf(const std::vector<TextField>& fields) const {
        SettingsEdits edits{.Texts = {}, .FrictionOn = S.FrictionOn};
        for (TextField field : fields) edits.Texts.push_back(S.*field);
        return edits;
    }
    // The edited texts into `fields`, in the same order, and the friction switch.
    void TakeEdits(const std::vector<TextField>& fields, const SettingsEdits& edits) {
        for (std::size_t i = 0; i < fields.size(); ++i) S.*fields[i] = edits.Texts.at(i);
        S.FrictionOn = edits.FrictionOn;
    }

    Session& S;
};

} // namespace Lab
