#include "editor/EditFieldIntero.h"

#include "platform/conversions.h"
#include "platform/filter_rule.h"
#include "platform/yield.h"

#include <QKeyEvent>

namespace {

// The characters the filter keeps: digits, and a minus in front.
bool tenuto(const QString& text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    return (c >= u'0' && c <= u'9') || (i == 0 && c == u'-');
}

} // namespace

EditFieldIntero::EditFieldIntero(QWidget* parent) : platform::EditField(parent)
{
    // A text the program wrote is taken as it is (a delta with a fraction,
    // from the pointer at a zoom, holds a point the filter drops), so a digit
    // can still be added to "12.5" while nothing the filter drops can be
    // added to "7".
    new platform::RegolaFiltro(this, &EditFieldIntero::scartati);
    setValueStart(&EditFieldIntero::iniziaNumero);
    connect(this, &platform::EditField::lostFocus, this, &EditFieldIntero::Event_LostFocus);
}

QString EditFieldIntero::filtraIntero(const QString& text)
{
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (tenuto(text, i))
            kept.append(text.at(i));
        platform::yieldToEventLoop();
    }
    return platform::Str15Digits(platform::Val(kept));
}

int EditFieldIntero::scartati(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        n += tenuto(text, i) ? 0 : 1;
    return n;
}

bool EditFieldIntero::iniziaNumero(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString testo = key.text();
    if (testo.size() != 1)
        return false;
    const char16_t c = testo.at(0).unicode();
    return (c >= u'0' && c <= u'9') || c == u'-';
}

void EditFieldIntero::Event_LostFocus()
{
    if (!isModified())
        return;
    const QString prima = text();
    const qsizetype punto = prima.indexOf(u'.');
    const QString filtrato = filtraIntero(punto < 0 ? prima : prima.left(punto));
    if (filtrato == prima)
        return;
    setTextFromProgram(filtrato);
    emit riscritto();
}
