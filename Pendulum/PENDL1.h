#pragma once

// Fixed numbers of the rigid pendulum and its picture.

namespace Pendulum {

inline constexpr float BobFraction = 0.75F; // the bob's centre lies at 0.75 of the rod length from the pivot
inline constexpr float ArmFraction = 0.35F; // the rod goes on beyond the pivot by 0.35 of its length

inline constexpr int CoarseStepsPerPeriod = 1000;
inline constexpr double CoarseTimePerStep = 0.001; // natural periods
inline constexpr int TrialPeriods = 2;
inline constexpr int MaxTrialPeriods = 30;
inline constexpr double Separatrix = 4; // energy measure at which oscillation turns into revolution

} // namespace Pendulum
