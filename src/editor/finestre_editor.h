#pragma once
// The editor's windows as a whole, for the "Create 3D" window that stands in
// for them during a visit.

namespace FinestreEditor {

// The drawing window, the palette and the numeric editor hide.
void nascondi();

// Back from a visit: the view fitted to the drawing and the backdrop
// rebuilt, the current element shown, the three windows shown again and
// the drawing window active with the keyboard.
void riprendi();

} // namespace FinestreEditor
