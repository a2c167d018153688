/*
 * Shared helpers for the REVOLVE and TUBE writers. preparaTesto puts blank room at the front of
 * g.testo for the statement head before any point is appended, and chiudiTesto later overwrites
 * that room with the head built from the final counts, then appends DEL TOP. Both read
 * g.stanzaTesta, so they must be called in that order on the same text. puntiMassimi gives the
 * point count for that first, provisional head; caricaScalato and azzeraElemento set the
 * generator's current element.
 */
#include "gdl/scrittura.h"
#include "gdl/testo.h"
#include "platform/conversions.h"

namespace esportazione::scrittura {

void preparaTesto(Generatore& g, const std::string& testaAttesa, std::size_t byte)
{
    std::string& out = g.testo;
    g.stanzaTesta = testaAttesa.size();
    // Reserved pages that are never written cost no memory.
    out.reserve(out.size() + g.stanzaTesta + byte + 16);
    // These spaces are placeholders; chiudiTesto replaces exactly stanzaTesta characters, so
    // stanzaTesta must not change in between.
    out.insert(0, g.stanzaTesta, ' ');
}

void chiudiTesto(Generatore& g, const std::string& testa)
{
    std::string& out = g.testo;
    // Within the reserve: even a head of another length moves the text in
    // place, without a new buffer.
    out.replace(0, g.stanzaTesta, testa);
    out += testo::kCR;
    out.append("DEL TOP", 7);
    out += testo::kCR;
}

std::size_t puntiMassimi(const Catena& catena, int r)
{
    std::size_t punti = 1; // the origin point
    const int n = catena.conta();
    // Example at r = 8: a listello, an ovolo and a toro give 1 + 1 + 8 + 16 = 26. Kinds not listed
    // add nothing.
    for (int i = 0; i < n; ++i) {
        switch (platform::CInt(catena.righe(i, kKind))) {
        case listello:
        case listello_inverso: punti += 1; break;
        case ovolo:
        case cavetto:
        case ovolo_ellittico:
        case cavetto_ellittico: punti += static_cast<std::size_t>(r); break;
        case toro:
        case toro_inverso:
        case gola_diritta:
        case gola_rovescia:
        case gola_diritta_ellittica:
        case gola_rovescia_ellittica: punti += 2 * static_cast<std::size_t>(r); break;
        default: break;
        }
    }
    return punti;
}

void azzeraElemento(Generatore& g)
{
    g.xprec = g.yprec = g.zprec = 0.0;
    g.dx = g.dy = g.dz = 0.0;
}

void caricaScalato(Generatore& g, const ElementRow& r, double s, bool conAltezze)
{
    // Millimetres to metres first, then the scale.
    g.xprec = r[kX0] / 1000.0 * s;
    g.yprec = r[kY0] / 1000.0 * s;
    g.dx = r[kDX] / 1000.0 * s;
    g.dy = r[kDY] / 1000.0 * s;
    g.zprec = conAltezze ? r[kZ0] / 1000.0 * s : 0.0;
    g.dz = conAltezze ? r[kDZ] / 1000.0 * s : 0.0;
}

int maschera(const Opzioni& o, int solido)
{
    // Example with solido 15 and both "Solid" and "Closed" set: 48 + 15 - 48 = 15; "Structured"
    // would add 64, giving 79.
    int mask = 48;
    if (o.solido)
        mask += solido;
    if (o.strutturato)
        mask += 64;
    if (o.chiuso)
        mask -= 48;
    return mask;
}

void aggiungiRotazioni(Generatore& g, std::string& testa, const char* yPrefisso)
{
    testa += "ROTX ";
    testo::appendNum(testa, g.imp.rotazioneX, g.nonFinito);
    testa += testo::kCR;
    testa += yPrefisso;
    testo::appendNum(testa, g.imp.rotazioneY, g.nonFinito);
    testa += testo::kCR;
    testa += "ROTZ ";
    testo::appendNum(testa, g.imp.rotazioneZ, g.nonFinito);
    testa += testo::kCR;
}

} // namespace esportazione::scrittura
