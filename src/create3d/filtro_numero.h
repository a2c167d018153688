#pragma once
// The text filter of the "Create 3D" window's number fields, and the rule it
// sets for what enters them.
#include <QString>

class QLineEdit;

// Keeps the digits and the first decimal point, typed as "." or ",", and
// drops everything else: later points and commas, signs, letters (so no
// exponent), blanks and other symbols. A filtered text never holds a sign.
QString filtroNumero(const QString& text);

// How much of a text the filter drops, for the field's rule: a minus in
// front weighs one, any other character the filter drops two, a comma
// counting as the point it enters as. The program writes a negative number
// a document holds with a minus in front (the filter would drop it, and the
// rule takes the program's text as it is); an edit may keep that minus or
// delete it, but never add one, put a digit or a point before it, or add
// anything else the filter drops.
int scartatiNumero(const QString& text);

// Gives the field the filter's rule: whatever the filter would drop is
// refused with the beep as it enters, and a comma enters as a point. The
// field so holds the number it shows, with nothing left for the filter to
// change when it is left.
void regolaNumero(QLineEdit* field);
