/*
 * Holds the state the editor's view shares: the origin in pixels and the zoom that the pixel
 * conversions apply, the backdrop picture, and two point helpers.
 */
#include "model/geometria.h"

#include "model/stato.h"
#include "platform/conversions.h"

#include <cmath>

namespace Geometria {

int origx = 0, origy = 0;
double zmfct = 0.0;
int grx = 0, gry = 0;
bool gridon = false, gridvis = false;
platform::PicturePtr griglia;

void vista_iniziale()
{
    // The origin starts at the drawing area's centre: a width of 1200 gives origx 600.
    origx = platform::CInt(Globali::larghezzaDisegno() / 2.0);
    origy = platform::CInt(Globali::altezzaDisegno() / 2.0);
    zmfct = 1.0;
}

Punto medio(double x1, double y1, double x2, double y2) { return {(x1 + x2) / 2.0, (y1 + y2) / 2.0}; }

double distanza_2punti(double x1, double y1, double x2, double y2)
{
    return std::sqrt(std::pow(y2 - y1, 2.0) + std::pow(x2 - x1, 2.0));
}

} // namespace Geometria
