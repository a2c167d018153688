#pragma once
// Text that enters a field without being typed, as the user brings it: the
// field's context menu's Paste clicked, and text dragged from another
// program and dropped on the field.
#include <QLineEdit>
#include <QPoint>
#include <QString>

namespace testsupport {

// Opens the field's context menu at its left end and clicks its Paste.
// Fails the test when the menu or an enabled Paste is missing.
void pasteFromContextMenu(QLineEdit* field);

// Drops `text` at the point `where` of the field, after it was dragged in
// and moved there.
void dropText(QLineEdit* field, const QString& text, QPoint where);

} // namespace testsupport
