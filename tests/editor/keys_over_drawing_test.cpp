// Keys typed over the drawing window. Each brings the numeric editor
// forward with the keyboard in ΔX; a digit or a minus is not lost on the
// way but goes into ΔX as the first character of a new value, replacing
// what the pointer wrote there, as a key typed into the field: the delta
// follows it and the field counts as edited. So 25 typed over the drawing,
// then Return, adds an element 25 mm long, whether the window system has
// moved the keyboard between the keys or not, and also when the keys come
// while a palette command is still running.
#include "editor/editor_fixture.h"

#include <QThread>
#include <functional>

namespace {

class KeysOverTheDrawing : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        principale().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principale()));
        area()->setFocus(Qt::MouseFocusReason);
        testsupport::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), area());
        // Qt drops a move to where the pointer already is, and the tests
        // move it to the same places: each starts from one they never use.
        muovi(1, 1);
    }
};

struct Tasto {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};

struct KeysCase {
    const char* name;
    int pointer; // the pointer this many pixels right of the origin: ΔX shows it
    std::vector<Tasto> keys;
    const char* deltaX; // what ΔX shows after the keys; Return adds an element that long
    bool edited;        // the user's text, not the pointer's
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

// How the keys reach the program: each to where the keyboard is once the
// window system has moved it, or all of them to the drawing, typed before
// the window system moved the keyboard to the numeric editor.
enum class Via { WhereTheKeyboardIs, AllToTheDrawing };

class TypedOverTheDrawing : public KeysOverTheDrawing,
                            public ::testing::WithParamInterface<std::tuple<Via, KeysCase>> {};

TEST_P(TypedOverTheDrawing, DigitsStartANewDeltaX)
{
    const Via via = std::get<0>(GetParam());
    const KeysCase& c = std::get<1>(GetParam());
    entra();
    muovi(300 + c.pointer, 200);
    ASSERT_EQ(edita().efxdelta->text(), QString::number(c.pointer));
    ASSERT_FALSE(edita().efxdelta->isModified());

    auto premiTasto = [via](Qt::Key key, const char* text, Qt::KeyboardModifiers mod) {
        QWidget* dove = via == Via::AllToTheDrawing ? area() : QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, key, mod, QString::fromLatin1(text));
        QCoreApplication::sendEvent(dove, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mod, QString::fromLatin1(text));
        QCoreApplication::sendEvent(dove, &release);
        if (via == Via::WhereTheKeyboardIs)
            testsupport::processEvents();
    };
    for (const Tasto& t : c.keys)
        premiTasto(t.key, t.text, t.mod);
    EXPECT_TRUE(edita().isVisible());
    EXPECT_EQ(edita().focusWidget(), edita().efxdelta);
    EXPECT_EQ(edita().efxdelta->text(), QString::fromLatin1(c.deltaX));
    EXPECT_EQ(Forme::dx, platform::Val(edita().efxdelta->text()));
    EXPECT_EQ(edita().efxdelta->isModified(), c.edited);
    EXPECT_EQ(platform::beepCount(), 0);
    if (via == Via::WhereTheKeyboardIs) {
        EXPECT_EQ(QApplication::activeWindow(), &edita());
        EXPECT_EQ(QApplication::focusWidget(), edita().efxdelta);
    }

    ASSERT_EQ(Forme::poli_q, 0);
    premiTasto(Qt::Key_Return, "\r", Qt::NoModifier);
    ASSERT_EQ(Forme::poli_q, 1);
    EXPECT_EQ(Forme::polilinea(0, kDX), platform::Val(QString::fromLatin1(c.deltaX)));
}

// A key that is no digit or minus only sends the keyboard to ΔX, where the
// digit after it still replaces the pointer's text.
const KeysCase kCasi[] = {
    {"TwoDigits", 30, {{Qt::Key_2, "2"}, {Qt::Key_5, "5"}}, "25", true},
    {"AMinusFirst", -10, {{Qt::Key_Minus, "-"}, {Qt::Key_4, "4"}}, "-4", true},
    {"ALetterAlone", 30, {{Qt::Key_A, "a"}}, "30", false},
    {"ControlAndADigit", 30, {{Qt::Key_5, "5", Qt::ControlModifier}}, "30", false},
    {"ALetterFirst", 30, {{Qt::Key_A, "a"}, {Qt::Key_2, "2"}, {Qt::Key_5, "5"}}, "25", true},
    // Return and Enter are keys like any other here: the drawing window has
    // no default button, and the numeric editor's "ok" is not its own. They
    // add nothing; the Return after them, in ΔX, does.
    {"Return", 30, {{Qt::Key_Return, "\r"}}, "30", false},
    {"Enter", 30, {{Qt::Key_Enter, "\r", Qt::KeypadModifier}}, "30", false},
    {"ReturnThenDigits", 30, {{Qt::Key_Return, "\r"}, {Qt::Key_2, "2"}, {Qt::Key_5, "5"}}, "25", true},
};

INSTANTIATE_TEST_SUITE_P(Keys, TypedOverTheDrawing,
                         ::testing::Combine(::testing::Values(Via::WhereTheKeyboardIs, Via::AllToTheDrawing),
                                            ::testing::ValuesIn(kCasi)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Via::AllToTheDrawing ? "AllToTheDrawing_"
                                                                                                : "WhereTheKeyboardIs_")
                                    + std::get<1>(info.param).name;
                         });

// Return over the drawing only hands the keyboard to ΔX: Tab then goes on to
// ΔY, the number typed there is ΔY, and Return adds the element with the
// pointer's ΔX. So whether each key reaches the widget that has the keyboard
// by then or all of them come to the drawing before the window system has
// moved the keyboard.
class ReturnOverTheDrawing : public KeysOverTheDrawing, public ::testing::WithParamInterface<Via> {};

TEST_P(ReturnOverTheDrawing, ThenTabAndANumberGiveDeltaY)
{
    entra();
    muovi(330, 180);
    ASSERT_EQ(edita().efxdelta->text(), "30");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_5, Qt::Key_Return}) {
        if (key == Qt::Key_5) {
            EXPECT_EQ(Forme::poli_q, 0);
            EXPECT_EQ(edita().focusWidget(), edita().efydelta);
        }
        QWidget* dove = GetParam() == Via::AllToTheDrawing ? area() : QApplication::focusWidget();
        QTest::keyClick(dove, key);
        if (GetParam() == Via::WhereTheKeyboardIs)
            testsupport::processEvents();
    }
    ASSERT_EQ(Forme::poli_q, 1);
    EXPECT_EQ(Forme::polilinea.row(0), (ElementRow{0, 0, 0, 30, 5, 0, 0}));
    EXPECT_EQ(platform::beepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReturnOverTheDrawing, ::testing::Values(Via::WhereTheKeyboardIs, Via::AllToTheDrawing),
                         [](const auto& info) {
                             return std::string(info.param == Via::AllToTheDrawing ? "AllToTheDrawing"
                                                                                   : "WhereTheKeyboardIs");
                         });

// The pointer back over the drawing, or the drawing window activated anew
// (the user went to the numeric editor and came back), ends a value typed
// over the drawing: the next digit there starts a new one.
TEST_F(KeysOverTheDrawing, ThePointerOrTheWindowBackEndsTheValue)
{
    const std::pair<const char*, std::function<void()>> ritorni[] = {
        {"the pointer", [] { muovi(340, 200); }},
        {"the window",
         [] {
             testsupport::processEvents();
             ASSERT_EQ(QApplication::activeWindow(), &edita());
             attiva(&principale());
             area()->setFocus(Qt::MouseFocusReason);
         }},
    };
    entra();
    for (const auto& [come, ritorna] : ritorni) {
        SCOPED_TRACE(come);
        muovi(330, 200);
        QTest::keyClick(area(), Qt::Key_2);
        QTest::keyClick(area(), Qt::Key_5);
        ASSERT_EQ(edita().efxdelta->text(), "25");
        ritorna();
        QTest::keyClick(area(), Qt::Key_7);
        EXPECT_EQ(edita().efxdelta->text(), "7");
        EXPECT_EQ(Forme::dx, 7);
    }
}

// Keys typed while a palette command still runs (zoom in, redrawing a chain
// of curves) are kept back until it has ended and then reach the drawing,
// as typed: 25 and Return add an element 25 mm long.
TEST_F(KeysOverTheDrawing, KeysKeptBackWhileAPaletteCommandRanGoIntoDeltaX)
{
    std::vector<ElementRow> righe;
    for (int i = 0; i < 400; ++i)
        righe.push_back(ElementRow{static_cast<double>(1 + i % 5), 10.0 * i, 0, 10, 10, 0, 0});
    Forme::polilinea.redim(static_cast<int>(righe.size()));
    for (std::size_t i = 0; i < righe.size(); ++i)
        Forme::polilinea.row(static_cast<int>(i)) = righe[i];
    Forme::poli_q = Forme::poli_d = static_cast<int>(righe.size());
    Geometria::disegna_griglia();
    entra();
    muovi(330, 200);

    testsupport::postClick(palette().bot_zoom(1));
    testsupport::postKey(area(), Qt::Key_2, QStringLiteral("2"));
    testsupport::postKey(area(), Qt::Key_5, QStringLiteral("5"));
    testsupport::postKey(area(), Qt::Key_Return, QStringLiteral("\r"));
    QThread::msleep(45); // the yield's interval is over: the redraw's yields let events through
    QCoreApplication::processEvents();
    testsupport::processEvents();
    testsupport::processEvents();
    EXPECT_EQ(Geometria::zmfct, 2.0);
    EXPECT_EQ(edita().efxdelta->text(), "25");
    ASSERT_EQ(Forme::poli_q, 401);
    EXPECT_EQ(Forme::polilinea(400, kDX), 25);
}

} // namespace
