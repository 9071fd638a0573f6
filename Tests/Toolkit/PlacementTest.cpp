// Where a window opens when its opener states a position meant for a 1024 x 768 screen, and where it opens when none
// is stated.
#include "Common/Toolkit/Program.h"
#include "Common/Toolkit/Sizes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        Area = QGuiApplication::primaryScreen()->availableGeometry();
        Opener.setFixedSize(300, 200);
        Dialog.setFixedSize(120, 90);
    }

    // The twips of a point `offset` pixels from the opener's top left, with the opener centred on a 1024 x 768
    // screen.
    QPoint StatedAt(QPoint offset) const {
        const QPoint centred((Toolkit::SmallScreen.width() - 300) / 2, (Toolkit::SmallScreen.height() - 200) / 2);
        return (centred + offset) * Toolkit::TwipsPerPixel;
    }

    QRect Area;
    QWidget Opener, Dialog;
};

TEST_F(Placement, AStatedPositionKeepsItsPlaceRelativeToTheOpenerOnAnyScreen) {
    ASSERT_GE(Area.width(), 400);
    ASSERT_GE(Area.height(), 300);
    for (const QPoint openerAt : {Area.topLeft() + QPoint(10, 20), Area.topLeft() + QPoint(60, 5)}) {
        Opener.move(openerAt);
        Toolkit::PlaceByOpener(&Dialog, &Opener, StatedAt({25, 40}));
        EXPECT_EQ(Dialog.pos(), openerAt + QPoint(25, 40));
    }
    // On the screen the position was meant for, with the opener centred, it is the stated one.
    Opener.move((Toolkit::SmallScreen.width() - 300) / 2, (Toolkit::SmallScreen.height() - 200) / 2);
    Toolkit::PlaceByOpener(&Dialog, &Opener, {7425, 420});
    ASSERT_TRUE(Area.contains(QRect(QPoint(495, 28), Dialog.size()))) << "the screen holds the stated place";
    EXPECT_EQ(Dialog.pos(), QPoint(495, 28));
}

TEST_F(Placement, AWindowPlacedByItsOpenerStaysWhollyInsideTheScreen) {
    struct Case {
        QPoint OpenerAt, Offset;
    };
    const Case cases[] = {
        {Area.bottomRight() - QPoint(299, 199), {250, 150}}, // past the right and bottom edges
        {Area.topLeft(), {-400, -300}},                      // past the left and top edges
    };
    for (const Case& c : cases) {
        Opener.move(c.OpenerAt);
        Toolkit::PlaceByOpener(&Dialog, &Opener, StatedAt(c.Offset));
        EXPECT_TRUE(Area.contains(QRect(Dialog.pos(), Dialog.size()))) << Dialog.pos().x() << ", " << Dialog.pos().y();
        Toolkit::CenterOver(&Dialog, &Opener);
        EXPECT_TRUE(Area.contains(QRect(Dialog.pos(), Dialog.size()))) << Dialog.pos().x() << ", " << Dialog.pos().y();
    }
}

TEST_F(Placement, WithoutAStatedPositionTheWindowIsCentredOverItsOpener) {
    Opener.move(Area.topLeft() + QPoint(30, 40));
    Toolkit::CenterOver(&Dialog, &Opener);
    EXPECT_EQ(Dialog.pos(), Area.topLeft() + QPoint(30 + 90, 40 + 55));
}

} // namespace
