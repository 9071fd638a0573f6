// The spectrum of the square-wave drive and of the steady response: the odd harmonics 1 .. 19 of the rod's square
// wave and of the steady angle, both in closed form, drawn singly and summed beside the live steady motion.
#pragma once

#include "Common/Core/Harmonics.h"
#include "Common/Lab/Spectr/SpectrView.h"
#include "Square/Control.h"
#include "Square/Physics.h"

#include <memory>

namespace Lab {
class TimeScaleBox;
}
namespace Toolkit {
class Picture;
}

namespace Square {

inline constexpr int SpectrHarmonics = 10; // 1, 3, ..., 19

// The rod's square wave and the steady angle as series of odd harmonics at the drive phase (0 where the rod jumps
// to +): a harmonic A sin(n x) of the rod gives A c^2 / sqrt((c^2 - n^2)^2 + (n c / Q)^2) with its phase lag.
Core::Spectrum RodSeries(const Model& m, int count = SpectrHarmonics);
Core::Spectrum SteadySeries(const Model& m, int count = SpectrHarmonics);

// The response factor 1 / sqrt((c^2 - x^2)^2 + (x c / Q)^2) at the frequency multiple x of the drive; without
// friction 1 / |c^2 - x^2|, and 0 exactly at resonance.
double ResponseFactor(const Model& m, double x);

// The share of the charts' height for the output: its steady amplitude against the input's first harmonic, limited
// to 0.25 .. 0.75.
double OutputShare(const Model& m);

// Pixels per radian of the output: the steady amplitude, or the largest harmonic of the series where it is larger,
// spans the half height (taken once from the largest bar, so every bar fits).
double OutputScale(const Model& m, const Core::Spectrum& steady, double halfHeight);

const Lab::SpectrSpec& SpectrSpec();

class Spectr : private Lab::HeldPhysics<SpectrPhysics>, public Lab::SpectrView {
public:
    Spectr(Lab::WindowSet& windows, Control& control);
    ~Spectr() override;

    // For the tests.
    Lab::TimeScaleBox& TimeScale() { return *N1Box; }
    Toolkit::Picture& ResonanceCurve() { return *Pic_Curve; }

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    std::string TurningText(double) const override { return {}; }
    void BeforeGo() override;
    void Tick() override;
    void Activated(Core::FormCode reason) override;
    Lab::SpectrSeries Analyse() override;
    std::pair<double, double> LiveValues() const override { return {M.Values().RodAngle, M.Motion().Angle}; }
    double LowerShare() const override { return OutputShare(M); }
    void StartLive() override { Rotor.RestartMotion(); }
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;

private:
    QWidget* BuildCurve();
    void DrawResonanceCurve();
    void ApplyTimeScale(int periods);

    const Session& S;
    const Model& M;
    Control& C;
    int Periods = 2; // drive periods across the time charts
    std::unique_ptr<Lab::TimeScaleBox> N1Box;
    Toolkit::Picture* Pic_Curve = nullptr;
    Toolkit::Picture* Pic_Dial = nullptr;
};

} // namespace Square
