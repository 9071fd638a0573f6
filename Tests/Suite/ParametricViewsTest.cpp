// What the views of the parametric pair (gorvel, lintumo) do alike: their close boxes unload them, and their
// spectrum views carry their own access keys, Go's captions among them.
#include "Common/Lab/Plots/PlotsView.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include <QAction>
#include <QLineEdit>

#include <string>
#include <utility>

namespace {

template <class Program>
struct ParametricViews : LabTest::ViewHarness<Program> {};

using Programs = ::testing::Types<Gorvel::Program, Lintum::Program>;
TYPED_TEST_SUITE(ParametricViews, Programs);

// The close box of a view or of the tutorial leaves for the start window and unloads the window: the next opening
// loads it afresh, with the time scale of its load.
TYPED_TEST(ParametricViews, TheCloseBoxUnloadsEachViewAndTheTutorial) {
    this->ShowTitle();
    for (const auto& [button, name] : {std::pair{"Command_System", Lab::Win::Syst},
                                       {"Command_Plots", Lab::Win::Plots},
                                       {"Command_Phase", Lab::Win::Phase},
                                       {"Command_Energy", Lab::Win::Energy},
                                       {"Command_Tutorial", Lab::Win::Tutor}}) {
        QTest::mouseClick(this->Title->template findChild<QPushButton*>(button), Qt::LeftButton);
        this->Settle();
        QWidget* window = this->P.Windows.Get(name);
        ASSERT_TRUE(window->isVisible()) << name;
        window->close();
        this->Settle();
        EXPECT_TRUE(this->Title->isVisible()) << name;
        EXPECT_FALSE(this->P.Windows.Made(name)) << name;
    }
    const auto timeScale = [this] {
        auto* plots = dynamic_cast<Lab::PlotsView*>(this->Syst);
        return plots ? plots->TimeScale().Box()->text().toStdString() : std::string("no plots");
    };
    this->OpenView("Command_Plots", Lab::Win::Plots);
    const std::string loaded = timeScale();
    dynamic_cast<Lab::PlotsView*>(this->Syst)->TimeScale().Box()->setText(" 8");
    this->Syst->close();
    this->Settle();
    this->OpenView("Command_Plots", Lab::Win::Plots);
    EXPECT_EQ(timeScale(), loaded);
    EXPECT_NE(loaded, " 8");
}

TYPED_TEST(ParametricViews, TheSpectrumMenusAndExitButtonCarryTheirOwnAccessKeys) {
    this->ShowTitle();
    this->Title->template findChild<QAction*>("Mnu_Spectr")->trigger();
    this->Settle();
    this->Syst = dynamic_cast<Lab::SystView*>(this->P.Windows.Get(Lab::Win::Spectr));
    ASSERT_NE(this->Syst, nullptr);
    EXPECT_EQ(this->Syst->Action("Mnu_Explanation")->text().toStdString(), "Explanatio&n");
    EXPECT_EQ(this->Syst->Action("Mnu_Examples")->text().toStdString(), "Exa&mples");
    EXPECT_EQ(this->Caption("Command_Exit"), "E&xit");
    // Go carries its key running and paused.
    EXPECT_EQ(this->Caption("Command_Go"), "&Go");
    this->Click("Command_Go");
    EXPECT_EQ(this->Caption("Command_Go"), "&Pause");
    this->Click("Command_Go");
    EXPECT_EQ(this->Caption("Command_Go"), "&Go");
}

} // namespace
