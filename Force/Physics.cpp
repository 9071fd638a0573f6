#include "Force/Physics.h"

#include "Common/Lab/Driven/DrivenView.h"

namespace Force {

Lab::DialMarks Physics::Marks() const {
    return Lab::RodMarks(M.Values().RodAmplitude, Sess.Colors.InitMarkColor);
}

} // namespace Force
