// The revolution: one REVOLVE statement turning a profile about the axis.
// The profile is written reflected about the 45-degree line through its
// first start point (its x and y deltas exchanged), from a copy of its own.
#include "gdl/esportazione.h"
#include "gdl/scrittura.h"
#include "gdl/testo.h"
#include "platform/conversions.h"

namespace esportazione {

namespace {

// The three rotations and "REVOLVE n, alpha, mask". The angle is written as
// the rotations are, its fraction included.
std::string testa(Generatore& g, std::size_t n)
{
    std::string t;
    scrittura::aggiungiRotazioni(g, t, "ROTY -90+");
    t += "REVOLVE ";
    testo::appendInt(t, static_cast<int>(n));
    t += ", ";
    testo::appendNum(t, g.imp.angoloRivoluzione, g.nonFinito);
    t += ", ";
    testo::appendInt(t, scrittura::maschera(g.imp.opzioni, 15));
    return t;
}

} // namespace

void testocrea_revolve_gdl(Generatore& g, const Catena& profilo)
{
    using namespace scrittura;
    const int nsag = profilo.conta();

    // Together: every element's (dx, dy) becomes (dy, dx), and each kind its
    // mirror.
    ElementTable riflesso = profilo.righe;
    ruotaCatena(riflesso, nsag, 1);
    g.avanza(10, false);
    specchiaCatena(riflesso, nsag, -1, 1);
    g.avanza(20, false);
    const Catena sagoma{riflesso, nsag};

    // The count when no point is left out, on the mirrored kinds.
    g.risoluzione = g.imp.risoluzioneProfilo;
    const std::size_t puntiMax = puntiMassimi(sagoma, g.risoluzione_generatore());
    preparaTesto(g, testa(g, puntiMax), puntiMax * kBytePuntoSagoma);

    g.masaltaprimo = true;
    g.qualetestocontrol = 0;
    const double s = g.imp.scalaProfilo;
    azzeraElemento(g);
    g.punti_saltati = 0;
    // The origin point comes first and is never left out.
    g.testocrea_cosa(0, 0);
    int n = 1;
    if (nsag > 0) {
        g.masaltaprimo = false;
        for (int i = 0; i < nsag; ++i) {
            const ElementRow& row = riflesso.row(i);
            caricaScalato(g, row, s, false);
            const int stato = i < nsag - 1 ? calcola_stato(riflesso, i) : 0;
            n += g.testocrea_cosa(platform::CInt(row[kKind]), stato);
            g.avanza(nsag > 1 ? platform::CInt(static_cast<double>(i) / (nsag - 1) * 50 + 25) : 25, false);
            g.cedi();
        }
    }
    // The count is that of the lines written: every point left out is off it.
    n -= g.punti_saltati;

    // The bar's last two steps, before the head goes in place.
    g.avanza(90, false);
    g.avanza(100, false);

    chiudiTesto(g, testa(g, static_cast<std::size_t>(n)));
    g.avanza(0, false);
}

bool sagoma_dopo_rivoluzione()
{
    // The reflection and its reverse mirror every kind twice, which gives
    // each kind back but those that mirror to a line, and give every delta
    // back exactly (they only exchange and negate); each pass re-chains the
    // starts.
    bool cambiata = false;
    const int n = catena_sagoma().conta();
    for (int i = 0; i < n; ++i) {
        ElementRow& r = sagoma.row(i);
        const ElementRow prima = r;
        r[kKind] = mirrorKind(mirrorKind(r[kKind]));
        if (i > 0) {
            const ElementRow& precedente = sagoma.row(i - 1);
            r[kX0] = precedente[kX0] + precedente[kDX];
            r[kY0] = precedente[kY0] + precedente[kDY];
        }
        cambiata = cambiata || r != prima;
    }
    return cambiata;
}

} // namespace esportazione
