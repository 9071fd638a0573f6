// What the windows of a driven simulator ask to happen to its session and model beside the animation: the settings
// applied, an example or a tutorial page's preset loaded, the time step at the speed chosen, the look-ahead of the
// scales, the start mode and the decomposition chosen, beside what every control does to its session
// (Lab::SessionControl: the options, the speed, the skip, the tutorial's section, the automatic scales). The program
// owns one; with the physics adapters it is the one holder of the session and the model that writes them. The windows
// read both through it, read-only, and make their own physics through it.
//
// The model gives Apply(session) and Apply(session, startSteady), SetStartSteady, ChooseStartSteady (the Options
// dialog's choice), SetDecompose, SetViewTiming, LookAhead(periods), LookAheadAtLeast(periods, floorDeg),
// BackUpTransient, RestoreTransient and Values() (StartSteady, Decompose, UnboundedResonance, SteadyAmplitude,
// RodAmplitude); `DriveText` is the session's text of the drive (a frequency or a period).
#pragma once

#include "Common/Core/DisplayOptions.h"
#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Lab/Dialogs/OptionParts.h"
#include "Common/Lab/Windows/SessionControl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lab {

// What an example or a tutorial page loads: the parameters as texts, and the switches it sets; what it leaves out
// stays as it was.
struct DrivenPreset {
    std::string Drive = {}; // the drive's frequency or period
    std::string Amplitude = {};
    std::optional<std::string> Quality = {};
    std::optional<std::string> Angle = {}, Velocity = {};
    bool Friction = true;
    bool AutoScale = false; // automatic scales chosen first
    // The start mode: chosen before the model takes the parameters (a tutorial page, whose maxima follow its start),
    // or after.
    std::optional<bool> StartSteady = {};
    bool StartChosenFirst = false;
    std::optional<bool> Decompose = {};
    std::optional<Core::AfterFull> AfterFull = {};
    std::optional<bool> ShowPoincare = {}, ShowHistory = {};
};

// A window's time step: the frames of a drive period, the sub-frames of a frame, and the steps of a sub-frame, which
// are `PerNotch` for each notch of the speed bar below three (then divided by `Divisor`, at least one), so that a
// slower speed shows a period in finer steps, never in fewer frames.
struct DrivenTimeStep {
    int FramesPerPeriod = 0;
    int SubframesPerFrame = 0;
    int PerNotch = 0;
    int Divisor = 1;
};

template <class Session, class Model, std::string Session::*DriveText>
class DrivenControl : public SessionControl<Session> {
public:
    DrivenControl(Session& session, Model& model)
        : SessionControl<Session>(session)
        , M(model) {}

    const Model& Rotor() const { return M; }

    // A window's physics over the session and the model, with the window's own arguments after them.
    template <class P, class... A>
    P Physics(A&&... args) {
        return P(S, M, std::forward<A>(args)...);
    }

    // The session's parameters, as the Settings dialog left them, into the model; the Poincaré record starts again
    // with the new initial state.
    void ApplySettings() { M.Apply(S); }
    // The texts and the friction switch as the Settings dialog edits them, in its page's order (the drive, the rod's
    // amplitude, the quality, the initial conditions); its edited copy taken and applied.
    SettingsEdits SettingsTexts() const { return this->EditsOf(SettingsFields()); }
    void ApplySettings(const SettingsEdits& edits) {
        this->TakeEdits(SettingsFields(), edits);
        ApplySettings();
    }

    void LoadExample(const DrivenPreset& p) {
        if (p.AutoScale) S.Options.AutoScale = true;
        S.*DriveText = p.Drive;
        S.RodAmplitudeText = p.Amplitude;
        if (p.Quality) S.QualityText = *p.Quality;
        if (p.Angle) S.InitAngleText = *p.Angle;
        if (p.Velocity) S.InitVelocityText = *p.Velocity;
        S.FrictionOn = p.Friction;
        if (p.AfterFull) S.Options.AfterFullMode = *p.AfterFull;
        if (p.ShowPoincare) S.Options.ShowPoincare = *p.ShowPoincare;
        if (p.ShowHistory) S.Options.ShowHistory = *p.ShowHistory;
        if (p.StartSteady && p.StartChosenFirst)
            M.Apply(S, *p.StartSteady);
        else
            M.Apply(S);
        if (p.StartSteady) M.SetStartSteady(*p.StartSteady);
        if (p.Decompose) M.SetDecompose(*p.Decompose);
    }
    // A rod's amplitude typed for the student (a spectrum needs a drive), which the model takes.
    void LoadRodAmplitude(const std::string& text) {
        S.RodAmplitudeText = text;
        M.Apply(S);
    }
    // The tutorial's page within its section, which the views' explanations follow.
    void NoteTutorSubPage(int subPage) { S.TutorSubPage = subPage; }
    // The motion on its steady start, whole (the spectrum's).
    void StartSteadyUndecomposed() {
        M.SetStartSteady(true);
        M.SetDecompose(false);
    }

    void SetTimeStep(const DrivenTimeStep& t) {
        M.SetViewTiming({.FramesPerPeriod = t.FramesPerPeriod,
                         .SubframesPerFrame = t.SubframesPerFrame,
                         .StepsPerSubframe = std::max(1, t.PerNotch * (3 - S.Options.SpeedValue) / t.Divisor)});
    }

    // The maxima of `periods` drive periods from the checkpoint, which the model keeps as its last look-ahead; with a
    // floor, a swing under `floorDeg` degrees is raised to it as the plots' scales take it.
    const Core::LookAheadMaxima& LookAhead(int periods) { return M.LookAhead(periods); }
    const Core::LookAheadMaxima& LookAheadAtLeast(int periods, double floorDeg) {
        return M.LookAheadAtLeast(periods, floorDeg);
    }

    // The start mode and the decomposition as the Options dialog shows and chooses them.
    DrivenStart StartChoice() {
        return {.StartSteady = [this] { return M.Values().StartSteady; },
                .Decompose = [this] { return M.Values().Decompose; },
                .SetStartSteady = [this](bool on) { M.ChooseStartSteady(on); },
                .SetDecompose = [this](bool on) { M.SetDecompose(on); },
                .Unbounded = [this] { return M.Values().UnboundedResonance; },
                .TooLarge = [this] { return M.Values().SteadyAmplitude > Core::TwoPi; },
                .NoDrive = [this] { return M.Values().RodAmplitude == 0; },
                .BackUpTransient = [this] { M.BackUpTransient(); },
                .RestoreTransient = [this] { M.RestoreTransient(); }};
    }

private:
    using typename SessionControl<Session>::TextField;
    using SessionControl<Session>::S;

    static std::vector<TextField> SettingsFields() {
        return {DriveText, &Session::RodAmplitudeText, &Session::QualityText, &Session::InitAngleText,
                &Session::InitVelocityText};
    }

    Model& M;
};

} // namespace Lab
