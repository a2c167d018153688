// Text that enters an integer field without being typed: Ctrl+V, Edit >
// Paste, the field's context menu and a drop. Each road meets the rule a
// typed key meets: an edit that would leave a character the filter drops is
// refused whole, with the beep, and the numeric editor's delta stays what
// its field shows.
#include "app/tendine.h"
#include "editor/editor_fixture.h"
#include "editor/fin_grid.h"
#include "support/text_entry.h"

#include <QApplication>
#include <QClipboard>

namespace {

using testsupport::Via;
enum class Campo { DeltaX, GridX };

struct EntryCase {
    Via via;
    Campo campo;
    const char* incollato;
    bool inizio; // entered in front of the text, else behind it
    const char* mostrato;
    int beep;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << testsupport::nameOf(c.via) << (c.campo == Campo::DeltaX ? " into dX " : " into grid x ") << '"'
        << c.incollato << (c.inizio ? "\" in front" : "\" behind");
}

class IntegerFieldEntry : public EditorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(IntegerFieldEntry, MeetsTheRuleOfATypedKey)
{
    const EntryCase& c = GetParam();
    EditFieldIntero* field = edita().efxdelta;
    QWidget* finestra = &edita();
    if (c.campo == Campo::GridX) {
        premi(palette().bot_setup(0));
        field = fin_grid::instance().efgrx;
        finestra = &fin_grid::instance();
    }
    finestra->activateWindow();
    field->setFocus();
    testsupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // "7" as typed by the user, so that the delta comes from the field.
    field->setTextFromProgram(QString());
    QTest::keyClicks(field, QStringLiteral("7"));
    field->setCursorPosition(c.inizio ? 0 : 1);
    platform::resetBeepCount();
    testsupport::enterText(c.via, field, QString::fromLatin1(c.incollato), c.inizio);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.mostrato));
    EXPECT_EQ(platform::beepCount(), c.beep);
    if (c.campo == Campo::DeltaX) {
        EXPECT_DOUBLE_EQ(Forme::dx, platform::Val(field->text()));
    }

    // Leaving the field changes neither the text nor the delta.
    QFocusEvent fuori(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &fuori);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.mostrato));
    if (c.campo == Campo::DeltaX) {
        EXPECT_DOUBLE_EQ(Forme::dx, platform::Val(QString::fromLatin1(c.mostrato)));
    }
}

std::vector<EntryCase> casi()
{
    std::vector<EntryCase> out;
    for (Via via : {Via::CtrlV, Via::EditMenu, Via::ContextMenu, Via::Drop}) {
        for (Campo campo : {Campo::DeltaX, Campo::GridX}) {
            out.push_back({via, campo, "1.5", false, "7", 1});
            out.push_back({via, campo, "-3", false, "7", 1}); // a minus after a digit
            out.push_back({via, campo, " 2", true, "7", 1});
            out.push_back({via, campo, "25", false, "725", 0});
            out.push_back({via, campo, "-4", true, "-47", 0});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Roads, IntegerFieldEntry, ::testing::ValuesIn(casi()));

// A text the program wrote keeps what the filter would drop of it; an edit
// of the user's may add digits to it but nothing else, and undoing every
// edit goes back to it without a beep.
TEST_F(EditorTest, AFractionTheProgramWroteTakesDigitsButNothingElse)
{
    EditFieldIntero* field = edita().efxdelta;
    edita().activateWindow();
    field->setFocus();
    testsupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->setTextFromProgram(QStringLiteral("12.5"));
    field->end(false);
    platform::resetBeepCount();
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(field->text(), "12.53");
    QTest::keyClicks(field, QStringLiteral("."));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    Tendine::instance().item(QStringLiteral("EditPaste"))->trigger();
    EXPECT_EQ(field->text(), "12.53");
    EXPECT_EQ(platform::beepCount(), 2);
    // The point deleted, it cannot come back, not even where it stood.
    field->setCursorPosition(3);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "1253");
    QTest::keyClicks(field, QStringLiteral("."));
    EXPECT_EQ(field->text(), "1253");
    EXPECT_EQ(platform::beepCount(), 3);
    // Undo goes back through what the field held.
    Tendine::instance().item(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(field->text(), "12.53");
    EXPECT_EQ(platform::beepCount(), 3);
    EXPECT_DOUBLE_EQ(Forme::dx, 12.53);
    // And the rule holds on after the undo.
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("-"));
    EXPECT_EQ(field->text(), "12.53");
    EXPECT_EQ(platform::beepCount(), 4);
}

} // namespace
