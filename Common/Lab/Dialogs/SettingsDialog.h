// The Settings dialog of every simulator: the properties of the oscillator and the initial conditions, each a
// number box with its scroll bar, a check box for viscous friction, context help by the field that last had the
// focus, and OK, Help and Cancel.
//
// The dialog edits a copy of the session's parameter texts and friction switch, taken as it is shown. OK settles the
// box being typed in, runs the checks, and when anything differs marks the change with "St" and hands the copy to the
// simulator, whose control takes it into the session and the model in one operation; Cancel leaves the session and
// the model as they were. A simulator describes its numbers as data and adds its own checks and what follows the
// change through the hooks.
#pragma once

#include "Common/Core/BoxText.h"
#include "Common/Core/DisplayOptions.h"
#include "Common/Lab/Dialogs/NumberBox.h"
#include "Common/Lab/Dialogs/SettingsEdits.h"
#include "Common/Toolkit/Form.h"

#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Lab {

// A check made when OK is pressed: a number outside [Min, Max] is refused with the box.
struct OkCheck {
    double Min = -Unbounded, Max = Unbounded;
    bool Magnitude = false; // the check is on the number's magnitude
    Core::BoxText Refusal{};
};

// One number of the dialog.
struct SettingsRow {
    NumberField Field;
    const char* NameLabel = "";
    const char* Name = "";
    const char* UnitLabel = "";
    const char* Unit = "";
    int Code = 0; // the field code that chooses the context help
    Core::BoxText Help{};
    OkCheck Ok{};
};

struct FrictionSwitch {
    const char* Caption = " Viscous Friction";
    const char* QualityOn = "  Quality Factor: ";
    const char* QualityOff = "  No friction ";
    const char* QualityOffAtActivate = nullptr; // where the dialog opens with friction off in other words
    // What the quality box shows while friction is off; none: it keeps its text.
    std::optional<const char*> OffText{};
    bool FocusQualityWhenTicked = false;
    Core::BoxText Help{};
};

struct SettingsPage {
    const char* Caption = "Settings";
    std::vector<SettingsRow> Properties; // above the friction check box
    SettingsRow Quality;
    std::vector<SettingsRow> Initial;
    FrictionSwitch Friction;
    Core::BoxText PanelHelp{};
    bool InformationPanel = false; // the frame "Information" with its button "Refresh Information"
    // The dialog forgets the field that had the focus whenever it comes to the front again, as after a message box
    // has covered it: Help then gives the panel help.
    bool ForgetFieldWhenCovered = false;
    // The window's size in twips, its menu bar included; a dialog whose contents need less is filled to it.
    QSize WindowTwips{};
};

struct Refusal {
    Core::BoxText Box;
    int FocusRow = -1; // the row whose box takes the focus; -1 leaves it
};

class SettingsDialog : public Toolkit::Form {
public:
    // `session` gives a copy of the session's parameter texts in the order of the page, and its friction switch
    // (SettingsTextsOf). An OK that changed them ends the showing with the result that the model changed (St, for the
    // window the dialog was shown over).
    using Source = std::function<SettingsEdits()>;
    SettingsDialog(const SettingsPage& page, Source session, QWidget* parent);
    ~SettingsDialog() override;

    // Presses OK, Cancel, Help, as the buttons and menus do.
    void Ok();
    void Cancel();
    void Help();
    void RefreshInformation();

    NumberBox& Row(std::size_t row) { return *Rows[row]; }
    std::size_t RowCount() const { return Rows.size(); }
    SettingsEdits Edits() const;
    int FocusedField() const { return Focused; }

protected:
    // Checks of OK in their order; the default runs each row's OkCheck in the page's order.
    virtual std::optional<Refusal> Refuse(const SettingsEdits& edits) const;
    // The checks of the rows one by one, for a simulator that orders them with its own.
    std::optional<Refusal> RowCheck(const SettingsEdits& edits, std::size_t row) const;
    // OK's edited copy, changed: the control takes it (its ApplySettings), and the model is recomputed. A box returned
    // keeps the dialog open (the values stay committed).
    virtual std::optional<Core::BoxText> Apply(const SettingsEdits& edits) = 0;
    // The three texts of the Information panel and the font size of the first.
    struct Information {
        std::array<std::string, 3> Texts;
        int FirstFontSize = 9;
    };
    virtual Information Inform(const SettingsEdits&) const { return {}; }
    virtual void Quit();

    void Activate() override;
    void CloseBox() override { Cancel(); }
    bool event(QEvent* event) override;

    std::size_t QualityRow() const { return Page.Properties.size(); }

private:
    void Build();
    QWidget* BuildRows(QWidget* parent, const char* frameName, const char* caption, std::size_t first,
                       std::size_t count);
    void FrictionClicked(bool on);
    void ShowFrictionState(bool on);
    void SettleAll();
    const SettingsRow& RowOf(std::size_t row) const;

    const SettingsPage& Page;
    Source SessionTexts;

    std::vector<std::unique_ptr<NumberBox>> Rows;
    QCheckBox* FrictionBox = nullptr;
    QLabel* QualityLabel = nullptr;
    QPushButton* OkButton = nullptr;
    std::array<QLabel*, 3> InfoLabels{};
    bool EditFrictionOn = false;
    int Focused = 0;
};

// The copy of a control's Settings texts (a control with SettingsTexts()).
template <class Control>
SettingsDialog::Source SettingsTextsOf(const Control& control) {
    return [&control] { return control.SettingsTexts(); };
}

} // namespace Lab
