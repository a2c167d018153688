// A number typed for the next element is that element's delta, however the
// keyboard got where it is: over the drawing, in a delta field where the
// pointer has since written its delta, on "ok" or on another button of the
// numeric editor. What the user types is never joined to a number the
// program wrote; only a caret the user put into the text keeps it.
#include "app/tendine.h"
#include "editor/editor_fixture.h"
#include "support/text_entry.h"

#include <QApplication>
#include <QClipboard>
#include <functional>

namespace {

class NextNumber : public EditorTest {
public:
    // The steps of the cases' tables take these too.
    using EditorTest::edita;
    using EditorTest::entra;
    using EditorTest::esci;
    using EditorTest::modoModifica;
    using EditorTest::muovi;

    // Keys as the window system hands them over: each to the widget that
    // has the keyboard by then.
    static void digita(const char* testo)
    {
        for (const char* c = testo; *c; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            testsupport::processEvents();
        }
    }
    static void premiTasto(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        testsupport::processEvents();
    }
    // A click on a control of the numeric editor, which the click activates.
    static void cliccaIn(QWidget* control, QPoint dove = {})
    {
        attiva(&edita());
        QTest::mouseClick(control, Qt::LeftButton, {}, dove.isNull() ? control->rect().center() : dove);
        testsupport::processEvents();
    }

protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // One line 50 mm long: the next element starts at (50, 0), which
        // stands at (350, 200) in the window.
        catena({{0, 0, 0, 50, 0, 0, 0}});
        Forme::poli_d = 1;
        Geometria::disegna_griglia();
        attiva(&principale());
        area()->setFocus(Qt::MouseFocusReason);
        testsupport::processEvents();
        entra();
    }

    static ElementRow riga(double x, double y, double dx, double dy) { return ElementRow{0, x, y, dx, dy, 0, 0}; }
};

using N = NextNumber;

// The steps of a user who types one number after another with the pointer
// over the drawing, moving it a little between them: 25 and Return, then
// 30 and Return. Each number is its element's ΔX; ΔY keeps what the pointer
// wrote. So whether the keys went to the drawing or the user had put the
// keyboard into ΔX by a click in between.
class NumbersOneAfterAnother : public NextNumber, public ::testing::WithParamInterface<bool> {};

TEST_P(NumbersOneAfterAnother, AreTheirElementsDeltas)
{
    muovi(380, 200);
    digita("25");
    premiTasto(Qt::Key_Return);
    ASSERT_EQ(Forme::poli_q, 2);
    if (GetParam())
        cliccaIn(edita().efxdelta);
    entra();
    muovi(390, 190);
    ASSERT_EQ(edita().efxdelta->text(), "15");
    ASSERT_EQ(edita().efydelta->text(), "10");
    digita("30");
    EXPECT_EQ(edita().efxdelta->text(), "30");
    EXPECT_EQ(edita().testox->text(), "X: 105");
    premiTasto(Qt::Key_Return);
    EXPECT_EQ(righe(), (std::vector<ElementRow>{riga(0, 0, 50, 0), riga(50, 0, 25, 0), riga(75, 0, 30, 10)}));
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Typed, NumbersOneAfterAnother, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AClickIntoDeltaXInBetween" : "ThePointerAloneInBetween");
});

// The number goes into the field that holds the keyboard, where the user
// put it, in place of what the program wrote there: the pointer's delta, or
// in edit mode the selected element's, written back when the pointer left.
struct CampoCase {
    const char* name;
    EditFieldIntero* (*prepara)();
    const char* dx; // what ΔX shows after -40 was typed
    const char* dy;
};
void PrintTo(const CampoCase& c, std::ostream* os) { *os << c.name; }

class TheFieldThatHoldsTheKeyboard : public NextNumber, public ::testing::WithParamInterface<CampoCase> {};

TEST_P(TheFieldThatHoldsTheKeyboard, TakesTheNumberInPlaceOfTheProgramsText)
{
    const CampoCase& c = GetParam();
    EditFieldIntero* campo = c.prepara();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    digita("-40");
    EXPECT_EQ(edita().efxdelta->text(), c.dx);
    EXPECT_EQ(edita().efydelta->text(), c.dy);
    EXPECT_EQ(Forme::dx, platform::Val(QString::fromLatin1(c.dx)));
    EXPECT_EQ(Forme::dy, -40);
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, TheFieldThatHoldsTheKeyboard,
                         ::testing::Values(CampoCase{"DeltaYClickedThenThePointer",
                                                     [] {
                                                         N::cliccaIn(N::edita().efydelta);
                                                         N::entra();
                                                         N::muovi(380, 180);
                                                         return N::edita().efydelta;
                                                     },
                                                     "30", "-40"},
                                           CampoCase{"DeltaYByTabThenThePointer",
                                                     [] {
                                                         N::cliccaIn(N::edita().efxdelta);
                                                         N::premiTasto(Qt::Key_Tab);
                                                         N::entra();
                                                         N::muovi(380, 180);
                                                         return N::edita().efydelta;
                                                     },
                                                     "30", "-40"},
                                           CampoCase{"EditModeThePointerGone",
                                                     [] {
                                                         N::modoModifica(0);
                                                         N::cliccaIn(N::edita().efydelta);
                                                         N::entra();
                                                         N::muovi(380, 180);
                                                         N::esci();
                                                         return N::edita().efydelta;
                                                     },
                                                     "50", "-40"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "ok", however it was pressed, the keyboard is back in ΔX with its
// text selected, and the number typed next is the next element's ΔX, also
// when the pointer has written its delta there meanwhile.
struct OkCase {
    const char* name;
    void (*premiOk)();
};
void PrintTo(const OkCase& c, std::ostream* os) { *os << c.name; }

class AfterOk : public NextNumber, public ::testing::WithParamInterface<std::tuple<OkCase, bool>> {};

TEST_P(AfterOk, TheNextNumberIsTheNextDeltaX)
{
    const auto& [ok, puntatore] = GetParam();
    muovi(380, 180);
    ok.premiOk();
    ASSERT_EQ(Forme::poli_q, 2);
    ASSERT_EQ(righe().back(), riga(50, 0, 30, 20));
    EXPECT_EQ(QApplication::focusWidget(), edita().efxdelta);
    EXPECT_EQ(edita().efxdelta->selectedText(), "30");
    if (puntatore) {
        entra();
        muovi(360, 190);
    }
    digita("25");
    EXPECT_EQ(edita().efxdelta->text(), "25");
    premiTasto(Qt::Key_Return);
    ASSERT_EQ(Forme::poli_q, 3);
    EXPECT_EQ(righe().back(), riga(80, 20, 25, puntatore ? -10 : 20));
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ok, AfterOk,
    ::testing::Combine(::testing::Values(OkCase{"AClick", [] { N::cliccaIn(N::edita().bot_scorri(4)); }},
                                         OkCase{"ReturnInDeltaY",
                                                [] {
                                                    N::cliccaIn(N::edita().efydelta);
                                                    N::premiTasto(Qt::Key_Return);
                                                }},
                                         OkCase{"SpaceOnOk",
                                                [] {
                                                    N::cliccaIn(N::edita().efxdelta);
                                                    N::premiTasto(Qt::Key_Backtab);
                                                    ASSERT_EQ(QApplication::focusWidget(), N::edita().bot_scorri(4));
                                                    N::premiTasto(Qt::Key_Space);
                                                }}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_ThenThePointer" : "");
    });

// A digit or a minus typed while a button of the numeric editor has the
// keyboard is not dropped: it begins a new ΔX, and the keys after it go on
// there. Each button is reached as the user reaches it: a click on a
// navigation button, Backtab from ΔX onto "ok" (the window's background is
// no stop on the way).
class OnAButton : public NextNumber, public ::testing::WithParamInterface<int> {};

TEST_P(OnAButton, ADigitBeginsANewDeltaX)
{
    const int i = GetParam();
    catena({riga(0, 0, 50, 0), riga(50, 0, 50, 0), riga(100, 0, 50, 0)});
    modoModifica(1);
    if (i < 4) {
        cliccaIn(edita().bot_scorri(i));
    } else {
        cliccaIn(edita().efxdelta);
        premiTasto(Qt::Key_Backtab);
    }
    // A navigation button the click disabled hands the keyboard on to the
    // next button.
    auto* tasto = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_TRUE(tasto && tasto->window() == &edita());
    if (i == 4) {
        ASSERT_EQ(tasto, edita().bot_scorri(4));
    }
    const int scelto = Forme::poli_d;
    digita("-7");
    EXPECT_EQ(QApplication::focusWidget(), edita().efxdelta);
    EXPECT_EQ(edita().efxdelta->text(), "-7");
    EXPECT_EQ(Forme::dx, -7);
    premiTasto(Qt::Key_Return);
    EXPECT_EQ(Forme::polilinea(scelto, kDX), -7);
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OnAButton, ::testing::Range(0, 5));

// A paste, by any of its roads, replaces the pointer's delta as a typed
// number does.
class APaste : public NextNumber, public ::testing::WithParamInterface<testsupport::Via> {};

TEST_P(APaste, ReplacesThePointersDelta)
{
    cliccaIn(edita().efxdelta);
    entra();
    muovi(380, 200);
    ASSERT_EQ(edita().efxdelta->text(), "30");
    testsupport::enterText(GetParam(), edita().efxdelta, QStringLiteral("12"), false);
    EXPECT_EQ(edita().efxdelta->text(), "12");
    EXPECT_EQ(Forme::dx, 12);
    EXPECT_EQ(platform::beepCount(), 0);
}

// So also when Tab went through the field: Tab selects the whole text on
// the way in, which leaves the text the program's once the field is left.
// Return over the drawing then brings the keyboard back into ΔX, its caret
// at the end, and the paste still replaces the pointer's 30 there.
TEST_P(APaste, ReplacesThePointersDeltaInAFieldTabbedThrough)
{
    muovi(380, 190);
    premiTasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), edita().efxdelta);
    premiTasto(Qt::Key_Tab);
    premiTasto(Qt::Key_Backtab);
    ASSERT_EQ(edita().efxdelta->selectedText(), "30");
    premiTasto(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), edita().efydelta);
    attiva(&principale());
    area()->setFocus(Qt::MouseFocusReason);
    premiTasto(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), edita().efxdelta);
    ASSERT_FALSE(edita().efxdelta->hasSelectedText());

    testsupport::enterText(GetParam(), edita().efxdelta, QStringLiteral("12"), false);
    EXPECT_EQ(edita().efxdelta->text(), "12");
    EXPECT_EQ(Forme::dx, 12);
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, APaste,
                         ::testing::Values(testsupport::Via::CtrlV, testsupport::Via::EditMenu,
                                           testsupport::Via::ContextMenu),
                         [](const auto& info) { return std::string(testsupport::nameOf(info.param)); });

// A caret the user puts into the pointer's text makes it the user's: what
// is typed goes where the caret stands. A click counts even where the caret
// already stood: the program leaves it at the start of what it wrote.
struct CaretCase {
    const char* name;
    void (*ponicursore)();
    const char* typed;
    const char* shown; // after `typed` went into "30"
};
void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class ACaretPlaced : public NextNumber, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(ACaretPlaced, KeepsThePointersText)
{
    cliccaIn(edita().efxdelta);
    entra();
    muovi(380, 200);
    ASSERT_EQ(edita().efxdelta->cursorPosition(), 0);
    GetParam().ponicursore();
    digita(GetParam().typed);
    EXPECT_EQ(edita().efxdelta->text(), GetParam().shown);
    EXPECT_EQ(Forme::dx, platform::Val(QString::fromLatin1(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(
    Carets, ACaretPlaced,
    ::testing::Values(
        CaretCase{"AClickBehindTheText",
                  [] { N::cliccaIn(N::edita().efxdelta, QPoint(N::edita().efxdelta->width() - 3, 11)); }, "5", "305"},
        CaretCase{"AClickAtTheStart", [] { N::cliccaIn(N::edita().efxdelta, QPoint(1, 11)); }, "-", "-30"},
        CaretCase{"End", [] { N::premiTasto(Qt::Key_End); }, "5", "305"},
        CaretCase{"Home", [] { N::premiTasto(Qt::Key_Home); }, "5", "530"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
