/*
 * Test helpers for Qt widgets and the Linux file system: input goes in as posted or synthesised Qt
 * events, and the file-system cases are made with raw system calls. FileSizeLimit,
 * PermissionsHold, Immutable, ReadOnlyFolder and Watchdog are scoped guards: the constructor
 * changes process, thread or file state and the destructor undoes it. Where the change can fail, a
 * flag records whether it took. The other helpers make files, folders or special files and return
 * their paths, empty when one cannot be made.
 */
#include "support/test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "platform/line_reader.h"

#include <QFile>

#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// Keeps only the Segment items, in order, as plain coordinates and colour that tests can compare.
std::vector<Segment> segmentsOf(const std::vector<platform::DrawItem>& items)
{
    std::vector<Segment> out;
    for (const auto& item : items)
        if (item.kind == platform::DrawItem::Kind::Segment)
            out.push_back({item.p1.x(), item.p1.y(), item.p2.x(), item.p2.y(), item.color});
    return out;
}

void postClick(QWidget* widget)
{
    // This clicks the middle of the widget. Press and release are posted, not sent, so they arrive
    // only when events are next processed; postKey works the same way.
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* widget, Qt::Key key, const QString& text)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void placeCaret(QWidget* field, int position)
{
    // A negative position leaves the caret at the end; otherwise it goes Home and then that many
    // Right presses, e.g. 3 gives Home and three Rights.
    QTest::keyClick(field, position < 0 ? Qt::Key_End : Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(field, Qt::Key_Right);
}

QString fileWithUndecodableName(const QString& folder, const QByteArray& bytes)
{
    // The name is put together as raw bytes so they reach the file system as they stand; the
    // returned path is what decodeName makes of them.
    const QByteArray nome = QFile::encodeName(folder) + "/good_\xff\xfe.mdn";
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return QString();
    // A short write returns an empty string, though the file has already been created.
    const bool scritto = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    ::close(fd);
    return scritto ? QFile::decodeName(nome) : QString();
}

void processEvents()
{
    // Deferred deletes run first, so objects handed to deleteLater are gone before the other
    // pending events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool activateAndWait(QWidget* window)
{
    window->activateWindow();
    // Waits at most 100 rounds of 10 ms, about a second, and returns whether the window became
    // active.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i)
        QTest::qWait(10);
    return QApplication::activeWindow() == window;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    // Only the soft limit changes; the hard limit stays.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_previous);
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

struct Capacita {
    // Version 3 takes two data words, with capabilities 0 to 31 in data[0] and 32 to 63 in
    // data[1]; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    bool get() { return syscall(SYS_capget, &header, data) == 0; }
    bool set() { return syscall(SYS_capset, &header, data) == 0; }
};

} // namespace

PermissionsHold::PermissionsHold()
{
    Capacita c;
    if (!c.get())
        return;
    m_effective[0] = c.data[0].effective;
    m_effective[1] = c.data[1].effective;
    // This drops only the three permission-bypass capabilities, all below 32 and so in data[0],
    // from the effective set. The permitted set is untouched, so the destructor can raise them
    // again.
    c.data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    // If capset fails, m_changed stays false and the destructor does nothing.
    m_changed = c.set();
}

PermissionsHold::~PermissionsHold()
{
    Capacita c;
    if (!m_changed || !c.get())
        return;
    c.data[0].effective = m_effective[0];
    c.data[1].effective = m_effective[1];
    c.set();
}

namespace {

// Sets or clears the immutable flag of a file; false when it cannot.
bool segnaImmutabile(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit changes; the other flags are written back as read. Setting it
        // needs CAP_LINUX_IMMUTABLE, and without that the call returns false.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

// The destructor clears the flag only when this object set it.
Immutable::Immutable(const QString& path) : m_path(path), m_held(segnaImmutabile(path, true)) {}

Immutable::~Immutable()
{
    if (m_held)
        segnaImmutabile(m_path, false);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
{
    const char* path = m_folder.constData();
    // A namespace of this thread's own, whose mounts do not propagate to
    // the system's (the system's mounts are often shared).
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    // Binding the folder onto itself makes it its own mount point, which can then be remounted
    // read-only without touching the file system beneath it.
    if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0)
        return;
    if (::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(path, MNT_DETACH);
        return;
    }
    m_held = true;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_held)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

QString anotherUsersFile(const QString& folder, const QString& name)
{
    // Nobody's user and group on Debian.
    constexpr uid_t kAltro = 65534;
    // Writes a one-byte file, then makes the folder sticky and writable by all and gives it and
    // the file to another user. This process can still write in the folder, but as a non-owner it
    // cannot rename over the file. Without the right to chown, the path is empty.
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("x");
    file.close();
    const QByteArray cartella = QFile::encodeName(folder);
    if (::chmod(cartella.constData(), S_ISVTX | 0777) != 0 || ::chown(cartella.constData(), kAltro, kAltro) != 0
        || ::chown(QFile::encodeName(path).constData(), kAltro, kAltro) != 0)
        return QString();
    return path;
}

QStringList fileNames(const QString& folder)
{
    // Hidden and system entries are included and sorted by name, so two listings compare equal
    // only when the folder holds the same names.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::vector<Unreadable> unreadableFiles(const QString& folder, const QByteArray& oversizeStart)
{
    const QDir dir(folder);
    const QString fifo = dir.filePath(QStringLiteral("pipe.mdn"));
    mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString cartella = dir.filePath(QStringLiteral("folder.mdn"));
    dir.mkpath(cartella);
    const QString grande = dir.filePath(QStringLiteral("oversize.mdn"));
    const int fd = ::open(QFile::encodeName(grande).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        // The oversize file is the given start bytes followed by a hole, for a size one byte past
        // kMaxReadBytes; if either step fails, the file is removed.
        if (write(fd, oversizeStart.constData(), static_cast<size_t>(oversizeStart.size())) != oversizeStart.size()
            || ftruncate(fd, platform::kMaxReadBytes + 1) != 0)
            ::unlink(QFile::encodeName(grande).constData());
        ::close(fd);
    }
    return {{"fifo", fifo}, {"device", QStringLiteral("/dev/zero")}, {"folder", cartella}, {"oversize", grande}};
}

// After the given seconds, alarm raises SIGALRM, which by default ends the process, so a hung test
// stops; alarm(0) cancels it.
Watchdog::Watchdog(unsigned seconds) { alarm(seconds); }

Watchdog::~Watchdog() { alarm(0); }

} // namespace testsupport
