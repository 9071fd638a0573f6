// The view "Phase Portrait" (`Portrait`) of the rigid pendulum: one closed curve of the pendulum without friction per
// chosen energy, built while the pendulum swings or revolves once.
//
// Beside the potential well (`Pic_Well`, the energy bar `Scroll_Energy` and its pointer `Pic_Pointer`) lies the phase
// plane with the separatrix (`Pic_Phase`); the energies against time fill `Pic_Plots`, where the period-energy curve
// T(E) of the period table can be drawn; the pendulum swings in `Pic_Osc1`. Each run starts at the bottom with the
// speed of the energy in `Text_Energy` and ends when the angle has come round once; its measured period goes into the
// list `List_Data`. The demo runs the six default energies one after the other, then the last once more clockwise.
//
// The view animates a motion of its own, the undamped run (PortraitRun, by the model's undamped step), as the other
// views animate theirs: through the one adapter (Lab::ModelPhysics, at the pendulum's pace) and the shared animation
// (Lab::Animation: its timer, running and paused, the frames of a tick). It shares only the session (display options,
// colours, the last window) with the other views, which it reads and changes through the program's controller (the
// speed chosen, the colours); the model is not its.
#pragma once

#include "Common/Lab/View/Animation.h"
#include "Common/Lab/View/ModelPhysics.h"
#include "Common/Lab/View/SpeedBar.h"
#include "Common/Toolkit/Clock.h"
#include "Common/Toolkit/Form.h"
#include "Common/Toolkit/Timer.h"
#include "Pendulum/Controller.h"
#include "Pendulum/PeriodTable.h"
#include "Pendulum/PortraitRun.h"
#include "Pendulum/Session.h"
#include "Pendulum/WindowIds.h"

#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;

namespace Toolkit {
class Picture;
}

namespace Lab {
class Device;
class PhasePlane;
class PotentialWell;
class StripChart;
class WindowSet;
struct WellTrace;
struct Trace;
} // namespace Lab

namespace Pendulum {

class Portrait : public Toolkit::Form, private Lab::AnimationScreen {
public:
    // The layout: the well's height in pixels (the period table's size) and half its width, half the phase plane's
    // height, and the columns of one period of small oscillations along the 3 T0 of the time axis.
    static constexpr int WellHeight = 231;
    static constexpr int WellHalfWidth = 136;
    static constexpr int PhaseHalfHeight = 110;
    static constexpr int PxPerT0 = 90;
    static constexpr int PlotWidth = 3 * PxPerT0;

    Portrait(Lab::WindowSet& windows, const Session& session, Controller& control);
    ~Portrait() override;

    // For the tests and the desk driver.
    const PortraitRun& Run() const { return RunState; }
    const PeriodTable& Table() const { return PortraitPeriodTable; }
    Toolkit::Timer& AnimationTimer() { return Anim.Timer(); }
    bool PortraitRunning() const { return Anim.Running(); }
    bool DemoMode() const { return PortraitDemoMode; }
    bool DemoPausing() const { return DemoPause != 0; }
    float Energy() const { return PortraitEnergy; }
    Lab::PhasePlane& Plane() { return *P_Phase; }
    Lab::PotentialWell& Well() { return *P_Well; }
    Lab::StripChart& Chart() { return *P_Plots; }
    QAction* Action(const char* name) const;

    // The commands.
    void GoOrPause();
    void Erase();
    void RemoveRow();
    void ClearList();
    void Leave(Lab::WindowId target);

protected:
    void Load() override;
    void Activate() override;
    void CloseBox() override;

private:
    void BuildWellFrame(QWidget* client);
    void BuildPlotsFrame(QWidget* client);
    void BuildPendulumFrame(QWidget* client);
    void BuildPanel(QWidget* client);
    void BuildMenus();
    void BuildContextMenu(QWidget* client);

    // Energy entry.
    void EnergyTextGotFocus();
    char32_t EnergyKey(char32_t key);
    void CommitEnergyText();
    void EnergyScrolled(int value);
    void EnergyScrollLostFocus();
    void TakeRow(int row);
    void ShowEnergy(); // labels, pointer and bar after a new energy
    void ComputePortraitAmplitude();
    double TextValue() const;

    // Runs.
    void StartPortraitCurve();
    void RunPortraitTick();
    void FinishPortraitCurve();
    void DrawPortraitFrame();

    // What the animation shows: the pendulum, the turning point a frame passed, the time; Go's caption. The run's
    // timing does not follow the speed, and it has no break limit.
    void RedrawDevice() override;
    void ShowTurning(bool force) override;
    void ShowCounters() override;
    void SetGoCaption(const char* caption) override;
    void SetTiming() override {}
    void Broke() override {}
    std::string ResultRow() const;
    int RowOfRun() const;
    void StopTimer();

    // The demo.
    void DemoClicked(bool checked);
    void DemoItem();
    void StartDemo();
    void EndDemo();
    void DemoNext(bool finalRun);
    void CancelDemoPause();

    // The period curve.
    void PlotTClicked(bool checked);
    void ShowPeriodCurveNow();

    // Static drawings.
    void FillPortraitDefaultList();
    void ApplyColours();
    void DrawPortraitAxes();
    void DrawPortraitWell();
    void DrawPortraitSeparatrix();
    void DrawPortraitPeriodCurve();
    void DrawPortraitPointer();
    void DrawPortraitDial();
    void DrawPortraitPendulum();

    QColor Slot(Core::Color Core::Palette::*slot) const;
    double CurveWidth() const;

    Lab::WindowSet& Set;
    const Session& S;
    Controller& C;
    PortraitRun RunState{PxPerT0};
    Lab::ModelPhysics<PortraitRun> RunPhysics;
    Lab::Animation Anim;
    Toolkit::Clock::Id DemoPause = 0;
    PeriodTable PortraitPeriodTable;

    std::unique_ptr<Lab::PotentialWell> P_Well;
    std::unique_ptr<Lab::PhasePlane> P_Phase;
    std::unique_ptr<Lab::StripChart> P_Plots;
    std::unique_ptr<Lab::Device> Dial;
    std::unique_ptr<Lab::Trace> KineticTrace, PotentialTrace;
    std::unique_ptr<Lab::WellTrace> WellKinetic, WellTotal;
    Toolkit::Picture* Pic_Pointer = nullptr;
    Toolkit::Picture* Pic_Osc1 = nullptr;

    QScrollBar* Scroll_Energy = nullptr;
    Lab::SpeedBar* Speed_Scroll = nullptr;
    QLineEdit* Text_Energy = nullptr;
    QListWidget* List_Data = nullptr;
    QLabel* Label_Time = nullptr;
    QLabel* Label_MaxAng = nullptr;
    QLabel* Label_MaxVel = nullptr;
    QLabel* Label_Plot = nullptr;
    QLabel* Label_Legend = nullptr;
    QLabel* Label_tim = nullptr;
    QCheckBox* Check_Demo = nullptr;
    QCheckBox* Check_PlotT = nullptr;
    QCheckBox* Check_Clockwise = nullptr;
    QPushButton* Command_Go = nullptr;
    QPushButton* Command_Remove = nullptr;
    QMenu* Mnu_Context = nullptr;
    QAction* Mnu_Demo = nullptr;

    // The chosen energy e = 4E/Em, its speed and amplitude as the labels show them.
    float PortraitEnergy = 1;
    double PortraitStartVelocity = 1;
    PortraitAmplitude Amplitude;
    std::string PortraitSavedEnergyText;

    bool PortraitFreshStart = true;
    bool PortraitDemoMode = false;
    bool PortraitHasResults = false;
    bool PortraitShowPeriodCurve = false;

    // The row a run belongs to, by a serial number kept in the row (0: none), and the last frame drawn.
    int RunRow = 0;
    int NextRowSerial = 1;
    int PortraitColumn = 0;
    double LastAngle = 0, LastVelocity = 0;
    float LastTotal = 0;
};

} // namespace Pendulum
