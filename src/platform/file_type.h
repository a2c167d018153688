#pragma once
// A kind of file as the file dialogs filter it.
#include <QString>

namespace platform {

struct FileType {
    QString name;       // the type's name, e.g. "Text"
    QString extensions; // e.g. ".mdn"; empty for any file
};

} // namespace platform
