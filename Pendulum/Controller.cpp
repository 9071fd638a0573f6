#include "Pendulum/Controller.h"

#include "Common/Core/NumberPattern.h"

namespace Pendulum {

Core::BoxText ExamplePrompt(const Example& example) {
    Core::BoxText prompt;
    prompt.Text = example.Prompt;
    return prompt;
}

void Controller::Take(const ParameterTexts& texts) {
    S.QualityText = texts.Quality;
    S.FrictionOn = texts.Friction;
    S.InitAngleText = texts.Angle;
    S.InitVelocityText = texts.Velocity;
}

void Controller::LoadParameters(const ParameterTexts& texts) {
    Take(texts);
    M.Apply(S);
}

void Controller::LoadExample(const Example& e, Glide glide) {
    auto text = [&e](double value, const char* pattern) {
        return e.Typed ? Core::ParameterText(value, pattern) : Core::Format(value, pattern);
    };
    if (e.AutoScale) S.Options.AutoScale = true;
    Take({.Quality = text(e.Quality, e.QualityPattern),
          .Angle = text(e.Angle, e.AnglePattern),
          .Velocity = text(e.Velocity, e.VelocityPattern),
          .Friction = e.Friction});
    if (glide == Glide::FromWhereShown)
        M.ApplyHeld(S);
    else
        M.Apply(S);
}

} // namespace Pendulum
