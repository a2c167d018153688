#pragma once
// What the editor's windows ask of the program around them: the "Create 3D"
// window, the interface language, the question about unsaved changes and
// the end of the run. The shell sets them up at start-up
// (App::collegaFinestre). Until then, and for a link left out, nothing
// happens and the question lets the command go on.
#include <functional>

namespace CollegamentiEditor {

struct Collegamenti {
    // The palette's "3D" button and its two captures: shows "Create 3D".
    std::function<void()> mostra_3d = [] {};
    // The palette's language buttons: English, Italian.
    std::function<void()> local_usa = [] {};
    std::function<void()> local_ita = [] {};
    // Before the drawing is discarded (the palette's clear, the drawing
    // window's close box): the "save the changes?" question; true when the
    // command goes on.
    std::function<bool()> salvaModifiche = [] { return true; };
    // The drawing window's close request is a command like the menu's Quit:
    // first the field with the keyboard focus takes its text.
    std::function<void()> primaDelComando = [] {};
    // The drawing window has closed: the run ends.
    std::function<void()> termina = [] {};
};

// The links in force, which the shell assigns.
inline Collegamenti& collegamenti()
{
    static Collegamenti c;
    return c;
}

} // namespace CollegamentiEditor
