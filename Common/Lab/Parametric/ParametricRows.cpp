#include "Common/Lab/Parametric/ParametricRows.h"

#include "Common/Lab/View/SystView.h"

namespace Lab {

ValueRow ParametricQualityRow(const ParametricRowSet& rows, bool opensSettings) {
    return {rows.QualityName, rows.QualityCaption, *rows.Quality, nullptr, nullptr, opensSettings};
}

const char* ParametricQualityCaption(const ParametricRowSet& rows, bool frictionOn) {
    return frictionOn ? rows.QualityCaption : rows.NoFriction;
}

void ShowParametricPanel(SystView& view, const ParametricRowSet& rows, const ParametricReadout& values) {
    view.ShowRows(values);
    view.SetText(rows.QualityName, ParametricQualityCaption(rows, values.FrictionOn));
}

} // namespace Lab
