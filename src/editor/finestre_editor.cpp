#include "editor/finestre_editor.h"

#include "editor/fin_edita.h"
#include "editor/fin_forme.h"
#include "editor/fin_principale.h"
#include "model/geometria.h"

namespace FinestreEditor {

void nascondi()
{
    fin_principale::instance().hide();
    fin_forme::instance().hide();
    fin_edita::instance().hide();
}

void riprendi()
{
    fin_forme& palette = fin_forme::instance();
    palette.zooma(3);
    Geometria::disegna_griglia();
    fin_principale& principale = fin_principale::instance();
    principale.mostra_corrente();

    // The drawing window first: a floating window shown while its owner is
    // hidden is not known as the owner's by the window manager (openbox),
    // which then lets the drawing window cover it as soon as that is raised.
    principale.show();
    fin_edita::instance().show();
    palette.show();
    // The drawing window takes the keyboard, so that the first shortcut
    // typed over it works; without a window manager nothing else would give
    // the focus to any window once "Create 3D" has gone.
    principale.showAndActivate();
    principale.body()->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace FinestreEditor
