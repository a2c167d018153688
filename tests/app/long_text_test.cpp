// A field too narrow for its text shows the text's start whenever the user
// has not placed the caret: when the program writes it, when Tab (or a
// select-all) enters it, and after it is left. The tail of a long number
// alone reads as another, much larger number. While the user types, the
// caret stays in view as usual. What is checked is what the field shows,
// as it paints itself.
#include "app_fixture.h"

#include "create3d/fin_3d.h"
#include "editor/fin_edita.h"
#include "editor/fin_grid.h"
#include "editor/fin_principale.h"
#include "platform/controls.h"
#include "platform/conversions.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

fin_principale& principale() { return fin_principale::instance(); }
fin_edita& editor() { return fin_edita::instance(); }

// Where the field draws its text's first character now, in the field's own
// pixels: the caret's place less the width of the text before the caret.
// The field lays its text out as it paints, so it is painted first.
int inizioTesto(QLineEdit* f)
{
    (void)f->grab();
    const QRect caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.center().x() - f->fontMetrics().horizontalAdvance(f->text().left(f->cursorPosition()));
}

// The field shows its text from the first character on, and the text does
// not fit (so that showing the start is not a matter of course).
::testing::AssertionResult mostraInizio(QLineEdit* f)
{
    const int x = inizioTesto(f);
    if (f->fontMetrics().horizontalAdvance(f->text()) < f->width())
        return ::testing::AssertionFailure() << "\"" << f->text().toStdString() << "\" fits its field";
    if (x < 0 || x > 8)
        return ::testing::AssertionFailure()
               << f->objectName().toStdString() << " shows \"" << f->text().toStdString() << "\" from x = " << x;
    return ::testing::AssertionSuccess();
}

// The caret is in the field's view.
bool caretInVista(QLineEdit* f)
{
    (void)f->grab();
    const QRect caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caret.center().x() >= 0 && caret.center().x() <= f->width();
}

class LongText : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        avvia();
        // A stored profile and path, so that every "Create 3D" field is enabled.
        poni(esportazione::sagoma, esportazione::sago_q, {{0, 0, 0, 100, 0, 0, 0}});
        poni(esportazione::percorso, esportazione::perc_q, {{0, 0, 0, 0, 100, 0, 0}});
    }

    static void attiva(QWidget* w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        testsupport::processEvents();
    }

    // The widget from which Tab goes to `f`.
    static QWidget* prima(QWidget* f)
    {
        for (QWidget* w : f->window()->findChildren<QWidget*>()) {
            if (w == f || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
                continue;
            w->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(w, Qt::Key_Tab);
            if (QApplication::focusWidget() == f)
                return w;
        }
        return f;
    }

    // Another field of the same window, to click on.
    static QWidget* altroCampo(QWidget* f)
    {
        for (auto* w : f->window()->findChildren<platform::EditField*>())
            if (w != f && w->isVisible() && w->isEnabled())
                return w;
        return f;
    }
};

// Every kind of field the program has, each road by which the user has not
// placed the caret: what the field shows is its text's start.
TEST_F(LongText, EveryFieldShowsItsStartUnlessTheUserPlacedTheCaret)
{
    struct Campo {
        const char* nome;
        std::function<platform::EditField*()> campo;
        const char* testo;
    };
    const Campo campi[] = {
        {"dX", [] { return editor().efxdelta; }, "-15.5732122587968"},
        {"dY", [] { return editor().efydelta; }, "23.3461975440451"},
        {"grid x", [] { return fin_grid::instance().efgrx; }, "123456789012345"},
        {"profile scale", [] { return fin_3d::instance().efdati3d(0); }, "0.333333333333333"},
        {"rotation", [] { return fin_3d::instance().efdatialfa3d(11); }, "12.3456789012345"},
        {"offset", [] { return fin_3d::instance().efdelta3d(16); }, "-1234.56789012345"},
    };
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.nome);
        platform::EditField* f = c.campo();
        if (f->window() == &fin_grid::instance())
            QTest::mouseClick(fin_forme::instance().bot_setup(0), Qt::LeftButton);
        if (f->window() == &fin_3d::instance())
            fin_3d::instance().mostra();
        attiva(f->window());
        QWidget* precedente = prima(f);
        ASSERT_NE(precedente, f);

        // Written by the program, away from the field and in it.
        f->setTextFromProgram(QString::fromLatin1(c.testo));
        EXPECT_TRUE(mostraInizio(f)) << "written";
        // Entered by Tab: selected whole, shown from its start.
        precedente->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(precedente, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f);
        EXPECT_EQ(f->selectedText(), f->text());
        EXPECT_TRUE(mostraInizio(f)) << "entered by Tab";
        // Left by Backtab, entered by Tab again, left by a click elsewhere.
        QTest::keyClick(f, Qt::Key_Backtab);
        EXPECT_TRUE(mostraInizio(f)) << "left by Backtab";
        QTest::keyClick(precedente, Qt::Key_Tab);
        QTest::mouseClick(altroCampo(f), Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), f);
        EXPECT_TRUE(mostraInizio(f)) << "left by a click";
        // Clicked at its right end and typed into: the caret in view, as
        // usual; the user has placed it. Ctrl+A selects it all from the start.
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 4, f->height() / 2));
        QTest::keyClick(f, Qt::Key_End);
        QTest::keyClick(f, Qt::Key_1);
        EXPECT_TRUE(caretInVista(f)) << "typing";
        EXPECT_FALSE(mostraInizio(f)) << "typing";
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(mostraInizio(f)) << "Ctrl+A";
        // Written by the program while it has the keyboard.
        f->setTextFromProgram(QString::fromLatin1(c.testo));
        EXPECT_TRUE(mostraInizio(f)) << "written while focused";

        if (f->window() == &fin_grid::instance())
            fin_grid::instance().PushButton2_Action();
        if (f->window() == &fin_3d::instance())
            fin_3d::instance().PushButton1_Action();
        testsupport::processEvents();
    }
}

// The steps a user took: a typed element at the fitted zoom, the pointer
// moved on with snapping off so that ΔX and ΔY hold long fractions, a click into ΔX, then Tab
// and Tab. Both fields show their numbers from the start; and a delta the
// pointer rewrites while ΔX has the keyboard shows its start too, while an
// edit made next (a Backspace) goes at its end, in view.
TEST_F(LongText, APointersDeltaReadsFromItsStart)
{
    poni(Forme::polilinea, Forme::poli_q, {{0, 0, 0, 30, 50, 0, 0}});
    Forme::poli_d = 1;
    const QString file = percorso(QStringLiteral("uno.mdn"));
    ASSERT_TRUE(App::filesalva(file));
    ASSERT_TRUE(Globali::apri_file(file));
    ASSERT_NE(Geometria::zmfct, std::round(Geometria::zmfct));
    platform::EditField* dx = editor().efxdelta;
    platform::EditField* dy = editor().efydelta;
    // An element typed as 33 x 17 ends off the grid.
    attiva(&editor());
    for (auto [campo, testo] : {std::pair{dx, "33"}, std::pair{dy, "17"}}) {
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, QString::fromLatin1(testo));
    }
    QTest::mouseClick(editor().bot_scorri(4), Qt::LeftButton);
    ASSERT_EQ(Forme::poli_q, 2);
    QTest::mouseClick(principale().body(), Qt::LeftButton, {}, QPoint(400, 300)); // a third, the pointer's
    attiva(&principale());
    Geometria::gridon = false;
    QTest::mouseMove(principale().body(), QPoint(123, 141));
    ASSERT_GT(dx->text().size(), 12) << dx->text().toStdString();
    ASSERT_GT(dy->text().size(), 12) << dy->text().toStdString();
    EXPECT_TRUE(mostraInizio(dx));

    attiva(&editor());
    QTest::mouseClick(dx, Qt::LeftButton);
    QTest::keyClick(dx, Qt::Key_Tab);
    EXPECT_TRUE(mostraInizio(dx));
    EXPECT_TRUE(mostraInizio(dy));
    QTest::keyClick(dy, Qt::Key_Tab);
    EXPECT_TRUE(mostraInizio(dx));
    EXPECT_TRUE(mostraInizio(dy));

    QTest::mouseClick(dx, Qt::LeftButton);
    QTest::mouseMove(principale().body(), QPoint(131, 152));
    ASSERT_EQ(QApplication::focusWidget(), dx);
    const QString scritto = dx->text();
    EXPECT_TRUE(mostraInizio(dx));
    QTest::keyClick(dx, Qt::Key_Backspace);
    EXPECT_EQ(dx->text(), scritto.chopped(1));
    EXPECT_EQ(Forme::dx, platform::Val(scritto.chopped(1)));
    EXPECT_TRUE(caretInVista(dx));
}

// A long number typed into ΔX leaves the caret at its end, where the field
// shows the number's tail. Left by Tab or by a click on another field, the
// field shows the number from its start.
TEST_F(LongText, ATypedNumberReadsFromItsStartOnceLeft)
{
    platform::EditField* dx = editor().efxdelta;
    const std::pair<const char*, std::function<void()>> vie[] = {
        {"Tab", [dx] { QTest::keyClick(dx, Qt::Key_Tab); }},
        {"Backtab", [dx] { QTest::keyClick(dx, Qt::Key_Backtab); }},
        {"a click on ΔY", [] { QTest::mouseClick(editor().efydelta, Qt::LeftButton); }},
        {"a click on ΔZ", [] { QTest::mouseClick(editor().efzdelta, Qt::LeftButton); }},
    };
    attiva(&editor());
    for (const auto& [via, lascia] : vie) {
        SCOPED_TRACE(via);
        QTest::mouseClick(dx, Qt::LeftButton);
        QTest::keyClick(dx, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dx, QStringLiteral("-123456789012345"));
        ASSERT_EQ(dx->text(), "-123456789012345");
        EXPECT_TRUE(caretInVista(dx));
        EXPECT_FALSE(mostraInizio(dx)) << "while typed";
        lascia();
        ASSERT_NE(QApplication::focusWidget(), dx);
        EXPECT_EQ(dx->text(), "-123456789012345");
        EXPECT_TRUE(mostraInizio(dx)) << "left";
        EXPECT_EQ(Forme::dx, -123456789012345.0);
    }
}

} // namespace
