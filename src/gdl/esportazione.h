#pragma once
// Everything 3-D creation works on: the stored profile and path, the 21
// creation settings and the chosen solid; and the generator, which writes
// the statement from the chains and settings it is given.
#include "gdl/impostazioni3d.h"
#include "gdl/progresso.h"
#include "model/element.h"

#include <cstddef>
#include <string>

namespace esportazione {

// The stored profile (z columns always 0) and the stored path.
extern ElementTable sagoma;
extern int sago_q;
extern int sago_grx, sago_gry;
extern ElementTable percorso;
extern int perc_q;
extern int perc_grx, perc_gry;
// The same as chains.
Catena catena_sagoma();
Catena catena_percorso();

// The creation settings as the document keeps them.
extern Dati3d daticreatred;

// The solid the "Create 3D" window has chosen: 0 extrusion along the path
// (TUBE), 1 revolution (REVOLVE).
extern int profopath;

// A generated statement (plain ASCII, lines ended by a carriage return), and
// whether every number in it is finite, so that it says what the data say.
// A text that is not is neither saved nor copied.
struct TestoGdl {
    std::string testo;
    bool finito = true;
};

// --- The generator's single entry: the statement of the solid the settings
// choose, written from the profile and, for an extrusion, the path. It
// reads nothing but its arguments and changes none of them; progresso, when
// given, hears how far it has come. The text may take over the memory of
// spazio, whose content plays no part: a caller that generates again and
// again hands the last text back, and the new one is written into pages
// already there. A text that outgrows the memory there is throws
// std::bad_alloc.
TestoGdl creazione(const Impostazioni3d& impostazioni, const Catena& sagoma, const Catena& percorso,
                   Progresso* progresso, std::string spazio = {});

// What a revolution leaves on the stored profile, for whoever had one
// written to apply after it: the rows as the writer's reflection and its
// reverse give them back, every kind without a mirror pair of its own (kind
// 6, or no kind) a line (kind 0), and every start from row 1 on re-chained
// from the row before. Deltas, heights and row 0's start stay. Returns
// whether any row changed.
bool sagoma_dopo_rivoluzione();

// The arc resolution the generator works with is kept within 1 and this.
inline constexpr int kMaxRisoluzione = 1024;

// One generation: the text it appends to, the settings and the solid it
// writes, where it reports its progress, and its working values. Each run
// of a statement writer has its own; nothing of it outlives the run but
// the text.
class Generatore {
public:
    Generatore(std::string& testo, const Impostazioni3d& impostazioni, Progresso* progresso = nullptr)
        : testo(testo), imp(impostazioni), m_progresso(progresso)
    {}

    std::string& testo;
    const Impostazioni3d& imp;

    // The arc resolution of the chain being written (segments per quarter
    // circle), as the settings give it.
    int risoluzione = 8;
    // 0 profile points, 1 path points.
    int qualetestocontrol = 0;
    // The last path point written.
    double lastx = 0.0, lasty = 0.0, lastz = 0.0;
    // Whether the last point handed over was written (a revolution leaves
    // some out), whether the point to come is a revolution's first, and the
    // profile points left out so far.
    bool nonsaltaultimo = false;
    bool masaltaprimo = false;
    int punti_saltati = 0;
    // Set when a number that was not finite (an overflow of huge scales or
    // coordinates) came to be written; its text says 0.
    bool nonFinito = false;
    // The element being written, in metres: start and extent.
    double xprec = 0.0, yprec = 0.0, zprec = 0.0;
    double dx = 0.0, dy = 0.0, dz = 0.0;
    // The length of the room made for the head at the front of the text.
    std::size_t stanzaTesta = 0;

    // Writes the current element as kind `kind`, its end point with status
    // `stato`; returns the points handed to taggiungi_punto.
    int testocrea_cosa(int kind, int stato);
    // Appends one profile point line (x, y, status) or path point line
    // (x, y, z, 0), or nothing when a revolution leaves the point out.
    void taggiungi_punto(double x, double y, double z, int stato);
    // risoluzione kept within 1 and kMaxRisoluzione.
    int risoluzione_generatore() const;
    // Tells the progress sink, when there is one.
    void avanza(int valore, bool subito)
    {
        if (m_progresso)
            m_progresso->progresso(valore, subito);
    }
    // The platform's yield, where the writers give the event loop its turn:
    // after every inner point of a curve and after every element. The
    // platform lets events through at most every few tens of milliseconds,
    // and reading its clock costs more than writing a point, so only every
    // 64th call asks.
    void cedi();

    // Curve points, in metres; the end point is always (x2, y2).
    void tcrea_arco_180(double x1, double y1, double x2, double y2, double z1, double z2, int dir, int stato);
    void tcrea_arco_90(double x1, double y1, double x2, double y2, double z1, double z2, int dir, int stato);
    void tcrea_oval_90(double x1, double y1, double x2, double y2, double z1, double z2, int dir, int stato);
    void tcrea_gola_arc(double x1, double y1, double x2, double y2, double z1, double z2, int dir, int stato);
    void tcrea_gola_ova(double x1, double y1, double x2, double y2, double z1, double z2, int dir, int stato);

private:
    void puntoInterno(double px, double py, double x2, double y2, double z);

    Progresso* m_progresso;
    // Every point handed to taggiungi_punto, so that an element's count is
    // the number of points its routine really handed over.
    int m_consegnati = 0;
    unsigned m_passi = 0;
};

// --- Statement writers, appending to the generator's text. The extrusion
// sweeps the profile along the path; the revolution turns the profile,
// which it reflects (in a copy of its own) about the 45-degree line through
// its first start point.
void testocrea_tube_gdl(Generatore& g, const Catena& sagoma, const Catena& percorso);
void testocrea_revolve_gdl(Generatore& g, const Catena& sagoma);

// --- Point status and path directions, in whole degrees.
// 1 when profile element i+1 leaves the joint in the direction element i
// arrives, else 0.
int calcola_stato(const ElementTable& profilo, int i);
// The backward direction out of the start of path element i (0..359).
int calcola_s_angolo(const ElementTable& percorso, int i);
// The direction in which path element i arrives at its end (0..359).
int calcola_e_angolo(const ElementTable& percorso, int i);
// The path's start and end directions: those of the first and of the last
// path element that has an extent in x and y, 0 when no element has one.
int angolo_iniziale_percorso(const Catena& percorso);
int angolo_finale_percorso(const Catena& percorso);

} // namespace esportazione
