// Text that enters a "Create 3D" number field by any road: typed, pasted by
// Ctrl+V, the Edit menu or the context menu, dropped. What the filter would
// drop (a sign, a letter, a second point or comma, a blank) is refused
// whole, with the beep; a comma enters as a point. The field shows what it
// holds: leaving it changes neither the text nor the number, and a text the
// program wrote (a negative offset a document holds) is kept as it is until
// the user edits it.
#include "fin3d_fixture.h"

#include "model/stato.h"
#include "platform/conversions.h"
#include "platform/system.h"
#include "support/text_entry.h"

#include <QApplication>
#include <QClipboard>

using namespace fin3dtest;
using esportazione::daticreatred;

namespace {

using testsupport::Via;

// A field of each kind, with the slot it keeps.
struct Campo {
    const char* nome;
    platform::EditField* (*field)(fin_3d&);
    int slot;
};

void PrintTo(const Campo& c, std::ostream* os) { *os << c.nome; }

const Campo kCampi[] = {
    {"profile scale", [](fin_3d& w) { return w.efdati3d(0); }, 2},
    {"rotation about y", [](fin_3d& w) { return w.efdatialfa3d(12); }, 12},
    {"offset dy", [](fin_3d& w) { return w.efdelta3d(17); }, 17},
};

struct Entrata {
    const char* prima; // typed by the user first
    const char* entra;
    bool inizio; // entered in front of the text, else behind it
    const char* mostrato;
    int beep;
};

void PrintTo(const Entrata& e, std::ostream* os)
{
    *os << '"' << e.entra << (e.inizio ? "\" in front of \"" : "\" behind \"") << e.prima << '"';
}

const Entrata kEntrate[] = {
    {"7", "1.5", false, "71.5", 0}, {"7", ",5", false, "7.5", 0},   {"7.5", "2", true, "27.5", 0},
    {"7", "-3", true, "7", 1},      {"7", "12abc", false, "7", 1},  {"7", "1e300", false, "7", 1},
    {"7", " 2", false, "7", 1},     {"7.5", ",2", false, "7.5", 1}, {"7.5", "2.", true, "7.5", 1},
};

// A window with a profile and a path stored and a revolution chosen, so
// that every field can take the keyboard.
fin_3d& tuttoAbilitato()
{
    storeProfile(1);
    storePath(1);
    esportazione::profopath = 1;
    return shown();
}

// The field with the keyboard in it, as a click leaves it.
void entra(fin_3d& w, platform::EditField* field)
{
    w.activateWindow();
    QTest::mouseClick(field, Qt::LeftButton);
    testsupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
}

} // namespace

class NumberFieldEntry : public Create3dWithParam<std::tuple<Via, Campo, Entrata>> {};

TEST_P(NumberFieldEntry, MeetsTheFilterAsTextEnters)
{
    const auto& [via, campo, e] = GetParam();
    fin_3d& w = tuttoAbilitato();
    platform::EditField* field = campo.field(w);
    entra(w, field);
    typeIn(field, QString::fromLatin1(e.prima));
    field->setCursorPosition(e.inizio ? 0 : static_cast<int>(field->text().size()));
    platform::resetBeepCount();
    testsupport::enterText(via, field, QString::fromLatin1(e.entra), e.inizio);
    EXPECT_EQ(field->text(), QString::fromLatin1(e.mostrato));
    EXPECT_EQ(platform::beepCount(), e.beep);

    // Leaving the field keeps what it shows, and stores that number.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), QString::fromLatin1(e.mostrato));
    EXPECT_EQ(daticreatred[campo.slot], platform::Val(QString::fromLatin1(e.mostrato)));
    EXPECT_EQ(platform::beepCount(), e.beep);
}

std::string nomeCaso(const ::testing::TestParamInfo<std::tuple<Via, Campo, Entrata>>& info)
{
    return std::string(testsupport::nameOf(std::get<0>(info.param))) + "_slot"
           + std::to_string(std::get<1>(info.param).slot) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Roads, NumberFieldEntry,
                         ::testing::Combine(::testing::Values(Via::CtrlV, Via::EditMenu, Via::ContextMenu, Via::Drop),
                                            ::testing::ValuesIn(kCampi), ::testing::ValuesIn(kEntrate)),
                         nomeCaso);

// A comma taken as a point leaves the text the user's own: the rule goes on
// refusing what the filter drops, and leaving keeps the text.
TEST_F(Create3d, AfterACommaTheFieldStillRefusesWhatTheFilterDrops)
{
    fin_3d& w = tuttoAbilitato();
    platform::EditField* field = w.efdelta3d(16);
    entra(w, field);
    typeIn(field, QStringLiteral("1,"));
    EXPECT_EQ(field->text(), "1.");
    EXPECT_TRUE(field->isModified());
    QTest::keyClicks(field, QStringLiteral("-x,5"));
    QApplication::clipboard()->setText(QStringLiteral("2,5"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "1.5");
    EXPECT_EQ(platform::beepCount(), 4);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "1.5");
    EXPECT_EQ(daticreatred[16], 1.5);
}

// A document may hold negative offsets, angles and scales, which the
// fields show with their minus. Tabbing through them changes nothing: not
// the texts, not the settings, not the modified mark. An edit may keep the
// minus (the field then holds the negative number it shows) or delete it,
// but nothing it adds may stand before it, and it cannot come back.
TEST_F(Create3d, ANegativeNumberTheProgramWroteIsKeptUntilEdited)
{
    daticreatred[2] = -2.0;
    daticreatred[3] = -200.0;
    daticreatred[16] = -50.0;
    daticreatred[17] = -12.5;
    fin_3d& w = tuttoAbilitato();
    const auto prima = daticreatred;
    ASSERT_EQ(w.efdelta3d(16)->text(), "-50");
    ASSERT_EQ(w.efdati3d(0)->text(), "-2");
    for (platform::EditField* field : {w.efdati3d(0), w.efdati3d(1), w.efdelta3d(16), w.efdelta3d(17)}) {
        entra(w, field);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    EXPECT_EQ(w.efdati3d(0)->text(), "-2");
    EXPECT_EQ(w.efdati3d(1)->text(), "-200");
    EXPECT_EQ(w.efdelta3d(16)->text(), "-50");
    EXPECT_EQ(w.efdelta3d(17)->text(), "-12.5");
    EXPECT_EQ(daticreatred, prima);
    EXPECT_FALSE(Globali::filemodificato);

    // A digit added behind keeps the minus, in the field and in the setting.
    platform::EditField* dx = w.efdelta3d(16);
    entra(w, dx);
    dx->end(false);
    QTest::keyClicks(dx, QStringLiteral("5"));
    QTest::keyClick(dx, Qt::Key_Tab);
    EXPECT_EQ(dx->text(), "-505");
    EXPECT_EQ(daticreatred[16], -505.0);
    EXPECT_EQ(platform::beepCount(), 0);

    // Nothing goes in front of the minus, and a minus deleted stays away.
    platform::EditField* dy = w.efdelta3d(17);
    entra(w, dy);
    dy->home(false);
    QTest::keyClicks(dy, QStringLiteral("3.-"));
    EXPECT_EQ(dy->text(), "-12.5");
    EXPECT_EQ(platform::beepCount(), 3);
    QTest::keyClick(dy, Qt::Key_Delete);
    EXPECT_EQ(dy->text(), "12.5");
    QTest::keyClicks(dy, QStringLiteral("-"));
    EXPECT_EQ(dy->text(), "12.5");
    EXPECT_EQ(platform::beepCount(), 4);
    QTest::keyClick(dy, Qt::Key_Tab);
    EXPECT_EQ(dy->text(), "12.5");
    EXPECT_EQ(daticreatred[17], 12.5);
    EXPECT_TRUE(Globali::filemodificato);
}

// A negative angle a document holds is out of the angles' range: leaving
// its field brings it to 0, as "Copy" would, rather than dropping its minus
// and turning it the other way.
TEST_F(Create3d, ANegativeAngleTheProgramWroteIsBroughtIntoRangeWhenLeft)
{
    daticreatred[12] = -45.0;
    fin_3d& w = tuttoAbilitato();
    platform::EditField* field = w.efdatialfa3d(12);
    ASSERT_EQ(field->text(), "-45");
    entra(w, field);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(daticreatred[12], 0.0);
    EXPECT_EQ(platform::beepCount(), 0);
}
