// The small torsion pendulum of the launcher: a rotor on a spiral spring inside a dial, swinging without friction.
//
// Equation of motion, in the pendulum's own time unit: phi'' = -phi, so the period is 2 pi at any amplitude. One
// fourth-order Runge-Kutta step of h = 2 pi / 100 (Core's step, in single precision) is taken per timer tick, so a
// swing takes 100 ticks. Everything is single precision with whole-pixel vertices, as the picture is small.
//
// The dial is drawn on the picture's image layer; the rotor, its support and the spring on the overlay, which is
// replaced for every frame.
#pragma once

#include "Common/Toolkit/Picture.h"

#include <QColor>

#include <array>

namespace Envel {

struct LauncherColors {
    QColor Background, Rotor, Spring, Support, LongTick, Tick;
};

class LauncherAnimation {
public:
    // Prepares the picture: black background, centred y-up coordinates, the geometry, the step and the state.
    explicit LauncherAnimation(Toolkit::Picture& picture);

    // Clears the picture and draws the dial and the pendulum at the current angle.
    void DrawLauncherDial();
    // One timer tick: a step of the motion and the new frame.
    void Tick();

    static float ComputeLauncherAcceleration(float angle, float velocity);
    static void StepLauncherMotion(float& angle, float& velocity);

    float LauncherAngle = 2.0f;      // radians, clockwise from straight up
    float LauncherAngVelocity = 0.f; // radians per time unit

private:
    void SetLauncherColors();
    void RedrawLauncherRotor(float angle);
    void DrawLauncherSpring(float angle);

    Toolkit::Picture& Pic;
    LauncherColors Colors;
    int W2, H2;         // half width and height, pixels
    int R, T1, T2, Hub; // dial radius, short and long tick ends, hub radius
    int B, W;           // tail distance and half width of the rotor's tail
    int S1, S2;         // outer and inner radius of the spring
    float SpringStep;   // radius lost per spring segment
};

} // namespace Envel
