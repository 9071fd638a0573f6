// The energies of a free linear rotor as its prints and data files show them: kinetic v^2 and potential phi^2 in the
// natural units, without the factor 1/2, from the state in single precision.
#pragma once

#include <vector>

namespace Lab {

struct LinearEnergies {
    double Kinetic = 0, Potential = 0;

    static LinearEnergies Of(double angle, double velocity) {
        const double v = float(velocity), x = float(angle);
        return {.Kinetic = v * v, .Potential = x * x};
    }
    double Total() const { return Kinetic + Potential; }
};

// A row of the data file: time, angle, angular velocity, kinetic, potential and total energy.
inline std::vector<double> LinearEnergyRow(double time, double angle, double velocity) {
    const LinearEnergies e = LinearEnergies::Of(angle, velocity);
    return {time, angle, velocity, e.Kinetic, e.Potential, e.Total()};
}

} // namespace Lab
