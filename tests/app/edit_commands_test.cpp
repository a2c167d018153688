// The Edit menu's items and their shortcuts work on the field the user was
// typing in. The drawing window has no field: when it has the keyboard
// (under a window manager, opening its menu bar gives it the keyboard) or a
// button of the numeric editor has it, the command works on the numeric
// editor's field that last had the keyboard, ΔX before any had it; but a
// paste while a button holds the numeric editor's keyboard is a new ΔX, as
// a digit typed there is. That field then has the keyboard, its window
// active, so the Return typed next presses "ok", also when it still reaches
// the drawing before the window system has moved the keyboard.
#include "app_fixture.h"
#include "support/text_entry.h"

#include "app/tendine.h"
#include "editor/fin_edita.h"
#include "editor/fin_principale.h"
#include "platform/conversions.h"

#include <QAction>
#include <QClipboard>
#include <QTest>

namespace {

fin_principale& principale() { return fin_principale::instance(); }
fin_edita& editor() { return fin_edita::instance(); }
QWidget* area() { return principale().body(); }

// Activates a window of the program and waits until it is the active one.
void attiva(QWidget* finestra) { ASSERT_TRUE(testsupport::activateAndWait(finestra)); }

// The keyboard goes to the drawing window, as a click on its menu bar gives
// it under a window manager.
void allaFinestraDelDisegno()
{
    attiva(&principale());
    area()->setFocus(Qt::MouseFocusReason);
    testsupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), area());
}

// The user types `testo` into a delta field, over what it holds.
void digita(EditFieldIntero* campo, const char* testo)
{
    attiva(&editor());
    testsupport::typeOver(campo, QString::fromLatin1(testo));
    testsupport::processEvents();
}

// The command: the menu's item as the menu triggers it once it has closed,
// or its shortcut typed where the keyboard is.
void comando(const char* item, Qt::Key key, bool menu)
{
    if (menu)
        Tendine::instance().item(QString::fromLatin1(item))->trigger();
    else
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    testsupport::processEvents();
}

class EditCommands : public AppTest {
protected:
    // One line 50 mm long: the next element starts at (50, 0).
    void SetUp() override
    {
        AppTest::SetUp();
        avvia();
        poni(Forme::polilinea, Forme::poli_q, {{0, 0, 0, 50, 0, 0, 0}});
        Forme::poli_d = 1;
        Geometria::disegna_griglia();
        testsupport::processEvents();
    }

    // The pointer over the drawing, (dx, dy) mm from the next element's start.
    static void puntatore(int dx, int dy)
    {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(area(), &enter);
        QTest::mouseMove(area(), QPoint(Geometria::origx + 50 + dx, Geometria::origy - dy));
    }

    // The pointer over the drawing at (30, 20) from the start, then Return
    // there: the keyboard goes into ΔX, which holds the pointer's 30.
    static void returnSulDisegno()
    {
        allaFinestraDelDisegno();
        puntatore(30, 20);
        QTest::keyClick(area(), Qt::Key_Return);
        testsupport::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor().efxdelta);
        ASSERT_EQ(editor().efxdelta->text(), "30");
        ASSERT_EQ(editor().efydelta->text(), "20");
    }

    static void premi(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        testsupport::processEvents();
    }
};

// Edit > Paste from the drawing window's menu bar, or Ctrl+V over the
// drawing.
class FromTheDrawing : public EditCommands, public ::testing::WithParamInterface<bool> {};

// The user's steps: 12 typed into ΔX, then ΔY clicked and its text
// selected, 35 on the clipboard. The paste puts 35 into ΔY; Return then
// adds (12, 35), whether it reaches the drawing before the keyboard has
// moved or the numeric editor after.
TEST_P(FromTheDrawing, PasteGoesIntoTheFieldLastTypedIn)
{
    for (bool returnAlDisegno : {true, false}) {
        SCOPED_TRACE(returnAlDisegno ? "Return to the drawing" : "Return where the keyboard is");
        digita(editor().efxdelta, "12");
        QTest::mouseClick(editor().efydelta, Qt::LeftButton);
        QTest::keyClick(editor().efydelta, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("35"));
        allaFinestraDelDisegno();

        comando("EditPaste", Qt::Key_V, GetParam());
        EXPECT_EQ(editor().efxdelta->text(), "12");
        EXPECT_EQ(editor().efydelta->text(), "35");
        EXPECT_EQ(Forme::dy, 35);
        EXPECT_EQ(QApplication::activeWindow(), &editor());
        EXPECT_EQ(QApplication::focusWidget(), editor().efydelta);

        const int prima = Forme::poli_q;
        QTest::keyClick(returnAlDisegno ? area() : QApplication::focusWidget(), Qt::Key_Return);
        testsupport::processEvents();
        ASSERT_EQ(Forme::poli_q, prima + 1);
        const ElementRow& r = Forme::polilinea.row(prima);
        EXPECT_EQ(r[kDX], 12);
        EXPECT_EQ(r[kDY], 35);
    }
    EXPECT_EQ(platform::beepCount(), 0);
}

// Edit > Copy, or Ctrl+C, of a 77 selected in ΔX copies it, and ΔX has the
// keyboard again with its text still selected.
TEST_P(FromTheDrawing, CopyTakesTheSelectionOfTheFieldLastTypedIn)
{
    digita(editor().efxdelta, "77");
    QTest::keyClick(editor().efxdelta, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    allaFinestraDelDisegno();

    comando("EditCopy", Qt::Key_C, GetParam());
    EXPECT_EQ(QApplication::clipboard()->text(), "77");
    EXPECT_EQ(QApplication::activeWindow(), &editor());
    EXPECT_EQ(QApplication::focusWidget(), editor().efxdelta);
    EXPECT_EQ(editor().efxdelta->selectedText(), "77");
}

// A field the user went through by Tab, which selected its text on the
// way, still holds the program's text once left: Return over the drawing
// brings the keyboard back into ΔX (Tab, Backtab and Tab went through it
// before), and the paste from the drawing replaces the pointer's 30 there.
TEST_P(FromTheDrawing, PasteReplacesTheProgramsTextOfAFieldTabbedThrough)
{
    returnSulDisegno();
    premi(Qt::Key_Tab);
    premi(Qt::Key_Backtab);
    premi(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor().efydelta);
    allaFinestraDelDisegno();
    QTest::keyClick(area(), Qt::Key_Return);
    testsupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), editor().efxdelta);
    ASSERT_FALSE(editor().efxdelta->hasSelectedText());
    QApplication::clipboard()->setText(QStringLiteral("35"));
    allaFinestraDelDisegno();

    comando("EditPaste", Qt::Key_V, GetParam());
    EXPECT_EQ(editor().efxdelta->text(), "35");
    EXPECT_EQ(QApplication::focusWidget(), editor().efxdelta);
    premi(Qt::Key_Return);
    ASSERT_EQ(Forme::poli_q, 2);
    EXPECT_EQ(Forme::polilinea.row(1), (ElementRow{0, 50, 0, 35, 20, 0, 0}));
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, FromTheDrawing, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Menu" : "Shortcut"); });

// On a bare display a click on the drawing window's menu bar asks for the
// drawing window's activation, which arrives only once the menu has gone,
// after the command. Edit > Paste into the field that has the keyboard
// still leaves the keyboard there: the Return after it presses "ok".
TEST_F(EditCommands, APasteFromTheMenuKeepsTheKeyboardInTheFieldItWentInto)
{
    digita(editor().efydelta, "");
    QApplication::clipboard()->setText(QStringLiteral("35"));
    principale().activateWindow();
    ASSERT_EQ(QApplication::focusWidget(), editor().efydelta);

    comando("EditPaste", Qt::Key_V, true);
    testsupport::processEvents();
    EXPECT_EQ(editor().efydelta->text(), "35");
    EXPECT_EQ(QApplication::activeWindow(), &editor());
    EXPECT_EQ(QApplication::focusWidget(), editor().efydelta);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Forme::poli_q, 2);
}

// Ctrl+V with no field holding the keyboard pastes into ΔX in place of the
// pointer's delta: over the drawing before any field has had the keyboard,
// or on "ok", reached from ΔX by Backtab. The paste meets the field's
// filter: a text the filter would change is refused with the beep. Return
// then adds what ΔX shows.
struct IncollaCase {
    const char* name;
    const char* clipboard;
    const char* dx; // what ΔX shows after the paste
    int beeps;
};
void PrintTo(const IncollaCase& c, std::ostream* os) { *os << c.name; }

class CtrlVWithoutAField : public EditCommands, public ::testing::WithParamInterface<std::tuple<bool, IncollaCase>> {};

TEST_P(CtrlVWithoutAField, PastesIntoDeltaX)
{
    const auto& [suOk, c] = GetParam();
    if (suOk) {
        digita(editor().efxdelta, "");
        QTest::keyClick(editor().efxdelta, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), editor().bot_scorri(4));
    } else {
        allaFinestraDelDisegno();
    }
    puntatore(30, 20);
    ASSERT_EQ(editor().efxdelta->text(), "30");
    QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    testsupport::processEvents();
    EXPECT_EQ(editor().efxdelta->text(), c.dx);
    EXPECT_EQ(Forme::dx, platform::Val(QString::fromLatin1(c.dx)));
    EXPECT_EQ(platform::beepCount(), c.beeps);
    EXPECT_EQ(QApplication::activeWindow(), &editor());
    EXPECT_EQ(QApplication::focusWidget(), editor().efxdelta);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Forme::poli_q, 2);
    EXPECT_EQ(Forme::polilinea.row(1), (ElementRow{0, 50, 0, platform::Val(QString::fromLatin1(c.dx)), 20, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Clipboards, CtrlVWithoutAField,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(IncollaCase{"ANumber", "35", "35", 0},
                                                              IncollaCase{"ANegativeNumber", "-8", "-8", 0},
                                                              IncollaCase{"AFraction", "3.5", "30", 1})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "OnOk_" : "OverTheDrawing_")
                                    + std::get<1>(info.param).name;
                         });

// The user's steps: the pointer over the drawing, Return (the keyboard goes
// into ΔX), Tab three times (ΔY, ΔZ, then "<<"), 35 pasted there and
// Return. A paste on a button of the numeric editor goes where a digit
// typed there goes: it is a new ΔX, in place of the pointer's, and ΔX keeps
// the keyboard, so Return presses "ok". ΔY and ΔZ stay as they show: in
// add mode after a line, in edit mode on an element typed with ΔZ 5, which
// the paste once joined into 535. So by Ctrl+V, by Edit > Paste with the
// numeric editor still active (the drawing window's menu bar on a bare
// display), and by Edit > Paste once the drawing window has taken the
// keyboard (its menu bar under a window manager).
enum class Strada { CtrlV, MenuBare, MenuUnderAWindowManager };
const char* nomeDi(Strada strada)
{
    switch (strada) {
    case Strada::CtrlV: return "CtrlV";
    case Strada::MenuBare: return "MenuBare";
    case Strada::MenuUnderAWindowManager: return "MenuUnderAWindowManager";
    }
    return "";
}

class PasteOnAButton : public EditCommands, public ::testing::WithParamInterface<std::tuple<bool, Strada>> {};

TEST_P(PasteOnAButton, IsANewDeltaX)
{
    const auto& [modifica, strada] = GetParam();
    if (modifica) {
        // The element typed with ΔZ 5 after the line, selected by the
        // palette's mode button.
        poni(Forme::polilinea, Forme::poli_q, {{0, 0, 0, 50, 0, 0, 0}, {0, 50, 0, 20, 10, 0, 5}});
        Forme::poli_d = 1;
        Geometria::disegna_griglia();
        QTest::mouseClick(fin_forme::instance().bot_sel, Qt::LeftButton);
        testsupport::processEvents();
        ASSERT_TRUE(Forme::modifica);
        ASSERT_EQ(Forme::poli_d, 1);
    }
    const QString dz = modifica ? "5" : "0";
    ASSERT_EQ(editor().efzdelta->text(), dz);
    returnSulDisegno();
    for (int i = 0; i < 3; ++i)
        premi(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor().bot_scorri(0));
    QApplication::clipboard()->setText(QStringLiteral("35"));

    switch (strada) {
    case Strada::CtrlV: premi(Qt::Key_V, Qt::ControlModifier); break;
    case Strada::MenuUnderAWindowManager: allaFinestraDelDisegno(); [[fallthrough]];
    case Strada::MenuBare: comando("EditPaste", Qt::Key_V, true); break;
    }
    EXPECT_EQ(editor().efxdelta->text(), "35");
    EXPECT_EQ(editor().efydelta->text(), "20");
    EXPECT_EQ(editor().efzdelta->text(), dz);
    EXPECT_EQ(Forme::dx, 35);
    EXPECT_EQ(QApplication::activeWindow(), &editor());
    EXPECT_EQ(QApplication::focusWidget(), editor().efxdelta);

    premi(Qt::Key_Return);
    ASSERT_EQ(Forme::poli_q, 2);
    EXPECT_EQ(Forme::polilinea.row(1), (ElementRow{0, 50, 0, 35, 20, 0, modifica ? 5.0 : 0.0}));
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, PasteOnAButton,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Strada::CtrlV, Strada::MenuBare,
                                                                                 Strada::MenuUnderAWindowManager)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "EditMode_" : "AddMode_")
                                    + nomeDi(std::get<1>(info.param));
                         });

// The Edit menu's other commands, chosen while a button of the numeric
// editor has the keyboard, work on the field last typed in: 7 typed into
// ΔZ, then Tab onto the first button. Undo takes ΔZ back to the 0 it
// showed; Cut, Copy and Clear find nothing selected there, and leave ΔX's
// number and the clipboard alone. ΔZ then has the keyboard.
struct ComandoCase {
    const char* name;
    const char* item;
    Qt::Key key; // its shortcut with Control; none for Clear
    const char* dz;
};
void PrintTo(const ComandoCase& c, std::ostream* os) { *os << c.name; }

class OtherCommandsOnAButton : public EditCommands, public ::testing::WithParamInterface<ComandoCase> {};

TEST_P(OtherCommandsOnAButton, WorkOnTheFieldLastTypedIn)
{
    const ComandoCase& c = GetParam();
    returnSulDisegno();
    premi(Qt::Key_Tab);
    premi(Qt::Key_Tab);
    premi(Qt::Key_7);
    ASSERT_EQ(editor().efzdelta->text(), "7");
    premi(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor().bot_scorri(0));
    QApplication::clipboard()->setText(QStringLiteral("before"));

    comando(c.item, c.key, c.key == Qt::Key_unknown);
    EXPECT_EQ(editor().efzdelta->text(), c.dz);
    EXPECT_EQ(editor().efxdelta->text(), "30");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(QApplication::activeWindow(), &editor());
    EXPECT_EQ(QApplication::focusWidget(), editor().efzdelta);
}

INSTANTIATE_TEST_SUITE_P(Commands, OtherCommandsOnAButton,
                         ::testing::Values(ComandoCase{"UndoByCtrlZ", "EditUndo", Qt::Key_Z, "0"},
                                           ComandoCase{"CutByCtrlX", "EditCut", Qt::Key_X, "7"},
                                           ComandoCase{"CopyByCtrlC", "EditCopy", Qt::Key_C, "7"},
                                           ComandoCase{"CopyFromTheMenu", "EditCopy", Qt::Key_unknown, "7"},
                                           ComandoCase{"ClearFromTheMenu", "EditClear", Qt::Key_unknown, "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
