// A simulator's energy view driven in process: opened from the start window, run on the test's clock, and the drawn
// curves read back from its pictures.
#pragma once

#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Toolkit/Sizes.h"
#include "Tests/Lab/PlotsHarness.h"

#include <cmath>

namespace LabTest {

template <class Program>
struct EnergyHarness : PlotsHarness<Program> {
    Lab::EnergyView* Energy = nullptr;

    void OpenEnergy() {
        this->OpenView("Command_Energy", Lab::Win::Energy);
        Energy = dynamic_cast<Lab::EnergyView*>(this->Syst);
        ASSERT_NE(Energy, nullptr);
    }

    // The window's size fits a screen of 1024 x 768 with room for a title bar and a frame, and it is not resizable.
    void ExpectFitsSmallScreen() {
        OpenEnergy();
        Lab::SettleLayout(Energy);
        const QSize size = Energy->size().expandedTo(Energy->sizeHint());
        EXPECT_LE(size.width(), Toolkit::SmallScreenClient.width()) << size.width();
        EXPECT_LE(size.height(), Toolkit::SmallScreenClient.height()) << size.height();
        EXPECT_EQ(Energy->minimumSize(), Energy->maximumSize());
    }

    // The view shown again after Settings changed the model.
    void ComeBackChangedTo(Lab::WindowId name) {
        this->P.Windows.Show(name, Core::FormCode::St);
        this->Settle();
        this->FinishGlide();
    }

    // Text into the time-scale box, then the focus elsewhere, as a user types and leaves it.
    void TypeTimeScale(const char* text) {
        QLineEdit* box = Energy->TimeScale().Box();
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        QTest::keyClicks(box, text);
        this->Syst->Button("Command_Change")->setFocus(Qt::TabFocusReason);
        this->Settle();
    }

    // Runs until `periods` whole periods are on the clock, or the view pauses.
    void RunEnergyPeriods(int periods) {
        const std::int64_t until = this->PeriodCount() + periods;
        if (!Energy->SystRunning()) this->Click("Command_Go");
        this->RunUntil([&] { return this->PeriodCount() >= until || !Energy->SystRunning(); }, 600000);
    }
    void PauseEnergy() {
        if (Energy->SystRunning()) this->Click("Command_Go");
    }

    // Whether a shown colour is the colour over the background, give or take the smoothing of a line's edge: at least a
    // third of the way from the background to the colour, and not off towards another.
    static bool Like(QColor shown, QColor color, QColor back) {
        const double d[3] = {double(color.red() - back.red()), double(color.green() - back.green()),
                             double(color.blue() - back.blue())};
        const double e[3] = {double(shown.red() - back.red()), double(shown.green() - back.green()),
                             double(shown.blue() - back.blue())};
        const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double t = (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / length;
        double off = 0;
        for (int i = 0; i < 3; ++i) off += std::abs(e[i] - t * d[i]);
        return t > 0.33 && off < 80;
    }
    // Whether the well shows the colour at the angle (rad) within a pixel of the energy's row.
    static bool WellShows(Lab::PotentialWell& well, double angle, double energy, QColor color) {
        const QPointF p = well.PixelOf(angle, energy);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Like(well.ColorAt(int(p.x()) + dx, int(p.y()) + dy), color, well.Picture().BackColor()))
                    return true;
        return false;
    }
};

} // namespace LabTest
