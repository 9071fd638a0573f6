// The view "The Physical System" of the oscillator with dry friction: the rotor on its spring over the red dead zone,
// the turning angles down to the angle where the rotor comes to rest, and a Step command. The speed sets the frames
// per period; every frame costs the same.
#pragma once

#include "Common/Lab/FreeRotor/FreeRotorView.h"
#include "Common/Lab/View/SystView.h"
#include "Dry/ZOD1.h"

namespace Dry {

const Lab::SystSpec& SystSpec();

// A turning angle in degrees as the views show it: "###" from 100, "#0.0" from 10, else "0.0#".
std::string TurningText(double degrees);

// An example of the plot views, in the order of their tables.
struct ViewExample {
    const char* Prompt;
    double DeadZone;
    const char* DeadZonePattern;
    double Quality;
    const char* QualityPattern;
    bool Friction;
    double Angle;
    const char* AnglePattern;
    double Velocity;
    const char* VelocityPattern;
    int Periods;
    bool AutoScale = true; // the example sets automatic scales; else the scale mode stays
};

// The example into the model: its parameter texts and friction, automatic scales if it asks for them, the model
// recomputed, and a pause after a full sweep.
void LoadExample(Model& m, const ViewExample& e);

class Syst : public Lab::FreeRotorView<Lab::SystView, Model> {
public:
    Syst(Lab::WindowSet& windows, Model& model);

    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    void EndSkip() override;
    Lab::DialMarks Marks() const override;
    void ShowSystProperties() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
};

} // namespace Dry
