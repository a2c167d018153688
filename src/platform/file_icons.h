#pragma once
// The icons and types of the file dialog's list, told from each file's name
// alone. Qt's own provider reads the first bytes of a file whose name says
// nothing of its type, and some files of the system's folders (/proc/kmsg)
// never answer a read: the dialog, and the program with it, would hang as
// soon as the user typed such a folder's path.
#include <QFileIconProvider>

namespace platform {

class FileIconsByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// The one provider every file dialog of the program uses.
FileIconsByName& fileIconsByName();

} // namespace platform
