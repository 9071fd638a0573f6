// The spectrum of the pendulum's oscillations without friction: for an amplitude A the view finds the period,
// integrates one period from the turning point and takes apart the angle (a cosine series) and the angular velocity
// (a sine series) into their odd harmonics 1 .. 21, drawn singly and summed beside a motion of its own. The model's
// motion and checkpoint are left alone. A changed amplitude takes effect only with OK.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/Harmonics.h"
#include "Common/Lab/Spectr/SpectrView.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Physics.h"
#include "Pendulum/Session.h"

#include <optional>
#include <string_view>
#include <utility>

class QLineEdit;

namespace Pendulum {

inline constexpr int SpectrHarmonics = 11; // 1, 3, ..., 21

// One period of the frictionless oscillation of amplitude A (rad, 0 < A < pi) from the turning point, sampled n + 1
// times, with its period in natural periods T0 and its spectra.
struct OscillationCycle {
    double Amplitude = 0;
    double Period = 1;      // T / T0
    double MaxVelocity = 0; // 2 sin(A/2), at the bottom
    std::vector<double> Angles, Velocities;
    Core::Spectrum Angle, Velocity; // odd harmonics of the fundamental 2 pi / T, velocity in natural units
};

// The period by the quarter swing from the turning point to the bottom (the crossing interpolated within its step).
double OscillationPeriod(double amplitude);
OscillationCycle AnalyseOscillation(double amplitude, int samples, int harmonics = SpectrHarmonics);

// The amplitude box's key filter: digits, Backspace, Tab and Enter pass, and one decimal sign, typed as the locale's
// sign or as a point and entered as the locale's; a second one and any other key are refused with a warning, a comma
// where the point is the decimal sign without one.
struct AmplitudeKey {
    char32_t Key = 0; // what the key enters; 0: refused
    std::optional<Core::BoxText> Warning{};
};
AmplitudeKey FilterAmplitudeKey(std::u32string_view text, char32_t key, char decimalSign);

const Lab::SpectrSpec& SpectrSpec();

// The frictionless motion of the view, from rest at the amplitude analysed, and its physics, held as the view's first
// base so that both are whole before the view that animates them is built.
struct SpectrMotion {
    SpectrMotion(const Model& model, const Core::DisplayOptions& options, Lab::ModelLook look)
        : Own(model)
        , OwnPhysics(Own, options, std::move(look)) {}

    Model Own;
    Physics OwnPhysics;
};

class Spectr : private SpectrMotion, public Lab::SpectrView {
public:
    Spectr(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control);

    // For the tests: the amplitude analysed and the one in the box.
    double ComputedAmplitudeDeg() const { return ComputedDeg; }
    const OscillationCycle& Cycle() const { return Analysed; }
    QLineEdit* AmplitudeBox() const { return Text_Amplitude; }
    bool EditingAmplitude() const { return Editing; }
    // OK: the amplitude in the box is analysed; false when refused.
    bool Compute();

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    std::string TurningText(double) const override { return {}; }
    bool MayLeaveFor(Lab::WindowId target) override;
    Lab::SpectrSeries Analyse() override;
    std::pair<double, double> LiveValues() const override { return {Own.Motion().Angle, Own.Motion().AngVelocity}; }
    std::string AmplitudeText(int line) const override;
    void StartLive() override;
    void Activated(Core::FormCode reason) override;

private:
    QWidget* BuildAmplitude();
    bool TakeBox(double low, double high, const char* range);
    void AmplitudeLeft();
    void ShowMaxVelocity(double degrees);
    void Progress(const char* text, int line);
    void DotSamples();
    Lab::DialMarks Marks() const;

    const Session& S;
    Controller& C;
    double ComputedDeg = 170;
    OscillationCycle Analysed;
    QLineEdit* Text_Amplitude = nullptr;
    QScrollBar* Scroll_Amplitude = nullptr;
    QString AtFocus;      // the box's text when it took the focus
    bool Editing = false; // typed in since it took the focus
};

} // namespace Pendulum
