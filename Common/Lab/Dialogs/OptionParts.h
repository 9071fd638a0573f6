// The choices that only some simulators' Options dialogs offer, each written once.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Dialogs/OptionsDialog.h"

#include <functional>

class QCheckBox;
class QRadioButton;

namespace Lab {

// " One-sided" or " Two-sided" needle in a frame of its own; taken on OK.
class NeedleButtonsPart : public OptionsPart {
public:
    explicit NeedleButtonsPart(QWidget* parent);
    QWidget* Widget() override { return Frame; }
    void Activate() override;
    void Ok() override;

private:
    QWidget* Frame;
    QRadioButton* One;
    QRadioButton* Two;
};

// "One / Two-sided" as a check box that acts at once.
class NeedleCheckPart : public OptionsPart {
public:
    explicit NeedleCheckPart(QWidget* parent);
    QWidget* Widget() override { return Row; }
    void Activate() override;

private:
    QWidget* Row;
    QCheckBox* Check;
};

// Poincaré sections and their history. The sections act at once and Cancel takes them back; the history stays.
class PoincarePart : public OptionsPart {
public:
    explicit PoincarePart(QWidget* parent);
    QWidget* Widget() override { return Column; }
    void Activate() override;
    void Cancel() override;

private:
    QWidget* Column;
    QCheckBox* Sections;
    QCheckBox* History;
    bool SavedShowPoincare = false;
};

// Automatic or manual modulation of a parametric pendulum; acts at once, Cancel takes it back. The part edits a copy
// of the session's mode (`manualMode`), which the control takes as the dialog closes (`choose`).
class ModulationPart : public OptionsPart {
public:
    ModulationPart(QWidget* parent, const bool& manualMode, std::function<void(bool manual)> choose);
    QWidget* Widget() override { return Column; }
    void Begin() override { Chosen = ManualMode; }
    void Activate() override;
    void Ok() override { Choose(Chosen); }
    void Cancel() override;

private:
    const bool& ManualMode;
    std::function<void(bool manual)> Choose;
    QWidget* Column;
    QRadioButton* Auto;
    QRadioButton* Manual;
    bool Chosen = false;
    bool SavedManualMode = false;
};

// What the start choice of a driven oscillator needs of its model.
// The model's start mode and decomposition, read and chosen through the model's own operations.
struct DrivenStart {
    std::function<bool()> StartSteady;
    std::function<bool()> Decompose;
    std::function<void(bool)> SetStartSteady;
    std::function<void(bool)> SetDecompose;
    std::function<bool()> Unbounded;       // no bounded steady state (resonance without friction)
    std::function<bool()> TooLarge;        // the steady swing exceeds a full turn
    std::function<bool()> NoDrive;         // zero rod amplitude
    std::function<void()> BackUpTransient; // keeps the transient's checkpoint and counters
    std::function<void()> RestoreTransient;
};

// Steady-state or transient start, and the decomposition of the transient. Refused steady starts fall back to the
// transient with a box; OK moves the checkpoint between the transient and the steady start.
class StartModePart : public OptionsPart {
public:
    StartModePart(QWidget* parent, DrivenStart model);
    QWidget* Widget() override { return Column; }
    void Activate() override;
    void Ok() override;
    void Cancel() override;

private:
    void ChooseSteady();
    void ChooseTransient();
    void DecomposeClicked(bool on);
    void ShowSteady(bool steady);

    DrivenStart Model;
    QWidget* Column;
    QRadioButton* Steady;
    QRadioButton* Transient;
    QCheckBox* Decomposition;
    bool SavedStartSteady = false, SavedDecompose = false;
};

} // namespace Lab
