#include "Envel/LauncherAnimation.h"

#include "Common/Core/Rounding.h"
#include "Common/Core/RungeKutta.h"

#include <QPointF>

#include <cmath>

namespace Envel {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float TwoPi = 2 * Pi;
constexpr float FourPi = 4 * Pi;

constexpr auto Step = Core::StepConstantsOf<float>::For(TwoPi / 100);

constexpr int SpringSegments = 31;
constexpr int Ticks = 36; // every 10 degrees

int Near(double x) {
    return Core::RoundToInt(x);
}

} // namespace

LauncherAnimation::LauncherAnimation(Toolkit::Picture& picture)
    : Pic(picture) {
    SetLauncherColors();
    Pic.SetBackColor(Colors.Background);
    const QSize size = Pic.sizeHint();
    W2 = Near(size.width() / 2.0);
    H2 = Near(size.height() / 2.0);
    // One unit per pixel, the origin on the pixel W2, H2 from the top-left corner.
    Pic.SetScale(-W2, H2, size.width() - W2, H2 - size.height());
    R = Near(2 * H2 / 2.7);
    T1 = Near(1.1666666666666667 * R);
    T2 = Near(1.3333333333333333 * R);
    Hub = Near(R / 12.0);
    B = Near(R / 2.5);
    W = Near(R / 5.3);
    S1 = Near(R / 3.0);
    S2 = Near(R / 7.0);
    SpringStep = float(S1 - S2) / SpringSegments;
    Pic.OnRedraw([this] { DrawLauncherDial(); });
}

void LauncherAnimation::SetLauncherColors() {
    Colors = {.Background = QColor(0, 0, 0),
              .Rotor = QColor(255, 255, 255),
              .Spring = QColor(192, 192, 192),
              .Support = QColor(0, 255, 0),
              .LongTick = QColor(255, 255, 0),
              .Tick = QColor(0, 255, 255)};
}

float LauncherAnimation::ComputeLauncherAcceleration(float angle, float /*velocity*/) {
    return -angle;
}

void LauncherAnimation::StepLauncherMotion(float& angle, float& velocity) {
    Core::RungeKuttaStep(angle, velocity, Step, ComputeLauncherAcceleration);
}

void LauncherAnimation::Tick() {
    StepLauncherMotion(LauncherAngle, LauncherAngVelocity);
    RedrawLauncherRotor(LauncherAngle);
}

void LauncherAnimation::DrawLauncherDial() {
    Toolkit::Canvas& dial = Pic.Image();
    Pic.ClearImage();
    const auto tick = [&](int i, int outer, const QColor& color, double width) {
        const double a = i * Pi / 18;
        dial.Line(R * std::sin(a), R * std::cos(a), outer * std::sin(a), outer * std::cos(a), color, width);
    };
    for (int i = 1; i < Ticks; ++i) tick(i, T1, Colors.Tick, 1);
    for (int i = 0; i <= Ticks; i += 3) tick(i, T2, Colors.LongTick, 2);
    dial.Line(0, R, 0, T2, Colors.LongTick, 2);
    dial.Circle(0, 0, Hub, Colors.Support);
    dial.Point(0, 0, Colors.Rotor);
    RedrawLauncherRotor(LauncherAngle);
}

void LauncherAnimation::RedrawLauncherRotor(float angle) {
    Toolkit::Canvas& moving = Pic.Overlay();
    Pic.ClearOverlay();
    const float s = std::sin(angle), c = std::cos(angle);
    const QPointF apex(Near(R * s), Near(R * c));
    const int x0 = Near(-B * s), y0 = Near(-B * c);
    const QPointF left(Near(x0 - W * c), Near(y0 + W * s)), right(Near(x0 + W * c), Near(y0 - W * s));
    const QPointF outline[] = {left, apex, right, left};
    moving.Polyline(outline, Colors.Rotor);
    moving.Line(0, S1, 0, 2 * S1, Colors.Support);
    DrawLauncherSpring(angle);
}

void LauncherAnimation::DrawLauncherSpring(float angle) {
    std::array<QPointF, SpringSegments + 1> points;
    points[0] = QPointF(0, S1);
    const float a = (angle + FourPi) / SpringSegments;
    float r = float(S1), u = 0;
    for (int i = 1; i <= SpringSegments; ++i) {
        u += a;
        r -= SpringStep;
        points[size_t(i)] = QPointF(Near(r * std::sin(u)), Near(r * std::cos(u)));
    }
    Pic.Overlay().Polyline(points, Colors.Spring);
}

} // namespace Envel
