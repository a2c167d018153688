#pragma once
// What the "Create 3D" window asks of the program around it: the editor's
// windows it stands in for during a visit, and the question about unsaved
// changes. The shell sets them up at start-up (App::collegaFinestre). Until
// then, and for a link left out, nothing happens and the question lets the
// command go on.
#include <functional>

namespace Collegamenti3d {

struct Collegamenti {
    // An activation takes the screen over: the editor's windows hide.
    std::function<void()> nascondi_editor = [] {};
    // The hand-back ("Done", "Edit profile..", "Edit path..", a visit ended
    // by a command): the editor's view fitted to the drawing, its backdrop
    // rebuilt, its windows shown again and the drawing window active with
    // the keyboard.
    std::function<void()> riprendi_editor = [] {};
    // Before "Edit profile.." or "Edit path.." replace the drawn chain: the
    // "save the changes?" question; true when the command goes on.
    std::function<bool()> salvaModifiche = [] { return true; };
};

// The links in force, which the shell assigns.
inline Collegamenti& collegamenti()
{
    static Collegamenti c;
    return c;
}

} // namespace Collegamenti3d
