// The GDL text of "Save.." and "Copy": the settings taken from the controls,
// the generation with the progress bar moving, and what a revolution that
// was copied or saved leaves on the stored profile.
#include "create3d/fin_3d.h"

#include "gdl/esportazione.h"
#include "model/stato.h"
#include "platform/conversions.h"

using esportazione::daticreatred;
using platform::Val;

namespace {

class BarraProgresso final : public esportazione::Progresso {
public:
    explicit BarraProgresso(platform::ProgressBar& bar) : m_bar(bar) {}

    void progresso(int valore, bool subito) override
    {
        if (m_bar.value() == valore)
            return;
        m_bar.setValue(valore);
        // Repainting only when the value moved keeps a long path cheap: the
        // bar has a hundred steps, the path may have thousands of elements.
        if (subito)
            m_bar.repaint();
    }

private:
    platform::ProgressBar& m_bar;
};

} // namespace

esportazione::Impostazioni3d fin_3d::impostazioni()
{
    // The read-outs and the revolution angle as they stand, then the checks
    // of the scale and angle fields and the refill of every control.
    daticreatred[0] = Val(StaticTesto(0)->text());
    daticreatred[1] = Val(StaticTesto(1)->text());
    daticreatred[10] = Val(efdatialfa3d(10)->text());
    contr_scala();
    contr_angoli();
    aggiornadati();

    esportazione::Impostazioni3d s = esportazione::impostazioni_da_dati(daticreatred, esportazione::profopath);
    // The scales and the three options of the mask as the refilled fields
    // and boxes show them.
    s.scalaProfilo = Val(efdati3d(0)->text());
    s.scalaPercorso = Val(efdati3d(2)->text());
    s.opzioni.solido = CheckB(0)->value();
    s.opzioni.strutturato = CheckB(1)->value();
    s.opzioni.chiuso = CheckB(2)->value();
    return s;
}

esportazione::TestoGdl fin_3d::testoGdl()
{
    const esportazione::Impostazioni3d s = impostazioni();
    BarraProgresso barra(*ProgressBar1);
    return esportazione::creazione(s, esportazione::catena_sagoma(), esportazione::catena_percorso(), &barra);
}

// The edit is the document's only once the text it goes with has left the
// program: a text refused for a number that overflowed, a save cancelled or
// failed leave the profile and the mark as they were.
void fin_3d::testoScritto()
{
    if (esportazione::profopath != static_cast<int>(esportazione::Volume::rivoluzione))
        return;
    if (esportazione::sagoma_dopo_rivoluzione())
        Globali::setModificato(true);
}
