// The palette's mode switch and how it shows the mode, its delete and clear.
#include "editor/fin_forme.h"

#include "editor/collegamenti_editor.h"
#include "editor/fin_edita.h"
#include "editor/fin_principale.h"
#include "model/forme.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "platform/beep.h"
#include "platform/conversions.h"
#include "platform/picture.h"

namespace {

// The markers' colours: red while adding, blue while editing.
QColor rossoAggiunta() { return platform::hsv(0.0, 1.0, 1.0); }
QColor bluModifica() { return platform::rgb(0, 0, 255); }

} // namespace

void fin_forme::coloraMarcatori(const QColor& colore)
{
    fin_principale& principale = fin_principale::instance();
    principale.prepointer->setColors(colore, colore);
    principale.pointer->setColors(colore, colore);
}

void fin_forme::mostra_modo(bool modifica)
{
    bot_sel->setValue(modifica);
    setButtonIcon(bot_sel, modifica ? QStringLiteral("edita1s") : QStringLiteral("edita1"));
    // The markers stand on the selected element in edit mode; in add mode
    // they follow the pointer over the drawing and hide until it comes.
    coloraMarcatori(modifica ? bluModifica() : rossoAggiunta());
    fin_principale& principale = fin_principale::instance();
    principale.prepointer->setVisible(modifica);
    principale.pointer->setVisible(modifica);
}

void fin_forme::bot_sel_Action()
{
    // The click asks the model for the other mode; the model's mode is what
    // the button shows.
    fin_principale& principale = fin_principale::instance();
    if (!Forme::modifica) {
        if (Forme::entra_modifica())
            principale.aggiorna_puntini();
        else
            bot_sel->setValue(false); // nothing to edit: the button springs back up
    } else {
        Forme::esci_modifica();
        // The rebuild also puts the current start at the new insertion point.
        Geometria::disegna_griglia();
        principale.mostra_corrente();
    }
    fin_edita::instance().aggiorna_bottoni();
}

void fin_forme::bot_can_Action()
{
    if (Forme::modifica) {
        Geometria::elemento_elimina();
        fin_principale::instance().aggiorna_puntini();
        // The last element went: the delete has gone back to add mode, and
        // says so with the beep.
        if (Forme::poli_q <= 0)
            platform::Beep();
        return;
    }

    // Clearing the drawing discards it: unsaved changes are offered for
    // saving first, and Cancel keeps everything as it was.
    if (!CollegamentiEditor::collegamenti().salvaModifiche())
        return;

    Forme::svuota_catena();
    Forme::ricomincia();
    Geometria::vista_iniziale();

    Globali::setFileAttuale(QString());
    Globali::setModificato(false);

    Geometria::disegna_griglia();
    fin_principale::instance().mostra_corrente();
    platform::Beep();
}
