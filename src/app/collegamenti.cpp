// The windows wired to the model, the generator and each other.
#include "app/app.h"

#include "app/globali.h"
#include "create3d/collegamenti_3d.h"
#include "create3d/fin_3d.h"
#include "editor/collegamenti_editor.h"
#include "editor/finestre_editor.h"
#include "editor/schermo_editor.h"
#include "platform/system.h"

namespace App {

void collegaFinestre()
{
    // The model draws on the editor's windows, and the menus follow the
    // modified mark and the current file the model keeps.
    SchermoEditor::registra();
    platform::setMenuEnableHandler(Event_EnableMenuItems);

    CollegamentiEditor::collegamenti() = {
        .mostra_3d = [] { fin_3d::instance().mostra(); },
        .local_usa = Globali::local_usa,
        .local_ita = Globali::local_ita,
        .salvaModifiche = salvaModifiche,
        .primaDelComando = primaDelComando,
        .termina = termina,
    };
    Collegamenti3d::collegamenti() = {
        .nascondi_editor = FinestreEditor::nascondi,
        .riprendi_editor = FinestreEditor::riprendi,
        .salvaModifiche = salvaModifiche,
    };
}

} // namespace App
