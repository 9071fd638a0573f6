// The spectrum of the square-wave drive and of the steady response: the odd harmonics 1 .. 19 of the rod's square
// wave and of the steady angle, both in closed form, drawn singly and summed beside the live steady motion.
#pragma once

#include "Common/Core/Harmonics.h"
#include "Common/Lab/Spectr/SpectrView.h"
#include "Square/SQUARE1.h"

namespace Square {

inline constexpr int SpectrHarmonics = 10; // 1, 3, ..., 19

// The rod's square wave and the steady angle as series of odd harmonics at the drive phase (0 where the rod jumps
// to +): a harmonic A sin(n x) of the rod gives A c^2 / sqrt((c^2 - n^2)^2 + (n c / Q)^2) with its phase lag.
Core::Spectrum RodSeries(const Model& m, int count = SpectrHarmonics);
Core::Spectrum SteadySeries(const Model& m, int count = SpectrHarmonics);

const Lab::SpectrSpec& SpectrSpec();

class Spectr : public Lab::SpectrView {
public:
    Spectr(Lab::WindowSet& windows, Model& model);

protected:
    Core::MotionState& Motion() override { return M; }
    Core::ViewTiming Timing() const override { return M.Timing; }
    void SetSystTimeStep() override;
    int TimerInterval(bool) const override { return 9 - 4 * M.Options.SpeedValue; }
    void AdvanceSubframe() override { M.AdvanceSubframe(); }
    bool EndFrame() override { return M.EndFrame(); }
    void RestoreSystState() override {
        StartLive();
        M.RodAngle = M.RodAmplitude;
    }
    Lab::DeviceState DeviceNow() const override { return {.Angle = M.Angle, .RodAngle = M.RodAngle}; }
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    std::string TurningText(double) const override { return {}; }
    void BeforeGo() override;
    void Activate() override;
    Lab::SpectrSeries Analyse() override;
    std::pair<double, double> LiveValues() const override { return {M.RodAngle, M.Angle}; }
    void StartLive() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;

private:
    Model& M;
    int Periods = 2; // drive periods across the time charts
};

} // namespace Square
