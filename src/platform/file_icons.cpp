#include "platform/file_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace platform {

QIcon FileIconsByName::icon(const QFileInfo& info) const
{
    // A folder, a drive or a file: the platform's icon for each kind, which
    // the theme may draw, with no look inside the file.
    if (info.isRoot())
        return QFileIconProvider::icon(QFileIconProvider::Drive);
    if (info.isDir())
        return QFileIconProvider::icon(QFileIconProvider::Folder);
    return QFileIconProvider::icon(QFileIconProvider::File);
}

QString FileIconsByName::type(const QFileInfo& info) const
{
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

FileIconsByName& fileIconsByName()
{
    static FileIconsByName provider;
    return provider;
}

} // namespace platform
