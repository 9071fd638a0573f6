// The Options dialog of every simulator: background, line width and what a full plot does act at once; automatic or
// custom plot scales act at once and Cancel takes the choice back; the two custom maxima take effect on OK.
// A simulator adds its own choices as parts (the needle, the start of a driven motion, the Poincaré sections, the
// modulation mode), each of which knows what it does at once, on OK and on Cancel.
//
// The dialog edits a copy of the session's display options, taken as it is shown; OK and Cancel each hand the copy
// once to the control (`apply`): what acts at once stays on Cancel, what Cancel takes back is back in the copy.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Dialogs/NumberBox.h"
#include "Common/Toolkit/Form.h"

#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace Lab {

// One custom maximum.
struct MaximumRow {
    NumberField Field;
    const char* NameLabel = "";
    const char* Name = "";
    double Initial = 0;              // the value at the first showing
    const char* InitialPattern = ""; // its text
    double CommitMin = 0;            // a committed maximum is at least this (views divide by it)
    double OkMax = Unbounded;        // OK refuses a larger one with the box
    Core::BoxText OkRefusal{};
};

struct OptionsPage {
    const char* Caption = "Options";
    const char* PlottingFrame = "Plotting Mode";
    const char* DarkName = "Check_Dark";
    const char* DarkCaption = " Dark / White";
    const char* ThinName = "Check_Thin";
    const char* ThinCaption = " Thin / Thick";
    MaximumRow MaxAngle;    // degrees
    MaximumRow MaxVelocity; // natural-frequency units
    Core::BoxText PanelHelp{};
    const char* ReturnCaption = "&Return";
    // The window's size in twips, its menu bar included; a dialog whose contents need less is filled to it.
    QSize WindowTwips{};
};

// A choice of a simulator's own, shown between the plotting frame and the scales. An option it offers is one of the
// dialog's copy (Edited): the session's are out of its reach.
class OptionsPart {
public:
    virtual ~OptionsPart() = default;
    virtual QWidget* Widget() = 0;
    // A showing begins: the dialog has taken its copy of the session's options.
    virtual void Begin() {}
    // Each activation of the dialog, the first of a showing and any after it.
    virtual void Activate() {}
    virtual void Ok() {}
    virtual void Cancel() {}

protected:
    // The dialog's copy of the options, which the part edits.
    Core::DisplayOptions& Edited() { return *Copy; }

private:
    friend class OptionsDialog;
    Core::DisplayOptions* Copy = nullptr;
};

class OptionsDialog : public Toolkit::Form {
public:
    // `options` are the session's, read as the dialog is shown; `apply` is the control's operation that takes the
    // edited copy. Every showing ends with the result that the window shown over comes back from Options (Op).
    using Apply = std::function<void(const Core::DisplayOptions& edited)>;
    OptionsDialog(const OptionsPage& page, const Core::DisplayOptions& options, Apply apply, QWidget* parent);
    ~OptionsDialog() override;

    void Ok();
    void Cancel();

    QCheckBox* DarkBox() const { return Dark; }
    NumberBox& MaxAngleBox() { return *Angle; }
    NumberBox& MaxVelocityBox() { return *Velocity; }
    const std::string& MaxAngleText() const { return CommittedAngle; }
    const std::string& MaxVelocityText() const { return CommittedVelocity; }
    // The options as this showing has edited them so far.
    const Core::DisplayOptions& Edited() const { return Edits; }

    void setVisible(bool visible) override;

protected:
    // The maxima of the last automatic scales, degrees and natural-frequency units; none before any look-ahead run.
    virtual std::optional<std::pair<double, double>> AutoMaxima() const = 0;
    // Their texts; by magnitude unless a simulator writes them its own way.
    virtual std::string AutoAngleText(double degrees) const;
    virtual std::string AutoVelocityText(double velocity) const;
    virtual void Quit();
    // Runs after OK committed the choices, before the dialog hides.
    virtual void Committed() {}

    // Adds a part; the dialog owns it.
    void AddPart(std::unique_ptr<OptionsPart> part);

    void Load() override;
    void Activate() override;
    void CloseBox() override { Cancel(); }

private:
    void Build();
    void FitStatedWidth();
    void ChooseScale(bool automatic);
    void ShowCustomControls(bool enabled);
    void CommitMaximum(const MaximumRow& row, const NumberBox& box, std::string& committed, float& value,
                       double toModel);

    const OptionsPage& Page;
    const Core::DisplayOptions& Options;
    Apply ApplyEdits;
    Core::DisplayOptions Edits;
    bool Editing = false;     // a showing has taken its copy; an activation within it keeps the edits
    bool StartMaxima = false; // the first showing starts the custom maxima at the page's initial values
    std::unique_ptr<NumberBox> Angle, Velocity;
    std::vector<std::unique_ptr<OptionsPart>> Parts;
    QVBoxLayout* PartsLayout = nullptr;
    QCheckBox* Dark = nullptr;
    QCheckBox* Thin = nullptr;
    QRadioButton* AfterFull[3] = {};
    QRadioButton* Auto = nullptr;
    QRadioButton* Custom = nullptr;
    QLabel* AngleLabel = nullptr;
    QLabel* VelocityLabel = nullptr;
    QPushButton* OkButton = nullptr;
    std::string CommittedAngle, CommittedVelocity;
    bool SavedAutoScale = true;
};

// The operation of a control (a Lab::SessionControl) that takes an Options dialog's copy.
template <class Control>
OptionsDialog::Apply AppliedBy(Control& control) {
    return [&control](const Core::DisplayOptions& edited) { control.ApplyOptions(edited); };
}

} // namespace Lab
