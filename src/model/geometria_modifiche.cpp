#include "model/geometria.h"

#include "model/forme.h"
#include "model/schermo.h"
#include "model/stato.h"
#include "platform/beep.h"
#include "platform/conversions.h"
#include "platform/yield.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Geometria {

using namespace Forme;

namespace {

ElementRow elemento_corrente() { return ElementRow{static_cast<double>(forma), xprec, yprec, dx, dy, zprec, dz}; }

void ridisegna()
{
    disegna_griglia();
    Schermo::schermo().setBackdrop(griglia);
}

void fine_modifica()
{
    aggiorna_etichetta();
    Schermo::schermo().aggiorna_bottoni();
}

// A point of the chain in x, y and z, and the columns of a row that hold
// its start and its extent in each.
using Punto3 = std::array<double, 3>;
constexpr std::array<int, 3> kInizio{kX0, kY0, kZ0};
constexpr std::array<int, 3> kEstensione{kDX, kDY, kDZ};

Punto3 inizio(const ElementRow& r) { return {r[kX0], r[kY0], r[kZ0]}; }
Punto3 fine(const ElementRow& r) { return {r[kX0] + r[kDX], r[kY0] + r[kDY], r[kZ0] + r[kDZ]}; }
bool finito(const Punto3& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// The rows da to fino - 1 of the chain follow an edit made before them: the
// first of them was joined to the chain at `prima` and is joined at `dopo`
// now. In each coordinate, a row that started exactly where the row before
// it ended starts exactly where that row ends now, so a chain stays joined
// to the last bit however often it is edited (moving each row by the edit's
// change would not: with fractional starts, (a + d1) + d2 is not always
// a + (d1 + d2)). Where the chain was broken (a document can hold one), the
// row moves by `spostamento` and keeps its gap.
//
// With `scrivi` false the rows stay as they are: the answer tells whether
// the point the rows are joined at now and every start the edit would give
// them are finite numbers.
bool segui(int da, int fino, Punto3 prima, Punto3 dopo, const Punto3& spostamento, bool scrivi)
{
    if (!finito(dopo))
        return false;
    for (int i = da; i < fino; ++i) {
        ElementRow r = polilinea.row(i);
        for (std::size_t c = 0; c < 3; ++c) {
            double& x0 = r[static_cast<std::size_t>(kInizio[c])];
            const double estensione = r[static_cast<std::size_t>(kEstensione[c])];
            const double vecchio = x0;
            x0 = vecchio == prima[c] ? dopo[c] : vecchio + spostamento[c];
            prima[c] = vecchio + estensione;
            dopo[c] = x0 + estensione;
        }
        if (!finito(inizio(r)))
            return false;
        if (scrivi) {
            polilinea.row(i) = r;
            platform::yieldToEventLoop();
        }
    }
    return true;
}

// The rows of the chain that the table holds.
int righe_in_tabella() { return std::clamp(poli_q, 0, polilinea.rowCount()); }

} // namespace

bool estensione_rifiutata(int tool, int kind, double dx, double dy, double dz)
{
    // Any tool but the line needs a planar extent; nothing at all may have
    // no extent; an elliptical curve needs both semi-axes.
    const bool piatto = dx == 0.0 && dy == 0.0;
    if (piatto && tool != 0)
        return true;
    if (piatto && dz == 0.0)
        return true;
    if (tool > 1 && kind > 7 && (dx == 0.0 || dy == 0.0))
        return true;
    return false;
}

void elemento_aggiungi()
{
    // An insertion point outside the chain would leave a gap in it; the
    // element then goes to the nearer end.
    const int d = std::clamp(poli_d, 0, poli_q);
    const ElementRow nuovo = elemento_corrente();
    const Punto3 spostamento{dx, dy, dz};
    // An element that would end beyond the largest number, or move the
    // start of a later one there, cannot be kept.
    const int q = righe_in_tabella();
    if (estensione_rifiutata(qualetool, forma, dx, dy, dz)
        || !segui(d, q, inizio(nuovo), fine(nuovo), spostamento, false)) {
        platform::Beep();
        return;
    }
    Globali::setModificato(true);

    poli_d = d;
    polilinea.redim(poli_q);
    std::vector<ElementRow>& righe = polilinea.rows();
    std::move_backward(righe.begin() + d, righe.begin() + poli_q, righe.begin() + poli_q + 1);
    polilinea.row(d) = nuovo;
    // The elements that started where the new one starts now start at its end.
    segui(d + 1, poli_q + 1, inizio(nuovo), fine(nuovo), spostamento, true);

    // The new element, drawn live and into the backdrop picture.
    if (griglia) {
        griglia->graphics().PenWidth = 1;
        griglia->graphics().PenHeight = 1;
    }
    disegno_principale(true).elemento(nuovo, platform::CInt(nuovo[kKind]));

    ++poli_q;
    ++poli_d;
    if (poli_d != poli_q)
        ricostruisci_sfondo();
    Schermo::schermo().setBackdrop(griglia);
    aggiorna_etichetta();

    // The next element starts exactly where this one ends, whether its end
    // came from the pointer or from typed deltas.
    const Punto3 prossimo = fine(nuovo);
    xprec = prossimo[0];
    yprec = prossimo[1];
    zprec = prossimo[2];
    Schermo::schermo().aggiorna_bottoni();
}

void elemento_elimina()
{
    const int q = righe_in_tabella();
    if (!selezione_valida()) {
        platform::Beep();
        return;
    }
    // The elements after the removed one start where it started, or move
    // back by its extent where the chain was broken.
    const ElementRow tolto = polilinea.row(poli_d);
    const Punto3 spostamento{-tolto[kDX], -tolto[kDY], -tolto[kDZ]};
    if (!segui(poli_d + 1, q, fine(tolto), inizio(tolto), spostamento, false)) {
        platform::Beep();
        return;
    }
    Globali::setModificato(true);

    std::vector<ElementRow>& righe = polilinea.rows();
    std::move(righe.begin() + poli_d + 1, righe.begin() + q, righe.begin() + poli_d);
    segui(poli_d, q - 1, fine(tolto), inizio(tolto), spostamento, true);
    --poli_q;
    if (poli_d == poli_q && poli_q > 0)
        --poli_d;
    polilinea.redim(poli_q);
    // The last element gone, there is nothing left to edit.
    adegua_modo();

    ridisegna();
    fine_modifica();
}

void elemento_modifica()
{
    const int q = righe_in_tabella();
    if (!selezione_valida()) {
        platform::Beep();
        return;
    }
    // The elements after the changed one follow its new end, or move by the
    // change of its extent where the chain was broken.
    const ElementRow vecchio = polilinea.row(poli_d);
    const ElementRow nuovo = elemento_corrente();
    const Punto3 spostamento{dx - vecchio[kDX], dy - vecchio[kDY], dz - vecchio[kDZ]};
    if (!finito(inizio(nuovo)) || !segui(poli_d + 1, q, fine(vecchio), fine(nuovo), spostamento, false)) {
        platform::Beep();
        return;
    }
    Globali::setModificato(true);

    polilinea.row(poli_d) = nuovo;
    segui(poli_d + 1, q, fine(vecchio), fine(nuovo), spostamento, true);

    ridisegna();
    fine_modifica();
}

} // namespace Geometria
