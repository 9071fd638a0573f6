#include "Common/Lab/Tutor/DrivenTutor.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Toolkit/Picture.h"
#include "Common/Toolkit/Wiring.h"

namespace Lab {

DrivenTutor::DrivenTutor(WindowSet& windows, const TutorSpec& spec, const DrivenTutorParts& parts,
                         const Core::Palette& colors, const Core::DisplayOptions& options, Physics& physics,
                         HandTurnedRod& rod)
    : TutorWindow(windows, spec, physics)
    , Rod(rod)
    , Parts(parts)
    , Colors(colors)
    , Options(options)
    , Circuit(*parts.Circuit)
    , Resonance(parts.CurvesPeak)
    , Quality(*parts.Quality) {
    AddFrame(Circuit.Frame(), Place::Below);
    AddFrame(Resonance.Frame(), Place::Cover);
    AddFrame(Quality.Frame(), Place::Dialog);
    for (const char* quiet : {"Pic_Ampl", "Pic_Phase", "Label_Q"})
        if (auto* w = Toolkit::Named<QWidget>(*Resonance.Frame(), quiet, "control")) {
            AddHint(w, [] { return QString(); });
            AddContextOwner(w);
        }
    AddHint(Resonance.Frame(), [] { return QString(); });
    AddHint(Quality.Frame(), [hint = parts.QualityHint] { return QString(hint); });
    AddContextOwner(&Circuit.Picture());
}

void DrivenTutor::ShowCurvesPage() {
    Quality.SetDrawOver();
    Resonance.Forget();
    Resonance.Draw(10, Listed(Core::ParameterText(10, "#0.0")), false, Colors, Options);
    Quality.SetText(Core::ParameterText(Parts.QualityOffered, Parts.QualityOfferedPattern));
    Resonance.Forget();
}

// The curves page draws Q = 10 and the box's Q anew after any other page's run.
bool DrivenTutor::BeforeGo() {
    Resonance.Forget();
    return true;
}

void DrivenTutor::Draw() {
    if (const std::optional<double> q = Quality.Check())
        Resonance.Draw(*q, Listed(Quality.Box().Box()->text().toStdString()), Quality.EraseOld(), Colors, Options);
}

std::string DrivenTutor::Listed(const std::string& text) const {
    return Parts.TrimQualityText ? QString::fromStdString(text).trimmed().toStdString() : text;
}

std::string DrivenTutor::DrawHint() const {
    return Parts.DrawHint + Quality.Text();
}

void DrivenTutor::DrawFrames() {
    Resonance.SetFrequencyColor(FrequencyColor());
    Resonance.DrawAxes(Colors, Options);
    Circuit.Draw(Colors, Options);
}

} // namespace Lab
