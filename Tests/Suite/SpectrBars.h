// The bar charts of a spectrum view read as a student reads them: each bar at the place of its harmonic number, and
// the numbers printed under the bars.
#pragma once

#include "Common/Lab/Spectr/SpectrView.h"
#include "Common/Toolkit/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LabTest {

// Whether column x of the picture, above its lowest `margin` rows, holds anything but the back colour.
inline bool Inked(const Toolkit::Picture& p, int x, int margin = 0) {
    for (int y = 0; y < p.PictureSize().height() - margin; ++y)
        if (p.PixelAt(x, y) != p.BackColor()) return true;
    return false;
}

// The bar of the first harmonic stands at its number times width / spacing, the place of the number after it is
// empty, and the strips under both charts carry the first `numbers` harmonic numbers, with nothing between them.
inline void ExpectBarsAtTheirNumbers(Lab::SpectrView& v, int spacing, int numbers) {
    Toolkit::Picture& bars = v.UpperBars();
    const int width = bars.PictureSize().width(), unit = width / spacing;
    const auto& terms = v.Series().Upper.Terms;
    ASSERT_GE(int(terms.size()), numbers);
    const int first = terms[0].Number;
    EXPECT_TRUE(Inked(bars, first * unit, 4)) << "harmonic " << first;
    EXPECT_FALSE(Inked(bars, (first + 1) * unit, 4)) << "harmonic " << first + 1;
    for (Toolkit::Picture* strip : {v.UpperNumbers(), v.LowerNumbers()}) {
        ASSERT_NE(strip, nullptr);
        for (int i = 0; i < numbers; ++i) {
            const int n = terms[std::size_t(i)].Number;
            EXPECT_TRUE(Inked(*strip, std::clamp(n * unit, 4, width - 7))) << strip->objectName().toStdString() << n;
            EXPECT_FALSE(Inked(*strip, (n + 1) * unit)) << strip->objectName().toStdString() << n + 1;
        }
    }
}

} // namespace LabTest
