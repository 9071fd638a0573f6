// What every swept view of the seven programs does when its sweep is full, under each of the three after-full modes:
// draw over goes on over the old curves, erase clears them (and goes on, or waits where the view's own Erase waits),
// pause stops with the curves kept.
#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Phase/PhaseView.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Lab/Spectr/SpectrView.h"
#include "Common/Toolkit/Look.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Tests/Lab/ViewHarness.h"
#include "Torsion/Program.h"

#include <QImage>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// The views whose own Erase waits for Go, so that the erasing mode clears the charts and pauses: the free rotor's
// three, dry friction's time plots and every spectrum (its Erase takes the live motion back to its start).
template <class Program>
bool ErasingWaits(Lab::WindowId view) {
    if (view == Lab::Win::Spectr) return true;
    if constexpr (std::is_same_v<Program, Torsion::Program>) return true;
    if constexpr (std::is_same_v<Program, Dry::Program>) return view == Lab::Win::Plots;
    return false;
}

template <class Program>
struct AfterFull : LabTest::ViewHarness<Program> {
    // The chart whose sweep fills first, the one every view draws its first quantity on.
    Lab::StripChart* Chart() {
        if (auto* v = dynamic_cast<Lab::PlotsView*>(this->Syst)) return &v->AngleChart();
        if (auto* v = dynamic_cast<Lab::PhaseView*>(this->Syst)) return &v->AngleStrip();
        if (auto* v = dynamic_cast<Lab::EnergyView*>(this->Syst)) return &v->TimePlot();
        if (auto* v = dynamic_cast<Lab::SpectrView*>(this->Syst)) return &v->UpperChart();
        return nullptr;
    }
    // The middle half of the chart along time, away from where a new sweep has begun.
    std::vector<QRgb> Middle() {
        Lab::StripChart& c = *Chart();
        std::vector<QRgb> pixels;
        for (int t = c.Length() / 4; t < 3 * c.Length() / 4; ++t)
            for (int v = -c.Below(); v <= c.HalfHeight(); ++v) pixels.push_back(c.ColorAt(t, v).rgb());
        return pixels;
    }
    // The points of the zero line in the middle of the chart that show the cursor's colour.
    int CursorMarks() {
        Lab::StripChart& c = *Chart();
        const QColor cursor = Toolkit::Bgr(this->P.Windows.Shared().Colors.CursorColor);
        int n = 0;
        for (int t = c.Length() / 4; t < 3 * c.Length() / 4; ++t) n += c.ColorAt(t, 0) == cursor;
        return n;
    }
    static int Differing(const std::vector<QRgb>& a, const std::vector<QRgb>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    // Runs until the chart's sweep starts again at its left edge, or the view stops; whether the sweep was full.
    bool RunToFullSweep() {
        Lab::StripChart& c = *Chart();
        int last = c.At();
        bool wrapped = false;
        this->RunUntil(
            [&] {
                wrapped = wrapped || c.At() < last;
                last = c.At();
                return wrapped || !this->Syst->SystRunning();
            },
            600000);
        return wrapped;
    }
};

using Programs = ::testing::Types<Torsion::Program, Dry::Program, Force::Program, Square::Program, Gorvel::Program,
                                  Lintum::Program, Pendulum::Program>;
TYPED_TEST_SUITE(AfterFull, Programs);

TYPED_TEST(AfterFull, EverySweptViewDrawsOverErasesOrPausesAsTheOptionSays) {
    struct Case {
        Core::AfterFull Mode;
        const char* Name;
    };
    // The parametric pair's swing grows: from a small angle it breaks no sweep.
    if constexpr (std::is_same_v<TypeParam, Gorvel::Program> || std::is_same_v<TypeParam, Lintum::Program>) {
        this->P.S.InitAngleText = " 2.0";
        this->P.C.ApplySettings();
    }
    this->ShowTitle();
    for (Lab::WindowId view : {Lab::Win::Plots, Lab::Win::Phase, Lab::Win::Energy, Lab::Win::Spectr}) {
        if (!this->P.Windows.Exists(view)) continue;
        for (const Case& c : {Case{Core::AfterFull::DrawOver, "draw over"},
                              Case{Core::AfterFull::EraseAndGoOn, "erase"}, Case{Core::AfterFull::Pause, "pause"}}) {
            const std::string what = std::string(view.Text()) + ", " + c.Name;
            // Each case from the initial conditions, as after a change of the model.
            this->P.Windows.Tell(Core::FormCode::St);
            this->P.Windows.SwitchTo(this->Title, view);
            this->Settle();
            this->Syst = dynamic_cast<Lab::SystView*>(this->P.Windows.Get(view));
            ASSERT_NE(this->Syst, nullptr) << what;
            ASSERT_NE(this->Chart(), nullptr) << what;
            this->FinishGlide();
            this->P.S.Options.AfterFullMode = c.Mode;
            const std::vector<QRgb> fresh = this->Middle();
            if (!this->Syst->SystRunning()) this->Click("Command_Go");
            ASSERT_TRUE(this->Syst->SystRunning()) << what;
            ASSERT_TRUE(this->RunToFullSweep()) << what;
            const bool erased = c.Mode == Core::AfterFull::EraseAndGoOn;
            const bool runs = c.Mode == Core::AfterFull::DrawOver || (erased && !ErasingWaits<TypeParam>(view));
            EXPECT_EQ(this->Syst->SystRunning(), runs) << what;
            EXPECT_LE(this->Chart()->At(), 2) << what << ": the next sweep begins at the left edge";
            // Erased, the middle of the chart is as the view drew it empty, but for a pixel here and there (where a
            // time line crosses the zero line, the one drawn last shows); else the old curves are still there.
            const int changed = this->Differing(this->Middle(), fresh);
            if (erased)
                EXPECT_LT(changed, int(fresh.size()) / 1000) << what;
            else
                EXPECT_GT(changed, int(fresh.size()) / 100) << what;
            if (c.Mode == Core::AfterFull::Pause) {
                // Go goes on from the left edge over the old curves, the zero line drawn afresh over the cursor's
                // marks of the sweep before.
                this->Click("Command_Go");
                EXPECT_TRUE(this->Syst->SystRunning()) << what;
                EXPECT_EQ(this->CursorMarks(), 0) << what;
            }
            if (this->Syst->SystRunning()) this->Click("Command_Go");
            this->P.Windows.SwitchTo(this->Syst, Lab::Win::Title);
            this->Settle();
        }
    }
}

} // namespace
