#pragma once
// The messages of a file command that failed, in the current language
// (Globali::lingua): the file named, then the reason in plain words.
#include <QString>
#include <QStringList>

namespace platform {
struct FileError;
}
namespace documento {
struct ReadError;
}

namespace lingue {

QString erroreSalvataggio(const QString& path, const platform::FileError& error);
QString erroreApertura(const QString& path, const documento::ReadError& error);
// Several documents named at start that were refused, in one message.
QString erroriApertura(const QStringList& messaggi);

} // namespace lingue
