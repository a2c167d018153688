/*
 * Builds the numeric editor "XY" as a floating yellow strip of fixed size. Helpers in the
 * anonymous namespace each make one kind of control (label, delta field, button, dot), name it and
 * place it at fixed pixel coordinates in the window's body, and Layout puts them together. The
 * constructor sets the title, background and focus policy, runs Layout, and only then sizes and
 * fixes the window. The navigation buttons start disabled; aggiorna_bottoni, run when the window
 * opens, enables them for the current position.
 */
#include "editor/fin_edita.h"
#include "editor/fin_principale.h"

namespace {

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kMagenta(0xFF, 0x00, 0xFF);

// Labels: bold Arial 10 with their alignment.
platform::StaticText* label(QWidget* parent, const char* name, int left, int top, int width, int height,
                            const QString& text, const QColor& color, platform::Allinea align)
{
    auto* t = new platform::StaticText(parent);
    t->setObjectName(QString::fromLatin1(name));
    platform::placeControl(t, left, top, width, height);
    t->setBold(true);
    t->setTextFont(QStringLiteral("arial"), 10);
    t->setTextColor(color);
    t->setTextAlign(align);
    t->setText(text);
    return t;
}

// The delta fields: bold Arial 12, red on white, left aligned, "0".
EditFieldIntero* deltaField(QWidget* parent, const char* name, int left)
{
    auto* f = new EditFieldIntero(parent);
    f->setObjectName(QString::fromLatin1(name));
    // All three delta fields share top 6 and a size of 52 x 22, with lefts 208, 286 and 364, 78
    // apart. Each ΔX/ΔY/ΔZ label, 20 wide and right-aligned, starts 22 to the left of its field
    // (186, 264, 342) and so ends 2 pixels before it.
    platform::placeControl(f, left, 6, 52, 22);
    f->setTextFont(QStringLiteral("arial"), 12, true);
    f->setTextColor(kRed);
    f->setBackColor(Qt::white);
    f->setTextAlign(platform::Allinea::Sinistra);
    f->setFrame(true);
    // This "0" is a text the program wrote, so the digit or minus the user types next replaces it
    // instead of joining it.
    f->setTextFromProgram(QStringLiteral("0"));
    return f;
}

platform::PushButton* button(QWidget* parent, int index, int left, int width, const QString& caption,
                             const QString& tag)
{
    auto* b = new platform::PushButton(parent);
    // The object name carries the array index, e.g. index 2 gives "bot_scorri(2)".
    b->setObjectName(QStringLiteral("bot_scorri(%1)").arg(index));
    platform::placeControl(b, left, 6, width, 22);
    b->setTextFont(QStringLiteral("arial"), 14, true);
    b->setText(caption);
    // Each tag passed here holds an English and an Italian text separated by "\r".
    platform::setHelpTag(b, tag);
    return b;
}

platform::OvalShape* dot(QWidget* parent, const char* name, int left)
{
    auto* o = new platform::OvalShape(parent);
    o->setObjectName(QString::fromLatin1(name));
    // A 3 x 3 dot at y 16 that sits in a gap between buttons: Oval1 at 515 falls between "<" (ends
    // at 509) and ">" (starts at 524), and Oval2 at 607 falls between ">>" (ends at 601) and "ok"
    // (starts at 618).
    platform::placeControl(o, left, 16, 3, 3);
    o->BorderWidth = 1;
    o->setColors(kBlue, kBlue);
    return o;
}

} // namespace

fin_edita::fin_edita() : SingleWindow(platform::FrameKind::Floating)
{
    setTitle(QStringLiteral("XY"));
    setBackColor(QColor(0xFF, 0xFF, 0x00));
    // Tab goes round the fields and the buttons: the window's background,
    // which shows no focus, is no stop of its own.
    body()->setFocusPolicy(Qt::ClickFocus);
    Layout();
    // A strip of 670 x 34 that the user cannot resize.
    resizeToBody(670, 34);
    setFixedSize(size());
    // Above the drawing window, but not above other programs.
    setOwner(&fin_principale::instance());
}

void fin_edita::Layout()
{
    QWidget* w = body();
    // U+2206, the increment sign, is put before each delta label, giving e.g. "ΔX:".
    const QString delta = QString(QChar(0x2206));

    efxdelta = deltaField(w, "efxdelta", 208);
    testox = label(w, "testox", 115, 3, 60, 14, QStringLiteral("X:"), kBlue, platform::Allinea::Sinistra);
    testoy = label(w, "testoy", 115, 18, 60, 14, QStringLiteral("Y:"), kBlue, platform::Allinea::Sinistra);
    StaticText2 = label(w, "StaticText2", 186, 3, 20, 14, delta + QStringLiteral("X:"), kBlue,
                        platform::Allinea::Destra);
    efydelta = deltaField(w, "efydelta", 286);
    StaticText3 = label(w, "StaticText3", 264, 3, 20, 14, delta + QStringLiteral("Y:"), kBlue,
                        platform::Allinea::Destra);

    bot_scorri.add(
        0, button(w, 0, 432, 36, QStringLiteral("<<"), QStringLiteral("go to first element\rvai al primo elemento")));
    bot_scorri.add(1, button(w, 1, 475, 34, QStringLiteral("<"),
                             QStringLiteral("go to previous element\rvai all'elemento precedente")));
    bot_scorri.add(2, button(w, 2, 524, 34, QStringLiteral(">"),
                             QStringLiteral("go to next element\rvai all'elemento successivo")));
    bot_scorri.add(
        3, button(w, 3, 565, 36, QStringLiteral(">>"), QStringLiteral("go to last element\rvai all'ultimo elemento")));
    // Only the four navigation buttons are disabled here. "ok", added later as index 4, stays
    // enabled.
    for (int i = 0; i < 4; ++i)
        bot_scorri(i)->setEnabled(false);

    StaticText4 = label(w, "StaticText4", 184, 18, 20, 14, QStringLiteral("mm"), kBlue, platform::Allinea::Destra);
    Oval1 = dot(w, "Oval1", 515);
    efzdelta = deltaField(w, "efzdelta", 364);
    StaticText5 = label(w, "StaticText5", 342, 3, 20, 14, delta + QStringLiteral("Z:"), kBlue,
                        platform::Allinea::Destra);
    StaticText6 = label(w, "StaticText6", 262, 18, 20, 14, QStringLiteral("mm"), kBlue, platform::Allinea::Destra);
    StaticText7 = label(w, "StaticText7", 340, 18, 20, 14, QStringLiteral("mm"), kBlue, platform::Allinea::Destra);

    bot_scorri.add(4, button(w, 4, 618, 46, QStringLiteral("ok"),
                             QStringLiteral("insert/modify element\rinserisci/modifica elemento")));
    // As the default button, "ok" acts on a Return typed in a delta field. By then the field's
    // keyDown handler has already read the delta from its text.
    bot_scorri(4)->setDefault(true);

    Oval2 = dot(w, "Oval2", 607);
    txtforma = label(w, "txtforma", 6, 3, 96, 14, QStringLiteral("Form"), kMagenta, platform::Allinea::Sinistra);
    txttipo = label(w, "txttipo", 6, 18, 96, 14, QStringLiteral("Type"), kMagenta, platform::Allinea::Sinistra);

    // Tab goes through the three delta fields, left to right, before the
    // buttons: the z field comes right after the y field, although it is
    // made after the navigation buttons.
    setTabOrder(efydelta, efzdelta);
}
