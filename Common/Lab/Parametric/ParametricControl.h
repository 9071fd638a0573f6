// What the windows of a pendulum with a modulated moment of inertia ask to happen to its session and model beside
// the animation: the settings applied, an example, a tutorial page's preset or a stand-in case loaded, the scales
// fitted, the time step and the speed chosen, the periodicity found forgotten and, for a model whose weights switch,
// the manual modulation and a switch by hand, beside what every control does to its session (Lab::SessionControl:
// the options, the speed, the skip, the tutorial's section, the automatic scales). The program owns one; it is the one
// holder of the session and the model that writes them, beside the physics it makes for each window, which drives the
// motion. The windows read the session and the model through it, read-only.
//
//     Lab::ParametricControl<Gorvel::Model> control(session, model);
//     control.LoadPeriodicExample(example, {.LookAheadPeriods = 2, .PauseAfterFull = true});
//
// Besides what its physics asks, the model gives `Apply(session)`, `SetInitialConditions(session)`,
// `SetViewTiming(timing)`, `LookAheadCapped(periods)`, `ApplyPeriodicCase(session, periods)` (the session's values
// applied, the maxima of a capped look-ahead kept for the scales, the motion marked known periodic or steady) and
// `ForgetPeriodicity()`; a model whose weights switch also `SetInertia(to)` and `ToggleInertia()`, with the
// session's `ManualMode`.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ExampleSetFile.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Lab/Energy/ParametricEnergyScales.h"
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Common/Lab/Parametric/ParametricTiming.h"
#include "Common/Lab/Plots/ParametricScales.h"
#include "Common/Lab/Windows/SessionControl.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Lab {

// The parameters as texts, each with its leading blank, and the friction switch, as an example or a page sets them.
struct ParametricTexts {
    std::string Period, Depth, Quality, Angle, Velocity;
    bool Friction = true;
};

// A prepared example of a parametric view: its menu caption, its prompt, and its values with the patterns they are
// written in (the period and the quality in natural units, the depth in percent, the angle in degrees, the velocity
// in natural frequency units).
struct ParametricExample {
    const char* Caption = nullptr;
    double Period = 0;
    const char* PeriodPattern = nullptr;
    double Depth = 0;
    const char* DepthPattern = nullptr;
    double Quality = 0;
    const char* QualityPattern = nullptr;
    bool Friction = true;
    double Angle = 0;
    const char* AnglePattern = nullptr;
    double Velocity = 0;
    const char* VelocityPattern = nullptr;
    const char* Prompt = nullptr;
};

inline ParametricTexts TextsOf(const ParametricExample& e) {
    return {.Period = Core::ParameterText(e.Period, e.PeriodPattern),
            .Depth = Core::ParameterText(e.Depth, e.DepthPattern),
            .Quality = Core::ParameterText(e.Quality, e.QualityPattern),
            .Angle = Core::ParameterText(e.Angle, e.AnglePattern),
            .Velocity = Core::ParameterText(e.Velocity, e.VelocityPattern),
            .Friction = e.Friction};
}

// The box a view shows before it loads an example.
inline Core::BoxText ExamplePrompt(const ParametricExample& e) {
    return {.Title = "Examples", .Text = e.Prompt, .Icon = Core::BoxIcon::Information};
}

// How a case known periodic is taken: the periods its look-ahead runs for the scales, and whether a full sweep then
// pauses.
struct PeriodicCase {
    int LookAheadPeriods = 0;
    bool PauseAfterFull = false;
};

template <class ModelType>
class ParametricControl : public SessionControl<typename ModelType::SessionType> {
public:
    using Model = ModelType;
    using Session = typename Model::SessionType;
    using Weights = std::remove_const_t<typename KeptWeightsOf<Model>::Type>;

    ParametricControl(Session& session, Model& model)
        : SessionControl<Session>(session)
        , M(model) {}

    const Model& Rotor() const { return M; }

    // The physics a window animates, on the course of the model it asks for, and the spectrum's replayed cycle.
    ParametricPhysics<Model> Physics(typename Model::Course course = Model::Course::Plain) {
        return ParametricPhysics<Model>(S, M, course);
    }
    ParametricReplay<Model> Replay() { return ParametricReplay<Model>(S, M); }

    // The session's parameters into the model; the weights move at the half periods again (a model whose weights
    // switch). Clears the Poincaré record and the break.
    void ApplySettings() {
        EndManualModeQuietly();
        M.Apply(S);
    }
    // New texts in the session, as an example or a page gives them; the model takes them when they are applied.
    void LoadTexts(const ParametricTexts& t) {
        S.ExcitationPeriodText = t.Period;
        S.DepthText = t.Depth;
        S.QualityText = t.Quality;
        S.InitAngleText = t.Angle;
        S.InitVelocityText = t.Velocity;
        S.FrictionOn = t.Friction;
    }
    // A tutorial page's preset: its texts applied, the weights moved by hand where `byHand` (a model whose weights
    // switch: natural oscillations, the weights where they stand).
    void LoadPreset(const ParametricTexts& t, bool byHand = false) {
        LoadTexts(t);
        ApplySettings();
        if constexpr (SwitchedWeights<Model>) S.ManualMode = byHand;
    }
    // A case known periodic from its start: its texts, the session's values applied, the maxima of a capped
    // look-ahead kept for the scales, the motion marked periodic.
    void LoadPeriodicCase(const ParametricTexts& t, PeriodicCase how) {
        if (how.PauseAfterFull) S.Options.AfterFullMode = Core::AfterFull::Pause;
        LoadTexts(t);
        ApplyPeriodicCase(how.LookAheadPeriods);
    }
    // The session's values as a case known periodic from its start, on the timed switches.
    void ApplyPeriodicCase(int lookAheadPeriods) {
        EndManualModeQuietly();
        M.ApplyPeriodicCase(S, lookAheadPeriods);
    }
    void LoadPeriodicExample(const ParametricExample& e, PeriodicCase how) { LoadPeriodicCase(TextsOf(e), how); }
    // A case applied whose look-ahead over `lookAheadPeriods` keeps its maxima for the scales, not yet known
    // periodic.
    void LoadCaseAhead(const ParametricTexts& t, int lookAheadPeriods) {
        LoadTexts(t);
        ApplySettings();
        M.LookAheadCapped(lookAheadPeriods);
    }
    // An example set's entry: its texts and display options, applied.
    void LoadExampleInputs(const Core::ExampleInputs& in) {
        LoadTexts({.Period = in.PeriodText,
                   .Depth = in.DepthText,
                   .Quality = in.QualityText,
                   .Angle = in.InitAngleText,
                   .Velocity = in.InitVelocityText,
                   .Friction = in.FrictionOn});
        S.Options.AfterFullMode = Core::AfterFull(in.AfterFullMode);
        S.Options.AutoScale = in.AutoScale;
        S.Options.ShowPoincare = in.ShowPoincare;
        S.Options.ShowHistory = in.ShowHistory;
        ApplySettings();
    }
    // New initial conditions as texts, the motion left as it is.
    void SetInitialConditions(const std::string& angleText, const std::string& velocityText) {
        S.InitAngleText = angleText;
        S.InitVelocityText = velocityText;
        M.SetInitialConditions(S);
    }

    // The texts and the friction switch as the Settings dialog edits them, in the dialog's order; its edited copy
    // taken and applied (the weights on their timed switches again).
    SettingsEdits SettingsTexts() const { return this->EditsOf(SettingsFields()); }
    void ApplySettings(const SettingsEdits& edits) {
        this->TakeEdits(SettingsFields(), edits);
        ApplySettings();
    }

    // The time step of a view at the chosen speed, by the family's one speed rule (ParametricTiming).
    void SetTimeStep(int framesPerPeriod, int subframesPerFrame, int work) {
        M.SetViewTiming(ParametricTiming(framesPerPeriod, subframesPerFrame, work, S.Options.SpeedValue));
    }
    // A time step of a view's own rule.
    void SetTiming(const Core::ViewTiming& timing) { M.SetViewTiming(timing); }
    void ChooseAfterFull(Core::AfterFull mode) { S.Options.AfterFullMode = mode; }

    // The time plots' and the phase trajectory's scales over `periods` coming periods, and the energies'.
    PlotScales FitScales(int periods) { return ParametricScales(M, S.Options, periods); }
    EnergyScales FitEnergyScales(int periods, double breakLimit) {
        return ParametricEnergyScales(M, S.Options, periods, breakLimit);
    }

    // The motion no more known periodic nor steady (the examples opened, the modulation taken by hand).
    void ForgetPeriodicity() { M.ForgetPeriodicity(); }

    // The weights moved by hand only, or on their timed switches again.
    void SetManualMode(bool on) requires SwitchedWeights<Model> { S.ManualMode = on; }
    // The weights back on their timed switches: a motion moved by hand is no more known periodic.
    void EndManualMode() requires SwitchedWeights<Model> {
        if (!S.ManualMode) return;
        S.ManualMode = false;
        M.ForgetPeriodicity();
    }
    // The weights moved to `to`, the momentum kept; a switch by hand moves them the other way, in manual mode only.
    void SwitchWeightsTo(Weights to) requires SwitchedWeights<Model> { M.SetInertia(to); }
    bool SwitchWeightsByHand() requires SwitchedWeights<Model> {
        if (!S.ManualMode) return false;
        M.ToggleInertia();
        return true;
    }

private:
    using typename SessionControl<Session>::TextField;
    using SessionControl<Session>::S;

    static std::vector<TextField> SettingsFields() {
        return {&Session::DepthText, &Session::ExcitationPeriodText, &Session::QualityText, &Session::InitAngleText,
                &Session::InitVelocityText};
    }
    void EndManualModeQuietly() {
        if constexpr (SwitchedWeights<Model>) S.ManualMode = false;
    }

    Model& M;
};

} // namespace Lab
