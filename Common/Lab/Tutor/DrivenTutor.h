// The tutorial of the driven pair (a rotor whose spring's outer end a rod moves): the pages of a TutorWindow, the
// series circuit of the analogy page, the resonance curves with their Q box, and the rod turned by hand on the page of
// the restoring torque. What the tutorials differ in is data (DrivenTutorParts); the model's own steps, presets and
// labels stay with the simulator.
#pragma once

#include "Common/Lab/Driven/DrivenTutorPhysics.h"
#include "Common/Lab/Tutor/Circuit.h"
#include "Common/Lab/Tutor/QualityDialog.h"
#include "Common/Lab/Tutor/ResonanceCurves.h"
#include "Common/Lab/Tutor/TutorWindow.h"

namespace Lab {

struct DrivenTutorParts {
    const CircuitStyle* Circuit = nullptr;
    const NumberField* Quality = nullptr;
    Core::Color CurvesPeak = Core::Rgb(0, 128, 128);
    const char* QualityHint = "";
    const char* DrawHint = ""; // followed by the box's Q
    // The curves page draws Q = 10 and leaves this value in the box.
    double QualityOffered = 4.5;
    const char* QualityOfferedPattern = "#0.0#";
    // The list of Q drawn shows each value without its leading blank ("Q = 10.0,  4.5"), else as the box gives it.
    bool TrimQualityText = true;
};

class DrivenTutor : public TutorWindow {
public:
    // `rod` is the course of the rod turned by hand of `physics`, which the page of the restoring torque takes as it
    // opens and the tutorial gives up as it leaves a page.
    DrivenTutor(WindowSet& windows, const TutorSpec& spec, const DrivenTutorParts& parts, const Core::Palette& colors,
                const Core::DisplayOptions& options, Physics& physics, HandTurnedRod& rod);

    ResonanceCurves& Curves() { return Resonance; }
    QualityDialog& QualityBox() { return Quality; }
    const RodTurn& Turn() const { return Rod.HandTurn(); }

protected:
    // The curves page: Q = 10 drawn, the box offering another Q.
    void ShowCurvesPage();
    bool BeforeGo() override;
    void Draw() override;
    std::string DrawHint() const override;
    void DrawFrames() override;
    void LeavingPage() override { Rod.TurnRodByHand(false); }
    // The colour of the curve picture's "frequency" caption, the simulator's own for the background in force.
    virtual Core::Color FrequencyColor() const = 0;

    HandTurnedRod& Rod;

private:
    std::string Listed(const std::string& text) const; // a Q's text as the list shows it

    const DrivenTutorParts& Parts;
    const Core::Palette& Colors;
    const Core::DisplayOptions& Options;
    CircuitFrame Circuit;
    ResonanceCurves Resonance;
    QualityDialog Quality;
};

} // namespace Lab
