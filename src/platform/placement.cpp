/*
 * Centres a top-level window, not yet shown, over another widget's window, giving it that window's
 * frame and keeping it on that window's screen.
 */
#include "platform/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

void centraSopra(QWidget& finestra, const QWidget* sopra)
{
    const QWidget* sotto = sopra ? sopra->window() : nullptr;
    if (!sotto || !sotto->isVisible())
        return;
    const QRect fuori = sotto->frameGeometry();
    const QRect dentro = sotto->geometry();
    // Frame width on each side, e.g. frame top 100 and client top 130 give 30.
    const QMargins cornice(dentro.left() - fuori.left(), dentro.top() - fuori.top(), fuori.right() - dentro.right(),
                           fuori.bottom() - dentro.bottom());
    QRect r(QPoint(), finestra.size().grownBy(cornice));
    r.moveCenter(fuori.center());
    if (const QScreen* screen = sotto->screen()) {
        const QRect schermo = screen->availableGeometry();
        // QRect's right() is inclusive, hence +1; e.g. a screen 0..1919 and a width of 400 pull a
        // left of 1700 back to 1520.
        r.moveLeft(std::max(schermo.left(), std::min(r.left(), schermo.right() + 1 - r.width())));
        r.moveTop(std::max(schermo.top(), std::min(r.top(), schermo.bottom() + 1 - r.height())));
    }
    // setGeometry takes the area inside the frame, so the frame's left and top are added back.
    finestra.setGeometry(QRect(r.topLeft() + QPoint(cornice.left(), cornice.top()), finestra.size()));
}

} // namespace platform
