// Projection, the segments' colours as the main window shows them, and the
// midpoint and distance the generator shares.
#include "model_fixture.h"

#include <set>

using Segments = ModelTest;
using testsupport::Segment;

TEST_F(Segments, ProjectionTruncatesEachTermOnItsOwn)
{
    Geometria::zmfct = 2.0;
    struct Case {
        double x, y, z;
        int px, py;
    };
    const Case cases[] = {
        {10.3, 5.0, 0.0, 420, 290},
        {10.3, 5.0, 1.9, 423, 287},  // Z = T(3.8) = 3
        {10.3, 5.0, -1.9, 417, 293}, // a negative height goes down and left
        {-0.3, -0.3, 0.0, 399, 300}, // truncation toward zero, not floor
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Geometria::pixel_x(c.x) + Geometria::pixel_z(c.z), c.px);
        EXPECT_EQ(Geometria::pixel_y(c.y) - Geometria::pixel_z(c.z), c.py);
        // The element drawing starts its first segment at the projected start.
        setCurrent(0, c.x, c.y, 20.0, 0.0, c.z, 0.0);
        Geometria::disegna_cosa(0);
        const auto segs = live();
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(segs.back().x1, c.px);
        EXPECT_EQ(segs.back().y1, c.py);
    }
}

TEST_F(Segments, EndPointIsProjectedFromStartPlusDelta)
{
    // At zoom 2, 0.3 mm is 0.6 pixel: start and delta alone each truncate
    // to 0, the end (0.3 + 0.3) * 2 = 1.2 to 1.
    Geometria::zmfct = 2.0;
    setCurrent(0, 0.3, 0.0, 0.3, 0.0);
    Geometria::disegna_cosa(0);
    ASSERT_EQ(live().size(), 1u);
    EXPECT_EQ(live()[0].x1, 400);
    EXPECT_EQ(live()[0].x2, 401);
}

TEST_F(Segments, MidpointAndDistance)
{
    const Geometria::Punto m = Geometria::medio(0, 0, 3, 5);
    EXPECT_EQ(m.x, 1.5);
    EXPECT_EQ(m.y, 2.5);
    EXPECT_EQ(Geometria::distanza_2punti(1, 1, 4, 5), 5.0);
}

// Every sort of segment in its colour, as the main window shows it: the
// chain in the backdrop, black before the insertion point and teal-grey from
// it on, each plan shadow violet (light violet from the insertion point on),
// and over it the rubber band in red with its shadow violet. Each segment is
// one opaque pixel wide, and the five colours differ.
TEST_F(Segments, EachSortOfSegmentInItsColour)
{
    // Two lines of 50 mm raised by 10 mm, the insertion point between them.
    setChain({{0, 50, 0, 0}, {0, 50, 0, 0}});
    Forme::polilinea(0, kZ0) = Forme::polilinea(1, kZ0) = 10.0;
    Forme::poli_d = 1;
    Geometria::disegna_griglia();
    // The rubber band: a line of 50 mm from (-100, -95) mm, raised by 10 mm.
    setCurrent(0, -100, -95, 50, 0, 10, 0);
    Geometria::disegna_cosa(0);

    const QImage screen = shown();
    const QRgb white = qRgb(255, 255, 255);
    struct Sort {
        const char* what;
        QPoint at;
        QColor colour;
    };
    const Sort sorts[] = {
        {"element", {435, 290}, platform::hsv(0, 0, 0)},
        {"its shadow", {425, 300}, platform::hsv(0.75, 0.4, 0.7)},
        {"element after the insertion point", {485, 290}, platform::hsv(0.5, 0.3, 0.65)},
        {"its shadow", {475, 300}, platform::hsv(0.75, 0.25, 1.0)},
        {"rubber band", {335, 385}, platform::hsv(0, 1, 1)},
        {"its shadow", {325, 395}, platform::hsv(0.75, 0.4, 0.7)},
    };
    std::set<QRgb> seen;
    for (const Sort& s : sorts) {
        EXPECT_EQ(screen.pixel(s.at), s.colour.rgb()) << s.what;
        EXPECT_EQ(screen.pixel(s.at + QPoint(0, 1)), white) << s.what;
        EXPECT_EQ(screen.pixel(s.at - QPoint(0, 1)), white) << s.what;
        seen.insert(screen.pixel(s.at));
    }
    EXPECT_EQ(seen.size(), 5u);
    // The rubber band is on the window alone.
    EXPECT_EQ(schermo().sfondo->pixel(335, 385), white);
    EXPECT_EQ(schermo().sfondo->pixel(325, 395), white);
}

// An element added goes onto the window and into the backdrop alike, its
// plan shadow violet in both.
TEST_F(Segments, AnAddedElementHasTheSameColoursLiveAndInTheBackdrop)
{
    setCurrent(0, 0, 0, 50, 0, 10, 0);
    Forme::xgr = 50;
    Geometria::elemento_aggiungi();
    const auto segs = live();
    ASSERT_EQ(segs.size(), 3u);
    const QColor violet = platform::hsv(0.75, 0.4, 0.7), black = platform::hsv(0, 0, 0);
    EXPECT_EQ(segs[1].color, violet);
    EXPECT_EQ(segs[2].color, black);
    EXPECT_EQ(Geometria::griglia->pixel(425, 300), violet.rgb());
    EXPECT_EQ(Geometria::griglia->pixel(435, 290), black.rgb());
}
