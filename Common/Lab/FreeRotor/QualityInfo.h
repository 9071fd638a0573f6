// The information line a view of a viscously damped rotor shows under its quality factor: how fast the amplitude
// decays, in the view's own words.
#pragma once

#include <string>

namespace Lab {

struct QualityInfoTexts {
    const char* Halves; // weak damping: before the number of cycles in which the amplitude halves
    const char* HalvesEnd = "  full cycles";
    const char* HalvesPattern = "##0.0#";
    const char* Ratio;      // moderate damping: before the ratio of two successive maximal deflections
    const char* Overdamped; // strong damping: the whole sentence after Q
};

// The ratio of two successive maximal deflections to one side of phi'' = -phi - phi'/Q: the decay rate 1/2Q over
// one damped period 2 pi / sqrt(1 - 1/4Q^2), that is exp(-2 pi / sqrt(4 Q^2 - 1)), for Q > 1/2 (invQ < 2).
double SuccessiveMaximaRatio(double invQ);

// "At  Q  = <quality>" and the clause for 1/Q: halving below 0.2, the ratio of successive maxima below 2, else
// overdamped.
std::string QualityInfo(const std::string& quality, double invQ, const QualityInfoTexts& texts);

} // namespace Lab
