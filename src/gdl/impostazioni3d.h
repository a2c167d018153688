#pragma once
// The settings a generation writes with, as values: everything of the
// "Create 3D" window that the statement depends on. A document keeps them
// as 21 numbered slots; impostazioni_da_dati reads the slots.
#include <array>

namespace esportazione {

// The 21 creation settings as a document stores them, slots 0..20.
inline constexpr int kDatiCount = 21;
using Dati3d = std::array<double, kDatiCount>;

// The solid a generation writes (the window's profopath): an extrusion of
// the profile along the path, or a revolution of the profile. Any other
// value writes nothing.
enum class Volume : int { estrusione = 0, rivoluzione = 1 };

// The four options of the statement's mask and points.
struct Opzioni {
    bool solido = true;           // "Solid"
    bool strutturato = false;     // "Structured"
    bool chiuso = false;          // "Closed"
    bool spigoliVirtuali = false; // "Virtual edges": no smooth joint
    bool operator==(const Opzioni&) const = default;
};

struct Impostazioni3d {
    // Arc resolutions of the profile and of the path, segments per quarter
    // circle (the writers keep them within 1 and kMaxRisoluzione).
    int risoluzioneProfilo = 8;
    int risoluzionePercorso = 8;
    // Multipliers of the profile's and of the path's coordinates.
    double scalaProfilo = 1.0;
    double scalaPercorso = 1.0;
    // The revolution's angle in degrees, as the document holds it.
    double angoloRivoluzione = 180.0;
    // The rotations about x, y and z, in degrees.
    double rotazioneX = 0.0, rotazioneY = 0.0, rotazioneZ = 0.0;
    // Degrees added to the path's start and end directions.
    double angoloInizio = 0.0, angoloFine = 0.0;
    // The profile's shift along the x and y axes it was drawn on, in
    // millimetres, not scaled.
    double spostamentoX = 0.0, spostamentoY = 0.0;
    Opzioni opzioni;
    Volume volume = Volume::estrusione;
    bool operator==(const Impostazioni3d&) const = default;
};

// The settings the slots hold, for the solid profopath: arc resolutions
// (0, 1) truncated to whole numbers, scale multipliers (2, 4), options
// (6..9, on when 2.0), the revolution angle (10), rotations (11..13), path
// angles (14, 15) and offsets (16, 17). The percent slots 3 and 5 and the
// unused 18..20 play no part.
Impostazioni3d impostazioni_da_dati(const Dati3d& dati, int profopath);

} // namespace esportazione
