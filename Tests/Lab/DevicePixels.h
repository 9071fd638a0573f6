// What a device picture shows at a point of its user coordinates, for the tests of the drawn devices.
#pragma once

#include "Common/Core/ColorScheme.h"
#include "Common/Toolkit/Look.h"
#include "Common/Toolkit/Picture.h"

#include <cstdlib>

namespace LabTest {

// Whether a pixel within two of the user point (x, y) is close to the colour.
inline bool NearColor(Toolkit::Picture& picture, double x, double y, Core::Color color) {
    const QColor want = Toolkit::Bgr(color);
    const QPointF at = picture.Image().ToPixel(x, y) / picture.devicePixelRatioF();
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = picture.PixelAt(int(at.x()) + dx, int(at.y()) + dy);
            if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) <
                120)
                return true;
        }
    return false;
}

} // namespace LabTest
