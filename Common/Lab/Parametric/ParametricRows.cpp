#include "Common/Lab/Parametric/ParametricRows.h"

#include "Common/Lab/View/SystView.h"

#include <array>

namespace Lab {

ValueRow ParametricQualityRow(const ParametricRowSet& rows, bool opensSettings) {
    return {rows.QualityName, rows.QualityCaption, *rows.Quality, nullptr, nullptr, opensSettings};
}

const char* ParametricQualityCaption(const ParametricRowSet& rows, bool frictionOn) {
    return frictionOn ? rows.QualityCaption : rows.NoFriction;
}

void ShowParametricPanel(SystView& view, const ParametricRowSet& rows, const ParametricReadout& values) {
    const std::array<const ParametricRule*, 5> rules{rows.Period, rows.Depth, rows.Quality, rows.Angle, rows.Velocity};
    view.ShowRows(values, rules);
    view.SetText(rows.QualityName, ParametricQualityCaption(rows, values.FrictionOn));
}

} // namespace Lab
