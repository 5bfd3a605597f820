#include "app/SingleInstance.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

SingleInstance::SingleInstance(const QString& lockPath)
    : FPath(lockPath.isEmpty() ? DefaultLockPath() : lockPath),
      FLock(std::make_unique<QLockFile>(FPath))
{
    // Age alone must never make a running program's lock stale (the program runs for hours);
    // a lock whose process is gone is still detected as stale.
    FLock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

namespace {

// A folder of this user's own: created private when missing; a folder of that name owned by
// anyone else is not used.
bool ownFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

QString homeOfThisUser()
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

}  // namespace

QString SingleInstance::DefaultLockPath()
{
    return LockPathIn(DefaultLockFolders());
}

QStringList SingleInstance::DefaultLockFolders()
{
    // Taken from the user's id alone, never from the environment: two starts of one user with
    // different environments (one without XDG_RUNTIME_DIR, with another TMPDIR or HOME) must
    // meet at the same lock.
    QStringList folders{QStringLiteral("/tmp/utmlab-%1").arg(::getuid())};
    const QString home = homeOfThisUser();
    if (!home.isEmpty())
        folders << home + QStringLiteral("/.utmlab");
    return folders;
}

QString SingleInstance::LockPathIn(const QStringList& folders)
{
    const QString name = QStringLiteral("QUMBO2023V60.lock");
    for (const QString& folder : folders)
        if (ownFolder(folder))
            return folder + QLatin1Char('/') + name;
    // Not creatable: reported as "Cannot create mutex!".
    return (folders.isEmpty() ? QString() : folders.first()) + QLatin1Char('/') + name;
}

SingleInstance::Result SingleInstance::tryAcquire()
{
    if (FLock->isLocked())
        return Result::Acquired;
    if (FLock->tryLock(0))
        return Result::Acquired;
    return FLock->error() == QLockFile::LockFailedError ? Result::AlreadyRunning
                                                          : Result::CannotCreate;
}

bool SingleInstance::isHeld() const
{
    return FLock->isLocked();
}

bool SingleInstance::acquireOrReport(Prompts& prompts)
{
    switch (tryAcquire()) {
    case Result::Acquired:
        return true;
    case Result::AlreadyRunning:
        prompts.inform(QCoreApplication::translate("SingleInstance", "Error"),
                       QCoreApplication::translate("SingleInstance", "Application is running!"), PromptIcon::Error);
        return false;
    case Result::CannotCreate:
        prompts.inform(QCoreApplication::translate("SingleInstance", "Error"),
                       QCoreApplication::translate("SingleInstance", "Cannot create mutex!"), PromptIcon::Error);
        return false;
    }
    return false;
}
