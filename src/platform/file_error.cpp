#include "platform/file_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

FileError writeError(int code)
{
    using K = FileError::Kind;
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {K::DiskFull, code};
    case EFBIG: return {K::SizeLimit, code};
    case EACCES:
    case EPERM: return {K::NoPermission, code};
    case EROFS: return {K::ReadOnlyDisk, code};
    case ENOENT:
    case ENOTDIR: return {K::NoFolder, code};
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL:
#ifdef EILSEQ
    case EILSEQ:
#endif
        return {K::BadName, code};
    default: return {K::System, code};
    }
}

namespace {

// Why this process may not make and remove files in folder: 0 when it may,
// EROFS when the folder lies on a read-only file system, EACCES otherwise.
// The effective ids and capabilities decide, as they decide for the write
// itself (a plain access() asks for the real ones, and so always answers yes
// for root).
int folderRefusal(const QString& folder)
{
#ifdef Q_OS_UNIX
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return 0;
    return errno == EROFS ? EROFS : EACCES;
#else
    return QFileInfo(folder).isWritable() ? 0 : EACCES;
#endif
}

} // namespace

FileError writeErrorAt(const QString& path, int code)
{
    const QFileInfo target(path);
    // The document's file became a folder since it was opened or saved.
    if (target.isDir())
        return {FileError::Kind::NotRegular, EISDIR, true};
    const QFileInfo folder(target.absolutePath());
    // A file there, or a link to one (a broken link is replaced as well).
    const bool existing = target.exists() || target.isSymLink();
    const int refusal = folder.isDir() ? folderRefusal(folder.filePath()) : 0;
    if (code == 0) {
        code = !folder.exists()                   ? ENOENT
               : !folder.isDir()                  ? ENOTDIR
               : refusal != 0                     ? refusal
               : existing && !target.isWritable() ? EPERM
                                                  : EIO;
    }
    FileError error = writeError(code);
    if (error.kind == FileError::Kind::NoPermission && existing && folder.isDir() && refusal == 0)
        error.kind = FileError::Kind::Unreplaceable;
    return error;
}

FileError readError(int code)
{
    using K = FileError::Kind;
    switch (code) {
    case ENOENT:
    case ENOTDIR: return {K::Missing, code};
    case EFBIG:
    case EOVERFLOW: return {K::TooLarge, code};
    default: return {K::Unreadable, code};
    }
}

namespace {

// Whether `folder` holds an entry whose name, in bytes that are no valid
// text, reads as `name`. Qt's own listings leave such entries out.
bool listedUndecodable(const QString& folder, const QString& name)
{
#ifdef Q_OS_UNIX
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray bytes(entry->d_name);
        const QString read = QFile::decodeName(bytes);
        if (read == name && QFile::encodeName(read) != bytes) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
#else
    Q_UNUSED(folder);
    Q_UNUSED(name);
    return false;
#endif
}

// Whether the first part of path that does not exist is listed by its
// folder all the same, by a name of bytes that are no valid text.
bool nameNotText(const QString& path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    QFileInfo part(path);
    while (!part.exists() && !part.isSymLink()) {
        const QFileInfo folder(part.absolutePath());
        if (folder.filePath() == part.absoluteFilePath())
            return false; // the root
        if (folder.isDir())
            return part.fileName().contains(QChar::ReplacementCharacter)
                   && listedUndecodable(folder.filePath(), part.fileName());
        part = folder;
    }
    return false;
}

} // namespace

FileError readErrorAt(const QString& path, int code)
{
    FileError error = readError(code);
    if (error.kind == FileError::Kind::Missing && nameNotText(path))
        error.kind = FileError::Kind::NameNotText;
    return error;
}

QString systemErrorText(int code)
{
    if (code == 0)
        return QStringLiteral("unknown error");
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace platform
