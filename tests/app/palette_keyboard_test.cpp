// The palette never takes the keyboard. A window manager activates a window
// that is clicked, and so does Qt itself where there is none; both come down
// to the clicked window's activation request, which the palette refuses. So
// a click on any of its buttons leaves the keyboard with the drawing window
// or the numeric editor's field, and the next key typed goes there. Its two
// settings windows open centred over the drawing window and, closed, give
// the keyboard back to where it was before the palette was clicked.
#include "app_fixture.h"
#include "tastiera.h"

#include "app/tendine.h"
#include "editor/fin_edita.h"
#include "editor/fin_grid.h"
#include "editor/fin_principale.h"
#include "editor/fin_resol.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using testsupport::Tastiera;
using testsupport::tastiera;

fin_principale& principale() { return fin_principale::instance(); }
fin_edita& editor() { return fin_edita::instance(); }
fin_forme& palette() { return fin_forme::instance(); }

class PaletteKeyboard : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        avvia();
        disegna();
        Geometria::disegna_griglia();
        testsupport::processEvents();
    }

    static void attiva(QWidget* w, QWidget* focus)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        if (focus)
            QTest::mouseClick(focus, Qt::LeftButton);
        testsupport::processEvents();
        ASSERT_EQ(tastiera(), (Tastiera{w, focus ? focus : w->focusWidget()}));
    }
    // Where the user starts: over the drawing, or typing in ΔX.
    static void sulDisegno() { attiva(&principale(), nullptr); }
    static void inDeltaX() { attiva(&editor(), editor().efxdelta); }
    // Both places, by name.
    static std::vector<std::pair<const char*, void (*)()>> partenze()
    {
        return {{"drawing", &sulDisegno}, {"ΔX", &inDeltaX}};
    }

    // A click on a palette button as the window system takes it: the window
    // under the pointer is asked to become active, then the button clicks.
    static void clicca(QAbstractButton* b)
    {
        b->window()->windowHandle()->requestActivate();
        testsupport::processEvents();
        QTest::mouseClick(b, Qt::LeftButton);
        testsupport::processEvents();
    }
};

// Every kind of palette button, clicked over the drawing: the keyboard stays
// there, and a digit typed next brings the numeric editor forward with the
// caret in ΔX, as at start.
TEST_F(PaletteKeyboard, AClickLeavesTheKeyboardOverTheDrawing)
{
    const std::pair<const char*, std::function<QAbstractButton*()>> bottoni[] = {
        {"quarter curve", [] { return palette().bot_forma(2); }},
        {"its second variant", [] { return palette().bot_forma(2); }},
        {"edit mode", [] { return palette().bot_sel; }},
        {"add mode", [] { return palette().bot_sel; }},
        {"zoom in", [] { return palette().bot_zoom(1); }},
        {"fit", [] { return palette().bot_zoom(3); }},
        {"flip", [] { return palette().bot_move(0); }},
        {"turn", [] { return palette().bot_move(2); }},
        {"Italian", [] { return palette().bot_setup(3); }},
        {"English", [] { return palette().bot_setup(2); }},
    };
    sulDisegno();
    const Tastiera prima = tastiera();
    for (const auto& [nome, bottone] : bottoni) {
        clicca(bottone());
        EXPECT_EQ(tastiera(), prima) << nome;
    }
    EXPECT_FALSE(palette().isActiveWindow());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::NoModifier);
    testsupport::processEvents();
    EXPECT_EQ(tastiera(), (Tastiera{&editor(), editor().efxdelta}));
}

// A value being typed in ΔX stays in the field, and the next digit after a
// tool is chosen goes on counting in it.
TEST_F(PaletteKeyboard, AValueBeingTypedStaysInItsField)
{
    inDeltaX();
    editor().efxdelta->selectAll();
    QTest::keyClicks(editor().efxdelta, QStringLiteral("12"));
    ASSERT_EQ(Forme::dx, 12.0);
    clicca(palette().bot_forma(3));
    EXPECT_EQ(tastiera(), (Tastiera{&editor(), editor().efxdelta}));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(editor().efxdelta->text(), QStringLiteral("123"));
    EXPECT_EQ(Forme::dx, 123.0);
}

// The grid and resolution windows, from the drawing and from ΔX, closed by
// each of their roads: centred over the drawing window, and the keyboard
// back where it was.
TEST_F(PaletteKeyboard, TheSettingsWindowsOpenOverTheDrawingAndGiveTheKeyboardBack)
{
    struct Finestra {
        const char* nome;
        int bottone;
        std::function<platform::Window*()> finestra;
    };
    const Finestra finestre[] = {
        {"grid", 0, [] { return static_cast<platform::Window*>(&fin_grid::instance()); }},
        {"resolution", 1, [] { return static_cast<platform::Window*>(&fin_resol::instance()); }},
    };
    const std::pair<const char*, std::function<void(platform::Window*)>> chiusure[] = {
        {"OK", [](platform::Window* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Cancel", [](platform::Window* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"click",
         [](platform::Window* w) { QTest::mouseClick(w->findChild<QAbstractButton*>("PushButton2"), Qt::LeftButton); }},
    };
    for (const auto& [da, parti] : partenze()) {
        for (const Finestra& f : finestre) {
            for (const auto& [come, chiudi] : chiusure) {
                SCOPED_TRACE(std::string(f.nome) + " closed by " + come + " from " + da);
                parti();
                const Tastiera prima = tastiera();
                clicca(palette().bot_setup(f.bottone));
                platform::Window* w = f.finestra();
                ASSERT_TRUE(QTest::qWaitForWindowActive(w));
                const QPoint centro = principale().frameGeometry().center();
                EXPECT_LE((w->frameGeometry().center() - centro).manhattanLength(), 4)
                    << "at " << w->x() << "," << w->y();
                chiudi(w);
                testsupport::processEvents();
                EXPECT_FALSE(fin_grid::exists() || fin_resol::exists());
                EXPECT_EQ(tastiera(), prima);
            }
        }
    }
}

// The grid window opens with the keyboard in the x spacing, its text
// selected: a spacing typed right after the palette's click replaces it and
// Return confirms it. So the first time the window opens and every later
// time, from the drawing and from ΔX, and the keyboard goes back there.
TEST_F(PaletteKeyboard, TheGridWindowTakesASpacingTypedAtOnce)
{
    for (const auto& [da, parti] : partenze()) {
        for (const char* passo : {"5", "25"}) {
            SCOPED_TRACE(std::string(passo) + " typed from " + da);
            parti();
            const Tastiera prima = tastiera();
            clicca(palette().bot_setup(0));
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fin_grid::instance()));
            EXPECT_EQ(tastiera(), (Tastiera{&fin_grid::instance(), fin_grid::instance().efgrx}));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(passo));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::processEvents();
            EXPECT_FALSE(fin_grid::exists());
            EXPECT_EQ(Geometria::grx, QString::fromLatin1(passo).toInt());
            EXPECT_EQ(Geometria::gry, 10);
            EXPECT_EQ(tastiera(), prima);
        }
    }
}

// The resolution window opens with the keyboard on its slider, which the
// arrow keys move by one and the page keys by 20, live: the resolution and
// its read-out follow at once, and the document is modified. Escape then
// gives back the resolution and leaves File > Save as it was. So every time
// the window opens.
TEST_F(PaletteKeyboard, TheResolutionSliderAnswersTheKeysAtOnce)
{
    struct Tasto {
        const char* nome;
        Qt::Key key;
        int passo;
    };
    const Tasto tasti[] = {
        {"Right", Qt::Key_Right, 1}, {"Left", Qt::Key_Left, -1},     {"Up", Qt::Key_Up, 1},
        {"Down", Qt::Key_Down, -1},  {"PageUp", Qt::Key_PageUp, 20}, {"PageDown", Qt::Key_PageDown, -20},
    };
    QAction* salva = Tendine::instance().item("FileSave");
    Globali::setFileAttuale(percorso(QStringLiteral("doc.mdn")));
    Forme::risoluzione = 30;
    for (const bool modificato : {false, true}) {
        Globali::setModificato(modificato);
        for (const Tasto& t : tasti) {
            SCOPED_TRACE(std::string(t.nome) + (modificato ? " in a modified document" : " in a saved one"));
            sulDisegno();
            const Tastiera prima = tastiera();
            clicca(palette().bot_setup(1));
            fin_resol& resol = fin_resol::instance();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&resol));
            EXPECT_EQ(tastiera(), (Tastiera{&resol, resol.slideresol}));
            QTest::keyClick(QApplication::focusWidget(), t.key);
            EXPECT_EQ(Forme::risoluzione, 30 + t.passo);
            EXPECT_EQ(resol.StaticText1->text(), QString::number(30 + t.passo));
            EXPECT_TRUE(salva->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            testsupport::processEvents();
            EXPECT_FALSE(fin_resol::exists());
            EXPECT_EQ(Forme::risoluzione, 30);
            EXPECT_EQ(Globali::filemodificato, modificato);
            EXPECT_EQ(salva->isEnabled(), modificato);
            EXPECT_EQ(tastiera(), prima);
        }
    }
}

} // namespace
