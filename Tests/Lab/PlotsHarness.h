// A simulator's time plots driven in process: opened from the start window, run on the test's clock, and the drawn
// curves read back from the charts.
#pragma once

#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Toolkit/Look.h"
#include "Tests/Lab/ViewHarness.h"

#include <QLineEdit>

#include <cmath>
#include <cstdlib>

namespace LabTest {

template <class Program>
struct PlotsHarness : ViewHarness<Program> {
    Lab::PlotsView* Plots = nullptr;

    void OpenPlots() {
        this->OpenView("Command_Plots", Lab::Win::Plots);
        Plots = dynamic_cast<Lab::PlotsView*>(this->Syst);
        ASSERT_NE(Plots, nullptr);
    }

    // The view shown again after Settings changed the model.
    void ComeBackChanged() {
        Plots->hide();
        this->P.Windows.Show(Lab::Win::Plots, Core::FormCode::St);
        this->Settle();
        this->FinishGlide();
    }

    // The whole periods on the clock ("Time:"): a simulator's model counts them in its own state or its motion, the
    // fake one through its state's accessor.
    std::int64_t PeriodCount() const {
        if constexpr (requires { this->P.M.PeriodCount; })
            return this->P.M.PeriodCount;
        else if constexpr (requires { this->P.M.Motion(); })
            return this->P.M.Motion().PeriodCount;
        else
            return this->P.M.State().PeriodCount;
    }

    // Runs until `periods` whole periods are on the clock, or the view pauses.
    void RunPeriods(int periods) {
        const std::int64_t until = PeriodCount() + periods;
        if (!Plots->SystRunning()) this->Click("Command_Go");
        this->RunUntil([&] { return PeriodCount() >= until || !Plots->SystRunning(); }, 600000);
    }

    void Pause() {
        if (Plots->SystRunning()) this->Click("Command_Go");
    }

    // Whether the chart shows the colour within `tolerance` pixels of the value y (pixels off the zero line) at x:
    // a pixel at least a third of the way from the chart's background to the colour, and not off towards another.
    static bool Shows(Lab::StripChart& chart, int x, double y, QColor color, int tolerance = 1) {
        const QColor back = chart.Picture().BackColor();
        const double d[3] = {double(color.red() - back.red()), double(color.green() - back.green()),
                             double(color.blue() - back.blue())};
        const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const int at = int(std::lround(y));
        for (int dy = -tolerance; dy <= tolerance; ++dy) {
            const QColor c = chart.ColorAt(x, at + dy);
            const double e[3] = {double(c.red() - back.red()), double(c.green() - back.green()),
                                 double(c.blue() - back.blue())};
            const double t = length > 0 ? (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / length : 1;
            double off = 0;
            for (int i = 0; i < 3; ++i) off += std::abs(e[i] - t * d[i]);
            if (length == 0 ? e[0] == 0 && e[1] == 0 && e[2] == 0 : t > 0.33 && off < 80) return true;
        }
        return false;
    }

    QColor Slot(Core::Color Core::Palette::*slot) { return Toolkit::Bgr(this->P.Windows.Shared().Colors.*slot); }

    // Text into the time-scale box, then the focus elsewhere, as a user types and leaves it.
    void TypeTimeScale(const char* text) {
        QLineEdit* box = Plots->TimeScale().Box();
        box->setFocus(Qt::MouseFocusReason);
        box->clear();
        QTest::keyClicks(box, text);
        this->Syst->Button("Command_Rest")->setFocus(Qt::TabFocusReason);
        this->Settle();
    }
};

} // namespace LabTest
