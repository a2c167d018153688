/*
 * Storage for the stored profile, path, settings and solid, all starting empty or zero. Each chain
 * pairs a table with its count.
 */
#include "gdl/esportazione.h"

namespace esportazione {

ElementTable sagoma;
int sago_q = 0;
int sago_grx = 0, sago_gry = 0;
ElementTable percorso;
int perc_q = 0;
int perc_grx = 0, perc_gry = 0;
Dati3d daticreatred = {};
int profopath = 0;

Catena catena_sagoma() { return Catena{sagoma, sago_q}; }
Catena catena_percorso() { return Catena{percorso, perc_q}; }

} // namespace esportazione
