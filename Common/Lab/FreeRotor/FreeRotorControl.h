// What a free rotor's windows ask to happen to its session and model beside the animation: the settings applied, an
// example or a tutorial page's preset loaded, the scales fitted, automatic scales chosen and the tutorial's section
// forgotten, beside what every control does to its session (Lab::SessionControl: the options, the speed, the skip,
// the tutorial's section). The program owns one; it is the one holder of the session and the model that writes them,
// and it makes each window's physics, which drives the motion. The windows read the session and the model through it,
// read-only.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/FreeRotor/FreeExample.h"
#include "Common/Lab/FreeRotor/FreeRotorPhysics.h"
#include "Common/Lab/FreeRotor/FreeScales.h"
#include "Common/Lab/Windows/SessionControl.h"

#include <concepts>
#include <utility>
#include <vector>

namespace Lab {

template <class Model>
class FreeRotorControl : public SessionControl<typename Model::SessionType> {
public:
    using Session = typename Model::SessionType;

    FreeRotorControl(Session& session, Model& model)
        : SessionControl<Session>(session)
        , M(model) {}

    const Model& Rotor() const { return M; }

    // The physics a window animates, with its own look.
    FreeRotorPhysics<Model> Physics(FreeRotorLook look = {}) { return FreeRotorPhysics<Model>(S, M, look); }
    // The model's timing for a window's time step at the speed chosen, by the window's pace (the free pair's speed
    // rule: the slowed count grows by `PerNotch` with each ms of the window's interval before a scroll).
    void SetTimeStep(const FreeRotorPhysics<Model>& window, const FreeTimeStep& step) {
        M.SetViewTiming(FreeTiming(step, window.TimerInterval(false)));
    }

    // The session's parameters, as the Settings dialog left them, into the model; the scales back at the model's
    // look-ahead from the start.
    void ApplySettings() { ApplySession(S, M); }
    // The texts and the friction switch as the Settings dialog edits them, in its page's order; its edited copy taken
    // and applied.
    SettingsEdits SettingsTexts() const { return this->EditsOf(SettingsFields()); }
    void ApplySettings(const SettingsEdits& edits) {
        this->TakeEdits(SettingsFields(), edits);
        ApplySettings();
    }

    // An example's parameters (its dead zone too, for a model with one), automatic scales if it asks for them; then
    // the model takes them. A tutorial page's preset is loaded so, without a change of the scale mode.
    void LoadExampleParameters(const FreeExample& e) {
        if constexpr (requires { S.DeadZoneText; }) S.DeadZoneText = Core::ParameterText(e.DeadZone, e.DeadZonePattern);
        S.QualityText = Core::ParameterText(e.Quality, e.QualityPattern);
        S.InitAngleText = Core::ParameterText(e.Angle, e.AnglePattern);
        S.InitVelocityText = Core::ParameterText(e.Velocity, e.VelocityPattern);
        if (e.AutoScale) S.Options.AutoScale = true;
        S.FrictionOn = e.Friction;
        ApplySession(S, M);
    }
    // An example of the plot views: its parameters, and a pause after a full sweep.
    void LoadExample(const FreeExample& e) {
        LoadExampleParameters(e);
        S.Options.AfterFullMode = Core::AfterFull::Pause;
    }

    // The plot and phase views' scales, floored, noted in the session as the scales in force.
    FreeScaleMaxima FitScales(const FreeScaleFloors& floors) { return FitFreeScales(S, M, floors); }
    // An energy view's scales, which `fit` makes of the options and, where it calls the look-ahead it is given, of
    // the maxima of one period from the checkpoint; noted in the session as the scales in force.
    template <class Fit>
    requires std::invocable<Fit, const Core::DisplayOptions&, LookAheadOnePeriod<Model>>
        FreeScaleMaxima FitScalesBy(Fit fit) {
        const FreeScaleMaxima max = fit(std::as_const(S.Options), LookAheadOnePeriod<Model>(M));
        S.Scales = {.Angle = float(max.Angle), .AngVelocity = float(max.Velocity), .Energy = float(max.Energy)};
        return max;
    }

    // The tutorial unloaded: the next opening starts with no section chosen.
    void ForgetTutorSection() { this->ChooseTutorSection(0); }

private:
    using typename SessionControl<Session>::TextField;
    using SessionControl<Session>::S;

    // The dead zone first, for a model with one.
    static std::vector<TextField> SettingsFields() {
        if constexpr (requires { &Session::DeadZoneText; })
            return {&Session::DeadZoneText, &Session::QualityText, &Session::InitAngleText, &Session::InitVelocityText};
        else
            return {&Session::QualityText, &Session::InitAngleText, &Session::InitVelocityText};
    }

    Model& M;
};

} // namespace Lab
