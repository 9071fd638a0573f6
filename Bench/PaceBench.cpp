// The pace of every animated view at the default speed, on the real timer and a real event loop: seconds of the
// screen per period of the motion (counter "s_per_period"), from the frames the view counted while it ran. The
// figures to compare with are the views' own: the ticks a period takes times the timer's interval, or times 1 ms per
// device frame where a tick shows more frames than its interval has room for (Toolkit::Timer::TickLength). Run with
// the bench preset: build-bench/bench/vib_pace.

#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Look.h"
#include "Dry/Program.h"
#include "Force/Program.h"
#include "Gorvel/Program.h"
#include "Lintum/Program.h"
#include "Pendulum/Program.h"
#include "Square/Program.h"
#include "Torsion/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// How long one iteration watches the view run.
constexpr int WatchMs = 300;

template <class Model>
std::int64_t FramesPerPeriod(const Model& m) {
    if constexpr (requires { m.Timing(); })
        return m.Timing().FramesPerPeriod;
    else
        return m.Values().Timing.FramesPerPeriod;
}

template <class Program>
void Pace(benchmark::State& state, Lab::WindowId window) {
    auto p = std::make_unique<Program>();
    p->Windows.Show(Lab::Win::Title);
    p->Windows.SwitchTo(p->Windows.Get(Lab::Win::Title), window);
    Toolkit::Form* view = p->Windows.Get(window);
    QApplication::processEvents();
    QTest::mouseClick(view->findChild<QPushButton*>("Command_Go"), Qt::LeftButton);
    auto frames = [&p] {
        const auto& motion = p->M.Motion();
        return double(motion.PeriodCount) + double(motion.FrameCount) / double(FramesPerPeriod(p->M));
    };
    double seconds = 0, periods = 0;
    for (auto _ : state) {
        const double before = frames();
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < WatchMs) QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ran = frames() - before;
        // A full sweep or a new sweep may restart the counters: such an iteration is left out.
        if (ran > 0) {
            periods += ran;
            seconds += double(watch.nsecsElapsed()) * 1e-9;
        }
        state.SetIterationTime(double(watch.nsecsElapsed()) * 1e-9);
    }
    state.counters["s_per_period"] = periods > 0 ? seconds / periods : 0;
    view->hide();
}

#define VIEWS(Sim, Folder)                                                                                             \
    void Sim##Syst(benchmark::State& s) {                                                                              \
        Pace<Folder::Program>(s, Lab::Win::Syst);                                                                      \
    }                                                                                                                  \
    void Sim##Plots(benchmark::State& s) {                                                                             \
        Pace<Folder::Program>(s, Lab::Win::Plots);                                                                     \
    }                                                                                                                  \
    void Sim##Phase(benchmark::State& s) {                                                                             \
        Pace<Folder::Program>(s, Lab::Win::Phase);                                                                     \
    }                                                                                                                  \
    void Sim##Energy(benchmark::State& s) {                                                                            \
        Pace<Folder::Program>(s, Lab::Win::Energy);                                                                    \
    }                                                                                                                  \
    BENCHMARK(Sim##Syst)->UseManualTime()->Unit(benchmark::kMillisecond);                                              \
    BENCHMARK(Sim##Plots)->UseManualTime()->Unit(benchmark::kMillisecond);                                             \
    BENCHMARK(Sim##Phase)->UseManualTime()->Unit(benchmark::kMillisecond);                                             \
    BENCHMARK(Sim##Energy)->UseManualTime()->Unit(benchmark::kMillisecond);

VIEWS(Torsion, Torsion)
VIEWS(Dry, Dry)
VIEWS(Force, Force)
VIEWS(Square, Square)
VIEWS(Gorvel, Gorvel)
VIEWS(Lintumo, Lintum)
VIEWS(Pendulum, Pendulum)

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Toolkit::ApplyLook(app);
    // The views read their data files from the programs' folder, as the shipped programs do.
    QDir::setCurrent(VIB_PROGRAM_FOLDER);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
