/*
 * Runs the modal grid settings dialog: two switches, snap and visibility, and two integer fields
 * for the x and y spacing in millimetres. The constructor builds the controls with placeholder
 * values. Each time the dialog opens, Event_Open writes the current Geometria settings and the
 * chosen language's captions into them. OK filters both fields, writes the values back into
 * Geometria, rebuilds the backdrop and closes. Cancel closes and writes nothing.
 */
#include "editor/fin_grid.h"

#include "editor/dialoghi.h"
#include "model/documento.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "platform/conversions.h"
#include "platform/resources.h"

#include <algorithm>
#include <cmath>

namespace {

// A bold check box in the left column. It starts checked until Event_Open sets it from the model.
platform::CheckBox* casella(QWidget* parent, const char* nome, int top, const QString& caption)
{
    auto* c = new platform::CheckBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    platform::placeControl(c, 20, top, 140, 20);
    c->setFont(platform::programFont(QStringLiteral("arial"), 12, true));
    c->setText(caption);
    c->setValue(true);
    return c;
}

// An integer field in the middle column with red bold text. It shows 5 until Event_Open writes the
// model's spacing into it.
EditFieldIntero* campo(QWidget* parent, const char* nome, int top)
{
    auto* f = new EditFieldIntero(parent);
    f->setObjectName(QString::fromLatin1(nome));
    platform::placeControl(f, 172, top, 60, 22);
    f->setTextFont(QStringLiteral("arial"), 12, true);
    f->setTextColor(QColor(0xFF, 0x00, 0x00));
    f->setBackColor(Qt::white);
    f->setTextAlign(platform::Allinea::Predefinito);
    f->setFrame(true);
    f->setTextFromProgram(QStringLiteral("5"));
    return f;
}

} // namespace

fin_grid::fin_grid() : SingleWindow(platform::FrameKind::MovableModal)
{
    dialoghi::preparaFinestra(*this, QStringLiteral("Grid settings"), 320, 120);
    QWidget* w = body();
    // The increment sign prefixes the axis labels, giving ∆X (mm) and ∆Y (mm).
    const QString delta = QString(QChar(0x2206));

    chk_gr_onoff = casella(w, "chk_gr_onoff", 14, QStringLiteral("Snap to grid"));
    chk_gr_vis = casella(w, "chk_gr_vis", 44, QStringLiteral("Visible grid"));
    efgrx = campo(w, "efgrx", 13);
    efgry = campo(w, "efgry", 43);
    PushButton1 = dialoghi::pulsante(w, "PushButton1", 200, 85, QStringLiteral("OK"));
    PushButton1->setDefault(true);
    PushButton2 = dialoghi::pulsante(w, "PushButton2", 20, 85, QStringLiteral("Cancel"));
    StaticText1 = dialoghi::testo(w, "StaticText1", 244, 14, 60, 20, delta + QStringLiteral("X (mm)"),
                                  platform::Allinea::Predefinito);
    StaticText2 = dialoghi::testo(w, "StaticText2", 244, 44, 60, 20, delta + QStringLiteral("Y (mm)"),
                                  platform::Allinea::Predefinito);

    ImageWell1 = new platform::ImageWell(w);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    platform::placeControl(ImageWell1, 140, 76, 40, 40);
    // The same picture as the palette's grid settings button, bot_setup(0).
    ImageWell1->setImage(platform::resourcePicture(QStringLiteral("setup1")));

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void fin_grid::Event_Open()
{
    // Any lingua other than 1 gets the Italian captions. The OK caption reads the same in both
    // languages, so it is not set here.
    if (Globali::lingua == 1) {
        setTitle(QStringLiteral("Grid settings"));
        chk_gr_onoff->setText(QStringLiteral("Snap to grid"));
        chk_gr_vis->setText(QStringLiteral("Visible grid"));
        PushButton2->setText(QStringLiteral("Cancel"));
    } else {
        setTitle(QStringLiteral("Uso della griglia"));
        chk_gr_onoff->setText(QStringLiteral("Aggancia alla griglia"));
        chk_gr_vis->setText(QStringLiteral("Griglia visibile"));
        PushButton2->setText(QStringLiteral("Annulla"));
    }
    efgrx->setTextFromProgram(platform::Str(Geometria::grx));
    efgry->setTextFromProgram(platform::Str(Geometria::gry));
    chk_gr_onoff->setValue(Geometria::gridon);
    chk_gr_vis->setValue(Geometria::gridvis);
    // A spacing typed as soon as the window opens replaces the x spacing;
    // Return then confirms it.
    efgrx->enterWithTextSelected();
}

// Turns a field's text into a spacing. The sign is dropped and the value is capped at
// documento::kMaxGrid before the integer conversion. So "-12" gives 12, and anything above the cap
// gives the cap.
int fin_grid::passo(const QString& text)
{
    const double valore = std::abs(platform::Val(text));
    return platform::CInt(std::min(valore, static_cast<double>(documento::kMaxGrid)));
}

void fin_grid::PushButton1_Action()
{
    using namespace Geometria;
    // Return presses OK while a field still has the focus: both fields are
    // filtered here as leaving them does, so a text gives the same spacing
    // whether OK is clicked or Return is pressed.
    efgrx->Event_LostFocus();
    efgry->Event_LostFocus();
    // The document holds the spacings (not the two switches).
    const int primaX = grx;
    const int primaY = gry;
    grx = passo(efgrx->text());
    gry = passo(efgry->text());
    gridon = chk_gr_onoff->value();
    gridvis = chk_gr_vis->value();
    // A spacing of 0 on either axis switches the grid off altogether.
    if (grx == 0 || gry == 0) {
        grx = gry = 0;
        gridon = gridvis = false;
    }
    if (grx != primaX || gry != primaY)
        Globali::setModificato(true);
    // The backdrop is rebuilt before the window closes, so the drawing shows the new grid at once.
    disegna_griglia();
    Close();
}

void fin_grid::PushButton2_Action() { Close(); }

bool fin_grid::Event_KeyDown(const QString& key)
{
    // Each key goes to dialoghi::tastoAnnulla with the Cancel button as its target.
    dialoghi::tastoAnnulla(key, PushButton2);
    return false;
}
