// The measuring pass: the box that the end points of a chain's segments grow,
// in the model's millimetres, whatever view the drawing has.
#include "model_fixture.h"

#include "model/disegno.h"

#include <limits>

namespace {

using Geometria::Riquadro;
using Geometria::Vista;

// The views a chain is measured in: the start view, zoomed far out and far
// in, the ends of the zoom's range, an origin far off, and no zoom at all.
const Vista kViste[] = {{400, 300, 1.0},    {400, 300, 1.0 / 16},           {-77, 1234, 8.0}, {3, 5, 1024.0},
                        {0, 0, 1.0 / 1024}, {2000000000, -2000000000, 3.7}, {400, 300, 0.0}};

Riquadro misura(const std::vector<ElementRow>& rows, const Vista& vista, bool piatto)
{
    ElementTable table;
    table.redim(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        table.row(static_cast<int>(i)) = rows[i];
    Geometria::Disegno d;
    d.vista = vista;
    d.risoluzione = 8;
    d.misura = true;
    d.piatto = piatto;
    d.righe(table, static_cast<int>(rows.size()));
    return d.box;
}

struct Caso {
    const char* name;
    std::vector<ElementRow> rows;
    Riquadro box;
    double tolleranza = 0.0; // curve points come from the sine and cosine
    bool piatto = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.name; }

class Measure : public ModelTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(Measure, GrowsTheBoxInMillimetresWhateverTheView)
{
    const Caso& c = GetParam();
    const Riquadro first = misura(c.rows, kViste[0], c.piatto);
    EXPECT_NEAR(first.xmin, c.box.xmin, c.tolleranza);
    EXPECT_NEAR(first.xmax, c.box.xmax, c.tolleranza);
    EXPECT_NEAR(first.ymin, c.box.ymin, c.tolleranza);
    EXPECT_NEAR(first.ymax, c.box.ymax, c.tolleranza);
    // Bit for bit the same box in every view.
    for (const Vista& v : kViste) {
        const Riquadro b = misura(c.rows, v, c.piatto);
        EXPECT_EQ(b.xmin, first.xmin) << "zoom " << v.zmfct;
        EXPECT_EQ(b.xmax, first.xmax) << "zoom " << v.zmfct;
        EXPECT_EQ(b.ymin, first.ymin) << "zoom " << v.zmfct;
        EXPECT_EQ(b.ymax, first.ymax) << "zoom " << v.zmfct;
    }
}

// The bulge of a half circle and of a quarter circle on a 100 mm chord.
const double kMezzo = 50.0;
const double kQuarto = 50.0 * std::sqrt(2.0) - 50.0;
// The second half of a double curve on a 100 mm chord: a quarter circle on
// a 50 mm chord, whose middle stands 25 / sqrt 2 (radius less half chord).
const double kMezzaGola = 25.0 * std::sqrt(2.0) - 25.0;

INSTANTIATE_TEST_SUITE_P(
    Chains, Measure,
    ::testing::Values(
        // Ends that no pixel grid holds are measured as they are.
        Caso{"FractionalEnds", {{0, 10.25, -3.5, 114.75, 54.5, 0, 0}, {0, 125, 51, -0.3, -0.7, 0, 0}}, {0, 0, 125, 51}},
        // Only segment ends grow the box, and the box holds the origin: the
        // start (-50, 50) does not count.
        Caso{"OnlyEndsCount", {{0, -50, 50, 150, -110, 0, 0}}, {0, -60, 100, 0}},
        // A half circle bulges right of its chord, downward here; a quarter
        // circle too, by less; the reversed quarter upward.
        Caso{"AHalfCirclesBulge", {{1, 0, 0, 100, 0, 0, 0}}, {0, -kMezzo, 100, 0}, 1e-3},
        Caso{"AQuarterCirclesBulge", {{2, 0, 0, 100, 0, 0, 0}}, {0, -kQuarto, 100, 0}, 1e-3},
        Caso{"AReversedQuarterCirclesBulge", {{3, 0, 0, 100, 0, 0, 0}}, {0, 0, 100, kQuarto}, 1e-3},
        // A quarter ellipse stays in its chord's box.
        Caso{"AQuarterEllipse", {{8, 0, 0, 100, 50, 0, 0}}, {0, 0, 100, 50}, 1e-3},
        // A height moves a point up and to the right by itself: the
        // elevation tick ends at (120, 20).
        Caso{"ARaisedLine", {{0, 0, 0, 100, 0, 0, 20}}, {0, 0, 120, 20}},
        // The same chain measured flat, as a profile is.
        Caso{"ARaisedLineFlat", {{0, 0, 0, 100, 0, 0, 20}}, {0, 0, 100, 0}, 0.0, true},
        // A double curve rising by 7 mm joins its halves at 3.5 mm: the
        // second half's top stands 3.5 + 7/4 above its bulge. The plan
        // shadow is measured too: its first half's bottom sets ymin.
        Caso{"ARaisedDoubleCurve", {{4, 0, 0, 100, 0, 0, 7}}, {0, -kMezzaGola, 107, kMezzaGola + 5.25}, 1e-3},
        // A huge element is a huge number.
        Caso{"AHugeElement", {{0, 0, 0, 99999999999999999999999.0, 0, 0, 0}}, {0, 0, 99999999999999999999999.0, 0}},
        // Ends beyond the largest Double leave no infinity in the box; nor
        // does a curve whose chord is too long for a Double.
        Caso{"EndsThatOverflow", {{0, 1.5e308, 0, 1.5e308, 1, 0, 0}}, {0, 0, 0, 0}},
        Caso{"AnEllipseThatOverflows", {{8, 1.5e308, 1, 1.5e308, 1, 0, 0}}, {0, 0, 0, 0}},
        Caso{"ADoubleEllipseWhoseMiddleOverflows", {{10, 1e308, 1e308, 0.7e308, 0.7e308, 0, 0}}, {0, 0, 0, 0}},
        Caso{"AHalfCircleTooLongForADouble", {{1, -1e200, 0, 2e200, 0, 0, 0}}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A box whose sides lie further apart than the largest Double has that
// size, not an infinite one.
TEST(MeasuredBox, SizeBeyondTheLargestDoubleIsTheLargestDouble)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    const Riquadro box{-1.5e308, -1.0, 1.5e308, 1e308};
    EXPECT_EQ(box.larghezza(), kMax);
    EXPECT_EQ(box.altezza(), 1e308);
    EXPECT_EQ((Riquadro{0, 0, 125, 51}.larghezza()), 125.0);
}

} // namespace
