// The numeric editor's handlers: typed deltas, the typed end point shown in
// the main window, and the navigation and "ok" buttons.
#include "editor/fin_edita.h"

#include "editor/etichette.h"
#include "editor/fin_forme.h"
#include "editor/fin_principale.h"
#include "model/forme.h"
#include "model/geometria.h"
#include "platform/conversions.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

void fin_edita::Event_Open()
{
    collegaGestori();
    aggiorna_bottoni();
}

void fin_edita::collegaGestori()
{
    // Each delta is read from its field's text after the key has taken
    // effect (keyDown fires after the field has handled the key, Return
    // included, before the default button acts); textEdited also covers
    // edits that come without a key, such as pasting from the context menu.
    // A key that finds the program's text unedited (Return, an arrow) reads
    // nothing: that text may show the delta rounded to 15 digits.
    // When leaving the field rewrites an edited text (its filter runs first),
    // the delta takes the rewritten value too; a text the program wrote and
    // the user left alone keeps the delta it came from, to the last bit.
    auto colleghi = [this](EditFieldIntero* field, bool (fin_edita::*handler)(const QString&)) {
        connect(field, &platform::EditField::keyDown, this, [this, field, handler](const QString& key) {
            if (field->isModified())
                (this->*handler)(key);
        });
        connect(field, &QLineEdit::textEdited, this, [this, handler](const QString&) { (this->*handler)(QString()); });
        connect(field, &EditFieldIntero::riscritto, this, [this, handler] { (this->*handler)(QString()); });
        connect(field, &platform::EditField::gotFocus, this, [this, field] { m_ultimoCampo = field; });
    };
    colleghi(efxdelta, &fin_edita::efxdelta_KeyDown);
    colleghi(efydelta, &fin_edita::efydelta_KeyDown);
    colleghi(efzdelta, &fin_edita::efzdelta_KeyDown);
    for (const auto& [index, button] : bot_scorri) {
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { bot_scorri_Action(i); });
    }
}

bool fin_edita::Event_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    // A digit or a minus typed while a button has the keyboard is not
    // dropped: it begins a new ΔX, as over the drawing, and the keys after
    // it go on there.
    const QKeyEvent* tasto = keyEvent();
    if (tasto && EditFieldIntero::iniziaNumero(*tasto)) {
        efxdelta->setFocus(Qt::OtherFocusReason);
        efxdelta->typeKey(*tasto, true);
    }
    return false;
}

bool fin_edita::tastieraSuUnBottone() const
{
    // The window's focus widget stays where it was when the window goes
    // behind another.
    const QWidget* dove = focusWidget();
    return dove && std::any_of(bot_scorri.begin(), bot_scorri.end(), [dove](const auto& bottone) {
               return bottone.second == dove;
           });
}

platform::EditField* fin_edita::takeEditCommand(platform::EditCommand command)
{
    // Hidden during a visit to "Create 3D", the window has no field to offer.
    if (!isVisible())
        return nullptr;
    // A paste on a button goes where a digit typed there goes (see
    // Event_KeyDown): ΔX, whose whole text it replaces, whoever wrote it.
    // The other commands work on the field last typed in, as they find it.
    if (command == platform::EditCommand::Paste && tastieraSuUnBottone()) {
        efxdelta->enterWithTextSelected();
        return efxdelta;
    }
    EditFieldIntero* campo = ultimoCampo();
    campo->setFocus(Qt::OtherFocusReason);
    return campo;
}

bool fin_edita::efxdelta_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    Forme::dx = platform::Val(efxdelta->text());
    edita_numerico();
    return false;
}

bool fin_edita::efydelta_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    Forme::dy = platform::Val(efydelta->text());
    edita_numerico();
    return false;
}

bool fin_edita::efzdelta_KeyDown(const QString& key)
{
    Q_UNUSED(key);
    Forme::dz = platform::Val(efzdelta->text());
    edita_numerico();
    return false;
}

void fin_edita::edita_numerico()
{
    using namespace Geometria;
    // The typed end point is the start plus the typed deltas, exactly: "ok"
    // stores the element that ends there, and the next one starts there. An
    // end beyond the largest number cannot be placed ("ok" refuses it); the
    // read-outs then stay on the start.
    Forme::segui_fine();

    // Only the end marker goes through whole pixels from the origin.
    const int ex = platform::CInt(Forme::xgr * zmfct);
    const int ey = platform::CInt(-(Forme::ygr * zmfct));
    const int ez = platform::CInt((Forme::dz + Forme::zprec) * zmfct);
    fin_principale& principale = fin_principale::instance();
    etichette::collocaSuPixel(principale.pointer, ex, ey, ez);

    mostra_posizione();

    disegna_cosa(Forme::forma);
}

void fin_edita::mostra_posizione()
{
    testox->setText(QStringLiteral("X: ") + platform::StrTwoDecimals(Forme::xgr));
    testoy->setText(QStringLiteral("Y: ") + platform::StrTwoDecimals(Forme::ygr));
}

void fin_edita::bot_scorri_Action(int index)
{
    const bool modifica = Forme::modifica;
    // The last position: the last element in edit mode, the end in add mode.
    const int ultimo = modifica ? Forme::poli_q - 1 : Forme::poli_q;
    auto vaiA = [ultimo](int d) {
        // The buttons that would leave the range are disabled; the position
        // is kept within it all the same.
        Forme::poli_d = std::clamp(d, 0, std::max(ultimo, 0));
        Geometria::disegna_griglia();
    };
    switch (index) {
    case 0: vaiA(0); break;
    case 1: vaiA(Forme::poli_d - 1); break;
    case 2: vaiA(Forme::poli_d + 1); break;
    case 3: vaiA(ultimo); break;
    case 4:
        if (modifica)
            Geometria::elemento_modifica();
        else
            Geometria::elemento_aggiungi();
        break;
    default: return;
    }
    Forme::aggiorna_etichetta();
    if (modifica)
        fin_principale::instance().aggiorna_puntini();
    // After "ok" the keyboard goes back to ΔX, its text selected: the number
    // typed next is the next element's ΔX, whichever way "ok" was pressed.
    if (index == 4)
        efxdelta->enterWithTextSelected();
}
