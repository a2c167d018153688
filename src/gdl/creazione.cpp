// The generator's single entry, called by the "Create 3D" window's "Save.."
// and "Copy".
#include "gdl/esportazione.h"

#include <utility>

namespace esportazione {

TestoGdl creazione(const Impostazioni3d& impostazioni, const Catena& sagoma, const Catena& percorso,
                   Progresso* progresso, std::string spazio)
{
    TestoGdl risultato;
    risultato.testo = std::move(spazio);
    risultato.testo.clear();
    Generatore g(risultato.testo, impostazioni, progresso);
    if (impostazioni.volume == Volume::estrusione)
        testocrea_tube_gdl(g, sagoma, percorso);
    else if (impostazioni.volume == Volume::rivoluzione)
        testocrea_revolve_gdl(g, sagoma);
    risultato.finito = !g.nonFinito;
    return risultato;
}

} // namespace esportazione
