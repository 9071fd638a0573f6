// What the views of the driven pair (a rotor whose spring's outer end a rod moves) show beside the device: the
// drive, the rod's amplitude, the friction, the initial conditions, the steady amplitude and the largest deflection,
// and the counters of drive periods and half oscillations, hidden while the motion starts on the steady state.
//
// A view derives from its shared base (SystView, PlotsView, PhaseView or EnergyView), holds a DrivenLabels over the
// model's values, lays its rows out by the rules of `DrivenRows.h` and shows them, with what the view shows of its
// own beside them:
//
//     Panel.Show({.Alert = true});
#pragma once

#include "Common/Core/ModelBasics.h"
#include "Common/Core/MotionState.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Driven/DrivenSession.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/Physics.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Lab {

class SystView;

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
    const char* QualityName = "Label_Q_Name"; // " Quality Factor:" or " No friction"
    bool Alert = false;                       // the warning label tells that no steady state exists
};

// A deflection in degrees as the steady amplitude and the largest deflection show it, the pattern below one degree
// given; a turning angle (none from 10000 degrees on); the dial's marks just beyond the rod's extremes.
std::string DegreesText(double degrees, const char* belowOne);
std::string TurningAngleText(double degrees);
DialMarks RodMarks(double rodAmplitude, Core::Color color);

// The panel as a part its view holds: the view hands it the physics it animates and how to read the model's values,
// shows it from ShowSystProperties and passes its counters and turning text on:
//
//     void ShowCounters() override { Panel.ShowCounters(); }
//     std::string TurningText(double degrees) const override { return Lab::TurningAngleText(degrees); }
class DrivenLabels {
public:
    DrivenLabels(SystView& view, Physics& physics, std::function<DrivenReadout()> readout);

    // The properties, initial conditions and results in the panel's labels, the turning angles cleared.
    void Show(const DrivenPanel& panel);
    // With the steady start the time and the oscillations stand still, and are not shown.
    void ShowCounters();

private:
    SystView& View;
    Physics& Phys;
    std::function<DrivenReadout()> Readout;
};

} // namespace Lab
