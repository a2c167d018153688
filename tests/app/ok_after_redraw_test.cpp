// "ok" adds what the numeric editor shows, whatever redrew the drawing
// between the typing and "ok": the user types ΔX and ΔY, runs a command
// that redraws (a zoom, the arrows, a flip, a dialog's OK, a document
// opened, a visit to "Create 3D"), and presses "ok". The element added has
// the typed deltas and starts at the insertion point as the command left
// it; the fields keep showing the typed deltas, and the read-outs X and Y
// show that element's end.
#include "app_fixture.h"

#include "create3d/fin_3d.h"
#include "editor/fin_edita.h"
#include "editor/fin_grid.h"
#include "editor/fin_resol.h"
#include "platform/conversions.h"
#include "support/text_entry.h"

#include <QTest>
#include <functional>

namespace {

fin_edita& editor() { return fin_edita::instance(); }
fin_forme& palette() { return fin_forme::instance(); }

void premi(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void digita(EditFieldIntero* field, const char* text) { testsupport::typeOver(field, QString::fromLatin1(text)); }

struct Strada {
    const char* nome;
    std::function<void(const QString& documento)> comando;
    // The command ends with an "ok": the read-outs show the end of the
    // element it stored, where the next one starts.
    bool dopoOk = false;
};

void PrintTo(const Strada& s, std::ostream* os) { *os << s.nome; }

class OkAfterRedraw : public AppTest, public ::testing::WithParamInterface<Strada> {
public:
    // For the roads of the table.
    using AppTest::apriDalMenu;

protected:
    // The document of the steps: a line (50, 0), then (20, -10).
    void SetUp() override
    {
        AppTest::SetUp();
        avvia();
        m_file = percorso(QStringLiteral("catena.mdn"));
        ASSERT_NO_FATAL_FAILURE(salvaEApri(m_file, {{0, 0, 0, 50, 0, 0, 0}, {0, 50, 0, 20, -10, 0, 0}}));
        ASSERT_EQ(Forme::poli_q, 2);
    }

    QString m_file;
};

TEST_P(OkAfterRedraw, AddsTheDeltasTheFieldsShow)
{
    digita(editor().efxdelta, "35");
    digita(editor().efydelta, "15");

    testsupport::DialogScript dialogs;
    GetParam().comando(m_file);
    testsupport::processEvents();
    ASSERT_FALSE(Forme::modifica);

    // The element "ok" adds starts where the element before the insertion
    // point ends, or at the chain's start.
    const int d = Forme::poli_d;
    const int q = Forme::poli_q;
    ASSERT_GE(q, 2);
    ASSERT_LE(d, q);
    const ElementRow prima = d > 0 ? Forme::polilinea.row(d - 1) : ElementRow{};
    const double x0 = d > 0 ? prima[kX0] + prima[kDX] : Forme::polilinea(0, kX0);
    const double y0 = d > 0 ? prima[kY0] + prima[kDY] : Forme::polilinea(0, kY0);
    const double z0 = d > 0 ? prima[kZ0] + prima[kDZ] : Forme::polilinea(0, kZ0);

    EXPECT_EQ(editor().efxdelta->text(), "35");
    EXPECT_EQ(editor().efydelta->text(), "15");
    const double fine = GetParam().dopoOk ? 0 : 1;
    EXPECT_EQ(editor().testox->text(), "X: " + platform::StrTwoDecimals(x0 + fine * 35));
    EXPECT_EQ(editor().testoy->text(), "Y: " + platform::StrTwoDecimals(y0 + fine * 15));

    premi(editor().bot_scorri(4));
    ASSERT_EQ(Forme::poli_q, q + 1);
    EXPECT_EQ(Forme::polilinea.row(d), (ElementRow{0, x0, y0, 35, 15, z0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OkAfterRedraw,
    ::testing::Values(Strada{"ZoomIn", [](const QString&) { premi(palette().bot_zoom(1)); }},
                      Strada{"ZoomOut", [](const QString&) { premi(palette().bot_zoom(0)); }},
                      Strada{"InitialView", [](const QString&) { premi(palette().bot_zoom(2)); }},
                      Strada{"Fit", [](const QString&) { premi(palette().bot_zoom(3)); }},
                      Strada{"BackAndForth",
                             [](const QString&) {
                                 premi(editor().bot_scorri(1));
                                 premi(editor().bot_scorri(2));
                             }},
                      Strada{"Back", [](const QString&) { premi(editor().bot_scorri(1)); }},
                      Strada{"FlipHorizontally", [](const QString&) { premi(palette().bot_move(0)); }},
                      Strada{"TurnLeft", [](const QString&) { premi(palette().bot_move(3)); }},
                      // An element inserted by "ok" before the last one: the next "ok"
                      // adds the same again, not the last element.
                      Strada{"Insertion",
                             [](const QString&) {
                                 premi(editor().bot_scorri(1));
                                 premi(editor().bot_scorri(4));
                                 ASSERT_EQ(Forme::polilinea.row(1), (ElementRow{0, 50, 0, 35, 15, 0, 0}));
                             },
                             true},
                      Strada{"GridOk",
                             [](const QString&) {
                                 premi(palette().bot_setup(0));
                                 premi(fin_grid::instance().PushButton1);
                             }},
                      Strada{"ArcResolutionOk",
                             [](const QString&) {
                                 premi(palette().bot_setup(1));
                                 premi(fin_resol::instance().PushButton1);
                             }},
                      Strada{"DocumentOpened", [](const QString& file) { OkAfterRedraw::apriDalMenu(file); }},
                      Strada{"VisitToCreate3D",
                             [](const QString&) {
                                 premi(palette().bot_3d);
                                 ASSERT_TRUE(fin_3d::instance().isVisible());
                                 premi(fin_3d::instance().PushButton1);
                             }}),
    [](const auto& info) { return std::string(info.param.nome); });

// Back in add mode after edit mode, "ok" adds the element the fields show,
// the one that was selected, after it.
TEST_F(OkAfterRedraw, LeavingEditModeAddsTheSelectedElementsDeltas)
{
    premi(palette().bot_sel);
    premi(editor().bot_scorri(0));
    ASSERT_TRUE(Forme::modifica);
    ASSERT_EQ(editor().efxdelta->text(), "50");
    premi(palette().bot_sel);
    ASSERT_EQ(Forme::poli_d, 1);
    EXPECT_EQ(editor().efxdelta->text(), "50");
    EXPECT_EQ(editor().efydelta->text(), "0");
    EXPECT_EQ(editor().testox->text(), "X: 100");
    EXPECT_EQ(editor().testoy->text(), "Y: 0");

    premi(editor().bot_scorri(4));
    ASSERT_EQ(Forme::poli_q, 3);
    EXPECT_EQ(Forme::polilinea.row(1), (ElementRow{0, 50, 0, 50, 0, 0, 0}));
    EXPECT_EQ(Forme::polilinea.row(2), (ElementRow{0, 100, 0, 20, -10, 0, 0}));
}

} // namespace
