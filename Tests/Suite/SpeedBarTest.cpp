// Every speed bar of every window of the seven programs, moved both ways as a student moves it: by its arrows, in
// its trough, and by its thumb to either end. Each move sets the shared speed and the window's timer, towards the
// end beside "Speed Up" faster and towards "Slow Down" slower, whichever way the window states its range.
#include "Common/Lab/View/SpeedBar.h"
#include "Common/Lab/Tutor/TutorWindow.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Program.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Portrait.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Tests/WaitFor.h"
#include "Torsion/Program.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace {

template <class Program>
struct SpeedBars : ::testing::Test {
    Toolkit::ManualClock Clock;
    Toolkit::ClockScope ClockInForce{Clock};
    Toolkit::BoxSeam Boxes;
    Toolkit::EndSeam Ending;
    Program P;
};

using Programs = ::testing::Types<Torsion::Program, Dry::Program, Force::Program, Square::Program, Gorvel::Program,
                                  Lintum::Program, Pendulum::Program>;
TYPED_TEST_SUITE(SpeedBars, Programs);

// The timer that the window's speed bar paces.
Toolkit::Timer* TimerOf(QWidget* window) {
    if (auto* view = dynamic_cast<Lab::SystView*>(window)) return &view->AnimationTimer();
    if (auto* tutor = dynamic_cast<Lab::TutorWindow*>(window)) return &tutor->AnimationTimer();
    if (auto* portrait = dynamic_cast<Pendulum::Portrait*>(window)) return &portrait->AnimationTimer();
    return nullptr;
}

// Where a part of the bar is on the screen, as the style lays the bar out.
QPoint CentreOf(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar->orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar).center();
}

// The label beside the bar with this caption ("Speed Up", "Slow Down"), in any case and with any blanks.
QLabel* LabelBeside(const QScrollBar* bar, const QString& caption) {
    for (QLabel* label : bar->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text().trimmed().compare(caption, Qt::CaseInsensitive) == 0) return label;
    return nullptr;
}

// Drags the thumb to `position`, as the mouse does: the bar follows it at once.
void Drag(QScrollBar* bar, int position) {
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

TYPED_TEST(SpeedBars, EveryBarMovesTheSpeedAndTheTimerBothWays) {
    const int& speed = this->P.S.Options.SpeedValue;
    for (Lab::WindowId name : this->P.Windows.Names()) {
        Toolkit::Form* window = this->P.Windows.Get(name);
        Toolkit::Timer* timer = TimerOf(window);
        QList<QScrollBar*> bars = window->findChildren<QScrollBar*>();
        bars.removeIf([](const QScrollBar* bar) { return !bar->objectName().startsWith("Speed_Scroll"); });
        if (timer == nullptr) {
            EXPECT_TRUE(bars.empty()) << name << " has a speed bar but no animation";
            continue;
        }
        ASSERT_FALSE(bars.empty()) << name << " animates without a speed bar";
        this->P.Windows.Show(name);
        ASSERT_TRUE(TestWait::Until([&] { return window->isVisible(); })) << name;
        for (QScrollBar* bar : bars) {
            const std::string where = std::string(name.Text()) + "'s " + bar->objectName().toStdString();
            auto* built = qobject_cast<Lab::SpeedBar*>(bar);
            EXPECT_NE(built, nullptr) << where << " is not built as every speed bar is";
            ASSERT_TRUE(bar->isVisible() && bar->isEnabled()) << where;
            const bool upright = bar->orientation() == Qt::Vertical;

            // "Speed Up" on the fast side of the bar (right, or above), "Slow Down" on the slow side.
            QLabel* fast = LabelBeside(bar, "Speed Up");
            QLabel* slow = LabelBeside(bar, "Slow Down");
            ASSERT_TRUE(fast && slow) << where;
            const QPoint f = fast->geometry().center(), s = slow->geometry().center(), b = bar->geometry().center();
            if (upright) {
                EXPECT_LT(f.y(), b.y()) << where;
                EXPECT_GT(s.y(), b.y()) << where;
            } else {
                EXPECT_GT(f.x(), b.x()) << where;
                EXPECT_LT(s.x(), b.x()) << where;
            }

            const QStyle::SubControl fastArrow = upright ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
            const QStyle::SubControl slowArrow = upright ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
            const QStyle::SubControl fastTrough = upright ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage;
            const QStyle::SubControl slowTrough = upright ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
            const int fastEnd = upright ? bar->minimum() : bar->maximum();
            const int slowEnd = upright ? bar->maximum() : bar->minimum();
            // Each click moves the speed by the bar's step towards the end clicked at, and the timer with it: the
            // interval shortens towards "Speed Up" and lengthens towards "Slow Down".
            for (const auto& [what, there, back, step] :
                 {std::tuple{"arrow", fastArrow, slowArrow, bar->singleStep()},
                  std::tuple{"trough", fastTrough, slowTrough, bar->pageStep()}}) {
                Drag(bar, (bar->minimum() + bar->maximum()) / 2);
                const int middle = speed;
                QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, there));
                const int quicker = speed, quick = timer->Interval();
                EXPECT_EQ(std::abs(quicker - middle), step) << where << ": the " << what << " towards Speed Up";
                QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, back));
                EXPECT_EQ(speed, middle) << where << ": the " << what << " back towards Slow Down";
                const int between = timer->Interval();
                QTest::mouseClick(bar, Qt::LeftButton, {}, CentreOf(bar, back));
                EXPECT_EQ(speed, middle - (quicker - middle)) << where << ": the " << what << " towards Slow Down";
                EXPECT_LT(quick, between) << where << ": the timer after the " << what;
                EXPECT_LT(between, timer->Interval()) << where << ": the timer after the " << what;
                if (built) {
                    EXPECT_EQ(built->Speed(), speed) << where;
                }
            }
            // The thumb dragged to either end gives the speed stated there.
            Drag(bar, fastEnd);
            const int quickest = timer->Interval();
            if (built) {
                EXPECT_EQ(speed, built->Range().Fast) << where << ": the thumb at Speed Up";
            }
            Drag(bar, slowEnd);
            if (built) {
                EXPECT_EQ(speed, built->Range().Slow) << where << ": the thumb at Slow Down";
            }
            EXPECT_LT(quickest, timer->Interval()) << where << ": the timer at either end";
        }
        window->hide();
        QApplication::processEvents();
    }
}

} // namespace
