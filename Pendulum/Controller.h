// What the pendulum's windows ask to happen to the session and the model: an example or a tutorial page loaded, the
// settings applied, the scales fitted, the time step chosen, beside what every control does to its session
// (Lab::SessionControl: the options, the colours, the speed, the skip, the tutorial's section, the automatic scales).
// The windows hold the session and the model read-only and ask here; the program owns the one controller, beside the
// adapters that move the pendulum for the animation.
//
//     Pendulum::Controller control(session, model);
//     control.LoadExample(examples[1], Pendulum::Controller::Glide::FromWhereShown);
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Windows/SessionControl.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"

#include <string>
#include <vector>

namespace Pendulum {

// The parameters as texts, each with its leading blank, and the friction switch, as a page or an example sets them.
struct ParameterTexts {
    std::string Quality;
    std::string Angle;
    std::string Velocity;
    bool Friction = true;
};

// An example of a view: its prompt, the parameter values with their patterns (`Typed`: as the Settings dialog writes
// them, with the blank for the sign; else formatted as they stand), whether it counts as a new model, so that a plot
// view chooses its time scale again and greets with "Start", and whether it brings back automatic scales.
struct Example {
    const char* Prompt;
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Angle;
    const char* AnglePattern;
    double Velocity;
    const char* VelocityPattern;
    bool NewModel = true;
    bool Typed = true;
    bool AutoScale = true;
};

// The prompt a view shows before it loads an example.
Core::BoxText ExamplePrompt(const Example& example);

class Controller : public Lab::SessionControl<Session> {
public:
    Controller(Session& session, Model& model)
        : SessionControl(session)
        , M(model) {}

    // Where the pendulum starts after an example: at its new initial conditions when the view restarts it, or gliding
    // there from where it is shown.
    enum class Glide { None, FromWhereShown };

    // The session takes the texts and the model their values.
    void LoadParameters(const ParameterTexts& texts);
    void LoadExample(const Example& example, Glide glide);
    // The values of the texts the Settings dialog changed.
    void ApplySettings() { M.Apply(S); }
    // The texts and the friction switch as the Settings dialog edits them; its edited copy taken and applied.
    Lab::SettingsEdits SettingsTexts() const { return EditsOf(SettingsFields); }
    void ApplySettings(const Lab::SettingsEdits& edits) {
        TakeEdits(SettingsFields, edits);
        ApplySettings();
    }

    void SetTimeStep(const Core::ViewTiming& timing) { M.SetViewTiming(timing); }
    Maxima FitScales(const ScaleFloors& floors) { return M.FitScales(S.Options, floors); }
    void SettleAfterSkip() { M.SettleAfterSkip(); }
    // The next view glides the drawn pendulum from `angle`.
    void GlideFrom(float angle) { M.GlideFrom(angle); }

private:
    void Take(const ParameterTexts& texts);

    inline static const std::vector<TextField> SettingsFields = {&Session::QualityText, &Session::InitAngleText,
                                                                 &Session::InitVelocityText};

    Model& M;
};

} // namespace Pendulum
