// What the square-wave oscillator's windows ask to happen to its session and model: the driven pair's control over
// the drive's period.
#pragma once

#include "Common/Lab/Driven/DrivenControl.h"
#include "Square/SQUARE1.h"
#include "Square/Session.h"

namespace Square {

using Control = Lab::DrivenControl<Session, Model, &Session::ExcitationPeriodText>;

} // namespace Square
