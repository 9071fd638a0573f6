// The view "The Physical System" of the rigid pendulum: the pendulum on its dial with the turning angles to the
// left and the right, the time in natural periods, the oscillations and, once the pendulum has gone over the top,
// the revolutions. Reset Timer and Reset Counter start the counts again. Unlike the plot views it goes on from the
// last whole period when it is shown again, unless the model changed or the tutorial ran.
#pragma once

#include "Common/Lab/View/SystView.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/Session.h"
#include "Pendulum/WindowCodes.h"

namespace Pendulum {

const Lab::SystSpec& SystSpec();

class Syst : public Lab::SystView {
public:
    Syst(Lab::WindowSet& windows, const Session& session, const Model& model, Controller& control,
         Lab::Physics& physics);

    static constexpr int ExampleCount = 3;

protected:
    void SetSystTimeStep() override;
    void Restart() override;
    void EndSkip() override;
    void AfterSkip(bool wasRunning) override;
    void FileExit() override;
    std::string TurningText(double degrees) const override;
    void ShowSystProperties() override;
    void ShowCounters() override;
    Core::BoxText ExamplePrompt(int index) const override;
    void ApplyExample(int index) override;
    void Load() override;
    // The view starts again from the initial conditions after a change of the model and after the tutorial.
    bool RestartsOn(Core::FormCode reason) const override {
        return reason == Core::FormCode::St || reason == TutorCode;
    }

private:
    void ShowRevolutions(bool shown);

    const Session& S;
    const Model& M;
    Controller& C;
};

} // namespace Pendulum
