// Window layouts are stated in twips; on the screen 15 twips are one logical pixel, whatever the device pixel ratio.
#pragma once

#include <QPoint>
#include <QSize>

namespace Toolkit {

constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, to the nearest pixel.
constexpr int Px(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr QSize PxSize(int widthTwips, int heightTwips) {
    return {Px(widthTwips), Px(heightTwips)};
}
constexpr QPoint PxPoint(int leftTwips, int topTwips) {
    return {Px(leftTwips), Px(topTwips)};
}

// The screen the windows' stated positions are meant for.
constexpr QSize SmallScreen{1024, 768};

// Every window fits a 1024 x 768 screen: this is what is left of it inside a window's frame and title bar.
constexpr QSize SmallScreenClient{1010, 730};

} // namespace Toolkit
