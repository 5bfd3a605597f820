#include "app/SingleInstance.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& lockPath)
    : FPath(lockPath.isEmpty() ? DefaultLockPath() : lockPath),
      FLock(std::make_unique<QLockFile>(FPath))
{
    // Age alone must never make a running program's lock stale (the program runs for hours);
    // a lock whose process is gone is still detected as stale.
    FLock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("QUMBO2023V60.lock"));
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
        prompts.inform(QStringLiteral("Error"), QStringLiteral("Application is running!"),
                       PromptIcon::Error);
        return false;
    case Result::CannotCreate:
        prompts.inform(QStringLiteral("Error"), QStringLiteral("Cannot create mutex!"),
                       PromptIcon::Error);
        return false;
    }
    return false;
}
