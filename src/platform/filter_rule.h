#pragma once
// The rule a field's filter sets for the text that enters the field. A field
// whose text is filtered when it is left could show a text the filter then
// changes; with this rule it never does: whatever the filter would drop is
// refused as it enters, however it comes (typed, pasted by Ctrl+V, the Edit
// menu or the context menu, dropped, from an input method), the whole edit
// at once, with the beep.
//
// The rule works on a measure of what the filter drops of a text. The text
// the program wrote is taken as it is, whatever it measures (a number may
// hold a character the user may not type: a point in a whole-number field,
// a minus where signs are not typed); an edit of the user's is refused when
// it raises the measure of the text it changes. Undoing edits only goes
// back to texts that passed, so an undo (there is something to redo while
// it runs) passes too.
//
// A field may also take some characters as others as they enter (a comma as
// a decimal point). Qt starts the field's undo history anew after such a
// change; the field stays edited by the user all the same.
#include <QValidator>

class QLineEdit;

namespace platform {

class RegolaFiltro : public QValidator {
public:
    // How much of a text the filter drops; 0 for a text it keeps whole.
    using Misura = int (*)(const QString& text);
    // The character an entering character is taken as.
    using Entrata = QChar (*)(QChar c);

    // Sets itself as the field's validator and beeps for each edit it refuses.
    RegolaFiltro(QLineEdit* field, Misura misura, Entrata entrata = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_field;
    Misura m_misura;
    Entrata m_entrata;
    int m_misuraOra = 0; // the measure of the text there is
    // validate() changed what entered, so Qt is about to set the text anew.
    mutable bool m_cambiato = false;
};

} // namespace platform
