/*
 * Keeps the screen the model draws on: registra installs the editor's screen, and a null pointer
 * puts back a screen whose every call does nothing, so schermo() always has an object to return.
 */
#include "model/schermo.h"

namespace Schermo {

namespace {

class Nessuno final : public Schermo {
public:
    void disegna_segmento(const platform::CurveShape&, int, int) override {}
    void Refresh() override {}
    void setBackdrop(const platform::PicturePtr&) override {}
    void mostra_modo(bool) override {}
    void sposta_evidenziatore(int, int) override {}
    void colora_evidenziatore(const QColor&) override {}
    void scrivi_etichetta(const QString&) override {}
    void scrivi_tipo(const QString&) override {}
    void aggiorna_bottoni() override {}
    void mostra_corrente() override {}
};

Nessuno nessuno;
Schermo* registrato = &nessuno;

} // namespace

Schermo& schermo() { return *registrato; }

void registra(Schermo* s) { registrato = s ? s : &nessuno; }

} // namespace Schermo
