#pragma once
// The application-wide state the model reads and writes: the language, the
// drawing area's size, the current document file and its modified mark. The
// shell (app/globali.h) adds opening, resetting and the language switch.
#include <QString>

namespace Globali {

// 1 English, 2 Italian.
extern int lingua;
extern bool filemodificato;
// The main window's size, menu bar included: the screen's size minus 100
// pixels.
extern int scrx, scry;
// The height the menu bar takes inside the main window (0 where the menu
// bar is the application's own, as on macOS).
extern int altmenu;
// The drawing area: the main window below its menu bar. The backdrop
// picture has its size, and the view's centre is its centre.
int larghezzaDisegno();
int altezzaDisegno();

// The current document's path; empty while the document is untitled.
extern QString fileattuale;

// Sets the mark and re-evaluates the menus at once.
void setModificato(bool modified);
// Sets the current file and re-evaluates the menus at once.
void setFileAttuale(const QString& path);

} // namespace Globali
