#include "Common/Core/NumberLocale.h"
#include "Common/Toolkit/Wiring.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Core::SetDecimalSign('.');
    ::testing::InitGoogleTest(&argc, argv);
    // A window, control or menu item that the code asks for by a name nothing carries fails the running test.
    Toolkit::WiringSeam wiring([](const std::string& fault) { ADD_FAILURE() << "Wiring fault: " << fault; });
    return RUN_ALL_TESTS();
}
