// The period against a quadrature of the period integral written out here, without elliptic integrals.
#include "Pendulum/PeriodTable.h"

#include "Common/Core/TextFile.h"
#include "Tests/LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using std::numbers::pi;
namespace fs = std::filesystem;

// T/T0 from the energy integral; e = 4E/Em = v^2 + 2(1 - cos phi), T0 = 2 pi.
double QuadraturePeriod(double energyRatio) {
    const double e = 4 * energyRatio;
    constexpr int N = 200000;
    double sum = 0;
    if (energyRatio < 1) {
        // Four quarter swings; phi = A(1 - s^2) takes away the root singularity at the turning angle A.
        const double a = std::acos(1 - e / 2);
        for (int i = 0; i < N; ++i) {
            const double s = (i + 0.5) / N, phi = a * (1 - s * s);
            sum += 2 * a * s / std::sqrt(2 * (std::cos(phi) - std::cos(a)));
        }
        return 4 * sum / N / (2 * pi);
    }
    // One turn; the integrand is smooth and periodic.
    for (int i = 0; i < N; ++i) {
        const double phi = 2 * pi * (i + 0.5) / N, s = std::sin(phi / 2);
        sum += 1 / std::sqrt(e - 4 * s * s);
    }
    return sum * (2 * pi / N) / (2 * pi);
}

TEST(PeriodTable, PeriodAgreesWithTheEnergyIntegral) {
    for (double energy : {0.001, 0.25, 0.5, 0.9, 0.99, 1.01, 1.2, 1.5, 4.0})
        EXPECT_NEAR(Pendulum::PeriodOfEnergy(energy), QuadraturePeriod(energy), 2e-6) << energy;
    EXPECT_EQ(Pendulum::PeriodOfEnergy(0), 1);
    EXPECT_TRUE(std::isinf(Pendulum::PeriodOfEnergy(1)));
    EXPECT_NEAR(Pendulum::PeriodOfEnergy(0.25), 1.073, 5e-4);
    EXPECT_NEAR(Pendulum::PeriodOfEnergy(1.5), 0.527, 5e-4);
}

TEST(PeriodTable, ComputedTableHoldsThePeriodInColumnsCappedAtThreePeriods) {
    constexpr int H = 231, Px = 90;
    const Pendulum::PeriodTable table = Pendulum::ComputePeriodTable(H, Px);
    ASSERT_EQ(table.size(), H + 1u);
    for (int i = 0; i <= H; ++i) {
        const double period = std::min(QuadraturePeriod(Pendulum::TableEnergy(i, H)), 3.0);
        EXPECT_NEAR(table[i], period * Px, 0.5 + 1e-3) << i;
    }
    EXPECT_EQ(table[153], 3 * Px); // E/Em = 1 exactly: no period, the cap
    EXPECT_EQ(table[0], 90);       // 1.003 T0
    EXPECT_EQ(table[154], 112);    // 1.24 T0 just above the separatrix
    EXPECT_EQ(table[H], 47);       // 0.53 T0 at E/Em = 1.5
}

struct TempFolder {
    fs::path Path = fs::temp_directory_path() / ("vib_period_" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(Path); }
    ~TempFolder() { fs::remove_all(Path); }
    void Write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(Core::WriteWholeFile((Path / name).string(), text));
    }
};

std::string Sevens(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " 7 \r\n";
    return text;
}

TEST(PeriodTable, ShippedFilesAreReadOnlyForTheirLayoutAndWhenWhole) {
    const auto& small = Pendulum::SmallScreenTable;
    const auto& large = Pendulum::LargeScreenTable;
    const Pendulum::PeriodTable computed = Pendulum::ComputePeriodTable(small.WellHeight, small.PxPerT0);
    const Pendulum::PeriodTable sevens(small.WellHeight + 1, 7);
    struct Case {
        const char* Name;
        std::string Text;
        bool Read;
    };
    const Case cases[] = {
        {"p800.dat", Sevens(small.WellHeight + 1), true},
        {"P800.DAT", Sevens(small.WellHeight + 1) + "trailing words", true},
        {"p800.dat", Sevens(small.WellHeight), false},                 // short
        {"p800.dat", Sevens(100) + " 7.5\r\n" + Sevens(200), false},   // not whole numbers
        {"p800.dat", Sevens(100) + " 40000\r\n" + Sevens(200), false}, // beyond 16 bits
        {"p800.dat", "\x01\x02garbage", false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write(c.Name, c.Text);
        const auto table = Pendulum::LoadPortraitPeriodTable(folder.Path.string(), small.WellHeight, small.PxPerT0);
        EXPECT_EQ(table, c.Read ? sevens : computed) << c.Name;
    }
    // Another layout never reads the file; the large table is read under the name the build writes and in upper case.
    TempFolder folder;
    folder.Write("p800.dat", Sevens(small.WellHeight + 1));
    EXPECT_EQ(Pendulum::LoadPortraitPeriodTable(folder.Path.string(), 200, small.PxPerT0),
              Pendulum::ComputePeriodTable(200, small.PxPerT0));
    EXPECT_EQ(Pendulum::LoadPortraitPeriodTable(folder.Path.string(), small.WellHeight, 80),
              Pendulum::ComputePeriodTable(small.WellHeight, 80));
    EXPECT_EQ(Pendulum::LoadPortraitPeriodTable(folder.Path.string(), large.WellHeight, large.PxPerT0),
              Pendulum::ComputePeriodTable(large.WellHeight, large.PxPerT0));
    folder.Write("p1024.dat", Sevens(large.WellHeight + 1));
    EXPECT_EQ(Pendulum::LoadPortraitPeriodTable(folder.Path.string(), large.WellHeight, large.PxPerT0),
              Pendulum::PeriodTable(large.WellHeight + 1, 7));
    fs::rename(folder.Path / "p1024.dat", folder.Path / "P1024.DAT");
    EXPECT_EQ(Pendulum::LoadPortraitPeriodTable(folder.Path.string(), large.WellHeight, large.PxPerT0),
              Pendulum::PeriodTable(large.WellHeight + 1, 7));
}

// The tables hold whole numbers of columns, written and read alike on a desktop that writes decimals with a comma.
TEST(PeriodTable, FileTextReadsBackAsTheTableInEveryLocale) {
    const Pendulum::PeriodTable table = Pendulum::ComputePeriodTable(289, 112);
    const std::string text = Pendulum::PeriodTableText(table);
    EXPECT_EQ(Pendulum::ParsePeriodTable(text, 289), table);
    const LocaleScope comma(LocaleScope::German);
    EXPECT_EQ(Pendulum::ComputePeriodTable(289, 112), table);
    EXPECT_EQ(Pendulum::PeriodTableText(table), text);
    EXPECT_EQ(Pendulum::ParsePeriodTable(text, 289), table);
}

} // namespace
