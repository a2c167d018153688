/*
 * Defines the application-wide state; both setters store their value and at once ask the platform
 * to re-evaluate the menus.
 */
#include "model/stato.h"

#include "platform/system.h"

#include <algorithm>

namespace Globali {

int lingua = 0;
bool filemodificato = false;
int scrx = 0, scry = 0;
int altmenu = 0;
QString fileattuale;

int larghezzaDisegno() { return scrx; }
// Never below 1, even when the menu bar is as tall as the window.
int altezzaDisegno() { return std::max(scry - altmenu, 1); }

void setModificato(bool modified)
{
    filemodificato = modified;
    platform::requestMenuEnable();
}

void setFileAttuale(const QString& path)
{
    fileattuale = path;
    platform::requestMenuEnable();
}

} // namespace Globali
