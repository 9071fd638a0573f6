#include "Common/Lab/Plots/TimeScaleBox.h"
#include "Common/Lab/View/SystView.h"
#include "Common/Lab/Windows/WindowSet.h"
#include "Common/Toolkit/Program.h"

namespace Lab {

bool SystView::BeginStep() {
    if (SystRunning() || Anim.Broken()) return false;
    GlideTimer().SetEnabled(false);
    BeforeGo();
    return true;
}

void SystView::StepTicks(int ticks) {
    for (int i = 0; i < ticks && !SystRunning() && !Anim.Broken(); ++i) Tick();
}

void SystView::EraseToPeriodStart(const std::function<void()>& clear, EraseThen then) {
    Toolkit::WaitCursor wait;
    Anim.DropPartialPeriod(false);
    clear();
    ShowCounters();
    SetGoCaption("Go");
    RunOnAfter(then);
}

void SystView::RunOnAfter(EraseThen then) {
    if (then == EraseThen::RunOnUnlessPauseMode && Shared().Options.AfterFullMode != Core::AfterFull::Pause &&
        !Anim.Broken())
        GoOrPause();
}

void SystView::OfferErase(std::function<void()> erase) {
    EraseSweep = std::move(erase);
    AddCommandButton("Command_Erase", "Erase", [this] { EraseSweep(); });
}

std::unique_ptr<TimeScaleBox> SystView::MakeTimeScaleBox(const TimeScaleRules& rules, int periods,
                                                         const char* goCaption, std::function<void(int)> apply) {
    auto box = std::make_unique<TimeScaleBox>(
        this, rules,
        [this, goCaption] {
            Pause();
            SetGoCaption(goCaption);
        },
        std::move(apply), [this]() -> QWidget* { return Button("Command_Go"); });
    box->Show(periods);
    AddContextOwner(box->Frame());
    return box;
}

Core::AfterFull SystView::AfterFullSweep(DrawOver over, const std::function<void()>& redrawZeroLines,
                                         const std::function<void()>& erase) {
    const Core::AfterFull mode = Shared().Options.AfterFullMode;
    switch (mode) {
    case Core::AfterFull::DrawOver:
        if (over == DrawOver::RedrawZeroLines) redrawZeroLines();
        break;
    case Core::AfterFull::EraseAndGoOn:
        erase();
        break;
    case Core::AfterFull::Pause:
        if (SystRunning()) GoOrPause();
        break;
    }
    return mode;
}

} // namespace Lab
