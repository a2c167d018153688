#pragma once
// Where a dialog or a modal window opens: centred over the window of its
// command.
class QWidget;

namespace platform {

// Places `finestra` (a top-level window not shown yet, at its final size)
// centred over the window of `sopra`, within that window's screen. Qt's
// own placement guesses the frame from the other windows and, finding none
// (no window manager), takes 40 pixels for the title bar, which puts a
// dialog that much too high; here the window is taken to get the frame the
// window under it has. Nothing happens when `sopra` is not shown.
void centraSopra(QWidget& finestra, const QWidget* sopra);

} // namespace platform
