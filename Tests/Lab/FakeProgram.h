// The fake oscillator as a program, for the shared windows' tests: its session and model side by side, the start
// window, the physical-system view, the time plots, the energies, the tutorial and the print window over the model, and
// stand-ins for the program's other windows: they exist, so the commands that lead to them are enabled; the dialogs
// cancel themselves at once.
#pragma once

#include "Common/Lab/Device/Device.h"
#include "Common/Lab/Energy/EnergyView.h"
#include "Common/Lab/Help/HelpTexts.h"
#include "Common/Lab/Plots/PlotsView.h"
#include "Common/Lab/Print/MotionPrintRun.h"
#include "Common/Lab/Print/PrintSet.h"
#include "Common/Lab/Tutor/TutorWindow.h"
#include "Common/Lab/View/LabelTexts.h"
#include "Common/Lab/View/PanelRows.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Lab/Windows/SessionControl.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Picture.h"
#include "Tests/Lab/FakeModel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace LabTest {

// The fake program's windows: the shared ones and a window of its own.
namespace Win {
using namespace Lab::Win;
inline constexpr Lab::WindowId Meter{"Meter"};
} // namespace Win

using FakeReads = Lab::ViewReads<FakeSession, FakeModel>;

// The properties and initial conditions, in the rows of every view.
namespace FakeRows {
inline constexpr Lab::ValueRule<FakeReads> Friction{
    "Label_Friction", [](const FakeReads& r) { return std::string(r.S.FrictionOn ? " halves each swing" : " none"); }};
inline constexpr Lab::ValueRule<FakeReads> Angle{"Label_angle",
                                                 [](const FakeReads& r) { return Lab::ValueText(r.S.InitAngleText); }};
inline constexpr Lab::ValueRule<FakeReads> Velocity{
    "Label_velocity", [](const FakeReads& r) { return Lab::ValueText(r.S.InitVelocityText); }};
inline constexpr std::array<const Lab::ValueRule<FakeReads>*, 3> All{&Friction, &Angle, &Velocity};
} // namespace FakeRows

// The physical-system view over the model, with one example whose prompt asks and changes nothing.
class FakeSyst : public Lab::SystView {
public:
    // A test may give the view a spec of its own, derived from Spec().
    FakeSyst(Lab::WindowSet& windows, FakeModel& model, FakeSession& session, const Lab::SystSpec& spec = Spec());

    static const Lab::SystSpec& Spec();

protected:
    // 20 frames of 4 sub-frames a period; 10 steps a sub-frame at the fastest speed (2), 10 more for each speed below.
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    Core::BoxText ExamplePrompt(int index) const override;
    Core::BoxText BrokenWarning() const override;
    // Back from minimised, the view runs its activation again.
    void Restored() override { Activate(); }

private:
    FakeModel& M;
    FakeSession& S;
};

// The time plots over the model: a column is a frame of 8 sub-frames. The automatic scales are the model's look-ahead
// from the checkpoint, at least 1 degree (in rad) each; after a change of the model the charts show 4 periods with
// friction and 12 without.
class FakePlots : public Lab::PlotsView {
public:
    FakePlots(Lab::WindowSet& windows, FakeModel& model, FakeSession& session);

    static const Lab::PlotsSpec& Spec();

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    int ChooseTimeScale() const override;
    Lab::PlotScales FitScales() override;

private:
    FakeModel& M;
    FakeSession& S;
};

// The energy transformations over the model: the window of the time plots with the energy pictures, a column a frame
// of 8 sub-frames. The scales are the look-ahead's and the checkpoint's total energy, floored as the plots' are; a
// change of the model shows 2 periods.
class FakeEnergy : public Lab::EnergyView {
public:
    FakeEnergy(Lab::WindowSet& windows, FakeModel& model, FakeSession& session);

    static const Lab::EnergySpec& Spec();

    // Open to the tests, as a model whose energies jump uses it.
    using EnergyView::DrawEnergyJump;

protected:
    void SetSystTimeStep() override;
    void ShowSystProperties() override;
    std::string TurningText(double degrees) const override;
    int ChooseTimeScale() const override { return 2; }
    Lab::EnergyScales FitScales() override;
    Lab::Energies EnergiesNow() const override;
    double WellPotential(double angle) const override { return M.PotentialEnergy(angle); }

private:
    FakeModel& M;
    FakeSession& S;
};

// The tutorial over the model: four items of a page each, whose presets (friction, initial angle at rest) are 160
// degrees with friction, -115 without, 120 and 125 with; the last page shows the frame "Frame_Analog" under the
// picture and leads back to the contents. A period is 18 - 6 SpeedValue frames of 4 sub-frames.
class FakeTutor : public Lab::TutorWindow {
public:
    FakeTutor(Lab::WindowSet& windows, FakeModel& model, FakeSession& session);

    static const Lab::TutorSpec& Spec();

protected:
    void SetTutorTimeStep() override;
    void LoadPage(const Lab::TutorPage& page) override;
    void ShowTutorProperties() override;

private:
    FakeModel& M;
    FakeSession& S;
};

// The fake's own window, which no other program has: a meter whose bob hangs from the pivot of a dial, a device of the
// fake's own drawn in its own colour, at the angle of the model's state. Made of the shared parts alone.
class FakeMeter : public Toolkit::Form {
public:
    FakeMeter(Lab::WindowSet& windows, const FakeModel& model, const FakeSession& session);
    ~FakeMeter() override;

    Toolkit::Picture& Picture() { return *Pic_Meter; }
    const Lab::Device& Dial() const { return *Meter; }

protected:
    void Activate() override;
    void CloseBox() override { hide(); }

private:
    // The bob at the end of the rod, in the fake's own colour for the background in force.
    class Bob final : public Lab::RotorShape {
    public:
        explicit Bob(const FakeSession& session)
            : S(session) {}
        bool ZeroDown() const override { return true; }
        void Draw(Toolkit::Canvas& canvas, const Lab::DeviceLook& look, const Lab::DeviceState& state) const override;

    private:
        const FakeSession& S;
    };

    const FakeModel& M;
    const FakeSession& S;
    Bob Body;
    Toolkit::Picture* Pic_Meter = nullptr;
    std::unique_ptr<Lab::Device> Meter;
};

// The print window's plots of the model: angle, velocity, both, the phase diagram and the energies, each point a
// sub-frame of a period of PointsPerPeriod frames on a copy of the model; the data file's columns are the time, the
// angle, the velocity and the kinetic, potential and total energies.
const Lab::PrintSetSpec& FakePrintSpec();
std::unique_ptr<Lab::PrintRun> MakeFakePrintRun(const FakeModel& model, const FakeSession& session,
                                                const Lab::PlotType<Lab::MotionPrintRun::Plot>& type);

// What the shared windows ask of the session, done as every control does it, and noted in the order asked.
struct FakeControl : Lab::SessionControl<FakeSession> {
    using SessionControl::SessionControl;
    void ChooseSpeed(int value) {
        Speeds.push_back(value);
        SessionControl::ChooseSpeed(value);
    }
    void ChooseSkip(int periods) {
        Skips.push_back(periods);
        SessionControl::ChooseSkip(periods);
    }
    void ChooseTutorSection(int section) {
        Sections.push_back(section);
        SessionControl::ChooseTutorSection(section);
    }
    std::vector<int> Speeds, Skips, Sections;
};

struct FakeProgram {
    // Without the energy view the program states that it does without it, as a simulator that grows window by window
    // does: the commands that lead there are disabled.
    explicit FakeProgram(bool withEnergy = true);

    static const Lab::HelpTexts& Help();
    // The boxes of the Explanation item: the tutorial's name the section shown.
    static Lab::Explanation Explain(Lab::ViewKind view, int tutorSection);

    FakeSession S;
    FakeModel M{S};
    FakeControl Control{S};
    Lab::WindowSet Windows;
};

struct FakeProgramWithoutEnergy : FakeProgram {
    FakeProgramWithoutEnergy()
        : FakeProgram(false) {}
};

} // namespace LabTest
