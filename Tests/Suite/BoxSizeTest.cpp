// Every help box of every simulator, shown as a real box on the offscreen screen, fits a 1024 x 768 screen.
#include "Common/Lab/Help/ShowHelp.h"
#include "Common/Toolkit/Boxes.h"
#include "Dry/HLP_DRY.h"
#include "Force/HLP_FRC.h"
#include "Gorvel/HLP_GRV.h"
#include "Lintum/HLP_LTM.h"
#include "Pendulum/HLP_PDL.h"
#include "Square/HLP.h"
#include "Torsion/HLP_TRS.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr Lab::ViewKind Views[] = {Lab::ViewKind::Syst,   Lab::ViewKind::Plots,  Lab::ViewKind::Phase,
                                   Lab::ViewKind::Energy, Lab::ViewKind::Spectr, Lab::ViewKind::Tutor};

// The fixed boxes and the explanations of every view with each switch on and off, over a few tutorial pages.
template <typename State, typename Explain>
std::vector<Core::BoxText> AllBoxes(const Lab::HelpTexts& texts, Explain explain,
                                    const std::vector<Core::BoxText>& own = {}) {
    std::vector<Core::BoxText> boxes = {texts.GeneralInstructions,
                                        texts.ScreenConfig,
                                        texts.ViewControls,
                                        texts.TutorControls,
                                        texts.SpectrControls,
                                        texts.ChangingProperties,
                                        texts.ChoosingOptions,
                                        texts.Print,
                                        texts.About,
                                        Lab::ManualOfferBox(texts.Manual)};
    boxes.insert(boxes.end(), own.begin(), own.end());
    for (Lab::ViewKind view : Views)
        for (int flags = 0; flags < 16; ++flags)
            for (int section = 0; section < 8; ++section) {
                State state;
                state.View = view;
                if constexpr (requires { state.FrictionOn; }) state.FrictionOn = flags & 1;
                if constexpr (requires { state.ShowPoincare; }) state.ShowPoincare = flags & 2;
                if constexpr (requires { state.StartSteady; }) state.StartSteady = flags & 4;
                if constexpr (requires { state.Decompose; }) state.Decompose = flags & 8;
                if constexpr (requires { state.TutorSection; }) state.TutorSection = section;
                for (const Core::BoxText& box : explain(state)) boxes.push_back(box);
            }
    return boxes;
}

// Lines and characters decide a box's size; the tallest and the widest are the ones to show.
std::vector<Core::BoxText> Largest(std::vector<Core::BoxText> boxes) {
    auto lines = [](const Core::BoxText& box) { return std::count(box.Text.begin(), box.Text.end(), '\n'); };
    std::vector<Core::BoxText> chosen;
    std::sort(boxes.begin(), boxes.end(), [&](auto& a, auto& b) { return lines(a) > lines(b); });
    chosen.insert(chosen.end(), boxes.begin(), boxes.begin() + std::min<size_t>(3, boxes.size()));
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.Text.size() > b.Text.size(); });
    chosen.insert(chosen.end(), boxes.begin(), boxes.begin() + std::min<size_t>(3, boxes.size()));
    return chosen;
}

TEST(HelpBoxes, TheLargestBoxOfEachSimulatorFitsTheSmallestScreen) {
    const std::vector<std::pair<const char*, std::vector<Core::BoxText>>> simulators = {
        {"torsion", AllBoxes<Torsion::HelpState>(Torsion::HelpTexts(), Torsion::Explanation)},
        {"dry", AllBoxes<Dry::HelpState>(Dry::HelpTexts(), Dry::Explanation)},
        {"force", AllBoxes<Force::HelpState>(Force::HelpTexts(), Force::Explanation)},
        {"square", AllBoxes<Square::HelpState>(Square::HelpTexts(), Square::Explanation)},
        {"gorvel", AllBoxes<Gorvel::HelpState>(Gorvel::HelpTexts(), Gorvel::Explanation)},
        {"lintumo", AllBoxes<Lintum::HelpState>(Lintum::HelpTexts(), Lintum::Explanation)},
        {"pendulum",
         AllBoxes<Pendulum::HelpState>(Pendulum::HelpTexts(), Pendulum::Explanation,
                                       {Pendulum::PortraitControls(), Pendulum::PortraitExplanation()[0]})}};
    for (const auto& [name, boxes] : simulators)
        for (const Core::BoxText& box : Largest(boxes)) {
            QSize size;
            QTimer::singleShot(0, [&size] {
                if (QWidget* shown = QApplication::activeModalWidget()) {
                    size = shown->frameGeometry().size();
                    QTest::keyClick(shown, Qt::Key_Escape);
                }
            });
            Toolkit::ShowBox(nullptr, box);
            EXPECT_TRUE(size.isValid()) << name;
            EXPECT_LE(size.width(), 1024) << name << ": " << box.Text.substr(0, 60);
            EXPECT_LE(size.height(), 768) << name << ": " << box.Text.substr(0, 60);
        }
}

} // namespace
