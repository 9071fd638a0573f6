// Checks of the print window that hold alike for both simulators of the parametric pair, each run from its own test
// with the columns of its data file and its own modulation period for a motion beyond any scale.
#pragma once

#include "Tests/Lab/PrintHarness.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LabTest {

// Types a count into a box of the print window and leaves it for the other box.
template <class Harness>
void EnterCount(Harness& h, const char* box, int value) {
    QLineEdit* edit = h.template Child<QLineEdit>(box);
    edit->setFocus();
    edit->setText(QString::number(value));
    h.template Child<QLineEdit>(std::string(box) == "Text_Scal" ? "Text_Begin" : "Text_Scal")->setFocus();
    h.Settle();
}

// Where a row of the data file keeps the deflection, the angular velocity and the total energy.
struct ParametricColumns {
    int Angle, Velocity, Total;
};

// What each motion prints: More only while the next interval fits the scales; a motion beyond any scale, even in
// double precision (`overflowPeriod` at depth 80 from period 200 over `overflowScale` periods; none where no motion
// the boxes admit grows that far), is refused; a pendulum at rest writes zeros. Returns the rows of the pendulum at
// rest, modulation period 0.5 and depth 25 with friction, for the simulator's own description.
template <class Harness>
Rows ExpectMoreFollowsTheNextInterval(Harness& h, const char* overflowPeriod, ParametricColumns columns,
                                      int overflowScale = 0) {
    struct MotionCase {
        const char* Name;
        const char* Depth;
        bool Friction;
        const char* InitAngle;
        int Begin;
        bool More;
        bool Refused = false;
        const char* Period = " 0.5";
    };
    const MotionCase cases[] = {
        {"decaying without modulation", " 0", true, " 20", 0, true},
        {"growing at parametric resonance", " 25", false, " 20", 0, false},
        {"growing beyond any number", " 80", false, " 20", 200, false, true, overflowPeriod},
        {"at rest", " 25", true, " 0", 0, true},
    };
    for (const MotionCase& c : cases) {
        if (c.Period == nullptr) continue;
        h.P.S.ExcitationPeriodText = c.Period;
        h.P.S.DepthText = c.Depth;
        h.P.S.FrictionOn = c.Friction;
        h.P.S.InitAngleText = c.InitAngle;
        h.P.C.ApplySettings();
        EnterCount(h, "Text_Begin", c.Begin);
        const std::string scale = h.template Child<QLineEdit>("Text_Scal")->text().toStdString();
        if (c.Refused && overflowScale > 0) EnterCount(h, "Text_Scal", overflowScale);
        h.Print->Go();
        EXPECT_EQ(!h.Boxes.Shown.empty() && h.Boxes.Shown.back().Title == "Print Job", c.Refused) << c.Name;
        EXPECT_EQ(h.Print->SheetEmpty(), c.Refused) << c.Name;
        EXPECT_EQ(h.template Child<QPushButton>("Command_More")->isEnabled(), c.More) << c.Name;
        h.Print->Eject();
        h.Boxes.Shown.clear();
        if (c.Refused && overflowScale > 0) EnterCount(h, "Text_Scal", std::stoi(scale));
    }
    h.Check("Check_Values", true);
    Rows rows = h.WriteFile("rest.dat");
    for (const std::vector<double>& row : rows.Values) {
        const double angle = row[columns.Angle], velocity = row[columns.Velocity], total = row[columns.Total];
        EXPECT_EQ(angle * angle + velocity * velocity + total * total, 0) << row[0];
    }
    return rows;
}

} // namespace LabTest
