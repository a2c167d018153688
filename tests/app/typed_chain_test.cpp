// Dimensions typed into the numeric editor arrive exactly at any zoom: the
// typed end is the start plus the typed deltas, the read-outs show it, and
// the next element starts there, so a chain built by typing (or by the
// pointer and typing in turn, added, inserted or changed) has every element
// starting where the one before it ends, to the last bit, in the editor and
// in the saved document.
#include "app_fixture.h"

#include "editor/fin_edita.h"
#include "editor/fin_principale.h"
#include "platform/conversions.h"
#include "support/text_entry.h"

#include <QTest>
#include <cmath>

namespace {

fin_principale& principale() { return fin_principale::instance(); }
fin_edita& editor() { return fin_edita::instance(); }
fin_forme& palette() { return fin_forme::instance(); }

void premi(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void digita(EditFieldIntero* field, const char* text) { testsupport::typeOver(field, QString::fromLatin1(text)); }

// ΔX and ΔY typed, then "ok".
void elemento(const char* dx, const char* dy)
{
    digita(editor().efxdelta, dx);
    digita(editor().efydelta, dy);
    premi(editor().bot_scorri(4));
}

// Every element starts exactly where the one before it ends.
::testing::AssertionResult unita(const ElementTable& table, int count)
{
    for (int i = 1; i < count; ++i) {
        const ElementRow& a = table.row(i - 1);
        const ElementRow& b = table.row(i);
        for (auto [x0, d] : {std::pair{kX0, kDX}, std::pair{kY0, kDY}, std::pair{kZ0, kDZ}}) {
            if (b[x0] != a[x0] + a[d])
                return ::testing::AssertionFailure()
                       << "element " << i << " column " << x0 << " starts at " << platform::Str(b[x0]).toStdString()
                       << ", the one before ends at " << platform::Str(a[x0] + a[d]).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

class TypedChain : public AppTest {
protected:
    // A saved document of one line of 100 mm opened, and the view fitted
    // to the drawing from the palette: a zoom that is not whole.
    void SetUp() override
    {
        AppTest::SetUp();
        avvia();
        m_file = percorso(QStringLiteral("linea.mdn"));
        ASSERT_NO_FATAL_FAILURE(salvaEApri(m_file, {{0, 0, 0, 100, 0, 0, 0}}));
        premi(palette().bot_zoom(3));
        ASSERT_NE(Geometria::zmfct, std::round(Geometria::zmfct));
        editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    }

    QString m_file;
};

// The steps of a user who enters a profile's dimensions: 70 up, 50 across,
// 30 up, each read out exactly and each starting at the end before it; the
// saved document holds that chain.
TEST_F(TypedChain, TypedElementsAtAFittedZoomEndWhereTyped)
{
    struct Passo {
        const char* dx;
        const char* dy;
        ElementRow riga;
        const char* x;
        const char* y;
    };
    const Passo passi[] = {
        {"0", "70", {0, 100, 0, 0, 70, 0, 0}, "X: 100", "Y: 70"},
        {"50", "0", {0, 100, 70, 50, 0, 0, 0}, "X: 150", "Y: 70"},
        {"0", "30", {0, 150, 70, 0, 30, 0, 0}, "X: 150", "Y: 100"},
    };
    int q = 1;
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string("ΔX ") + p.dx + " ΔY " + p.dy);
        digita(editor().efxdelta, p.dx);
        digita(editor().efydelta, p.dy);
        EXPECT_EQ(editor().testox->text(), p.x);
        EXPECT_EQ(editor().testoy->text(), p.y);
        premi(editor().bot_scorri(4));
        ASSERT_EQ(Forme::poli_q, ++q);
        EXPECT_EQ(Forme::polilinea.row(q - 1), p.riga);
        EXPECT_EQ(Forme::xprec, p.riga[kX0] + p.riga[kDX]);
        EXPECT_EQ(Forme::yprec, p.riga[kY0] + p.riga[kDY]);
    }

    QTest::keyClick(editor().efydelta, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Globali::filemodificato);
    const std::vector<ElementRow> salvate = righe(Forme::polilinea, Forme::poli_q);
    ASSERT_TRUE(Globali::apri_file(m_file));
    EXPECT_EQ(righe(Forme::polilinea, Forme::poli_q), salvate);
}

// The pointer with snapping off gives fractional ends at a fitted zoom; a
// chain drawn with it and with typed elements, then changed by typing in
// edit mode and by an element typed in its middle, stays joined to the
// last bit after every edit.
TEST_F(TypedChain, EditsOfAChainWithFractionalStartsKeepItJoined)
{
    Geometria::gridon = false;
    QWidget* area = principale().body();
    auto clic = [area](QPoint p) {
        QTest::mouseMove(area, p);
        QTest::mouseClick(area, Qt::LeftButton, {}, p);
    };
    clic(QPoint(area->width() * 3 / 4 + 1, area->height() / 3));
    ASSERT_NE(Forme::xprec, std::round(Forme::xprec));
    elemento("7", "-3");
    clic(QPoint(area->width() / 2 + 7, area->height() / 4));
    elemento("-11", "13");
    elemento("5", "0");
    ASSERT_EQ(Forme::poli_q, 6);
    ASSERT_TRUE(unita(Forme::polilinea, Forme::poli_q));

    // Edit mode on the last element, then back to the third; ΔX changed.
    premi(palette().bot_sel);
    ASSERT_TRUE(Forme::modifica);
    premi(editor().bot_scorri(1));
    premi(editor().bot_scorri(1));
    premi(editor().bot_scorri(1));
    ASSERT_EQ(Forme::poli_d, 2);
    digita(editor().efxdelta, "9");
    premi(editor().bot_scorri(4));
    EXPECT_EQ(Forme::polilinea(2, kDX), 9);
    EXPECT_TRUE(unita(Forme::polilinea, Forme::poli_q)) << "after the change";
    // And the one after it, up by ΔY.
    premi(editor().bot_scorri(2));
    digita(editor().efydelta, "-17");
    premi(editor().bot_scorri(4));
    EXPECT_TRUE(unita(Forme::polilinea, Forme::poli_q)) << "after the second change";

    // Back to add mode after the fourth element: two elements typed there.
    premi(palette().bot_sel);
    ASSERT_FALSE(Forme::modifica);
    ASSERT_EQ(Forme::poli_d, 4);
    elemento("3", "4");
    elemento("-6", "2");
    ASSERT_EQ(Forme::poli_q, 8);
    EXPECT_EQ(Forme::poli_d, 6);
    EXPECT_TRUE(unita(Forme::polilinea, Forme::poli_q)) << "after the insertions";
    // The next one starts where the last typed one ends.
    const ElementRow& ultimo = Forme::polilinea.row(5);
    EXPECT_EQ(Forme::xprec, ultimo[kX0] + ultimo[kDX]);
    EXPECT_EQ(Forme::yprec, ultimo[kY0] + ultimo[kDY]);
}

} // namespace
