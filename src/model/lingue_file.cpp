// The messages of a failed save or open, in the two languages.
#include "model/lingue_file.h"

#include "model/documento.h"
#include "model/stato.h"
#include "platform/file_error.h"
#include "platform/line_reader.h"

#include <QDir>
#include <QStringList>

#include <cerrno>

namespace lingue {

namespace {

// Any value but 2 gives English, the starting value 0 included.
bool italiano() { return Globali::lingua == 2; }

// Each message picks its language when it is built, so a language switch applies to the next
// message made.
QString tr(const char* english, const char* italian) { return QString::fromUtf8(italiano() ? italian : english); }

// The path is shown with the platform's own separators, backslashes on Windows.
QString nominato(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's own wording for the error code the failure carried.
QString sistema(const platform::FileError& e) { return platform::systemErrorText(e.code); }

// What a refused file is, when the fault lies with the file itself.
QString motivoFile(const platform::FileError& e)
{
    using K = platform::FileError::Kind;
    // Serves both opening and saving (a save target that is not a regular file); the wording names
    // the file's own fault, not the command's.
    switch (e.kind) {
    case K::Missing: return tr("The file does not exist.", "Il file non esiste.");
    case K::NotRegular:
        return e.folder ? tr("It is a folder, not a file.", "È una cartella, non un file.")
                        : tr("It is not a regular file (it is a pipe, a device or the like).",
                             "Non è un file normale (è una pipe, un dispositivo o simile).");
    case K::TooLarge:
        // The limit is given in megabytes: platform::kMaxReadBytes over 1024 × 1024.
        return tr("It is larger than %1 MB.", "È più grande di %1 MB.").arg(platform::kMaxReadBytes / (1024 * 1024));
    case K::NameNotText:
        return tr("Its name cannot be read as text (it is not valid in the system's encoding); rename the file to "
                  "open it.",
                  "Il suo nome non può essere letto come testo (non è valido nella codifica del sistema); rinominare "
                  "il file per aprirlo.");
    case K::Unreadable:
    // Unreadable and NoPermission share a case: the errno code decides, so EACCES or EPERM reads
    // as a permission fault whichever kind was reported, and any other code gets the system's
    // text.
    case K::NoPermission:
        if (e.code == EACCES || e.code == EPERM)
            return tr("There is no permission to read it.", "Non si ha il permesso di leggerlo.");
        return tr("The file cannot be read: %1.", "Il file non può essere letto: %1.").arg(sistema(e));
    // Any other kind falls back to the system's text for its code.
    default: return tr("The system reported: %1.", "Il sistema ha segnalato: %1.").arg(sistema(e));
    }
}

// Describes what a line of a damaged document should have held; both damage messages of
// erroreApertura append it after the line number.
QString atteso(documento::Attesa a)
{
    using A = documento::Attesa;
    switch (a) {
    case A::Resolution:
        return tr("the arc resolution, a whole number from 1 to 1024",
                  "la risoluzione degli archi, un numero intero da 1 a 1024");
    case A::Grid:
        return tr("a grid spacing, a whole number from 0 to 100000",
                  "un passo della griglia, un numero intero da 0 a 100000");
    case A::Count:
        return tr("the number of elements less one, a whole number from -1 up to what the rest of the file holds",
                  "il numero degli elementi meno uno, un numero intero da -1 fino a quanti ne contiene il resto "
                  "del file");
    case A::Value: return tr("a value of an element, a decimal number", "un valore di un elemento, un numero decimale");
    case A::Setting: return tr("a 3-D setting, a decimal number", "un'impostazione 3D, un numero decimale");
    }
    // Reached only with a value outside the enumeration; the damage message then ends with an
    // empty description.
    return QString();
}

} // namespace

// Builds the save failure as a first sentence naming the file, a blank line, then the reason
// chosen by the error's kind.
QString erroreSalvataggio(const QString& path, const platform::FileError& e)
{
    using K = platform::FileError::Kind;
    QString motivo;
    switch (e.kind) {
    case K::DiskFull: motivo = tr("The disk or the file system is full.", "Il disco o il file system è pieno."); break;
    case K::SizeLimit:
        motivo = tr("The file would be larger than the system allows.",
                    "Il file supererebbe la dimensione massima che il sistema consente.");
        break;
    case K::NoPermission:
        motivo = tr("There is no permission to write in that folder.",
                    "Non si ha il permesso di scrivere in quella cartella.");
        break;
    case K::ReadOnlyDisk:
        motivo = tr("The disk or the file system is read-only.", "Il disco o il file system è di sola lettura.");
        break;
    case K::Unreplaceable:
        motivo = tr("The file itself cannot be replaced: it is locked or protected against changes.",
                    "Il file stesso non può essere sostituito: è bloccato o protetto dalle modifiche.");
        break;
    case K::NoFolder: motivo = tr("The folder does not exist.", "La cartella non esiste."); break;
    // A target that is not a regular file takes the opening wording, so a folder is called a
    // folder.
    case K::NotRegular: motivo = motivoFile(e); break;
    case K::BadName: motivo = tr("The name is not allowed.", "Il nome non è consentito."); break;
    default: motivo = tr("The system reported: %1.", "Il sistema ha segnalato: %1.").arg(sistema(e)); break;
    }
    // The blank line keeps the file's name apart from the reason in the dialog.
    return tr("\"%1\" could not be saved.", "Impossibile registrare \"%1\".").arg(nominato(path))
           + QStringLiteral("\n\n") + motivo;
}

QString erroreApertura(const QString& path, const documento::ReadError& e)
{
    QString motivo;
    if (e.file)
        motivo = motivoFile(e.file);
    else if (e.notDocument())
        motivo = tr("It is not a Modanova document.", "Non è un documento Modanova.");
    else if (e.ended)
        motivo = tr("It is damaged: it ends before line %1, which should hold %2.",
                    "È danneggiato: finisce prima della riga %1, che dovrebbe contenere %2.")
                     .arg(e.line)
                     .arg(atteso(e.expected));
    else
        motivo = tr("It is damaged: line %1 should hold %2.", "È danneggiato: la riga %1 dovrebbe contenere %2.")
                     .arg(e.line)
                     .arg(atteso(e.expected));
    return tr("\"%1\" could not be opened.", "Impossibile aprire \"%1\".").arg(nominato(path)) + QStringLiteral("\n\n")
           + motivo;
}

// A single message is returned as it is; several get a counting header and are separated by blank
// lines, so three give "3 documents could not be opened:" and then each. An empty list gives the
// header with 0.
QString erroriApertura(const QStringList& messaggi)
{
    if (messaggi.size() == 1)
        return messaggi.first();
    return tr("%1 documents could not be opened:", "Impossibile aprire %1 documenti:").arg(messaggi.size())
           + QStringLiteral("\n\n") + messaggi.join(QStringLiteral("\n\n"));
}

} // namespace lingue
