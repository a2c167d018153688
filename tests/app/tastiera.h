#pragma once
// Where the keyboard is, as a test compares it and prints it: the active
// window and the widget with the focus.
#include <QApplication>
#include <QWidget>
#include <ostream>

namespace testsupport {

// Where the keyboard is: the active window and the focus widget.
struct Tastiera {
    QWidget* finestra;
    QWidget* focus;
    bool operator==(const Tastiera&) const = default;
};
inline Tastiera tastiera() { return {QApplication::activeWindow(), QApplication::focusWidget()}; }

inline void descrivi(const QWidget* w, std::ostream* os)
{
    if (!w) {
        *os << "none";
        return;
    }
    *os << w->metaObject()->className();
    if (!w->objectName().isEmpty())
        *os << " " << w->objectName().toStdString();
    if (!w->isWindow() && w->window())
        *os << " in " << w->window()->metaObject()->className() << " " << w->window()->windowTitle().toStdString();
    else
        *os << " \"" << w->windowTitle().toStdString() << '"';
}

inline void PrintTo(const Tastiera& t, std::ostream* os)
{
    *os << "window ";
    descrivi(t.finestra, os);
    *os << ", focus ";
    descrivi(t.focus, os);
}

} // namespace testsupport
