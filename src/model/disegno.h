#pragma once
// A drawing of elements: the view it projects with, the arc resolution it
// draws curves at and where its segments go. Each drawing of the program
// makes its own: the editor's live drawing and its backdrop picture
// (geometria.h), the "Create 3D" previews, each into a picture of its own,
// and the measuring of a chain (for the fit of a view to it, and the
// previews' sizes), which needs no view.
#include "model/element.h"
#include "platform/picture.h"

#include <algorithm>
#include <limits>

namespace Geometria {

// A view: the window pixel of the model origin and pixels per millimetre.
// Each term of the projection is truncated on its own: a point (x, y, z) is
// drawn at (pixel_x(x) + pixel_z(z), pixel_y(y) - pixel_z(z)).
struct Vista {
    int origx = 0;
    int origy = 0;
    double zmfct = 1.0;

    int pixel_x(double x) const;
    int pixel_y(double y) const;
    int pixel_z(double z) const;
};

// A point in window pixels or model millimetres.
struct Punto {
    double x, y;
};

// A bounding box in model millimetres.
struct Riquadro {
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;

    // Its width and height. A box whose sides lie further apart than the
    // largest Double has that size, never an infinite one.
    double larghezza() const { return std::min(xmax - xmin, std::numeric_limits<double>::max()); }
    double altezza() const { return std::min(ymax - ymin, std::numeric_limits<double>::max()); }
};

class Disegno {
public:
    Vista vista;
    // Segments per quarter circle.
    int risoluzione = 8;

    // Where the segments go: live onto the main window (schermo), and into
    // the picture while nellaFigura is set (drawn black then, even with no
    // picture). While misura is set they go nowhere: only each segment's
    // end point grows box, in model millimetres. A measured element is
    // worked out from its row's millimetres as they are, not through the
    // view's pixels, so the box is the same whatever the view.
    bool schermo = false;
    bool nellaFigura = false;
    platform::Picture* figura = nullptr;
    bool misura = false;
    Riquadro box;

    // Every element drawn flat, its heights left out.
    bool piatto = false;

    // The element with the row's start and extent (mm) drawn as kind `kind`:
    // with height, first the elevation tick and the flat shadow. Drawn live,
    // it first wipes the main window's live drawing.
    void elemento(const ElementRow& row, int kind);
    // The first `count` rows of a chain (those the table holds), each drawn
    // as the kind in its column 0, with a yield to the event loop after each.
    // The rows from index `separati` on are set apart (successivi).
    void righe(const ElementTable& rows, int count, int separati = std::numeric_limits<int>::max());

private:
    // The colour flags: the elements after the insertion point, set apart;
    // the flat shadow of an element with height (set while it is drawn).
    bool successivi = false;
    bool chiaro = false;

    // The segment object every segment is drawn with.
    platform::CurveShape linea;

    // Where an element's chord ends and heights are worked out: the view's
    // whole pixels when drawing; when measuring, the row's millimetres, not
    // truncated, with y turned downward as the window's is, so that the same
    // curve code serves both.
    double ascissa(double x) const;
    double ordinata(double y) const;
    double altezza(double z) const;
    // A height truncated to whole pixels when drawing, kept exact when
    // measuring.
    double tronca(double h) const;

    // One segment in window pixels (measuring: in millimetres, y downward).
    void segmento(double x1, double y1, double x2, double y2);
    // Makes the segment object anew with the colour the flags give.
    void nuova_linea();

    // The curves, in the units of ascissa and ordinata: chord (x1, y1)-(x2,
    // y2), heights z1, z2.
    void arco_180(double x1, double y1, double x2, double y2, double z1, double z2, int dir);
    void arco_90(double x1, double y1, double x2, double y2, double z1, double z2, int q);
    void oval_90(double x1, double y1, double x2, double y2, double z1, double z2, int q);
    void gola_arc(double x1, double y1, double x2, double y2, double z1, double z2, int q);
    void gola_ova(double x1, double y1, double x2, double y2, double z1, double z2, int q);
    template <class PuntoDi> void traccia(double x1, double y1, double z1, double z2, int n, PuntoDi punto);
};

} // namespace Geometria
