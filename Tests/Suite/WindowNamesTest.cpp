// Every window of each simulator, made as its program makes it: the windows its menus, buttons and entries lead to are
// all registered or stated as not built, so that no command of it is silently disabled by a misspelt name.
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Wiring.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class Program>
struct WindowNamesTest : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Program P;
};

using Programs = ::testing::Types<Torsion::Program, Dry::Program, Force::Program, Square::Program, Gorvel::Program,
                                  Lintum::Program, Pendulum::Program>;
TYPED_TEST_SUITE(WindowNamesTest, Programs);

TYPED_TEST(WindowNamesTest, EveryWindowLeadsOnlyToWindowsTheProgramHasOrStatesItLacks) {
    std::vector<std::string> faults;
    {
        Toolkit::WiringSeam wiring;
        for (const std::string& name : this->P.Windows.Names()) EXPECT_NE(this->P.Windows.Get(name), nullptr) << name;
        faults = wiring.Faults();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_TRUE(this->P.Windows.Exists("Title"));
    EXPECT_TRUE(this->P.Windows.Exists("Syst"));
}

} // namespace
