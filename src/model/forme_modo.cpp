// Add mode and edit mode: the model holds the mode, and every routine that
// changes it has the screen show the new one.
#include "model/forme.h"

#include "model/geometria.h"
#include "model/schermo.h"
#include "platform/beep.h"

#include <algorithm>

namespace Forme {

bool selezione_nella_catena() { return poli_d >= 0 && poli_d < poli_q && polilinea.hasRow(poli_d); }

bool selezione_valida() { return modifica && selezione_nella_catena(); }

namespace {

void selezione_entro_catena() { poli_d = std::clamp(poli_d, 0, std::max(poli_q - 1, 0)); }

} // namespace

bool entra_modifica()
{
    if (poli_q <= 0) {
        platform::Beep();
        return false;
    }
    selezione_entro_catena();
    modifica = true;
    // The backdrop as edit mode draws it, with the current start on the
    // selection, before the screen shows the mode.
    Geometria::disegna_griglia();
    Schermo::schermo().mostra_modo(true);
    return true;
}

void esci_modifica()
{
    if (!modifica)
        return;
    modifica = false;
    Schermo::schermo().mostra_modo(false);
    // The insertion point goes right after the element that was selected;
    // an empty chain's is 0.
    poli_d = std::clamp(poli_d + 1, 0, std::max(poli_q, 0));
}

void adegua_modo()
{
    if (!modifica)
        return;
    if (poli_q <= 0)
        esci_modifica();
    else
        selezione_entro_catena();
}

void svuota_catena()
{
    poli_q = 0;
    poli_d = 0;
    polilinea.redim(0);
    polilinea.row(0) = ElementRow{};
    adegua_modo();
}

} // namespace Forme
