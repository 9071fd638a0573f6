// Every spectrum view keeps the size and the layout it is shown at: its layout settling, the speed bar, a harmonic
// command and a second visit leave them as they were.
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"

#include "Common/Lab/View/SystLayout.h"

#include <QScrollBar>

#include <utility>

namespace {

template <class Program>
struct SpectrSize : LabTest::ViewHarness<Program> {
    using Size = std::pair<int, int>;
    static Size Of(const QWidget* w) { return {w->width(), w->height()}; }
    // Where the time axis's label stands in the window, under the right end of the lower chart.
    Size TimeLabel() const {
        const QPoint at = this->Syst->Find("Label_Time_Axis")->mapTo(this->Syst, QPoint(0, 0));
        return {at.x(), at.y()};
    }
    // The view's size as it is shown, before any event is handled.
    Size Show() {
        if (this->Title == nullptr) this->ShowTitle();
        this->P.Windows.SwitchTo(this->Title, Lab::Win::Spectr);
        this->Syst = dynamic_cast<Lab::SystView*>(this->P.Windows.Get(Lab::Win::Spectr));
        return this->Syst && this->Syst->isVisible() ? Of(this->Syst) : Size{};
    }
    Size Settled() {
        this->Settle();
        Lab::SettleLayout(this->Syst);
        this->Settle();
        return Of(this->Syst);
    }
};

using Programs = ::testing::Types<Square::Program, Pendulum::Program, Gorvel::Program, Lintum::Program>;
TYPED_TEST_SUITE(SpectrSize, Programs);

TYPED_TEST(SpectrSize, TheWindowKeepsTheSizeItIsShownAt) {
    const auto shown = this->Show();
    ASSERT_GT(shown.second, 0);
    const auto label = this->TimeLabel();
    EXPECT_EQ(this->Settled(), shown) << "as its layout settles";
    EXPECT_EQ(this->TimeLabel(), label) << "as its layout settles";
    QScrollBar* bar = this->Syst->SpeedScroll();
    bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    EXPECT_EQ(this->Settled(), shown) << "after the speed bar moved";
    this->Click("Command_Draw");
    EXPECT_EQ(this->Settled(), shown) << "after a harmonic was drawn";
    this->Click("Command_Exit");
    this->Settle();
    EXPECT_EQ(this->Show(), shown) << "shown a second time";
    EXPECT_EQ(this->Settled(), shown) << "settled a second time";
}

} // namespace
