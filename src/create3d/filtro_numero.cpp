/*
 * Reduces the text of a number field to digits and one decimal point, and measures how much of a
 * text that filter drops. The field's rule uses that measure to refuse input.
 */
#include "create3d/filtro_numero.h"

#include "platform/filter_rule.h"

namespace {

QChar virgolaComePunto(QChar c) { return c == QLatin1Char(',') ? QLatin1Char('.') : c; }

} // namespace

QString filtroNumero(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool punto = false;
    for (QChar c : text) {
        c = virgolaComePunto(c);
        if (c == QLatin1Char('.')) {
            if (punto)
                continue; // a later point is dropped
            punto = true;
            out += c;
            continue;
        }
        if (c.unicode() >= '0' && c.unicode() <= '9')
            out += c;
    }
    return out;
}

int scartatiNumero(const QString& text)
{
    const auto scartati = static_cast<int>(text.size() - filtroNumero(text).size());
    // For example, "-1,5" filters to "1.5", dropping one character, so the result is 2·1 − 1 = 1.
    // "a-1" drops two characters and has no leading minus, giving 4.
    return 2 * scartati - (text.startsWith(QLatin1Char('-')) ? 1 : 0);
}

void regolaNumero(QLineEdit* field) { new platform::RegolaFiltro(field, &scartatiNumero, &virgolaComePunto); }
