#pragma once
// Helpers shared by the tests of every layer, the model's included: they
// need the platform's pictures and files, none of the windows.
#include "platform/picture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

namespace testsupport {

// The segments of a live layer or list of items, for comparisons.
struct Segment {
    double x1, y1, x2, y2;
    QColor color;
};
std::vector<Segment> segmentsOf(const std::vector<platform::DrawItem>& items);

// Lets queued paint and deferred-delete events run.
void processEvents();

// Activates a window of the program and waits until it is the program's
// active window; true once it is. (QTest::qWaitForWindowActive would not
// wait for the drawing window: it counts as active while a floating window
// it owns is.)
bool activateAndWait(QWidget* window);

// A click in the middle of a widget, and a key pressed and released on it,
// as the window system hands them over: queued for whoever processes
// events next.
void postClick(QWidget* widget);
void postKey(QWidget* widget, Qt::Key key, const QString& text = QString());

// The caret put at `position` of a focused text field (the end when
// negative) as the user puts it there, with the Home, End and arrow keys.
void placeCaret(QWidget* field, int position);

// A file-size limit on this process for the lifetime of the object: every
// write past `bytes` bytes of a file fails (with the signal that would end
// the process ignored), as on a full disk, without needing one.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_previous = 0;
};

// Permissions hold for this process for the lifetime of the object, also
// when it runs as root: the capabilities that let root read and write past
// them are set aside (kept, so that they come back afterwards).
class PermissionsHold {
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    unsigned m_effective[2] = {0, 0};
    bool m_changed = false;
};

// A file no process may change, replace or remove (the file system's
// immutable flag) for the lifetime of the object, where the file system and
// this process's privileges allow it; held() tells whether they did.
class Immutable {
public:
    explicit Immutable(const QString& path);
    ~Immutable();
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool held() const { return m_held; }

private:
    QString m_path;
    bool m_held = false;
};

// The folder made read-only for this thread for the lifetime of the object,
// as a disk mounted read-only is (a write there fails with EROFS), where
// this process may mount file systems (as root); held() tells whether it
// was made. The folder is mounted read-only over itself in a mount
// namespace of this thread's own, so other processes never see it and
// nothing of it outlives the process. What the folder holds stays readable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool held() const { return m_held; }

private:
    QByteArray m_folder;
    bool m_held = false;
};

// Another user's file `name` in `folder`, made a folder that every user may
// write in but where each file is its owner's to replace (as /tmp is), and
// owned by that user too. Its path, or an empty string when this process
// may not give files away. While permissions hold, this process may add
// files there but not replace that one.
QString anotherUsersFile(const QString& folder, const QString& name);

// The names of the files in a folder, to see that nothing was left behind.
QStringList fileNames(const QString& folder);

// Paths the program must refuse to read, made in folder: a pipe with no
// writer (a plain open waits for one), a device that never ends, a folder,
// and a file one byte over the largest file the program reads, which starts
// with `oversizeStart` (a good document, say, that would open if it were
// read) and is sparse after it, taking no disk space.
struct Unreadable {
    const char* kind;
    QString path;
};
std::vector<Unreadable> unreadableFiles(const QString& folder, const QByteArray& oversizeStart = {});

// A document in `folder` whose name holds bytes that are no valid UTF-8
// ("good_" 0xFF 0xFE ".mdn"), with `bytes` in it. Its path as the program
// is handed it (each such byte read as the replacement character), or an
// empty string when the file system refuses such a name.
QString fileWithUndecodableName(const QString& folder, const QByteArray& bytes);

// Ends the test program when the test blocks for longer than `seconds`, so
// that a read waiting forever fails the test at once.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds = 20);
    ~Watchdog();
};

} // namespace testsupport

#include <ostream>

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
