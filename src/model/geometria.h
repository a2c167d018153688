#pragma once
// The editor's view and grid, the projection, and the editor's drawing: the
// current element drawn live on the main window, the backdrop picture
// rebuilt from the whole chain, and the chain edits. Each drawing is a
// Disegno of its own, made from the view and the arc resolution.
#include "model/disegno.h"
#include "platform/picture.h"

#include <vector>

namespace Geometria {

// The editor's view: window pixel of the model origin and pixels per
// millimetre.
extern int origx, origy;
extern double zmfct;
// The same as one value.
Vista vista_editor();
// The initial view: one pixel a millimetre, the origin in the middle of the
// main window.
void vista_iniziale();

// The grid: spacing in whole millimetres, snapping and display.
extern int grx, gry;
extern bool gridon, gridvis;

// The backdrop picture of the main window (grid, axes glyph and the chain).
extern platform::PicturePtr griglia;

// The midpoint and the distance of two points.
Punto medio(double x1, double y1, double x2, double y2);
double distanza_2punti(double x1, double y1, double x2, double y2);

// A drawing in the editor's view at the arc resolution Forme::risoluzione,
// live on the main window, and also into the backdrop picture (in black)
// when nelloSfondo is set.
Disegno disegno_principale(bool nelloSfondo);

// The projection in the editor's view (see Vista).
int pixel_x(double x);
int pixel_y(double y);
int pixel_z(double z);

// Draws the current element of Forme as the given kind over a refreshed main
// window: with height, first the elevation tick and the plan shadow.
void disegna_cosa(int kind);

// Rebuilds the backdrop picture (grid, axes glyph, origin mark, the chain,
// whose elements from the insertion point on are set apart in add mode) and
// installs it as the main window's backdrop. The chain is also drawn live,
// each element over a refreshed window, so the last one stays there. With a
// chain, the current element then starts at the insertion point or
// selection; its kind and deltas stay as they were, the ones the numeric
// editor shows. In add mode its end point (Forme::xgr, Forme::ygr) follows
// the new start and the screen shows it.
void disegna_griglia();
// The same rebuild, leaving the end point and what the screen shows of it
// alone: an add that inserts keeps the end of the element it stored on show.
void ricostruisci_sfondo();

// The pixel positions of the grid lines on one axis, from the origin outwards
// to each side (the line through the origin comes once per side); empty when
// the step is below 5 pixels.
std::vector<int> linee_griglia(double origine, double lato, double passo);

// The chain edits. Each marks the document modified, keeps the chain
// connected (the elements after the edit that started where the element
// before them ended start exactly at its new end) and refreshes the
// backdrop and the numeric editor. A refused edit only beeps: besides the
// add's refusals for the extent, an edit that would put a number beyond the
// largest into the chain is refused.
void elemento_aggiungi();
void elemento_elimina();
void elemento_modifica();
// True when the add refuses an element of palette tool `tool` and kind
// `kind` with this extent: one that does not move at all, a curve with no
// extent in x and y, or an elliptical curve without an x or a y extent.
bool estensione_rifiutata(int tool, int kind, double dx, double dy, double dz);

} // namespace Geometria
