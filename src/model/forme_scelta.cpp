#include "model/forme.h"

#include "model/geometria.h"
#include "model/schermo.h"
#include "model/stato.h"
#include "platform/beep.h"
#include "platform/conversions.h"

namespace Forme {

namespace {

// The name table is read with the language as its column; an unset language
// reads the empty column 0 rather than past the table.
const QString& nome(int k)
{
    static const QString empty;
    const int lingua = Globali::lingua;
    if (k < 0 || k > 7 || lingua < 0 || lingua > 2)
        return empty;
    return testoforma[k][lingua];
}

void colora(const QColor& color) { Schermo::schermo().colora_evidenziatore(color); }

} // namespace

void ricomincia()
{
    xprec = yprec = zprec = 0.0;
    dx = dy = dz = 0.0;
    qualetool = 0;
    forma = 0;
    inversioneforma = false;
    // The highlight on tool 0; toggling the variant and then choosing tool 0,
    // already the tool, leaves its first variant, the highlight in its colour
    // and the labels written.
    Schermo::schermo().sposta_evidenziatore(1, 1);
    invertiforma();
    sceltaforma(0);
}

QColor colore_primo() { return platform::hsv(0.5, 1.0, 1.0); }
QColor colore_secondo() { return platform::hsv(1.0 / 6.0, 1.0, 1.0); }

QPoint posto_evidenziatore(int t)
{
    return QPoint(platform::CInt((t % 2) * 39.0 + 1.0), (platform::CInt(t / 2.0) + 1) * 39 + 1);
}

Strumento strumento_del_tipo(double kind)
{
    const int k = platform::CInt(kind);
    if (k >= 0 && k <= 11)
        return {k % 6, k >= 6};
    return {qualetool, inversioneforma};
}

Strumento strumento_nominato()
{
    if (selezione_valida())
        return strumento_del_tipo(polilinea(poli_d, kKind));
    return strumento_del_tipo(forma);
}

QString etichetta() { return platform::Str(poli_d) + QLatin1Char(' ') + nome(strumento_nominato().tool); }

QString etichetta_tipo()
{
    const Strumento s = strumento_nominato();
    if (s.tool == 0 || s.tool == 1)
        return QString();
    return nome(s.seconda ? 7 : 6);
}

void aggiorna_etichetta()
{
    Schermo::schermo().scrivi_etichetta(etichetta());
    Schermo::schermo().scrivi_tipo(etichetta_tipo());
}

bool sceltaforma(int t)
{
    Schermo::Schermo& schermo = Schermo::schermo();
    // In edit mode the selected element takes the new kind. A kind the add
    // would refuse for its extent (an elliptical curve without an x or a y
    // extent draws nothing) is refused here too: the beep, and the choice
    // changes nothing, not even the variant or the highlight.
    const bool variante = t == qualetool ? !inversioneforma : inversioneforma;
    const int nuova = variante ? t + 6 : t;
    const bool ritipo = selezione_valida();
    if (ritipo) {
        const ElementRow& riga = polilinea.row(poli_d);
        if (Geometria::estensione_rifiutata(t, nuova, riga[kDX], riga[kDY], riga[kDZ])) {
            platform::Beep();
            return false;
        }
    }

    const QPoint posto = posto_evidenziatore(t);
    schermo.sposta_evidenziatore(posto.x(), posto.y());

    // A second choice of the chosen tool toggles its variant. Any choice
    // colours the highlight by the variant flag, which the new kind follows:
    // showing a selected element coloured it by that element's kind, which
    // may be the other variant.
    if (t == qualetool)
        invertiforma();
    else
        colora(inversioneforma ? colore_secondo() : colore_primo());
    qualetool = t;
    forma = inversioneforma ? t + 6 : t;

    // A retype changes the document.
    if (ritipo && polilinea(poli_d, kKind) != static_cast<double>(forma)) {
        polilinea(poli_d, kKind) = static_cast<double>(forma);
        Globali::setModificato(true);
    }

    aggiorna_etichetta();
    return true;
}

void invertiforma()
{
    if (inversioneforma) {
        inversioneforma = false;
        colora(colore_primo());
    } else {
        inversioneforma = true;
        colora(colore_secondo());
    }
}

} // namespace Forme
