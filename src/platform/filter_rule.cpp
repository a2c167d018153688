#include "platform/filter_rule.h"

#include "platform/beep.h"

#include <QLineEdit>
#include <utility>

namespace platform {

RegolaFiltro::RegolaFiltro(QLineEdit* field, Misura misura, Entrata entrata)
    : QValidator(field), m_field(field), m_misura(misura), m_entrata(entrata)
{
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_misuraOra = m_misura(text); });
    // The field undoes a refused edit itself and reports it here.
    connect(field, &QLineEdit::inputRejected, this, [] { Beep(); });
    // A text the validator changed is set anew, which Qt counts as no edit
    // of the user's; it is one.
    connect(field, &QLineEdit::textEdited, this, [this] {
        if (std::exchange(m_cambiato, false))
            m_field->setModified(true);
    });
}

QValidator::State RegolaFiltro::validate(QString& input, int&) const
{
    // The program's own text is the one the field is not modified from.
    if (!m_field->isModified() || m_field->isRedoAvailable())
        return Acceptable;
    QString entrato = input;
    if (m_entrata)
        for (QChar& c : entrato)
            c = m_entrata(c);
    if (m_misura(entrato) > m_misuraOra)
        return Invalid;
    // Qt sets a changed text anew, validating it as the program's own text
    // (the first test above) before it reports the edit.
    m_cambiato = entrato != input;
    input = entrato;
    return Acceptable;
}

} // namespace platform
