// The period of the rigid pendulum without friction as a function of its energy.
//
// With the energy measure e = 4E/Em = v^2 + 2(1 - cos phi) (Em the potential energy at the top, time in units of
// 1/w0), a pendulum below the separatrix (E < Em) oscillates with the amplitude A, sin^2(A/2) = E/Em, and the
// period
//     T/T0 = (2/pi) K(k),            k^2 = E/Em;
// above it (E > Em) it revolves, and one turn takes
//     T/T0 = K(k) / (pi sqrt(E/Em)),  k^2 = Em/E,
// K being the complete elliptic integral of the first kind. On the separatrix (E = Em) the motion takes forever.
//
// The phase portrait draws T(E) from a table of one entry per pixel row of its well picture: entry i belongs to
// E/Em = 1.5 (i + 1) / H and holds the period in pixel columns of its time axis, capped at 3 T0, the width of that
// axis. Two tables ship as files for the two usual layouts; any other layout, or a file that is missing or
// damaged, takes the table from the formula, which costs no more than reading it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pendulum {

// K(k) for 0 <= k < 1, by the arithmetic-geometric mean: K = pi / (2 AGM(1, sqrt(1 - k^2))). Infinite at k = 1.
double CompleteEllipticK(double k);

// T/T0 of an oscillation or a revolution at the energy E/Em >= 0; infinite at E/Em = 1 exactly, 1 at 0.
double PeriodOfEnergy(double energyRatio);

using PeriodTable = std::vector<std::int16_t>;

inline constexpr double TableCapPeriods = 3; // the time axis of the phase portrait spans 3 T0

// Entry i of the table for well height H and the scale of the time axis.
double TableEnergy(int index, int wellHeight);
PeriodTable ComputePeriodTable(int wellHeight, int pxPerT0);

// The two shipped tables: the file and the layout it belongs to. The file is found under its name in any case, so
// the tables the build writes in lower case are read as well as files copied from elsewhere in upper case.
struct TableFile {
    const char* Name;
    int WellHeight;
    int PxPerT0;
};
inline constexpr TableFile SmallScreenTable{.Name = "p800.dat", .WellHeight = 231, .PxPerT0 = 90};
inline constexpr TableFile LargeScreenTable{.Name = "p1024.dat", .WellHeight = 289, .PxPerT0 = 112};

// The file's text: H + 1 whole numbers, one a line.
std::string PeriodTableText(const PeriodTable& table);

// H + 1 whole numbers of the 16-bit range read from the text (items separated by commas or line ends, anything
// after them ignored); no value when there are fewer or one is not such a number.
std::optional<PeriodTable> ParsePeriodTable(const std::string& text, int wellHeight);

// The stored name of the file in `folder` whose name matches `name` regardless of case; empty when there is none.
std::string LookUpFile(const std::string& folder, const std::string& name);

// The table of the phase portrait: from the shipped file of its layout when that is present and whole, else
// computed. Never fails and shows nothing.
PeriodTable LoadPortraitPeriodTable(const std::string& folder, int wellHeight, int pxPerT0);

} // namespace Pendulum
