// Every window of each simulator, made as its program makes it: the windows its menus, buttons and entries lead to are
// all registered or stated as not built, so that no command of it is silently disabled by a misspelt name.
#include "Common/Lab/Title/TitleWindow.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Wiring.h"
#include "Dry/Program.h"
#include "Dry/Title.h"
#include "Force/Program.h"
#include "Force/Title.h"
#include "Gorvel/Program.h"
#include "Gorvel/Title.h"
#include "Lintum/Program.h"
#include "Lintum/Title.h"
#include "Pendulum/Program.h"
#include "Pendulum/Title.h"
#include "Square/Program.h"
#include "Square/Title.h"
#include "Torsion/Program.h"
#include "Torsion/Title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The start window's spec of each program.
template <class Program>
const Lab::TitleSpec& TitleOf();
template <>
const Lab::TitleSpec& TitleOf<Torsion::Program>() {
    return Torsion::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Dry::Program>() {
    return Dry::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Force::Program>() {
    return Force::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Square::Program>() {
    return Square::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Gorvel::Program>() {
    return Gorvel::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Lintum::Program>() {
    return Lintum::TitleSpec();
}
template <>
const Lab::TitleSpec& TitleOf<Pendulum::Program>() {
    return Pendulum::TitleSpec();
}

template <class Program>
struct WindowNamesTest : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Program P;
};

// A misspelt window name does not compile: no text becomes a window's id, and every call that names a window, and
// every command's target, takes an id alone.
template <class Name>
concept NamesAWindow = requires(Lab::WindowSet& set, Name name, Toolkit::Form* form) {
    set.Register(name, Lab::WindowSet::Maker());
    set.Show(name);
    set.ShowOver(name, form);
    set.ShowModal(name, form);
    set.SwitchTo(form, name);
    set.Offers(name);
    set.NotBuilt({name});
    set.Get(name);
    set.Unload(name);
    Lab::ViewItem{"Mnu_Plots", "&Plots", name};
    Lab::TitleKey{U'3', name};
};
static_assert(NamesAWindow<Lab::WindowId>);
static_assert(!NamesAWindow<const char*>);
static_assert(!NamesAWindow<std::string>);
static_assert(!std::is_convertible_v<const char (&)[6], Lab::WindowId>);

using Programs = ::testing::Types<Torsion::Program, Dry::Program, Force::Program, Square::Program, Gorvel::Program,
                                  Lintum::Program, Pendulum::Program>;
TYPED_TEST_SUITE(WindowNamesTest, Programs);

TYPED_TEST(WindowNamesTest, EveryWindowLeadsOnlyToWindowsTheProgramHasOrStatesItLacks) {
    std::vector<std::string> faults;
    {
        Toolkit::WiringSeam wiring;
        for (Lab::WindowId name : this->P.Windows.Names()) EXPECT_NE(this->P.Windows.Get(name), nullptr) << name.Text();
        faults = wiring.Faults();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_TRUE(this->P.Windows.Exists(Lab::Win::Title));
    EXPECT_TRUE(this->P.Windows.Exists(Lab::Win::Syst));
}

// A start-window button whose window the program lacks is a fault as the program starts, before any window is made,
// whether or not the start window is ever shown.
TYPED_TEST(WindowNamesTest, AStartWindowButtonNamingAWindowTheProgramLacksFailsAtStartUp) {
    Lab::TitleSpec misspelt = TitleOf<TypeParam>();
    auto button = std::ranges::find_if(misspelt.Entries, [](const Lab::TitleEntry& e) { return e.Opens.has_value(); });
    ASSERT_NE(button, misspelt.Entries.end());
    // A name can no longer be misspelt; a window named in code that this program does not build is the same fault.
    static constexpr Lab::WindowId Lacking{"Plotz"};
    button->Opens = Lacking;
    std::vector<std::string> faults;
    {
        Toolkit::WiringSeam wiring;
        this->P.Windows.Leads(Lab::Win::Title, Lab::LeadsIn(misspelt)); // as the program would state them
        this->P.Windows.CheckLeads();                                   // what its first window shown runs first
        faults = wiring.Faults();
    }
    EXPECT_EQ(faults, std::vector<std::string>{"no window 'Plotz' in the program"});
    EXPECT_FALSE(this->P.Windows.Made(Lab::Win::Title));
}

} // namespace
