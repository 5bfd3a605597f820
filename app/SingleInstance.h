#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

class Prompts;

// One running program per user: a lock file held from the entry until the program ends.
// A lock left by a run that crashed or was killed does not block: its process no longer
// exists, so the lock counts as stale and is taken over. A live program's lock never goes
// stale by age, however long it runs.
class SingleInstance {
public:
    enum class Result { Acquired, AlreadyRunning, CannotCreate };

    // lockPath: the lock file; empty means DefaultLockPath().
    explicit SingleInstance(const QString& lockPath = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "QUMBO2023V60.lock" in a fixed folder of the user, the same whatever the environment:
    // /tmp/utmlab-<uid> (private), or ~/.utmlab when that name is taken by someone else.
    // LockPathIn(DefaultLockFolders()).
    static QString DefaultLockPath();
    // The folders DefaultLockPath() chooses from, in order: /tmp/utmlab-<uid> and the .utmlab
    // folder in the home folder of the user's account. Worked out from the user's id alone,
    // without touching the disk.
    static QStringList DefaultLockFolders();
    // The lock file in the first of these folders that is the user's own (a missing one is
    // created private); none usable: in the first, where creating the lock then fails.
    static QString LockPathIn(const QStringList& folders);

    // Tries once, without waiting.
    Result tryAcquire();
    bool isHeld() const;
    QString lockPath() const { return FPath; }

    // The entry's guard: tries to acquire and, when that fails, shows "Application is
    // running!" (another instance) or "Cannot create mutex!" (no lock file possible), both
    // titled "Error". Answers whether the program may go on.
    bool acquireOrReport(Prompts& prompts);

private:
    QString FPath;
    std::unique_ptr<QLockFile> FLock;
};
