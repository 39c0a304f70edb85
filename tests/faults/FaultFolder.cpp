/*
 * Sets up a folder named "faulty" in which saving fails in a chosen way, and takes the fault away
 * again on destruction. make() mounts a small tmpfs where the fault needs one, writes the old
 * files and only then brings the fault about. The flags mounted and sizeLimited record what the
 * destructor has to undo.
 */
#include "tests/faults/FaultFolder.h"

#include "app/settings_profile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

constexpr rlim_t fileSizeLimit = 256;

void setFileSizeLimit(rlim_t limit)
{
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    // Only the soft limit changes. A process without privileges cannot raise a lowered hard limit
    // again, and the destructor has to lift this one.
    limits.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limits);
}

}  // namespace

FaultFolder::FaultFolder(const QString& parent) : path_(parent + "/faulty") { QDir().mkpath(path_); }

FaultFolder::~FaultFolder()
{
    if (sizeLimited)
        setFileSizeLimit(RLIM_INFINITY);
    if (mounted)
        umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FaultFolder::mountTmpfs(const char* size)
{
    mounted = mount("tmpfs", path_.toLocal8Bit().constData(), "tmpfs", 0, size) == 0;
    return mounted;
}

// Leaves not one page free.
void FaultFolder::fillDisk()
{
    QFile filler(path_ + "/filler");
    // Unbuffered, so that each write reaches the tmpfs at once and a short or failed write ends
    // the loop below.
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) {
    }
}

std::optional<std::string> FaultFolder::make(Fault fault, const QByteArray& oldSession, const QByteArray& oldProfile)
{
    const QString session = path_ + "/LastSess";
    const QString profile = path_ + "/" + profileName;
    // Mounting comes before the files are written, because a mount hides what the folder held
    // before.
    if ((fault == Fault::readOnlyFolder || fault == Fault::fullDisk) && !mountTmpfs("size=64k"))
        return "a tmpfs cannot be mounted here";
    if (fault == Fault::directoryInTheWay) {
        QDir().mkpath(session);
        QDir().mkpath(profile);
        return {};
    }
    writeWholeFile(session, oldSession);
    writeWholeFile(profile, oldProfile);
    switch (fault) {
    case Fault::readOnlyFolder:
        // A remount changes the flags of the existing tmpfs and keeps the files just written to
        // it.
        if (mount(nullptr, path_.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return "the tmpfs cannot be made read-only";
        break;
    case Fault::fullDisk:
        fillDisk();
        break;
    case Fault::fileSizeLimit:
        // By default SIGXFSZ ends the process; when it is ignored, the write beyond the limit
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setFileSizeLimit(fileSizeLimit);
        sizeLimited = true;
        break;
    case Fault::directoryInTheWay:
        break;
    }
    return {};
}

std::optional<QByteArray> fileBytes(const QString& path)
{
    return QFileInfo(path).isFile() ? wholeFileBytes(path) : std::nullopt;
}
