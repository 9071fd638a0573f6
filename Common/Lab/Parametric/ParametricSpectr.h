// The spectrum view of the pendulums with a modulated moment of inertia as they set it up alike: the two-column
// panel with the period, depth and quality of the modulation over the initial conditions of the analysed cycle,
// the upright speed bar, the weighted rotor, the harmonics of the deflection angle and of the angular velocity with
// their bar charts, and the menus. Each simulator gives what differs as a ParametricSpectrData.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Core/NumberPattern.h"
#include "Common/Lab/Parametric/ParametricView.h"
#include "Common/Lab/Spectr/CycleSeries.h"
#include "Common/Lab/Spectr/SpectrView.h"

#include <QPushButton>
#include <QSize>

#include <string>
#include <utility>
#include <vector>

namespace Lab {

struct ParametricSpectrData {
    const char* Caption = nullptr;
    const char* VelocityUnit = nullptr; // of the initial angular velocity
    int SpeedMin = 0;
    double HubDivisor = 0;
    double GlideStep = 0;
    std::vector<ExampleItem> Examples{};
    bool HelpSeparators = false; // rules around "Help on Physics" in the Help menu
    Core::Color Core::Palette::*UpperSum = &Core::Palette::GridColor;
    Core::Color Core::Palette::*LowerSum = &Core::Palette::GridColor;
    int AddOrdinalsUpTo = 0;
    int AmplitudeLines = 0;
    const char* Instructions = nullptr;
    int PlainBars = 0;
    int BarSpacing = 0;
    int NumbersShown = 0;
    std::vector<Core::Color> DarkColors{}, WhiteColors{};
};

SpectrSpec ParametricSpectrSpec(const ParametricSpectrData& data);

// The series of a cycle of two modulation periods sampled from a period start (angle in rad, velocity d phi / d tau),
// scaled to the half heights of the charts, never by less than 0.1 degree (and its velocity at the modulation's
// period): as many whole cycles as the charts' width holds at `columnsPerPeriod`, a time line at each period's end.
SpectrSeries ParametricSeries(const SampledCycle& cycle, double excitationPeriod, int columnsPerPeriod,
                              QSize upperChart, QSize lowerChart);

// The spectrum view over the model: it changes no parameters (its examples and the other windows do), and its live
// motion replays the analysed cycle, counting periods without records or checkpoints.
template <class Model, class Session>
class ParametricSpectrView : public ParametricModelHooks<SpectrView, Model, Session> {
public:
    template <class Spec>
    ParametricSpectrView(WindowSet& windows, const Spec& spec, Session& session, Model& model)
        : ParametricModelHooks<SpectrView, Model, Session>(windows, spec, session, model) {
        if (QPushButton* input = this->Button("Command_Change")) input->hide();
    }

protected:
    using ParametricModelHooks<SpectrView, Model, Session>::M;
    using ParametricModelHooks<SpectrView, Model, Session>::S;

    std::string TurningText(double) const override { return {}; }
    void RestartMotion() override { this->StartLive(); }
    std::pair<double, double> LiveValues() const override { return {M.Motion().Angle, M.Motion().AngVelocity}; }
    // The panel with the parameters as given and the start of the analysed cycle (rad, d phi / d tau).
    void ShowCycleProperties(std::string quality, std::string period, std::string depth, double startAngle,
                             double startVelocity) {
        static constexpr ParametricLabels labels{.QualityName = "Label_Quality",
                                                 .QualityValue = "Quality_Value",
                                                 .QualityCaption = " Quality Factor:",
                                                 .QualityOff = "    -  "};
        this->SetTexts(ParametricPanelTexts(
            labels, {.FrictionOn = S.FrictionOn,
                     .Quality = std::move(quality),
                     .Period = std::move(period),
                     .Depth = std::move(depth),
                     .Angle = " " + Core::Format(startAngle * Core::DegPerRad, "##0.0#"),
                     .Velocity = " " + Core::Format(startVelocity * M.ExcitationFrequency(), "#0.0##")}));
    }

    bool EndFrame() override { return M.EndReplayFrame(); }
};

} // namespace Lab
