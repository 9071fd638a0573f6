#include "Dry/PanelRows.h"

#include "Common/Lab/View/SystView.h"

namespace Dry {

void ShowPanel(Lab::SystView& view, const Reads& reads, const char* frictionless) {
    view.ShowRows(reads, Rows::All);
    view.SetText("Label_Q_Name", reads.S.FrictionOn ? " Quality Factor:" : frictionless);
    view.Skipping().ShowSkipPeriods();
}

} // namespace Dry
