// Names that code asks for: a name nothing carries is a fault that the test sees, whether a control, a part of a
// window or a window of the program.
#include "Common/Toolkit/Wiring.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Wiring, AMissingNameIsRecordedWithItsWindowAndFailsTheTest) {
    QWidget window;
    window.setObjectName("Syst");
    auto* frame = new QWidget(&window);
    frame->setObjectName("Frame_Prop");
    auto* label = new QLabel(frame);
    label->setObjectName("Label_Quality");

    Toolkit::WiringSeam seam;
    EXPECT_EQ(Toolkit::Named<QLabel>(window, "Label_Quality", "label"), label);
    EXPECT_EQ(Toolkit::Named<QLabel>(window, "Label_Qualty", "label"), nullptr);
    EXPECT_EQ(Toolkit::Named<QLabel>(*frame, "Frame_Prop", "label"), nullptr); // the frame is no label
    EXPECT_EQ(Toolkit::Named<QLabel>(window, nullptr, "label"), nullptr);      // never just the first label
    EXPECT_EQ(seam.Faults(), (std::vector<std::string>{"no label 'Label_Qualty' in window 'Syst'",
                                                       "no label 'Frame_Prop' in window 'Syst' (in 'Frame_Prop')",
                                                       "no label '(no name)' in window 'Syst'"}));
}

TEST(Wiring, AQuestionWhetherANameIsThereIsNoFault) {
    QWidget window;
    Toolkit::WiringSeam seam;
    EXPECT_EQ(Toolkit::NamedIfThere<QLabel>(window, "Label_Info"), nullptr);
    EXPECT_EQ(Toolkit::NamedIfThere<QLabel>(window, nullptr), nullptr);
    EXPECT_TRUE(seam.Faults().empty());
}

// The test main's seam turns a fault into a failure of the running test.
TEST(Wiring, TheTestMainFailsTheTestDuringWhichAFaultHappened) {
    QWidget window;
    window.setObjectName("Plots");
    EXPECT_NONFATAL_FAILURE(Toolkit::Named<QWidget>(window, "Frame_Legend", "frame"),
                            "Wiring fault: no frame 'Frame_Legend' in window 'Plots'");
    EXPECT_NONFATAL_FAILURE(Toolkit::WiringFault("window", "Spectr", nullptr),
                            "Wiring fault: no window 'Spectr' in the program");
}

} // namespace
