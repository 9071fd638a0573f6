// Every simulator draws in the colours it always had: each slot of its dark and white palette, those it leaves empty
// included, and each colour of its own holds the value written down here.
#include "Common/Core/ColorScheme.h"
#include "Dry/ZOD1.h"
#include "Force/VIRAR1.h"
#include "Gorvel/GORVEL1.h"
#include "Lintum/LINTUMO1.h"
#include "Pendulum/PENDL.h"
#include "Square/SQUARE1.h"
#include "Torsion/ZADAZOV1.h"

#include <array>
#include <bit>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t SlotCount = sizeof(Core::Palette) / sizeof(Core::Color);
using Slots = std::array<Core::Color, SlotCount>;

// The slots in the order Core::Palette declares them.
constexpr const char* SlotNames[] = {
    "DialBackColor",    "RotorColor",     "SpringColor",   "RotorFillColor1", "RotorFillColor2",  "HubColor",
    "MajorTickColor",   "MinorTickColor", "InitMarkColor", "PlotBackColor",   "AngleColor",       "VelocityColor",
    "CursorColor",      "PhaseColor",     "AxisColor",     "GridColor",       "PotentialColor",   "KineticColor",
    "TotalEnergyColor", "SteadyColor",    "NaturalColor",  "PoincareColor",   "PhaseSectionColor"};
static_assert(std::size(SlotNames) == SlotCount, "a slot of Core::Palette is missing from the table");

struct ProgramScheme {
    const char* Program;
    const Core::ColorScheme& Scheme;
    Slots Dark, White;
};

TEST(ColorSchemes, KeepEverySlotOfEveryProgram) {
    const ProgramScheme schemes[] = {{"torsion",
                                      Torsion::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC8C8C8, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0x00FF00, 0xFFFF00, 0x000000, 0x000000, 0x000000, 0x000000},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0x808080,
                                       0x000000, 0x008080, 0x808000, 0x000000, 0x000000, 0x000000, 0x000000}},
                                     {"dry",
                                      Dry::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC8C8C8, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x000000, 0x000000, 0x000000, 0x000000},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0xA0A0A0,
                                       0x000000, 0x008080, 0x808000, 0x000000, 0x000000, 0x000000, 0x000000}},
                                     {"force",
                                      Force::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x00FF00, 0xFFFF00, 0xFFFFFF, 0x000000},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0xA0A0A0,
                                       0x000000, 0x008080, 0xFF0000, 0x000080, 0x008000, 0x000000, 0x000000}},
                                     {"square",
                                      Square::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC8C8C8, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x00FFFF, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x00FF00, 0xFFFF00, 0xFFFFFF, 0xFFFF00},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0x8C8C8C,
                                       0x000000, 0x008080, 0xFF00FF, 0x000080, 0x000000, 0x000000, 0x0000FF}},
                                     {"gorvel",
                                      Gorvel::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x00FFFF, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x000000, 0x000000, 0xFFFFFF, 0xFFFF00},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0x8C8C8C,
                                       0x000000, 0x008080, 0xFF00FF, 0x000000, 0x000000, 0x000000, 0x0000FF}},
                                     {"lintumo",
                                      Lintum::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x00FFFF, 0x8C8C8C, 0x8C8C8C,
                                       0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x000000, 0x000000, 0xFFFFFF, 0x000000},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x800000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0x8C8C8C,
                                       0x000000, 0x008080, 0xFF00FF, 0x000000, 0x000000, 0x000000, 0x000000}},
                                     {"pendulum",
                                      Pendulum::Model::Scheme,
                                      {0x000000, 0xFFFFFF, 0xC0C0C0, 0x00FFFF, 0x000000, 0x00FF00, 0x00FFFF, 0xFFFF00,
                                       0x0000FF, 0x0F0000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x8C8C8C, 0xA0A0A0,
                                       0xFFFFFF, 0x80A080, 0xFFFF00, 0x000000, 0x000000, 0x000000, 0x000000},
                                      {0xFFFFFF, 0x000000, 0x808080, 0x000080, 0x000000, 0x800000, 0x800000, 0x000080,
                                       0x0000FF, 0xFFFFFF, 0x000000, 0x800000, 0x0000FF, 0x000000, 0x808080, 0xA0A0A0,
                                       0x000000, 0x008080, 0x808000, 0x000000, 0x000000, 0x000000, 0x000000}}};
    for (const ProgramScheme& expected : schemes) {
        const auto dark = std::bit_cast<Slots>(expected.Scheme.Dark);
        const auto white = std::bit_cast<Slots>(expected.Scheme.White);
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            EXPECT_EQ(dark[slot], expected.Dark[slot]) << expected.Program << " dark " << SlotNames[slot];
            EXPECT_EQ(white[slot], expected.White[slot]) << expected.Program << " white " << SlotNames[slot];
        }
    }
}

TEST(ColorSchemes, KeepTheColoursOfEachProgramsOwn) {
    struct Own {
        const char* Program;
        const char* Slot;
        Core::Color Dark, White, WantDark, WantWhite;
    };
    const Own colours[] = {
        {"force", "PoincareTraceColor", Force::Model::Own.Dark.PoincareTraceColor,
         Force::Model::Own.White.PoincareTraceColor, 0xFF00FF, 0xFF00FF},
        {"force", "TutorLabelColor", Force::Model::Own.Dark.TutorLabelColor, Force::Model::Own.White.TutorLabelColor,
         0xC0C0C0, 0x808080},
        {"square", "CurveLabelColor", Square::Model::Own.Dark.CurveLabelColor, Square::Model::Own.White.CurveLabelColor,
         0xC0C0C0, 0x808080},
        {"lintumo", "PoincareTrajectoryColor", Lintum::Model::Own.Dark.PoincareTrajectoryColor,
         Lintum::Model::Own.White.PoincareTrajectoryColor, 0xFFFF00, 0x0000FF},
        {"pendulum", "PortraitKineticColor", Pendulum::Model::Own.Dark.PortraitKineticColor,
         Pendulum::Model::Own.White.PortraitKineticColor, 0x008000, 0x808000},
        {"pendulum", "PeriodLineColor", Pendulum::Model::Own.Dark.PeriodLineColor,
         Pendulum::Model::Own.White.PeriodLineColor, 0x787878, 0x80000001},
    };
    for (const Own& own : colours) {
        EXPECT_EQ(own.Dark, own.WantDark) << own.Program << " dark " << own.Slot;
        EXPECT_EQ(own.White, own.WantWhite) << own.Program << " white " << own.Slot;
    }
}

} // namespace
