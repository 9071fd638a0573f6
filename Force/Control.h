// What the forced oscillator's windows ask to happen to its session and model: the driven pair's control over the
// drive's frequency.
#pragma once

#include "Common/Lab/Driven/DrivenControl.h"
#include "Force/Session.h"
#include "Force/VIRAR1.h"

namespace Force {

using Control = Lab::DrivenControl<Session, Model, &Session::ExcitationFrequencyText>;

} // namespace Force
