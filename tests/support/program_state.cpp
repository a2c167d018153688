#include "support/program_state.h"

#include "app/app.h"
#include "app/globali.h"
#include "editor/fin_edita.h"
#include "editor/fin_forme.h"
#include "editor/fin_principale.h"
#include "model/filetypes.h"
#include "model/forme.h"
#include "model/geometria.h"
#include "platform/conversions.h"
#include "support/model_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace testsupport {

void resetProgramState()
{
    resetModelState();
    FileTypes::Initialize();
    // The windows wired as start-up wires them.
    App::collegaFinestre();
}

void expectFreshDrawing()
{
    // Tool 0, the line, in its first variant: the highlight on its cell, in
    // cyan.
    const fin_forme& palette = fin_forme::instance();
    EXPECT_EQ(palette.rec_sel->pos(), QPoint(1, 40));
    EXPECT_EQ(palette.rec_sel->FillColor, platform::hsv(0.5, 1, 1));
    EXPECT_EQ(Forme::qualetool, 0);
    EXPECT_EQ(Forme::forma, 0);
    EXPECT_FALSE(Forme::inversioneforma);

    // The numeric editor: the element's number and the tool's name, no kind,
    // and an element with no extent.
    const fin_edita& editor = fin_edita::instance();
    EXPECT_EQ(editor.txtforma->text(), Globali::lingua == 2 ? "0 Listello" : "0 Line");
    EXPECT_EQ(editor.txttipo->text(), "");
    for (const EditFieldIntero* delta : {editor.efxdelta, editor.efydelta, editor.efzdelta})
        EXPECT_EQ(delta->text(), "0");
    for (double v : {Forme::xprec, Forme::yprec, Forme::zprec, Forme::dx, Forme::dy, Forme::dz})
        EXPECT_EQ(v, 0.0);

    // The start view: the origin in the middle of the drawing area at zoom
    // 1, its mark on the backdrop, and the element's start and end markers
    // on it.
    const int cx = platform::CInt(Globali::larghezzaDisegno() / 2.0);
    const int cy = platform::CInt(Globali::altezzaDisegno() / 2.0);
    EXPECT_EQ(Geometria::origx, cx);
    EXPECT_EQ(Geometria::origy, cy);
    EXPECT_EQ(Geometria::zmfct, 1.0);
    const fin_principale& principale = fin_principale::instance();
    ASSERT_TRUE(principale.backdrop());
    EXPECT_EQ(principale.backdrop()->pixel(cx, cy), platform::hsv(0.5, 0.5, 0.5).rgb());
    EXPECT_EQ(principale.prepointer->pos(), QPoint(cx - 2, cy - 2));
    EXPECT_EQ(principale.pointer->pos(), QPoint(cx - 2, cy - 2));
}

} // namespace testsupport
