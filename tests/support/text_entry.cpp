/*
 * Helpers that bring text into a line edit the way a user would: by Ctrl+V, by the program's
 * "EditPaste" menu item, by the field's own context menu, or by a drag that enters, moves and
 * drops. enterText puts the text on the clipboard and then picks the road from `via`. The
 * context-menu and drop roads send their events synchronously and then run queued events, so the
 * field has reacted before the test checks it.
 */
#include "support/text_entry.h"

#include "app/tendine.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

void pasteFromContextMenu(QLineEdit* field)
{
    const QPoint dove(4, field->height() / 2);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, dove, field->mapToGlobal(dove));
    QCoreApplication::sendEvent(field, &evento);
    // The field's handler opens its menu synchronously, so it is already the active popup; a
    // failed ASSERT here returns from this helper only.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* incolla = nullptr;
    // A prefix match, so text after "&Paste" still matches; the last matching action is kept.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("&Paste")))
            incolla = a;
    ASSERT_NE(incolla, nullptr);
    ASSERT_TRUE(incolla->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(incolla).center());
    processEvents();
}

void dropText(QLineEdit* field, const QString& text, QPoint where)
{
    QMimeData dati;
    dati.setText(text);
    QDragEnterEvent entra(where, Qt::CopyAction, &dati, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &entra);
    // A drop is delivered only after an accepted enter, the order a real drag follows.
    ASSERT_TRUE(entra.isAccepted());
    QDragMoveEvent muove(where, Qt::CopyAction, &dati, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &muove);
    QDropEvent lasciato(QPointF(where), Qt::CopyAction, &dati, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &lasciato);
    processEvents();
}

const char* nameOf(Via via)
{
    switch (via) {
    case Via::CtrlV: return "CtrlV";
    case Via::EditMenu: return "EditMenu";
    case Via::ContextMenu: return "ContextMenu";
    case Via::Drop: return "Drop";
    }
    // Reached only for a value outside the enum.
    return "";
}

void enterText(Via via, QLineEdit* field, const QString& text, bool inFront)
{
    QApplication::clipboard()->setText(text);
    switch (via) {
    case Via::CtrlV: QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); break;
    case Via::EditMenu: Tendine::instance().item(QStringLiteral("EditPaste"))->trigger(); break;
    case Via::ContextMenu: pasteFromContextMenu(field); break;
    // A width of 200 drops at x 1 (in front of the text) or at x 197 (behind it).
    case Via::Drop: dropText(field, text, QPoint(inFront ? 1 : field->width() - 3, field->height() / 2)); break;
    }
}

void typeOver(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    // The click gives the field focus and Ctrl+A selects everything, so the typed keys replace the
    // old value.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace testsupport
