#pragma once
// The whole program state as a reset leaves it, set in one place for every
// test fixture that uses the windows: the model's reset (see model_state.h),
// the file types, and the windows wired to the model, the generator and each
// other by the call start-up makes (App::collegaFinestre).
//
// Only module state is set: no window is made or shown, so a fixture that
// starts the program as a user does can reset first. A fixture that needs
// the windows makes them after the reset.
namespace testsupport {

void resetProgramState();

// Checks a drawing started afresh (File > New, the palette's clear, the
// hand-back of "Create 3D" with no drawing) as the user sees it: tool 0 in
// its first variant, with the palette's highlight on it in that variant's
// colour and the numeric editor naming it, no kind, and deltas of 0; the
// start view, whose origin mark the backdrop shows in the middle of the
// drawing area, with both markers on it. And the model's values behind
// that: the tool, the kind and the variant, the current element at the
// origin with no extent, the view's origin and zoom.
void expectFreshDrawing();

} // namespace testsupport
