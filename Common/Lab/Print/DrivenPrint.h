// What the print windows of the driven pair (a rod turning the spring's outer end sinusoidally, or jumping as a
// square wave) have in common: the ten columns of their data files with the steady and natural parts of the motion,
// their parameter lines, the description block of the file and the Poincare history of the phase plot.
#pragma once

#include "Common/Core/SectionRing.h"
#include "Common/Lab/Print/PrintRun.h"

#include <string>
#include <vector>

namespace Lab {

inline const std::vector<const char*> DrivenColumns{"time",   "angle",  "vel.", "s_ang.", "s_vel.",
                                                    "n_ang.", "n_vel.", "kin.", "pot.",   "full"};

struct DrivenParameters {
    std::string Drive; // "external frequency " and its text, or "external period " and its text
    std::string RodAmplitudeText, QualityText, InitAngleText, InitVelocityText;
    bool FrictionOn = true;
    bool AtRest = true; // zero initial deflection and velocity
};

// "(external ...,  amplitude ... degrees,  quality ...", with the initial conditions on a second line.
std::vector<std::string> DrivenParameterLines(const DrivenParameters& p);
// The block after the rows of the data file: title, parameters and the meaning of the columns.
std::vector<std::string> DrivenDescription(const DrivenParameters& p);

// A row of the data file. The angle and velocity are taken in single precision before the natural parts and the
// energies (without the factor 1/2) are formed; `stiffness` multiplies the squared stretch of the spring.
std::vector<double> DrivenRow(double time, double angle, double velocity, double steadyAngle, double steadyVelocity,
                              double rodAngle, double stiffness);

// The Poincare history on a printed phase plot: a circle and a dot at every section the views have stored, entries
// 0 to Top of the ring (angle in channel 0, velocity in channel 1), on the plot's maxima.
void DrawSectionHistory(FrameCanvas& canvas, const Core::SectionRing<1024>& ring, double maxAngle, double maxVelocity);

} // namespace Lab
