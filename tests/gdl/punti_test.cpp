// The point lines of both formats and the dispatch of an element to its
// points: how many points each kind hands over, their statuses, and the
// cases that have no shape (a chord of no length, a resolution below 1).
#include "gdl_fixture.h"

using namespace gdltest;
namespace ex = esportazione;

namespace {

// One row of the point-line table: the first five values set up the generator, the next five are
// the point handed to taggiungi_punto, and text and kept are the expected appended text and the
// expected nonsaltaultimo.
struct PointCase {
    const char* name;
    int format; // 0 profile, 1 path, other: none
    int solid;  // 0 TUBE, 1 REVOLVE
    // Offsets are in millimetres and reach the line divided by 1000, unscaled: an offsetX of 250
    // adds 0.25, so 0.5 becomes 0.75 in a tube.
    double virtualEdges, offsetX, offsetY;
    bool firstPoint;
    double x, y, z;
    // In the profile format stato is written as the third value, and as 0 once virtual edges are
    // on. A path line always ends in 0 whatever stato is.
    int stato;
    const char* text;
    // False only in a revolution, when a point that is not the first lands on the origin and its
    // line is dropped.
    bool kept;
};

class PointLine : public GdlTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointLine, AppendsTheLineOrLeavesThePointOut)
{
    const PointCase& c = GetParam();
    startPoints(c.format, c.solid);
    // Only the value 2 turns virtual edges on; the table uses 1 for off.
    settings().opzioni.spigoliVirtuali = c.virtualEdges == 2;
    settings().spostamentoX = c.offsetX;
    settings().spostamentoY = c.offsetY;
    gen().masaltaprimo = c.firstPoint;
    gen().taggiungi_punto(c.x, c.y, c.z, c.stato);
    // text() is everything appended since startPoints, so an empty string means nothing was
    // written for this point.
    EXPECT_EQ(text(), c.text);
    EXPECT_EQ(gen().nonsaltaultimo, c.kept);
}

// Revolve swaps the offsets: offsetY 125 goes to x and offsetX 250 goes to y, so (0.5, 0.25)
// becomes (0.625, 0.5). An offsetX of -250 still drops the origin, while +250 keeps it as (0,
// 0.25).
const PointCase kPointCases[] = {
    {"ProfilePoint", 0, 0, 1, 0, 0, false, 0.2, 0.1, 0, 1, ",\r0.2, 0.1, 1", true},
    {"VirtualEdgesWriteStatus0", 0, 0, 2, 0, 0, false, 0.2, 0.1, 0, 1, ",\r0.2, 0.1, 0", true},
    {"NegativeAndNegativeZero", 0, 0, 1, 0, 0, false, -0.0, -0.25, 0, 0, ",\r0, -0.25, 0", true},
    {"PathPoint", 1, 0, 1, 0, 0, false, 1.5, 0, 0.25, 1, ",\r   1.5, 0, 0.25, 0", true},
    {"PathPointTakesNoOffset", 1, 0, 1, 250, 125, false, 1.5, -2, 0.25, 0, ",\r   1.5, -2, 0.25, 0", true},
    {"TubeOffsetsUnscaledMillimetres", 0, 0, 1, 250, 125, false, 0.5, 0.25, 0, 0, ",\r0.75, 0.375, 0", true},
    {"RevolveOffsetsExchanged", 0, 1, 1, 250, 125, false, 0.5, 0.25, 0, 0, ",\r0.625, 0.5, 0", true},
    {"TubeOriginShifted", 0, 0, 1, 250, 125, true, 0, 0, 0, 0, ",\r0.25, 0.125, 0", true},
    {"TubeNeverLeavesOut", 0, 0, 1, 0, 0, false, 0, 0, 0, 0, ",\r0, 0, 0", true},
    {"RevolveKeepsItsFirstPoint", 0, 1, 1, 0, 0, true, 0, 0, 0, 0, ",\r0, 0, 0", true},
    {"RevolveLeavesOutTheOrigin", 0, 1, 1, 0, 0, false, 0, 0, 0, 1, "", false},
    {"RevolveNegativeOffsetLeavesOut", 0, 1, 1, -250, 0, false, 0, 0, 0, 1, "", false},
    {"RevolvePositiveOffsetKeeps", 0, 1, 1, 250, 0, false, 0, 0, 0, 1, ",\r0, 0.25, 1", true},
    {"RevolveKeepsOtherPoints", 0, 1, 1, 0, 0, false, 0, 0.5, 0, 1, ",\r0, 0.5, 1", true},
    {"UnknownFormatWritesNothing", 2, 0, 1, 0, 0, false, 0.2, 0.1, 0, 1, "", true},
};

// Each instance is named after its case, so every name in the table must be unique and a valid
// test name.
INSTANTIATE_TEST_SUITE_P(Formats, PointLine, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only path-format points move lastx, lasty and lastz. Setting qualetestocontrol to 0 switches to
// the profile format, and then the last path point stays put.
TEST_F(GdlTest, PathPointIsKeptAsTheLastPathPoint)
{
    startPoints(1);
    gen().taggiungi_punto(1.5, 0, 0.25, 0);
    gen().taggiungi_punto(-0.5, 2, 0.75, 0);
    EXPECT_EQ(gen().lastx, -0.5);
    EXPECT_EQ(gen().lasty, 2);
    EXPECT_EQ(gen().lastz, 0.75);
    // A profile point leaves the last path point alone.
    gen().qualetestocontrol = 0;
    gen().taggiungi_punto(3, 3, 0, 0);
    EXPECT_EQ(gen().lastx, -0.5);
}

// A revolution profile whose first point is the origin drops it: nonsaltaultimo is false and
// nothing is written. The next call sets the flag again and writes only its own line.
TEST_F(GdlTest, LeftOutPointIsReportedUntilTheNextCall)
{
    startPoints(0, 1);
    gen().taggiungi_punto(0, 0, 0, 0);
    EXPECT_FALSE(gen().nonsaltaultimo);
    gen().taggiungi_punto(0.1, 0, 0, 0);
    EXPECT_TRUE(gen().nonsaltaultimo);
    EXPECT_EQ(text(), ",\r0.1, 0, 0");
}

// count is both the value testocrea_cosa returns and the number of point lines it appends.
struct CountCase {
    const char* name;
    int kind;
    double dx, dy;
    int count;
};

class ElementCount : public GdlTest, public ::testing::WithParamInterface<CountCase> {};

// Resolution 8: every kind hands over its points, inner ones with status 1
// and the end point, exactly (x2, y2), with the status it was given.
TEST_P(ElementCount, AtResolution8)
{
    const CountCase& c = GetParam();
    // At resolution 8 a quarter curve gives 8 points, and a half circle or double curve gives 16.
    resolution() = 8;
    for (int stato : {0, 1}) {
        startPoints(0);
        setCurrent(0.25, 0.5, c.dx, c.dy);
        EXPECT_EQ(gen().testocrea_cosa(c.kind, stato), c.count);
        const auto lines = pointLines(text());
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.count));
        if (c.count == 0)
            continue;
        // Only the end point keeps the caller's status, so each line before it must carry 1.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i][2], 1.0) << "inner point " << i;
        EXPECT_EQ(lines.back()[0], 0.25 + c.dx);
        EXPECT_EQ(lines.back()[1], 0.5 + c.dy);
        EXPECT_EQ(lines.back()[2], stato);
    }
}

// A flat elliptical curve collapses to straight pieces: one line for a single quarter, two for a
// double curve. A circular curve with no chord keeps its full count. Kinds outside 0 to 11 write
// nothing and return 0.
const CountCase kCountCases[] = {
    {"Listello", listello, 0.1, 0.05, 1},
    {"ListelloInverso", listello_inverso, 0.1, 0.05, 1},
    {"Toro", toro, 0.1, 0.05, 16},
    {"ToroInverso", toro_inverso, 0.1, 0.05, 16},
    {"Ovolo", ovolo, 0.1, 0.05, 8},
    {"Cavetto", cavetto, 0.1, 0.05, 8},
    {"OvoloEllittico", ovolo_ellittico, 0.1, 0.05, 8},
    {"CavettoEllittico", cavetto_ellittico, 0.1, 0.05, 8},
    {"GolaDiritta", gola_diritta, 0.1, 0.05, 16},
    {"GolaRovescia", gola_rovescia, 0.1, 0.05, 16},
    {"GolaDirittaEllittica", gola_diritta_ellittica, 0.1, 0.05, 16},
    {"GolaRovesciaEllittica", gola_rovescia_ellittica, 0.1, 0.05, 16},
    {"FlatOvoloEllittico", ovolo_ellittico, 0.1, 0, 1},
    {"FlatCavettoEllittico", cavetto_ellittico, 0, 0.05, 1},
    {"FlatGolaDirittaEllittica", gola_diritta_ellittica, 0, 0.05, 2},
    {"FlatGolaRovesciaEllittica", gola_rovescia_ellittica, 0.1, 0, 2},
    {"ZeroChordToro", toro, 0, 0, 16},
    {"ZeroChordOvolo", ovolo, 0, 0, 8},
    {"ZeroChordGolaRovescia", gola_rovescia, 0, 0, 16},
    {"Kind12", 12, 0.1, 0.05, 0},
    {"KindMinus1", -1, 0.1, 0.05, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ElementCount, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A circular element whose start equals its end has no chord direction: its
// inner points lie on its end point, with the heights running evenly from
// its start height to its end height.
class ZeroChord : public GdlTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZeroChord, InnerPointsLieOnTheEndPoint)
{
    const int kind = GetParam();
    resolution() = 4;
    startPoints(1);
    // The start is (0.3, 0.2) with no chord, and the height runs from 0.1 by 0.8. With n = 4,
    // point 0 sits at height 0.3 and the last at 0.9.
    setCurrent(0.3, 0.2, 0, 0, 0.1, 0.8);
    const int n = gen().testocrea_cosa(kind, 0);
    const auto lines = pointLines(text());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(n));
    // At resolution 4 a quarter kind gives 4 points and the two-quarter kinds give 8.
    ASSERT_EQ(n, kind == ovolo || kind == cavetto ? 4 : 8);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(lines[i][0], 0.3) << i;
        EXPECT_EQ(lines[i][1], 0.2) << i;
        EXPECT_NEAR(lines[i][2], 0.1 + 0.8 * (i + 1) / n, 1e-12) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CircularKinds, ZeroChord,
                         ::testing::Values(toro, toro_inverso, ovolo, cavetto, gola_diritta, gola_rovescia));

// A resolution below 1 is written as resolution 1, point for point.
class LowResolution : public GdlTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(LowResolution, CountsAsOne)
{
    // Plain variables, not a structured binding: the lambda captures `kind`.
    const int kind = std::get<0>(GetParam());
    const int r = std::get<1>(GetParam());
    // Each call restarts the points and the current element. The pair compares both the returned
    // count and the exact text against resolution 1.
    auto written = [&](int res) {
        resolution() = res;
        startPoints(1);
        setCurrent(0.1, 0.2, 0.3, -0.4, 0, 0.5);
        const int n = gen().testocrea_cosa(kind, 0);
        EXPECT_EQ(static_cast<std::size_t>(n), pointLines(text()).size());
        return std::make_pair(n, text());
    };
    const auto one = written(1);
    EXPECT_EQ(written(r), one);
    // At resolution 1, straight lines and single quarters give one point, and half circles and
    // double curves give two.
    EXPECT_EQ(one.first, kind == listello ? 1 : (kind == ovolo || kind == ovolo_ellittico) ? 1 : 2);
}

// Both a zero and a negative resolution are checked against resolution 1 for every listed kind.
INSTANTIATE_TEST_SUITE_P(Kinds, LowResolution,
                         ::testing::Combine(::testing::Values(listello, toro, ovolo, ovolo_ellittico, gola_rovescia,
                                                              gola_diritta_ellittica),
                                            ::testing::Values(0, -3)));

} // namespace
