// The generator's entry is a function of its arguments: it changes neither
// the chains nor the settings it is given, so one generation cannot change
// the next; and what a revolution leaves on the stored profile is what the
// writer's reflection and its reverse would make of it.
#include "gdl_fixture.h"

#include <cstring>
#include <utility>

using namespace gdltest;
namespace ex = esportazione;

namespace {

// Rows compared bit for bit: a negative zero is not a zero here.
bool sameBits(const std::vector<ElementRow>& a, const std::vector<ElementRow>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ElementRow)) == 0;
}

ex::TestoGdl generate(const ex::Impostazioni3d& s, ex::Progresso* progresso = nullptr, std::string spazio = {})
{
    return ex::creazione(s, ex::catena_sagoma(), ex::catena_percorso(), progresso, std::move(spazio));
}

// A profile with a second-variant line, a code that is no kind and a start
// off the chain: a revolution reflects it, and an extrusion writes its rows
// as they stand.
void storeChains()
{
    ex::sago_q = fillChain(
        ex::sagoma,
        {{listello_inverso, 100, 0}, {toro, 0, 80}, {listello, -0.0, 30}, {12, 5, 5}, {ovolo_ellittico, 30, -70}}, 15,
        25);
    ex::sagoma(2, kX0) = 999;
    ex::perc_q = fillChain(ex::percorso, {{listello, 100, 0, 10}, {cavetto, 50, 80, 5}});
}

TEST_F(GdlTest, GenerationChangesNothingItIsGiven)
{
    storeChains();
    const auto profile = ex::sagoma.rows();
    const auto path = ex::percorso.rows();
    const ex::Impostazioni3d tube = ex::impostazioni_da_dati(ex::daticreatred, 0);
    const ex::Impostazioni3d revolve = ex::impostazioni_da_dati(ex::daticreatred, 1);
    const ex::Impostazioni3d tubeBefore = tube;

    Progressi progressi;
    const ex::TestoGdl first = generate(tube, &progressi);
    EXPECT_EQ(first.testo, write(0));
    EXPECT_TRUE(first.finito);
    EXPECT_EQ(progressi.valori.back(), 0);

    // A revolution in between, then the same extrusion again, without a
    // progress sink and written into the memory of an earlier text: the
    // same text, and everything given as it was.
    ex::TestoGdl turned = generate(revolve);
    EXPECT_EQ(turned.testo, write(1));
    EXPECT_EQ(generate(revolve).testo, turned.testo);
    const ex::TestoGdl second = generate(tube, nullptr, std::move(turned.testo));
    EXPECT_EQ(second.testo, first.testo);
    EXPECT_TRUE(second.finito);
    EXPECT_TRUE(sameBits(ex::sagoma.rows(), profile));
    EXPECT_TRUE(sameBits(ex::percorso.rows(), path));
    EXPECT_EQ(tube, tubeBefore);

    // A solid that is neither writes nothing.
    ex::Impostazioni3d neither = tube;
    neither.volume = static_cast<ex::Volume>(2);
    EXPECT_EQ(generate(neither).testo, "");
}

// The stored profile after a revolution, and the same rows reflected and
// turned back in place the way the revolution's text reflects them: the
// same bits, negative zeros, the sums of the re-chained starts and kinds
// without a mirror included.
TEST_F(GdlTest, ProfileAfterARevolutionIsTheReflectionTurnedBack)
{
    ex::sago_q = fillChain(ex::sagoma,
                           {{listello_inverso, 0.1, 0},
                            {toro, 0, 0.2},
                            {ovolo, -0.0, 0.3},
                            {12, 1e-17, -0.0},
                            {gola_diritta_ellittica, 1.0 / 3, 2.0 / 3},
                            {-1, 5, 5},
                            {cavetto_ellittico, -7.25, 0.5}},
                           0.7, -0.0);
    ex::sagoma(2, kX0) = 999;
    ex::sagoma(3, kKind) = 2.5;
    ElementTable reflected = ex::sagoma;
    ruotaCatena(reflected, ex::sago_q, 1);
    specchiaCatena(reflected, ex::sago_q, -1, 1);
    ruotaCatena(reflected, ex::sago_q, -1);
    specchiaCatena(reflected, ex::sago_q, 1, -1);

    ex::sagoma_dopo_rivoluzione();
    EXPECT_TRUE(sameBits(ex::sagoma.rows(), reflected.rows()));
    EXPECT_EQ(ex::sagoma(0, kKind), listello);
    EXPECT_EQ(ex::sagoma(2, kX0), 0.7 + 0.1 + 0.0);
}

} // namespace
