#include "Common/Lab/View/SpeedBar.h"

#include <algorithm>

namespace Lab {

namespace {

// The bar grows to the right, or downwards when upright; its slow end is the left or the bottom.
int SignOf(const SpeedRange& r) {
    const bool fallsAlongBar = r.Upright ? r.Fast > r.Slow : r.Slow > r.Fast;
    return fallsAlongBar ? -1 : 1;
}

} // namespace

SpeedBar::SpeedBar(QWidget* parent, const char* name, SpeedRange range, int speed, std::function<void(int)> onSpeed)
    : QScrollBar(range.Upright ? Qt::Vertical : Qt::Horizontal, parent)
    , Stated(range)
    , Sign(SignOf(range)) {
    setObjectName(name);
    setRange(std::min(Sign * range.Slow, Sign * range.Fast), std::max(Sign * range.Slow, Sign * range.Fast));
    setSingleStep(1);
    setPageStep(range.LargeChange);
    setValue(Sign * speed);
    // valueChanged comes from code and from the user alike, and only on a real change.
    if (onSpeed)
        connect(this, &QScrollBar::valueChanged, this,
                [this, onSpeed = std::move(onSpeed)](int value) { onSpeed(Sign * value); });
}

int SpeedBar::Speed() const {
    return Sign * value();
}

void SpeedBar::SetSpeed(int speed) {
    setValue(Sign * speed);
}

} // namespace Lab
