#include "Common/Lab/FreeRotor/QualityInfo.h"

#include "Common/Core/ModelBasics.h"
#include "Common/Core/NumberPattern.h"

#include <cmath>

namespace Lab {

double SuccessiveMaximaRatio(double invQ) {
    return std::exp(-Core::TwoPi * invQ / std::sqrt(4 - invQ * invQ));
}

std::string QualityInfo(const std::string& quality, double invQ, const QualityInfoTexts& texts) {
    std::string info = "At  Q  = " + quality;
    if (invQ <= 0.2)
        info += texts.Halves + Core::Format(std::log(2.0) / (Core::Pi * invQ), texts.HalvesPattern) + texts.HalvesEnd;
    else if (invQ < 2)
        info += texts.Ratio + Core::Format(SuccessiveMaximaRatio(invQ), "0.0##") + "  of the preceding one";
    else
        info += texts.Overdamped;
    return info;
}

} // namespace Lab
