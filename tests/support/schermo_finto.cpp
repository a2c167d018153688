/*
 * SchermoFinto stores the model's screen requests in public fields: each override keeps its
 * argument or counts the call. The button and current-element requests also snapshot the chain's
 * count and position, or the end point, from Forme at that moment. Segments go through a platform
 * Graphics whose callback appends each drawn item to vivi, so the recorded items are what that
 * surface produces.
 */
#include "support/schermo_finto.h"

#include "model/forme.h"

namespace testsupport {

SchermoFinto::SchermoFinto() : m_superficie([this](const platform::DrawItem& item) { vivi.push_back(item); }) {}

void SchermoFinto::azzera()
{
    // Every recorded field goes back to the start value it is declared with, e.g. the highlighter
    // to (-1, -1) and the chain snapshot to -1.
    vivi.clear();
    sfondo.reset();
    evidenziatore = QPoint(-1, -1);
    coloreEvidenziatore = QColor();
    etichetta.clear();
    tipo.clear();
    bottoniAggiornati = 0;
    qAlleBottoni = dAlleBottoni = -1;
    modoMostrato.reset();
    correnteMostrato = 0;
    fineMostrata.reset();
}

void SchermoFinto::disegna_segmento(const platform::CurveShape& segmento, int x, int y)
{
    m_superficie.DrawObject(segmento, x, y);
}

// Only the live layer is emptied; the backdrop, highlighter and texts keep their values.
void SchermoFinto::Refresh() { vivi.clear(); }

void SchermoFinto::setBackdrop(const platform::PicturePtr& picture) { sfondo = picture; }

void SchermoFinto::sposta_evidenziatore(int left, int top) { evidenziatore = QPoint(left, top); }

void SchermoFinto::colora_evidenziatore(const QColor& color) { coloreEvidenziatore = color; }

void SchermoFinto::scrivi_etichetta(const QString& testo) { etichetta = testo; }

void SchermoFinto::scrivi_tipo(const QString& testo) { tipo = testo; }

void SchermoFinto::aggiorna_bottoni()
{
    ++bottoniAggiornati;
    qAlleBottoni = Forme::poli_q;
    dAlleBottoni = Forme::poli_d;
}

void SchermoFinto::mostra_corrente()
{
    ++correnteMostrato;
    fineMostrata = QPointF(Forme::xgr, Forme::ygr);
}

} // namespace testsupport
