// The launcher's list: one entry per simulator, and the Quit entry's description.
#pragma once

#include <array>

namespace Envel {

struct LauncherEntry {
    const char* ButtonName;
    const char* Caption;
    const char* LabelName;
    const char* Title;
    const char* Program; // program file, beside the launcher
    const char* Missing; // message when the program cannot be started
    const char* Description;
};

inline constexpr std::array<LauncherEntry, 7> LauncherEntries{{
    {"Command_1", "&1", "Label1a", "Zudi Zudizorazudi of Linear Torsion Pendulum", "torsion.exe",
     "File  torsion.exe  not found!",
     "Rotary oscillations of a \ntorsion spring pendulum after an initial excitation are simulated. "
     "Viscous friction causes damping of natural oscillations."},
    {"Command_2", "&2", "Label2a", "Torsion Spring Oscillator with Dry Friction", "dry.exe",
     "File  dry.exe  not found!",
     "Damping of natural oscillations of a torsion pendulum caused by dry (Coulomb) friction is simulated.  "
     "Viscous friction also can be included in the model. "},
    {"Command_3", "&3", "Label3a", "Radazi Rodezozavovo in a Linear System", "force.exe", "File  force.exe  not found!",
     "Forced oscillations \nof a torsion pendulum excited kinematically \nby a given sinusoidal motion of the rod "
     "attached to the spiral spring are simulated. "},
    {"Command_4", "&4", "Label4a", "Square-Wave Excitation of a Linear Oscillator", "square.exe",
     "File  square.exe  not found!",
     "Forced oscillations of a torsion pendulum under square-wave motion of exciter are simulated. "
     "Steady-state and transient processes can be studied."},
    {"Command_5", "&5", "Label5a", "Parametric Excitation of a Linear Pendulum", "gorvel.exe",
     "File  gorvel.exe  not found!",
     "Oscillations excited by a periodic square- wave modulation of the rotor's moment of inertia are simulated. "
     "The model explains the idea of parametric excitation."},
    {"Command_6", "&6", "Label6a", "Parametric Resonance at Sinusoidal Modulation", "lintumo.exe",
     "File  lintumo.exe  not found!",
     "Parametric excitation of rotary oscillations under a smooth (sinusoidal) modulation of the rotor's moment of "
     "inertia. "},
    {"Command_7", "&7", "Label7a", "Oscillations and Rotations of a Rigid Pendulum", "pendulum.exe",
     "File  pendulum.exe  not found!",
     "Natural swinging of a rigid pendulum after an initial excitation is simulated. If the initial excitation is "
     "strong enough, the pendulum executes revolutions. "},
}};

inline constexpr const char* QuitDescription = "\n\nExit the program.";

} // namespace Envel
