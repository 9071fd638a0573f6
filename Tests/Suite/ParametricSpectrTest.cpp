// What the spectrum views of the parametric pair (gorvel, lintumo) do alike, each with its own numbers: the charts
// show whole two-period cycles, the speed bar stands upright, and the bars stand at their harmonic numbers.
#include "Common/Lab/Parametric/ParametricControl.h"
#include "Gorvel/Program.h"
#include "Gorvel/Spectr.h"
#include "Lintum/Program.h"
#include "Lintum/Spectr.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/Suite/SpectrBars.h"

#include <QAction>
#include <QScrollBar>

#include <utility>

namespace {

struct Regime {
    const char *Period, *Depth, *Angle;
};

// A frictionless motion without modulation, from rest.
template <class Session, class Model>
void LoadAtRest(Session& s, Model& m, const Regime& r) {
    s.ExcitationPeriodText = r.Period;
    s.DepthText = r.Depth;
    s.FrictionOn = false;
    s.InitAngleText = r.Angle;
    s.InitVelocityText = " 0.0";
    Lab::ParametricControl(s, m).ApplySettings();
}

// What each program's spectrum shows: columns a modulation period, the slow end of its speed bar, the places
// across a bar chart and the harmonic numbers under it; an odd and an even cycle.
template <class Program>
struct SpectrRow;

template <>
struct SpectrRow<Gorvel::Program> {
    using View = Gorvel::Spectr;
    static constexpr int Columns = 104, SlowestSpeed = -30, BarPlaces = 16, Numbers = 7;
    static void LoadOdd(Gorvel::Session& s, Gorvel::Model& m) {
        LoadAtRest(s, m, {" 0.5", " 0.0", " 40.0"});
        m.MarkPeriodicFromStart();
    }
    static void LoadEven(Gorvel::Session& s, Gorvel::Model& m) {
        LoadAtRest(s, m, {" 1.0", " 0.0", " 40.0"});
        m.MarkPeriodicFromStart();
    }
};

template <>
struct SpectrRow<Lintum::Program> {
    using View = Lintum::Spectr;
    static constexpr int Columns = 105, SlowestSpeed = -12, BarPlaces = 14, Numbers = 6;
    static void LoadOdd(Lintum::Session&, Lintum::Model&) {} // the default regime
    static void LoadEven(Lintum::Session& s, Lintum::Model& m) {
        LoadAtRest(s, m, {" 1.0", " 0.0", " 20.0"});
        m.MarkSteady();
    }
};

template <class Program>
struct ParametricSpectr : LabTest::ViewHarness<Program> {
    using Row = SpectrRow<Program>;
    typename Row::View* View() { return dynamic_cast<typename Row::View*>(this->Syst); }
    void Open() {
        if (this->Title == nullptr) this->ShowTitle();
        this->Title->template findChild<QAction*>("Mnu_Spectr")->trigger();
        this->Settle();
        this->Syst = dynamic_cast<Lab::SystView*>(this->P.Windows.Get(Lab::Win::Spectr));
        ASSERT_NE(this->Syst, nullptr);
        ASSERT_TRUE(this->Syst->isVisible());
        this->FinishGlide();
    }
};

using Programs = ::testing::Types<Gorvel::Program, Lintum::Program>;
TYPED_TEST_SUITE(ParametricSpectr, Programs);

// The program's columns a modulation period, as many whole two-period cycles as the chart holds (three on its 693
// pixels), and a time line between every two periods.
TYPED_TEST(ParametricSpectr, TheChartsShowWholeCyclesOfTheirColumnsAPeriod) {
    using Row = typename TestFixture::Row;
    this->Open();
    EXPECT_EQ(this->View()->ColumnsPerCycle(), 2 * Row::Columns);
    EXPECT_EQ(this->View()->Series().Cycles, 3);
    EXPECT_EQ(this->View()->Series().LinesPerCycle, 2);
    EXPECT_EQ(this->P.M.Timing().FramesPerPeriod, Row::Columns);
    EXPECT_EQ(this->View()->UpperChart().Length(), 6 * Row::Columns);
}

// The speed bar stands upright: "Speed Up" above it at its fast end, "Slow Down" below at its slow end.
TYPED_TEST(ParametricSpectr, TheSpeedBarStandsUprightWithItsFastEndAtTheTop) {
    this->Open();
    QScrollBar* bar = this->Syst->SpeedScroll();
    ASSERT_EQ(bar->orientation(), Qt::Vertical);
    const auto top = [this](const char* name) {
        const QWidget* w = this->Syst->template findChild<QWidget*>(name);
        return w->mapTo(this->Syst, QPoint(0, 0)).y();
    };
    EXPECT_LT(top("Label7"), top("Speed_Scroll1"));
    EXPECT_LT(top("Speed_Scroll1"), top("Label6"));
    bar->setValue(bar->minimum());
    EXPECT_EQ(this->P.S.Options.SpeedValue, 2);
    bar->setValue(bar->maximum());
    EXPECT_EQ(this->P.S.Options.SpeedValue, TestFixture::Row::SlowestSpeed);
    // The bar shows the shared speed when the view comes back.
    this->P.S.Options.SpeedValue = -4;
    this->Click("Command_Exit");
    this->Open();
    EXPECT_EQ(this->Syst->SpeedScroll()->value() - this->Syst->SpeedScroll()->minimum(), 6);
}

// The program's places across each bar chart: the odd set stands at 1, 3, 5 ..., the even set at 2, 4, 6 ..., and
// the numbers of the first harmonics are printed under the bars.
TYPED_TEST(ParametricSpectr, TheBarsStandAtTheirHarmonicNumbersOverTheirNumbers) {
    using Row = typename TestFixture::Row;
    Row::LoadOdd(this->P.S, this->P.M);
    this->Open();
    ASSERT_EQ(this->View()->Cycle().Parity, Core::Parity::Odd);
    LabTest::ExpectBarsAtTheirNumbers(*this->View(), Row::BarPlaces, Row::Numbers);
    this->Click("Command_Exit");
    Row::LoadEven(this->P.S, this->P.M);
    this->Open();
    ASSERT_EQ(this->View()->Cycle().Parity, Core::Parity::Even);
    LabTest::ExpectBarsAtTheirNumbers(*this->View(), Row::BarPlaces, Row::Numbers);
}

// Each bar chart stands in the frame of the time charts, to the left of the time chart of its quantity and level
// with it; there is no frame of bar charts of its own.
TYPED_TEST(ParametricSpectr, EachBarChartStandsBesideItsTimeChart) {
    this->Open();
    QWidget* frame = this->Syst->template findChild<QWidget*>("Frame_Plots");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(this->Syst->template findChild<QWidget*>("Frame_Bars"), nullptr);
    const auto place = [this, frame](const char* name) {
        QWidget* w = this->Syst->template findChild<QWidget*>(name);
        EXPECT_TRUE(w && frame->isAncestorOf(w)) << name;
        return w ? QRect(w->mapTo(frame, QPoint(0, 0)), w->size()) : QRect();
    };
    for (const auto& [bars, chart] : {std::pair{"Pic_HrmA", "Pic_Ang"}, {"Pic_HrmV", "Pic_Vel"}}) {
        const QRect b = place(bars), c = place(chart);
        EXPECT_LT(b.right(), c.left()) << bars;
        EXPECT_EQ(b.top(), c.top()) << bars;
    }
    EXPECT_LT(place("Pic_Ang").bottom(), place("Pic_Vel").top());
    for (const char* name : {"Pic_Dial", "Pic_DialV", "Label_Aharm", "Label_Vharm"}) place(name);
}

} // namespace
