#include "Square/Physics.h"

#include "Common/Lab/Driven/DrivenView.h"

namespace Square {

Lab::DialMarks RodMarks(const Session& s, const Model& m, bool withoutDrive) {
    if (m.Values().RodAmplitude > 0 || withoutDrive)
        return Lab::RodMarks(m.Values().RodAmplitude, s.Colors.InitMarkColor);
    return {};
}

bool Physics::EndFrame() {
    const double before = M.Values().RodAngle;
    const bool period = DrivenPhysics::EndFrame();
    if (M.Values().RodAngle != before && RodJumped) RodJumped();
    return period;
}

SpectrPhysics::SpectrPhysics(const Session& session, Model& model)
    : SteadyReplayHolder{SteadyReplay(model)}
    , ModelPhysics(Replay, session.Options,
                   {.Pace = Lab::DrivenPace,
                    .Marks = [s = &session, m = &model] { return RodMarks(*s, *m, true); },
                    .Device =
                        [m = &model] {
                            return Lab::DeviceState{.Angle = m->Motion().Angle, .RodAngle = m->Values().RodAngle};
                        }}) {}

} // namespace Square
