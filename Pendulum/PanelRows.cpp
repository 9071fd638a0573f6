#include "Pendulum/PanelRows.h"

#include "Common/Lab/View/SystView.h"

namespace Pendulum {

void ShowPanel(Lab::SystView& view, const Reads& reads, const char* captionLabel) {
    view.ShowRows(reads, Rows::All);
    view.SetText(captionLabel, reads.S.FrictionOn ? " Quality Factor:" : " No friction");
    view.Skipping().ShowSkipPeriods();
}

} // namespace Pendulum
