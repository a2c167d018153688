// The three editor windows as designed: controls, places, kinds and texts.
#include "editor/fin_edita.h"
#include "editor/fin_forme.h"
#include "editor/fin_principale.h"
#include "model/forme.h"
#include "platform/controls.h"

#include <gtest/gtest.h>

namespace {

// Takes the four numbers in the order the designed window lists them (left, top, width, height),
// so each expected geometry below can be compared with the design.
QRect at(int left, int top, int width, int height) { return QRect(left, top, width, height); }

} // namespace

// The main window is a singleton: every call to instance() returns the same object. The test
// checks it as construction leaves it, before anything shows it.
TEST(EditorLayout, MainWindowControls)
{
    fin_principale& w = fin_principale::instance();
    EXPECT_EQ(w.title(), "Modanova");
    EXPECT_EQ(w.Width(), 640);
    EXPECT_EQ(w.Height(), 480);
    EXPECT_TRUE(w.isHidden()); // start-up shows it, not its making
    EXPECT_EQ(w.canvas_disegno->geometry(), at(0, 0, 620, 460));
    // Because the canvas is transparent for mouse events, Qt hands clicks on it to whatever lies
    // beneath it, and with NoFocus it never takes the keyboard.
    EXPECT_TRUE(w.canvas_disegno->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(w.canvas_disegno->focusPolicy(), Qt::NoFocus);
    // Both markers start at negative coordinates, outside the visible area: the pointer at -10,
    // -10 and the prepointer at -5, -5. Each is 5 by 5 and red in fill and border.
    EXPECT_EQ(w.pointer->geometry(), at(-10, -10, 5, 5));
    EXPECT_EQ(w.prepointer->geometry(), at(-5, -5, 5, 5));
    for (platform::OvalShape* o : {w.pointer, w.prepointer}) {
        EXPECT_EQ(o->FillColor, QColor(255, 0, 0));
        EXPECT_EQ(o->BorderColor, QColor(255, 0, 0));
    }
    // ChasingArrows1 is a child of the canvas, so its position 5, 45 is measured from the canvas's
    // corner and not from the window's.
    EXPECT_EQ(w.ChasingArrows1->parentWidget(), w.canvas_disegno);
    EXPECT_EQ(w.ChasingArrows1->geometry(), at(5, 45, 16, 16));
    EXPECT_TRUE(w.ChasingArrows1->isHidden());
}

TEST(EditorLayout, NumericEditorControls)
{
    fin_edita& w = fin_edita::instance();
    EXPECT_EQ(w.title(), "XY");
    EXPECT_EQ(w.Width(), 670);
    EXPECT_EQ(w.Height(), 34);
    EXPECT_TRUE(w.isHidden());

    // All three delta fields share top 6 and size 52 by 22. Their lefts step by 78 (208, 286,
    // 364), and each starts as a bold red "0".
    struct Field {
        EditFieldIntero* f;
        int left;
    };
    for (Field c : {Field{w.efxdelta, 208}, Field{w.efydelta, 286}, Field{w.efzdelta, 364}}) {
        EXPECT_EQ(c.f->geometry(), at(c.left, 6, 52, 22));
        EXPECT_EQ(c.f->text(), "0");
        EXPECT_TRUE(c.f->font().bold());
        EXPECT_EQ(c.f->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    struct Label {
        platform::StaticText* t;
        QRect r;
        QString text;
        QColor color;
    };
    // The same one-character prefix goes before the X, Y and Z delta labels.
    const QString d(QChar(0x2206));
    const QColor blue(0, 0, 255), magenta(255, 0, 255);
    for (const Label& c :
         {Label{w.testox, at(115, 3, 60, 14), "X:", blue}, Label{w.testoy, at(115, 18, 60, 14), "Y:", blue},
          Label{w.StaticText2, at(186, 3, 20, 14), d + "X:", blue},
          Label{w.StaticText3, at(264, 3, 20, 14), d + "Y:", blue},
          Label{w.StaticText5, at(342, 3, 20, 14), d + "Z:", blue},
          Label{w.StaticText4, at(184, 18, 20, 14), "mm", blue}, Label{w.txtforma, at(6, 3, 96, 14), "Form", magenta},
          Label{w.txttipo, at(6, 18, 96, 14), "Type", magenta}}) {
        // The label's text goes into the failure message, so a wrong geometry names the label it
        // belongs to.
        EXPECT_EQ(c.t->geometry(), c.r) << c.text.toStdString();
        EXPECT_EQ(c.t->text(), c.text);
        EXPECT_EQ(c.t->textColor(), c.color);
    }

    struct Button {
        int left, width;
        const char* caption;
        bool enabled;
        const char* tag;
    };
    // The rows follow the index order of bot_scorri. Each help tag holds two lines split by a
    // carriage return. Only "ok" starts enabled.
    const Button buttons[] = {
        {432, 36, "<<", false, "go to first element\rvai al primo elemento"},
        {475, 34, "<", false, "go to previous element\rvai all'elemento precedente"},
        {524, 34, ">", false, "go to next element\rvai all'elemento successivo"},
        {565, 36, ">>", false, "go to last element\rvai all'ultimo elemento"},
        {618, 46, "ok", true, "insert/modify element\rinserisci/modifica elemento"},
    };
    // This is an ASSERT and not an EXPECT, so the loop never reads bot_scorri(i) past a shorter
    // array.
    ASSERT_EQ(w.bot_scorri.count(), 5);
    for (int i = 0; i < 5; ++i) {
        platform::PushButton* b = w.bot_scorri(i);
        EXPECT_EQ(b->geometry(), at(buttons[i].left, 6, buttons[i].width, 22));
        EXPECT_EQ(b->text(), buttons[i].caption);
        EXPECT_EQ(b->isEnabled(), buttons[i].enabled);
        EXPECT_EQ(platform::helpTag(b), buttons[i].tag);
        // Only index 4, the "ok" button, is the default button.
        EXPECT_EQ(b->isDefault(), i == 4);
    }
    // The two 3-by-3 dots sit in the gaps between buttons. One is at 515, between "<" (475 to 509)
    // and ">" (from 524). The other is at 607, between ">>" (565 to 601) and "ok" (from 618).
    EXPECT_EQ(w.Oval1->geometry(), at(515, 16, 3, 3));
    EXPECT_EQ(w.Oval2->geometry(), at(607, 16, 3, 3));
}

TEST(EditorLayout, PaletteControls)
{
    fin_forme& w = fin_forme::instance();
    EXPECT_EQ(w.title(), "Tools");
    EXPECT_EQ(w.Width(), 81);
    EXPECT_EQ(w.Height(), 489);
    EXPECT_TRUE(w.isHidden());
    // The selection rectangle starts at left -50, outside the 81-wide window, with a yellow fill.
    EXPECT_EQ(w.rec_sel->geometry(), at(-50, 28, 40, 40));
    EXPECT_EQ(w.rec_sel->FillColor, QColor(255, 255, 0));

    // Tool t in column t mod 2, row t div 2.
    ASSERT_EQ(w.bot_forma.count(), 6);
    for (int t = 0; t < 6; ++t) {
        // For example, t = 3 lies in column 1, row 1, which gives left 3 + 39 = 42 and top 42 + 39
        // = 81. The icon names run from forma1 to forma6.
        EXPECT_EQ(w.bot_forma(t)->geometry(), at(3 + 39 * (t % 2), 42 + 39 * (t / 2), 36, 36));
        EXPECT_EQ(w.bot_forma(t)->property("iconName").toString(), QStringLiteral("forma%1").arg(t + 1));
    }
    // The zoom icon names are not in index order: button 0 shows zoom2 and button 1 shows zoom1.
    const char* zoomIcons[] = {"zoom2", "zoom1", "zoom3", "zoom4"};
    const char* setupIcons[] = {"setup1", "setup2", "busa", "bita"};
    for (int i = 0; i < 4; ++i) {
        // The move, zoom and setup groups share one 2-by-2 grid, with their tops at 243, 327 and
        // 411. For i = 2 this gives dx 0 and dy 39.
        const int dx = 39 * (i % 2), dy = 39 * (i / 2);
        EXPECT_EQ(w.bot_move(i)->geometry(), at(3 + dx, 243 + dy, 36, 36));
        EXPECT_EQ(w.bot_zoom(i)->geometry(), at(3 + dx, 327 + dy, 36, 36));
        EXPECT_EQ(w.bot_setup(i)->geometry(), at(3 + dx, 411 + dy, 36, 36));
        EXPECT_EQ(w.bot_move(i)->property("iconName").toString(), QStringLiteral("tool%1").arg(i + 1));
        EXPECT_EQ(w.bot_zoom(i)->property("iconName").toString(), zoomIcons[i]);
        EXPECT_EQ(w.bot_setup(i)->property("iconName").toString(), setupIcons[i]);
    }
    EXPECT_EQ(platform::helpTag(w.bot_setup(2)), "");
    EXPECT_EQ(platform::helpTag(w.bot_forma(0)), "create/edit a straight line\rcrea/modifica una linea retta");

    EXPECT_TRUE(w.bot_sel->isCheckable());
    EXPECT_FALSE(w.bot_sel->value());
    EXPECT_EQ(w.bot_sel->property("iconName").toString(), "edita1");
    EXPECT_FALSE(w.bot_can->isCheckable());
    // The 3D button spans both columns: 75 is 36 + 3 + 36.
    EXPECT_EQ(w.bot_3d->geometry(), at(3, 198, 75, 36));
    EXPECT_EQ(w.bot_3d->text(), "3D");
    EXPECT_EQ(w.bot_sagoma->geometry(), at(3, 159, 36, 36));
    EXPECT_EQ(w.bot_percorso->geometry(), at(42, 159, 36, 36));
    EXPECT_EQ(w.Rectangle1->FillColor, QColor(0xCC, 0x66, 0xFF));
    // Rectangle3 covers the window from top 408 to its bottom at 489, under the setup group (411
    // to 486). The click test below relies on this overlap.
    EXPECT_EQ(w.Rectangle3->geometry(), at(0, 408, 81, 81));
}

// A click on a panel button must reach the button, not the panel under it.
TEST(EditorLayout, PanelButtonsTakeClicks)
{
    // The window is shown before the test asks which child lies at a point of its body. Worked
    // points: (20, 300) falls in column 0 (3 to 39) and the move group's second row (282 to 318).
    // (60, 470) falls in column 1 (42 to 78) and the setup group's second row (450 to 486).
    fin_forme& w = fin_forme::instance();
    w.show();
    EXPECT_EQ(w.body()->childAt(20, 300), w.bot_move(2));
    EXPECT_EQ(w.body()->childAt(60, 470), w.bot_setup(3));
    EXPECT_EQ(w.body()->childAt(20, 60), w.bot_forma(0));
}

TEST(EditorLayout, NavigationButtonsFollowThePosition)
{
    struct Case {
        bool edit;
        int q, d;
        bool back, forward;
    };
    // Across these cases the back buttons are enabled exactly when d > 0. The forward buttons are
    // enabled when d < q outside editing, and when d < q - 1 while editing.
    const Case cases[] = {
        {false, 0, 0, false, false}, {false, 3, 3, true, false}, {false, 3, 0, false, true}, {false, 3, 1, true, true},
        {true, 3, 2, true, false},   {true, 3, 0, false, true},  {true, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        // The position lives in static members of Forme, and each case overwrites all three. The
        // window is the same singleton in every pass, so only aggiorna_bottoni decides the result.
        Forme::modifica = c.edit;
        Forme::poli_q = c.q;
        Forme::poli_d = c.d;
        fin_edita& e = fin_edita::instance();
        e.aggiorna_bottoni();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(e.bot_scorri(i)->isEnabled(), c.back) << c.edit << c.q << c.d;
        for (int i = 2; i < 4; ++i)
            EXPECT_EQ(e.bot_scorri(i)->isEnabled(), c.forward) << c.edit << c.q << c.d;
        EXPECT_TRUE(e.bot_scorri(4)->isEnabled());
    }
}
