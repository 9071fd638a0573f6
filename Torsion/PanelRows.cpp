#include "Torsion/PanelRows.h"

#include "Common/Lab/View/SystView.h"

namespace Torsion {

void ShowPanel(Lab::SystView& view, const Reads& reads, const FrictionTexts& friction) {
    view.ShowRows(reads, Rows::All);
    if (reads.S.FrictionOn) {
        view.SetText(friction.CaptionLabel, friction.Caption);
        view.SetText("Label_Info", Lab::QualityInfo(reads.S.QualityText, reads.M.InvQ(), friction.Info));
    } else {
        view.SetText(friction.CaptionLabel, " No friction");
        view.SetText("Label_Info", friction.Frictionless);
    }
    view.Skipping().ShowSkipPeriods();
}

} // namespace Torsion
