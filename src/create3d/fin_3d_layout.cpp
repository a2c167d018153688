// The "Create 3D" window's controls: made in their stacking order (a control
// made later lies above the ones made before it), with their positions,
// texts, colours, fonts, help tags and pictures, and their events bound.
#include "create3d/fin_3d.h"

#include "create3d/filtro_numero.h"
#include "platform/resources.h"

namespace {

using namespace platform;

// QColor::fromRgb ignores the top byte of a QRgb and makes the colour opaque, so every colour here
// is written as 0xRRGGBB: 0xFF0000 is opaque red and 0xF1FFFA a pale green.
QColor hex(unsigned rgbValue) { return QColor::fromRgb(static_cast<QRgb>(rgbValue)); }

// Every label is 20 pixels high in 12-point Arial, with bold and underline off unless asked for.
StaticText* label(QWidget* parent, int left, int top, int width, const QString& text, Allinea align, unsigned color,
                  bool bold = false, bool underline = false)
{
    auto* s = new StaticText(parent);
    s->setTextFont(QStringLiteral("arial"), 12);
    s->setText(text);
    s->setTextAlign(align);
    s->setTextColor(hex(color));
    s->setBold(bold);
    s->setUnderline(underline);
    placeControl(s, left, top, width, 20);
    return s;
}

// A number field, with its filter's rule on what enters it.
EditField* field(QWidget* parent, int left, int top, int width, const QString& text, unsigned back)
{
    auto* f = new EditField(parent);
    // The rule is installed before the first text is written, so it is in force on everything the
    // user types afterwards.
    regolaNumero(f);
    f->setTextFont(QStringLiteral("arial"), 12, true);
    f->setTextColor(hex(0xFF0000));
    f->setBackColor(hex(back));
    f->setTextAlign(Allinea::Destra);
    f->setFrame(true);
    // The starting text is written as the program's own, so placing it fires no handler and marks
    // nothing modified.
    f->setTextFromProgram(text);
    placeControl(f, left, top, width, 22);
    return f;
}

// Push buttons take their font by name: the file-related buttons use Arial, while Done, Save.. and
// Copy use System.
PushButton* button(QWidget* parent, int left, int top, int width, const QString& caption, const QString& font,
                   bool bold = false)
{
    auto* b = new PushButton(parent);
    b->setTextFont(font, 12, bold);
    b->setText(caption);
    placeControl(b, left, top, width, 20);
    return b;
}

CheckBox* checkBox(QWidget* parent, int left, int top, int width, const QString& caption, bool value)
{
    auto* c = new CheckBox(parent);
    // Unlike the labels and fields, a check box gets its font as a whole through programFont
    // rather than through setTextFont.
    c->setFont(programFont(QStringLiteral("arial"), 12));
    c->setText(caption);
    c->setValue(value);
    placeControl(c, left, top, width, 20);
    return c;
}

Slider* slider(QWidget* parent, int left, int top, int width, int minimum, int maximum, int value)
{
    auto* s = new Slider(parent);
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(20);
    // The starting value is set quietly, so building the window does not fire
    // slcrea3d_ValueChanged before the settings exist.
    s->setValueQuietly(value);
    placeControl(s, left, top, width, 16);
    return s;
}

// The colours go to setColors as top-left edge, bottom-right edge, then fill; giving all three the
// same value makes a plain square, as rec_sel does.
RectangleShape* rectangle(QWidget* parent, int left, int top, int width, int height, unsigned fill, unsigned topLeft,
                          unsigned bottomRight)
{
    auto* r = new RectangleShape(parent);
    r->BorderWidth = 1;
    r->setColors(hex(topLeft), hex(bottomRight), hex(fill));
    placeControl(r, left, top, width, height);
    return r;
}

Separator* separator(QWidget* parent, int top)
{
    auto* s = new Separator(parent);
    // Each separator spans 620 pixels from x 10, leaving a 10-pixel margin on both sides of the
    // 640-pixel body.
    placeControl(s, 10, top, 620, 4);
    return s;
}

ImageWell* imageWell(QWidget* parent, int left, int top, int width, int height)
{
    auto* w = new ImageWell(parent);
    placeControl(w, left, top, width, height);
    return w;
}

// A canvas with no handlers lets the mouse through to the window.
Canvas* canvas(QWidget* parent, int left, int top, int width, int height)
{
    auto* c = new Canvas(parent);
    // Canvas1, Canvas2 and Canvas3 only show pictures, so clicks pass through to whatever lies
    // beneath them.
    c->setTransparentForMouse(true);
    placeControl(c, left, top, width, height);
    return c;
}

BevelButton* solidButton(QWidget* parent, int left, const QString& picture, const QString& tag)
{
    auto* b = new BevelButton(parent);
    b->setFont(programFont(QStringLiteral("System"), 12));
    b->setIconImage(resourcePicture(picture));
    setHelpTag(b, tag);
    // Both solid buttons sit on row 431 as 36 x 36 squares, and only their left edge differs.
    placeControl(b, left, 431, 36, 36);
    return b;
}

PopupArrow* arrow(QWidget* parent, int left, int facing)
{
    auto* a = new PopupArrow(parent);
    a->Facing = facing;
    // Both arrows sit on row 456 as 10 x 10 shapes; the caller's Facing value decides which way
    // each one points.
    placeControl(a, left, 456, 10, 10);
    return a;
}

QString tag(const char* english, const char* italian)
{
    // A help tag holds the English text, a carriage return, then the Italian text.
    return QString::fromUtf8(english) + QLatin1Char('\r') + QString::fromUtf8(italian);
}

} // namespace

fin_3d::fin_3d() : SingleWindow(platform::FrameKind::MovableModal)
{
    setTitle(QStringLiteral("Create 3D"));
    setBackColor(Qt::white);
    // Controls must exist before collegaEventi can connect them, and both steps must finish before
    // the body is sized.
    creaControlli();
    collegaEventi();
    resizeToBody(640, 480);
    // The window is first sized to a 640 x 480 body, then fixed at whatever outer size that
    // produced, so the user cannot resize it.
    setFixedSize(size());
}

void fin_3d::creaControlli()
{
    // Every control is a child of the body, and the trailing numbers give each one's place in the
    // stacking order.
    QWidget* b = body();
    const QString arial = QStringLiteral("arial");
    const QString system = QStringLiteral("System");

    Separator1 = separator(b, 412);                                          // 1
    Separator2 = separator(b, 375);                                          // 2
    Rectangle2 = rectangle(b, 335, 3, 32, 32, 0xFFFFFF, 0x000000, 0x000000); // 3
    Rectangle1 = rectangle(b, 272, 3, 32, 32, 0xFFFFFF, 0x000000, 0x000000); // 4
    // The two pictures stand inside their frames (2 pixels in on each side).
    Canvas1 = canvas(b, 274, 5, 28, 28); // 5
    Canvas1->setBackdrop(resourcePicture(QStringLiteral("export1")));
    Canvas2 = canvas(b, 337, 5, 28, 28); // 6
    Canvas2->setBackdrop(resourcePicture(QStringLiteral("export2")));
    // rec_sel is a solid yellow 44 x 44 square that bot_exp_Action moves to x = profopath * 55 +
    // 9. For index 0 it lands at x 9, and for index 1 at x 64: in each case 4 pixels left of the
    // button at 13 or 68, framing the 36-pixel button by 4 pixels on every side. It is made before
    // the buttons so it lies beneath them.
    rec_sel = rectangle(b, -40, 427, 44, 44, 0xFFFF00, 0xFFFF00, 0xFFFF00); // 7
    // The key given to add is the value bot_exp_Action stores in esportazione::profopath, so this
    // button sets 1 and the one below sets 0.
    bot_exp.add(1, solidButton(b, 68, QStringLiteral("crea2"),              // 8
                               tag("Create a revolution volume", "Crea un volume di rivoluzione")));
    bot_exp.add(0, solidButton(b, 13, QStringLiteral("crea1"), // 9
                               tag("Create an extruded volume", "Crea un volume di estrusione")));
    ImageWell2 = imageWell(b, 330, 36, 300, 200);                                      // 10
    bottone_s_o = button(b, 15, 245, 140, QStringLiteral("Open as profile.."), arial); // 11
    bottone_s_e = button(b, 165, 245, 140, QStringLiteral("Edit profile.."), arial);   // 12
    // Both Edit buttons start disabled; clicking one while it is enabled hands the stored chain to
    // the editor.
    bottone_s_e->setEnabled(false);
    bottone_p_o = button(b, 335, 245, 140, QStringLiteral("Open as path.."), arial); // 13
    bottone_p_e = button(b, 485, 245, 140, QStringLiteral("Edit path.."), arial);    // 14
    bottone_p_e->setEnabled(false);
    StaticText1 = label(b, 205, 8, 60, QStringLiteral("Profile"), Allinea::Destra, 0xFF0000, true, true); // 15
    StaticText2 = label(b, 375, 8, 60, QStringLiteral("Path"), Allinea::Sinistra, 0xFF0000, true, true);  // 16
    PushButton1 = button(b, 450, 451, 175, QStringLiteral("Done"), system);                               // 17
    // As the default button, Done is the one the Return key presses.
    PushButton1->setDefault(true);
    // The 300 x 200 well holds the 290 x 190 profile preview that anteprima draws; ImageWell2 does
    // the same for the path.
    ImageWell1 = imageWell(b, 10, 36, 300, 200); // 18
    ImageWell3 = imageWell(b, 10, 275, 40, 40);  // 19
    ImageWell3->setImage(resourcePicture(QStringLiteral("setup2")));
    ImageWell4 = imageWell(b, 330, 275, 40, 40); // 20
    ImageWell4->setImage(resourcePicture(QStringLiteral("setup2")));
    PushButton2 = button(b, 540, 423, 85, QStringLiteral("Save.."), system, true); // 21
    PushButton3 = button(b, 450, 423, 85, QStringLiteral("Copy"), system, true);   // 22
    setHelpTag(PushButton3, tag("Copy gdl text to clipboard", "Copia il testo gdl in memoria"));
    Line1 = new platform::LineShape(b); // 23
    Line1->BorderWidth = 1;
    Line1->LineColor = hex(0xB3B3B3);
    // The grey vertical line at x 320 separates the profile controls on the left from the path
    // controls on the right.
    Line1->setEnds(320, 5, 320, 370);
    ProgressBar1 = new platform::ProgressBar(b); // 24
    // The bar's 0 to 100 range matches the steps that BarraProgresso moves it through while the
    // GDL text is generated.
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    platform::placeControl(ProgressBar1, 230, 456, 200, 12);
    StaticT1 = label(b, 55, 273, 200, QStringLiteral("Arc Resolution"), Allinea::Sinistra, 0x000000); // 25
    // The slider keys match slots of daticreatred: 0 is the profile's arc resolution and 1 the
    // path's, each ranging from 3 to 128 and starting at 8.
    slcrea3d.add(0, slider(b, 55, 296, 250, 3, 128, 8));                                              // 26
    setHelpTag(slcrea3d(0), tag("Choose arc resolution for profile", "Scelta della risoluzione archi del profilo"));
    StaticT2 = label(b, 375, 273, 200, QStringLiteral("Arc Resolution"), Allinea::Sinistra, 0x000000); // 27
    slcrea3d.add(1, slider(b, 375, 296, 250, 3, 128, 8));                                              // 28
    setHelpTag(slcrea3d(1), tag("Choose arc resolution for path", "Scelta della risoluzione archi del percorso"));
    StaticSAG_XY = label(b, 15, 8, 180, QStringLiteral("?"), Allinea::Sinistra, 0x008040, false, true); // 29
    StaticPER_XY = label(b, 445, 8, 180, QStringLiteral("?"), Allinea::Destra, 0x008040, false, true);  // 30
    // The read-out is sized for three digits ("000"); scrivi_risoluzione widens it to the left
    // when a stored resolution needs more.
    StaticTesto.add(0, label(b, 280, 273, 24, QStringLiteral("000"), Allinea::Destra, 0x0000FF, true)); // 31
    StaticTesto.add(1, label(b, 600, 273, 24, QStringLiteral("000"), Allinea::Destra, 0x0000FF, true)); // 32
    // Fields 0 and 1 are paired, as are 2 and 3, and they feed slots 2 to 5. Leaving field 0 with
    // "2" writes "200" into field 1, while leaving field 1 with "50" writes "0.5" into field 0.
    efdati3d.add(0, field(b, 14, 322, 60, QStringLiteral("1"), 0xF1FFFA));                              // 33
    efdati3d.add(1, field(b, 104, 322, 60, QStringLiteral("100"), 0xF1FFFA));                           // 34
    // A check box at index i stores into slot i + 6, as 2.0 when checked and 1.0 when not; the
    // ticks set here are not written to a slot until clicked.
    CheckB.add(0, checkBox(b, 125, 418, 80, QStringLiteral("Solid"), true));                            // 35
    setHelpTag(CheckB(0), tag("Solid if selected, empty if not", "Solido se selezionato, vuoto altrimenti"));
    CheckB.add(1, checkBox(b, 125, 438, 80, QStringLiteral("Structured"), false)); // 36
    setHelpTag(CheckB(1),
               tag("Structured if selected, smooth if not", "Strutturato se selezionato, smussato altrimenti"));
    efdati3d.add(2, field(b, 334, 322, 60, QStringLiteral("1"), 0xF1FFFA));                           // 37
    efdati3d.add(3, field(b, 424, 322, 60, QStringLiteral("100"), 0xF1FFFA));                         // 38
    StaticText5 = label(b, 204, 322, 100, QStringLiteral("Scale factor"), Allinea::Destra, 0x000000); // 39
    StaticText6 = label(b, 524, 322, 100, QStringLiteral("Scale factor"), Allinea::Destra, 0x000000); // 40
    StaticText7 = label(b, 79, 322, 20, QStringLiteral("x1"), Allinea::Sinistra, 0x0000FF);           // 41
    StaticText8 = label(b, 169, 322, 20, QStringLiteral("%"), Allinea::Sinistra, 0x0000FF);           // 42
    StaticText9 = label(b, 399, 322, 20, QStringLiteral("x1"), Allinea::Sinistra, 0x0000FF);          // 43
    StaticText10 = label(b, 489, 322, 20, QStringLiteral("%"), Allinea::Sinistra, 0x0000FF);          // 44
    CheckB.add(2, checkBox(b, 125, 458, 80, QStringLiteral("Closed"), false));                        // 45
    CheckB.add(3, checkBox(b, 213, 349, 95, QStringLiteral("Virtual edges"), false));                 // 46
    setHelpTag(CheckB(3), tag("if selected, virtual edges of rounded profile parts will be visible",
                              "se selezionato, gli spigoli virtuali delle parti curve del profilo "
                              "saranno visibili"));
    // The revolution-angle slider runs from 1 to 360 and starts at 180, matching field 10's
    // starting text; contr_angoli keeps the two in step.
    slcrea3d.add(2, slider(b, 55, 391, 360, 1, 360, 180));                                                 // 47
    // Canvas3 is the 30 x 30 area into which arcorivo paints the revolution wedge.
    Canvas3 = canvas(b, 15, 381, 30, 30);                                                                  // 48
    StaticText3 = label(b, 490, 387, 135, QStringLiteral("Revolution angle"), Allinea::Destra, 0x000000);  // 49
    // The keys 10 to 15 are the daticreatred slots these angle fields fill. They are added out of
    // numeric order because their order here follows the stacking order.
    efdatialfa3d.add(14, field(b, 334, 350, 60, QStringLiteral("0"), 0xF1F1FF));                           // 50
    efdatialfa3d.add(15, field(b, 424, 350, 60, QStringLiteral("0"), 0xF1F1FF));                           // 51
    PopupArrow1 = arrow(b, 218, 0);                                                                        // 52
    PopupArrow2 = arrow(b, 434, 1);                                                                        // 53
    efdatialfa3d.add(10, field(b, 424, 387, 60, QStringLiteral("180"), 0xF1F1FF));                         // 54
    efdatialfa3d.add(11, field(b, 230, 423, 40, QStringLiteral("0"), 0xF1F1FF));                           // 55
    efdatialfa3d.add(12, field(b, 301, 423, 40, QStringLiteral("0"), 0xF1F1FF));                           // 56
    efdatialfa3d.add(13, field(b, 372, 422, 40, QStringLiteral("0"), 0xF1F1FF));                           // 57
    StaticText4 = label(b, 399, 350, 20, QString::fromUtf8("µ1"), Allinea::Sinistra, 0x0000FF);            // 58
    StaticText11 = label(b, 489, 350, 20, QString::fromUtf8("µ2"), Allinea::Sinistra, 0x0000FF);           // 59
    StaticText12 = label(b, 274, 423, 20, QString::fromUtf8("µX"), Allinea::Sinistra, 0x0000FF);           // 60
    StaticText13 = label(b, 345, 423, 20, QString::fromUtf8("µY"), Allinea::Sinistra, 0x0000FF);           // 61
    StaticText14 = label(b, 416, 423, 20, QString::fromUtf8("µZ"), Allinea::Sinistra, 0x0000FF);           // 62
    // Slots 16 and 17 hold the offsets that anteprima divides by slot 2 to place the axis point of
    // the profile preview.
    efdelta3d.add(16, field(b, 14, 350, 60, QStringLiteral("0"), 0xF1FFFA));                               // 63
    efdelta3d.add(17, field(b, 104, 350, 60, QStringLiteral("0"), 0xF1FFFA));                              // 64
    StaticText15 = label(b, 79, 350, 20, QString::fromUtf8("∆x"), Allinea::Sinistra, 0x0000FF);            // 65
    StaticText16 = label(b, 169, 350, 20, QString::fromUtf8("∆y"), Allinea::Sinistra, 0x0000FF);           // 66
    StaticText17 = label(b, 514, 350, 110, QStringLiteral("Start/End angles"), Allinea::Destra, 0x000000); // 67
}

// Only what the user does reaches a handler: clicks, a slider the user let
// go, a field that lost the focus. Values set by the program fire nothing.
void fin_3d::collegaEventi()
{
    // The index is copied into each lambda, so every handler reports the key under which its
    // control was added.
    for (const auto& [i, b] : bot_exp)
        QObject::connect(b, &QToolButton::clicked, this, [this, i = i] { bot_exp_Action(i); });
    QObject::connect(bottone_s_o, &QPushButton::clicked, this, [this] { bottone_s_o_Action(); });
    QObject::connect(bottone_s_e, &QPushButton::clicked, this, [this] { bottone_s_e_Action(); });
    QObject::connect(bottone_p_o, &QPushButton::clicked, this, [this] { bottone_p_o_Action(); });
    QObject::connect(bottone_p_e, &QPushButton::clicked, this, [this] { bottone_p_e_Action(); });
    QObject::connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    QObject::connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    QObject::connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    for (const auto& [i, s] : slcrea3d)
        QObject::connect(s, &platform::Slider::userValueChanged, this, [this, i = i] { slcrea3d_ValueChanged(i); });
    for (const auto& [i, f] : efdati3d)
        QObject::connect(f, &platform::EditField::lostFocus, this, [this, i = i] { efdati3d_LostFocus(i); });
    for (const auto& [i, c] : CheckB)
        QObject::connect(c, &QCheckBox::clicked, this, [this, i = i] { CheckB_Action(i); });
    for (const auto& [i, f] : efdatialfa3d)
        QObject::connect(f, &platform::EditField::lostFocus, this, [this, i = i] { efdatialfa3d_LostFocus(i); });
    for (const auto& [i, f] : efdelta3d)
        QObject::connect(f, &platform::EditField::lostFocus, this, [this, i = i] { efdelta3d_LostFocus(i); });
}
