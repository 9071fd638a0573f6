#include "Common/Lab/Dialogs/OptionParts.h"

#include "Common/Lab/Dialogs/DialogMetrics.h"
#include "Common/Lab/Dialogs/NumberField.h"
#include "Common/Toolkit/Boxes.h"
#include "Common/Toolkit/Controls.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Lab {

namespace {

const char* const ResonanceText = "At exact tuning to resonance  in the absence of friction the\n"
                                  "amplitude grows infinitely and steady process doesn't exist.";

QWidget* Holder(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(DialogMetrics::FrameMargin, 2, DialogMetrics::FrameMargin, 2);
    column->setSpacing(2);
    return widget;
}

} // namespace

NeedleButtonsPart::NeedleButtonsPart(QWidget* parent)
    : Frame(Toolkit::Frame(parent, "Frame3D4", "Needle Image")) {
    auto* row = new QHBoxLayout(Frame);
    One = Toolkit::OptionButton(Frame, "Option_One", " One-sided");
    Two = Toolkit::OptionButton(Frame, "Option_Two", " Two-sided");
    row->addWidget(One);
    row->addWidget(Two);
}

void NeedleButtonsPart::Activate() {
    (Edited().OneSidedNeedle ? One : Two)->setChecked(true);
}

void NeedleButtonsPart::Ok() {
    Edited().OneSidedNeedle = One->isChecked();
}

NeedleCheckPart::NeedleCheckPart(QWidget* parent)
    : Row(new QWidget(parent)) {
    auto* line = new QHBoxLayout(Row);
    line->setContentsMargins(DialogMetrics::FrameMargin, 2, DialogMetrics::FrameMargin, 2);
    line->addWidget(Toolkit::Label(Row, "Label6", "Needle Image:"));
    Check = Toolkit::CheckBox(Row, "Check_One", "One / Two-sided", [this](bool on) { Edited().OneSidedNeedle = on; });
    line->addWidget(Check);
    line->addStretch();
}

void NeedleCheckPart::Activate() {
    Check->setChecked(Edited().OneSidedNeedle);
}

PoincarePart::PoincarePart(QWidget* parent)
    : Column(Holder(parent, "Poincare")) {
    Sections = Toolkit::CheckBox(Column, "Check_Poincare", "Poincaré Sections of the Phase Trajectory",
                                 [this](bool on) { Edited().ShowPoincare = on; });
    History = Toolkit::CheckBox(Column, "Check_History", "History of Poincaré Sections",
                                [this](bool on) { Edited().ShowHistory = on; });
    Column->layout()->addWidget(Sections);
    Column->layout()->addWidget(History);
}

void PoincarePart::Activate() {
    SavedShowPoincare = Edited().ShowPoincare;
    Sections->setChecked(Edited().ShowPoincare);
    History->setChecked(Edited().ShowHistory);
}

void PoincarePart::Cancel() {
    Edited().ShowPoincare = SavedShowPoincare;
}

ModulationPart::ModulationPart(QWidget* parent, const bool& manualMode, std::function<void(bool manual)> choose)
    : ManualMode(manualMode)
    , Choose(std::move(choose))
    , Column(Holder(parent, "Modulation")) {
    Auto = Toolkit::OptionButton(Column, "Option_AutoMod", "Auto Modulation Mode", [this] { Chosen = false; });
    Manual = Toolkit::OptionButton(Column, "Option_Manual", "Manual Modulation Mode", [this] { Chosen = true; });
    Column->layout()->addWidget(Auto);
    Column->layout()->addWidget(Manual);
}

void ModulationPart::Activate() {
    SavedManualMode = Chosen;
    (Chosen ? Manual : Auto)->setChecked(true);
}

void ModulationPart::Cancel() {
    Chosen = SavedManualMode;
    Choose(Chosen);
}

StartModePart::StartModePart(QWidget* parent, DrivenStart model)
    : Model(std::move(model))
    , Column(Holder(parent, "StartMode")) {
    Steady = Toolkit::OptionButton(Column, "Option_Steady", "Steady-State Oscillations", [this] { ChooseSteady(); });
    Transient = Toolkit::OptionButton(Column, "Option_Transient", "Transient Process", [this] { ChooseTransient(); });
    Decomposition = Toolkit::CheckBox(Column, "Check_Decomp", "Decomposition of the Transient",
                                      [this](bool on) { DecomposeClicked(on); });
    for (QWidget* control :
         {static_cast<QWidget*>(Steady), static_cast<QWidget*>(Transient), static_cast<QWidget*>(Decomposition)})
        Column->layout()->addWidget(control);
}

void StartModePart::ShowSteady(bool steady) {
    const QSignalBlocker quiet(Decomposition);
    (steady ? Steady : Transient)->setChecked(true);
    if (steady || Model.Unbounded()) {
        Model.SetDecompose(false);
        Decomposition->setChecked(false);
        Decomposition->setEnabled(false);
    } else {
        Decomposition->setEnabled(true);
        Decomposition->setChecked(Model.Decompose());
    }
}

void StartModePart::Activate() {
    SavedStartSteady = Model.StartSteady();
    ShowSteady(Model.StartSteady());
    SavedDecompose = Model.Decompose();
}

void StartModePart::ChooseSteady() {
    std::optional<Core::BoxText> refusal;
    if (Model.Unbounded())
        refusal = Warning(ResonanceText, "WARNING !", Core::BoxIcon::Critical);
    else if (Model.TooLarge())
        refusal = Warning("At the values of parameters which you have chosen \n"
                          "the amplitude of steady oscillations is too large\n"
                          "for poor oscillator - it may be broken. So you can\n"
                          "observe only an initial stage of the transient.",
                          "WARNING !");
    else if (Model.NoDrive())
        refusal = Warning("At zero amplitude of the external exciting force\n"
                          "only natural (free) oscillations are possible.",
                          "WARNING !");
    if (refusal) {
        Toolkit::ShowBox(Column->window(), *refusal);
        Model.SetStartSteady(false);
        ShowSteady(false);
        return;
    }
    Model.SetStartSteady(true);
    ShowSteady(true);
}

void StartModePart::ChooseTransient() {
    Model.SetStartSteady(false);
    ShowSteady(false);
}

void StartModePart::DecomposeClicked(bool on) {
    if (on && Model.Unbounded()) {
        Toolkit::ShowBox(Column->window(), Warning(std::string(ResonanceText) +
                                                       "\nSo it is impossible in this case to present the transient\n"
                                                       "as a superposition of steady and natural oscillations",
                                                   "WARNING !", Core::BoxIcon::Critical));
        const QSignalBlocker quiet(Decomposition);
        Decomposition->setChecked(false);
        on = false;
    }
    Model.SetDecompose(on);
}

void StartModePart::Ok() {
    if (Model.NoDrive()) Model.SetStartSteady(false);
    if (!Model.StartSteady() && SavedStartSteady) Model.RestoreTransient();
    if (Model.StartSteady() && !SavedStartSteady) Model.BackUpTransient();
}

void StartModePart::Cancel() {
    Model.SetStartSteady(SavedStartSteady);
    Model.SetDecompose(SavedDecompose);
}

} // namespace Lab
