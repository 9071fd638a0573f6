// What the views of the driven pair (a rotor whose spring's outer end a rod moves) show beside the device: the
// drive, the rod's amplitude, the friction, the initial conditions, the steady amplitude and the largest deflection,
// and the counters of drive periods and half oscillations, hidden while the motion starts on the steady state.
//
// A view derives from DrivenModelView<ItsBase, Model, Session> (ItsBase: SystView, PlotsView, PhaseView or EnergyView)
// over the simulator's own session and model, is handed the physics it animates (the simulator's adapter of
// Lab::Physics), gives the model's values through Readout() and calls ShowDrivenPanel with the names of its labels:
//
//     class Plots : public Lab::DrivenModelView<Lab::PlotsView, Model, Session> { ... Readout() const override; };
//     ShowDrivenPanel({.Width = 7});
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Driven/DrivenSession.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/Physics.h"

#include <cstdint>
#include <string>

namespace Lab {

class WindowSet;

// The model's values the panel shows, as texts typed in the dialogs and numbers of the run.
struct DrivenReadout {
    const std::string& Drive; // the drive's frequency or period
    const std::string& Amplitude;
    const std::string& Quality;
    const std::string& Angle;
    const std::string& Velocity;
    bool FrictionOn = true;
    bool Unbounded = false; // no steady state exists: both amplitudes read " -- "
    double SteadyDeg = 0;
    double MaxDeg = 0;
    bool StartSteady = false;
    std::int64_t PeriodCount = 0;
    double OscCount = 0;
};

// The panel's values from a driven session, the text of its drive and the model (its Values() and Motion()).
template <class Model>
DrivenReadout ReadoutOf(const DrivenSession& s, const std::string& drive, const Model& m) {
    return {.Drive = drive,
            .Amplitude = s.RodAmplitudeText,
            .Quality = s.QualityText,
            .Angle = s.InitAngleText,
            .Velocity = s.InitVelocityText,
            .FrictionOn = s.FrictionOn,
            .Unbounded = m.Values().UnboundedResonance,
            .SteadyDeg = m.Values().SteadyAmplitudeDeg,
            .MaxDeg = m.Values().MaxAngleDeg,
            .StartSteady = m.Values().StartSteady,
            .PeriodCount = m.Motion().PeriodCount,
            .OscCount = m.Motion().OscCount};
}

// The labels of one view and how much of each text they show.
struct DrivenPanel {
    const char* QualityName = "Label_Q_Name";
    const char* QualityValue = "Label_Quality";
    const char* Angle = "Label_Angle";
    const char* Velocity = "Label_Velocity";
    int Width = 0; // characters of a text shown; 0 shows it as a value label does
    const char* SteadyBelowOne = "0.0##";
    const char* MaxBelowOne = "0.0##";
    bool Alert = false; // the warning label tells that no steady state exists
};

// A deflection in degrees as the steady amplitude and the largest deflection show it, the pattern below one degree
// given; a turning angle (none from 10000 degrees on); the dial's marks just beyond the rod's extremes.
std::string DegreesText(double degrees, const char* belowOne);
std::string TurningAngleText(double degrees);
DialMarks RodMarks(double rodAmplitude, Core::Color color);

template <class View, class Model, class Session>
class DrivenModelView : public View {
public:
    template <class Spec>
    DrivenModelView(WindowSet& windows, const Spec& spec, Session& session, Model& model, Physics& physics)
        : View(windows, spec, physics)
        , S(session)
        , M(model) {}

protected:
    virtual DrivenReadout Readout() const = 0;

    void ShowDrivenPanel(const DrivenPanel& panel) {
        const DrivenReadout r = Readout();
        const auto shown = [&](const std::string& text) {
            return panel.Width > 0 ? text.substr(0, std::size_t(panel.Width)) : ValueText(text);
        };
        this->Phys().Motion().Turning.Clear();
        this->ShowTurningAngles(true);
        if (r.FrictionOn) {
            this->SetText(panel.QualityName, " Quality Factor:");
            this->SetText(panel.QualityValue, shown(r.Quality));
        } else {
            this->SetText(panel.QualityName, " No friction");
            this->SetText(panel.QualityValue, panel.Width > 0 ? "    -  " : "    -    ");
        }
        this->SetText("Label_Frequency", shown(r.Drive));
        this->SetText("Label_Amplitude", shown(r.Amplitude));
        this->SetText(panel.Angle, shown(r.Angle));
        this->SetText(panel.Velocity, shown(r.Velocity));
        ShowCounters();
        if (panel.Alert) this->ShowAlert(r.Unbounded);
        this->SetText("Label_Steady", r.Unbounded ? " -- " : DegreesText(r.SteadyDeg, panel.SteadyBelowOne));
        this->SetText("Label_Max", r.Unbounded ? " -- " : DegreesText(r.MaxDeg, panel.MaxBelowOne));
        this->Skipping().ShowSkipPeriods();
    }

    // With the steady start the time and the oscillations stand still, and are not shown.
    void ShowCounters() override {
        const DrivenReadout r = Readout();
        this->ShowLabels({"Label_T", "Label_Time", "Label_O", "Label_Osc"}, !r.StartSteady);
        this->SetText("Label_Time", std::to_string(r.PeriodCount));
        this->SetText("Label_Osc", Core::CountText(r.OscCount));
    }

    std::string TurningText(double degrees) const override { return TurningAngleText(degrees); }

    Session& S;
    Model& M;
};

} // namespace Lab
