#include "Gorvel/Settings.h"

#include "Common/Lab/Parametric/ParametricSettings.h"
#include "Gorvel/HLP_GRV.h"
#include "Gorvel/Instability.h"

namespace Gorvel {

using Lab::Warning;

const Lab::SettingsPage& SettingsPage() {
    // Made on first use: the help boxes come from the help module.
    static const Lab::SettingsPage page = Lab::ParametricSettingsPage({
        .Caption = " Settings",
        .PeriodMaximum = 3,
        .PeriodBarMax = 30000,
        .PeriodBarFactor = 10000,
        .PeriodRange =
            "Admissible values of the modulation period lie \nin the range 0.1 - 3.0 average natural periods.",
        .QualityBarPattern = "###0.0##",
        .Help = {.Depth = ShowAmplitudeFieldHelp(),
                 .Period = ShowFrequencyFieldHelp(),
                 .Quality = ShowQualityFieldHelp(),
                 .Angle = ShowInitAngleFieldHelp(),
                 .Velocity = ShowInitVelocityFieldHelp(),
                 .Friction = ShowFrictionCheckHelp(),
                 .Panel = ShowSettingsPanelHelp()},
    });
    return page;
}

Settings::Settings(Control& control, QWidget* parent)
    : Lab::SettingsDialog(SettingsPage(), Lab::SettingsTextsOf(control), parent)
    , C(control) {}

std::optional<Lab::Refusal> Settings::Refuse(const Lab::SettingsEdits& edits) const {
    static const Core::BoxText zeroStart =
        Warning("At zero initial conditions parametric excitation is impossible and \n"
                "the pendulum will remain at rest all the time -- nothing to study! \n"
                "Choose non-zero initial deflection or non-zero initial velocity. ",
                "Warning !");
    if (auto refusal = Lab::RefuseZeroStart(edits, zeroStart)) return refusal;
    return SettingsDialog::Refuse(edits);
}

std::optional<Core::BoxText> Settings::Apply(const Lab::SettingsEdits& edits) {
    C.ApplySettings(edits); // clears the Poincaré record and the break
    return std::nullopt;
}

// The panel computes from the edited texts alone; the model is not touched until OK.
Lab::SettingsDialog::Information Settings::Inform(const Lab::SettingsEdits& edits) const {
    const PanelTexts texts = RefreshExcitationInfo({.DepthText = edits.Texts[Lab::DepthNumber],
                                                    .PeriodText = edits.Texts[Lab::PeriodNumber],
                                                    .QualityText = edits.Texts[Lab::QualityNumber],
                                                    .AngleText = edits.Texts[Lab::AngleNumber],
                                                    .FrictionOn = edits.FrictionOn});
    return {{texts.Info1, texts.Info2, texts.Info3}, texts.Info1FontSize};
}

} // namespace Gorvel
