// The main drawing window's events: the pointer turned into millimetres and
// snapped, the markers, the rubber band, the click that adds or modifies,
// and the display of the selected element.
#include "editor/fin_principale.h"

#include "editor/collegamenti_editor.h"
#include "editor/etichette.h"
#include "editor/fin_edita.h"
#include "editor/fin_forme.h"
#include "editor/puntatore.h"
#include "model/forme.h"
#include "model/geometria.h"
#include "platform/conversions.h"
#include "platform/picture.h"
#include "platform/resources.h"

#include <QKeyEvent>

namespace {

// The numeric editor's delta fields and labels for the current element.
void mostraDelta()
{
    fin_edita& editor = fin_edita::instance();
    editor.efxdelta->setTextFromProgram(platform::Str15Digits(Forme::dx));
    editor.efydelta->setTextFromProgram(platform::Str15Digits(Forme::dy));
    editor.efzdelta->setTextFromProgram(platform::Str15Digits(Forme::dz));
    Forme::aggiorna_etichetta();
}

} // namespace

// A close request is a command like the menu's Quit: a value typed and not
// yet left counts.
bool fin_principale::Event_CancelClose()
{
    const CollegamentiEditor::Collegamenti& programma = CollegamentiEditor::collegamenti();
    programma.primaDelComando();
    return !programma.salvaModifiche();
}

void fin_principale::Event_Close() { CollegamentiEditor::collegamenti().termina(); }

bool fin_principale::Event_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    // Every key over the drawing, Return and Enter included, brings the
    // numeric editor forward with the keyboard in ΔX; none adds an element
    // here (the drawing window has no default button of its own). A digit
    // or a minus is not lost on the way: it goes into ΔX as the first
    // character of a new value, replacing what the pointer wrote there, as
    // the user typed it.
    fin_edita& editor = fin_edita::instance();
    editor.showAndActivate();
    const QKeyEvent* tasto = keyEvent();
    // Keys typed next may still come here: the window system moves the
    // keyboard a moment later (and a key kept back while a command ran is
    // handed to the window that had it then). They go on, whatever they
    // are, to where the numeric editor has the keyboard, as they would once
    // the keyboard is there (Tab moves on, Return presses "ok"), until the
    // pointer comes back to the drawing or the drawing window is activated
    // anew.
    if (m_tastiAllEditor) {
        QWidget* dove = editor.focusWidget() ? editor.focusWidget() : editor.efxdelta;
        dove->setFocus(Qt::OtherFocusReason);
        if (tasto)
            platform::handKey(dove, *tasto);
        return false;
    }
    m_tastiAllEditor = true;
    editor.efxdelta->setFocus(Qt::OtherFocusReason);
    if (tasto && EditFieldIntero::iniziaNumero(*tasto))
        editor.efxdelta->typeKey(*tasto, true);
    return false;
}

platform::EditField* fin_principale::takeEditCommand(platform::EditCommand command)
{
    // The drawing has no field of its own: an Edit command works on the
    // numeric editor's field that the user last typed in, which takes the
    // keyboard; a paste, on ΔX when a button of the numeric editor held its
    // keyboard (under a window manager, opening the menu bar here takes the
    // keyboard from that button). Keys that still come here follow it, as
    // above.
    platform::EditField* campo = fin_edita::instance().takeEditCommand(command);
    if (campo)
        m_tastiAllEditor = true;
    return campo;
}

void fin_principale::Event_Activate() { m_tastiAllEditor = false; }

void fin_principale::Event_MouseEnter()
{
    m_tastiAllEditor = false;
    // In add mode the markers were hidden while the pointer was away, and
    // the view may have changed meanwhile (a zoom, a fit, a document): they
    // come back on the current element as the view now draws it, not where
    // the last pointer move left them. Edit mode keeps them on the selected
    // element throughout, with the arrow.
    if (!Forme::modifica) {
        collocaMarcatori();
        setMouseCursor(platform::drawingCursor());
    }
    prepointer->setVisible(true);
    pointer->setVisible(true);
}

void fin_principale::Event_MouseExit()
{
    m_tastiAllEditor = false;
    setMouseCursor(QCursor(Qt::ArrowCursor));
    Refresh();
    if (Forme::modifica) {
        aggiorna_puntini();
    } else {
        prepointer->setVisible(false);
        pointer->setVisible(false);
    }
}

void fin_principale::Event_MouseMove(int x, int y)
{
    using namespace Geometria;
    m_tastiAllEditor = false;
    if (!Forme::modifica)
        collocaInizio();

    const puntatore::Posizione p = puntatore::converti(x, y);
    Forme::xgr = p.xgr;
    Forme::ygr = p.ygr;

    // The end marker stands on the pointer's pixel, raised by the end's height.
    const double zFine = (Forme::zprec + Forme::dz) * zmfct;
    etichette::collocaSuPixel(pointer, p.px, p.py, zFine);

    Forme::dx = Forme::xgr - Forme::xprec;
    Forme::dy = Forme::ygr - Forme::yprec;

    fin_edita& editor = fin_edita::instance();
    editor.efxdelta->setTextFromProgram(platform::Str15Digits(Forme::dx));
    editor.efydelta->setTextFromProgram(platform::Str15Digits(Forme::dy));
    editor.mostra_posizione();

    disegna_cosa(Forme::forma);
}

bool fin_principale::Event_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    m_tastiAllEditor = false;
    if (Forme::modifica)
        Geometria::elemento_modifica();
    else
        Geometria::elemento_aggiungi();
    return false;
}

void fin_principale::aggiorna_puntini()
{
    using namespace Geometria;
    // Edit mode holds only while the selection lies within the chain; a
    // selection outside it has no row to show.
    if (!Forme::selezione_nella_catena())
        return;
    Forme::caricaelemento(Forme::polilinea.row(Forme::poli_d));

    disegna_cosa(Forme::forma);

    // The palette's highlight goes onto the tool of the element's kind, in
    // the colour of its variant; the numeric editor's labels name the same.
    const Forme::Strumento strumento = Forme::strumento_del_tipo(Forme::polilinea(Forme::poli_d, kKind));
    platform::RectangleShape* sel = fin_forme::instance().rec_sel;
    sel->move(Forme::posto_evidenziatore(strumento.tool));
    const QColor colore = strumento.seconda ? Forme::colore_secondo() : Forme::colore_primo();
    sel->setColors(colore, colore, colore);

    collocaMarcatori();
    mostraDelta();
}

void fin_principale::mostra_corrente()
{
    if (Forme::modifica) {
        aggiorna_puntini();
        return;
    }
    collocaMarcatori();
    mostraDelta();
}

void fin_principale::segui_corrente()
{
    collocaMarcatori();
    fin_edita::instance().mostra_posizione();
}

void fin_principale::collocaInizio()
{
    using namespace Geometria;
    etichette::collocaSuPixel(prepointer, Forme::xprec * zmfct, -(Forme::yprec * zmfct), Forme::zprec * zmfct);
}

void fin_principale::collocaMarcatori()
{
    using namespace Geometria;
    collocaInizio();
    const double zFine = (Forme::zprec + Forme::dz) * zmfct;
    etichette::collocaSuPixel(pointer, (Forme::xprec + Forme::dx) * zmfct, -((Forme::yprec + Forme::dy) * zmfct),
                              zFine);
}
