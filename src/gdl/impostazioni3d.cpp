/*
 * Copies the document's numbered slots into a settings value, one field per slot, and takes the
 * solid from profopath.
 */
#include "gdl/impostazioni3d.h"

#include "platform/conversions.h"

namespace esportazione {

Impostazioni3d impostazioni_da_dati(const Dati3d& dati, int profopath)
{
    using platform::CInt;
    Impostazioni3d s;
    s.risoluzioneProfilo = CInt(dati[0]);
    s.risoluzionePercorso = CInt(dati[1]);
    s.scalaProfilo = dati[2];
    s.scalaPercorso = dati[4];
    // An option is on only when its slot holds exactly 2.0.
    s.opzioni = {dati[6] == 2.0, dati[7] == 2.0, dati[8] == 2.0, dati[9] == 2.0};
    s.angoloRivoluzione = dati[10];
    s.rotazioneX = dati[11];
    s.rotazioneY = dati[12];
    s.rotazioneZ = dati[13];
    s.angoloInizio = dati[14];
    s.angoloFine = dati[15];
    s.spostamentoX = dati[16];
    s.spostamentoY = dati[17];
    // A profopath other than 0 or 1 is converted as it is, and creazione then writes nothing for
    // it.
    s.volume = static_cast<Volume>(profopath);
    return s;
}

} // namespace esportazione
