#pragma once
// Text that enters a field without being typed, as the user brings it:
// pasted by Ctrl+V, by Edit > Paste or by the field's context menu, and
// text dragged from another program and dropped on the field.
#include <QLineEdit>
#include <QPoint>
#include <QString>

namespace testsupport {

// A value typed over the whole field, as the user replaces it: a click into
// the field, Ctrl+A, then the keys.
void typeOver(QLineEdit* field, const QString& text);

// The roads text comes by, besides the keys.
enum class Via { CtrlV, EditMenu, ContextMenu, Drop };
const char* nameOf(Via via);

// `text` brought into the focused field by `via`, at its caret for the
// pastes (the clipboard then holds the text) and for a drop in front of the
// text or behind it.
void enterText(Via via, QLineEdit* field, const QString& text, bool inFront);

// Opens the field's context menu at its left end and clicks its Paste.
// Fails the test when the menu or an enabled Paste is missing.
void pasteFromContextMenu(QLineEdit* field);

// Drops `text` at the point `where` of the field, after it was dragged in
// and moved there.
void dropText(QLineEdit* field, const QString& text, QPoint where);

} // namespace testsupport
