// Why a view is activated reaches it from the window set: a view that resumes goes on from its checkpoint unless the
// model changed, one that restarts starts again every time, and a dialog hands on what it did to the view it was
// shown over.
#include "Tests/Lab/FakeProgram.h"
#include "Tests/Lab/ViewHarness.h"
#include "Tests/WaitFor.h"

#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using Core::FormCode;
using LabTest::FakeSyst;

// The fake oscillator's physical-system view as one that resumes from its checkpoint when it is shown again.
const Lab::SystSpec& ResumingSpec() {
    static const Lab::SystSpec spec = [] {
        Lab::SystSpec resuming = FakeSyst::Spec();
        resuming.Behaviour.Return = Lab::SystReturn::Resume;
        return resuming;
    }();
    return spec;
}

// A dialog that closes as soon as it is in front, having handed `Says` on, if anything.
class ReportingDialog : public Toolkit::Form {
public:
    ReportingDialog(Lab::WindowId name, std::optional<FormCode> says)
        : Form(name.Text())
        , Says(says) {
        setCentralWidget(new QLabel(name.Text())); // a window with something in it, which the desktop activates
    }

protected:
    void Activate() override {
        if (Says) SetResult(Lab::ResultFor(*Says));
        QTimer::singleShot(0, this, [this] {
            EXPECT_TRUE(TestWait::Until([this] { return QApplication::activeWindow() == this; })) << "in front";
            hide();
        });
    }
    void CloseBox() override { hide(); }

private:
    std::optional<FormCode> Says;
};

struct ActivationTest : LabTest::ViewHarness<LabTest::FakeProgram> {
    std::int64_t Checkpoint = 0;

    // The view of `spec` opened from the start window.
    void OpenSyst(const Lab::SystSpec& spec) {
        P.Windows.Register(Lab::Win::Syst,
                           [this, &spec] { return std::make_unique<FakeSyst>(P.Windows, P.M, P.S, spec); });
        ViewHarness::OpenSyst();
        FinishGlide();
    }
    // Two more periods and a part, then paused: the checkpoint is two periods on, the state past it.
    void RunOn() {
        Click("Command_Go");
        Checkpoint = P.M.State().PeriodCount + 2;
        ASSERT_TRUE(RunUntil([&] { return P.M.State().PeriodCount == Checkpoint && P.M.State().FrameCount > 3; }));
        Click("Command_Go");
        ASSERT_NE(P.M.State().Angle, P.M.State().SavedAngle);
    }
    void ExpectResumed(const char* reason) {
        EXPECT_EQ(Caption("Command_Go"), "Go") << reason;
        EXPECT_EQ(P.M.State().PeriodCount, Checkpoint) << reason;
        EXPECT_EQ(P.M.State().FrameCount, 0) << reason;
        EXPECT_DOUBLE_EQ(P.M.State().Angle, P.M.State().SavedAngle) << reason;
    }
    void ExpectRestarted(const char* reason, const char* go) {
        EXPECT_EQ(Caption("Command_Go"), go) << reason;
        EXPECT_EQ(P.M.State().PeriodCount, 0) << reason;
        EXPECT_EQ(Text("Label_Time"), "0") << reason;
        EXPECT_DOUBLE_EQ(P.M.State().Angle, P.M.InitAngle()) << reason;
    }
};

struct ReasonCase {
    FormCode Reason;
    const char* Name;
    bool Restarts; // in a view that resumes
};

// Every code a window leaves (those of windows that only one simulator has among them), and St for a change of the
// model, which alone starts a resuming view again.
constexpr ReasonCase Reasons[] = {
    {FormCode::Tl, "Tl", false},          {FormCode::Sy, "Sy", false}, {FormCode::Pl, "Pl", false},
    {FormCode::Ph, "Ph", false},          {FormCode::En, "En", false}, {FormCode::Sp, "Sp", false},
    {Core::OwnFormCode(0), "Pr", false},  {FormCode::Op, "Op", false}, {Core::OwnFormCode(1), "Tu", false},
    {Core::OwnFormCode(2), "Tut", false}, {FormCode::St, "St", true},
};

TEST_F(ActivationTest, AResumingViewStartsAgainOnlyWhenTheModelChanged) {
    OpenSyst(ResumingSpec());
    for (const ReasonCase& c : Reasons) {
        RunOn();
        Syst->hide();
        P.Windows.Show(Lab::Win::Syst, c.Reason);
        Settle();
        if (c.Restarts)
            ExpectRestarted(c.Name, "Start");
        else
            ExpectResumed(c.Name);
        EXPECT_EQ(P.Windows.LastFormCode(), FormCode::Sy) << c.Name;
    }
}

TEST_F(ActivationTest, ARestartingViewStartsAgainForEveryReasonAndOffersStartAfterAChange) {
    OpenSyst(FakeSyst::Spec());
    for (const ReasonCase& c : Reasons) {
        RunOn();
        Syst->hide();
        P.Windows.Show(Lab::Win::Syst, c.Reason);
        Settle();
        ExpectRestarted(c.Name, c.Restarts ? "Start" : "Go");
    }
}

// Minimised, a view pauses; the fake view, restored, runs its activation again for its own code and so resumes.
TEST_F(ActivationTest, MinimisedTheViewPausesAndRestoredItIsActivatedAgain) {
    OpenSyst(ResumingSpec());
    Click("Command_Go");
    Checkpoint = P.M.State().PeriodCount + 2;
    ASSERT_TRUE(RunUntil([&] { return P.M.State().PeriodCount == Checkpoint && P.M.State().FrameCount > 3; }));
    Syst->showMinimized();
    Settle();
    EXPECT_FALSE(Syst->SystRunning());
    EXPECT_EQ(Caption("Command_Go"), "Go");
    ASSERT_NE(P.M.State().Angle, P.M.State().SavedAngle);
    Syst->showNormal();
    Settle();
    ExpectResumed("restored");
}

TEST_F(ActivationTest, ADialogClosedWithoutAChangeLeavesTheMotionResumed) {
    OpenSyst(ResumingSpec());
    struct Case {
        Lab::WindowId Dialog;
        std::optional<FormCode> Says;
        bool Restarts;
    };
    for (const Case& c : {Case{Lab::Win::Settings, std::nullopt, false}, Case{Lab::Win::Options, FormCode::Op, false},
                          Case{Lab::Win::Settings, FormCode::St, true}}) {
        P.Windows.Unload(c.Dialog);
        P.Windows.Register(c.Dialog, [c] { return std::make_unique<ReportingDialog>(c.Dialog, c.Says); });
        RunOn();
        if (c.Dialog == Lab::Win::Settings)
            Syst->OpenSettings();
        else
            Syst->OpenOptions();
        for (int round = 0; round < 20 && QApplication::activeWindow() != Syst; ++round) Settle();
        ASSERT_EQ(QApplication::activeWindow(), Syst) << c.Dialog;
        if (c.Restarts)
            ExpectRestarted(c.Dialog.Text(), "Start");
        else
            ExpectResumed(c.Dialog.Text());
        EXPECT_EQ(P.Windows.LastFormCode(), FormCode::Sy) << c.Dialog;
    }
}

} // namespace
