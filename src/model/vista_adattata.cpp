/*
 * Fits a box into a view: the zoom is the tighter of the two side ratios, and the origin centres
 * the box at that zoom.
 */
#include "model/vista_adattata.h"

#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace vista {

double zoomAdatto(const Riquadro& box, double larghezza, double altezza, double margine)
{
    return std::min(std::abs(larghezza / (box.xmax + margine - box.xmin)),
                    std::abs(altezza / (box.ymax + margine - box.ymin)));
}

Origine origineCentrata(const Riquadro& box, double larghezza, double altezza, double zoom)
{
    const int mx = platform::CInt((larghezza - box.larghezza() * zoom) / 2.0);
    const int my = platform::CInt((altezza - box.altezza() * zoom) / 2.0);
    // With y flipped, ymax lands my pixels from the top: ymax 10, zoom 2, my 50 give origin y 70.
    return {platform::CInt(mx - box.xmin * zoom), platform::CInt(my + box.ymax * zoom)};
}

} // namespace vista
