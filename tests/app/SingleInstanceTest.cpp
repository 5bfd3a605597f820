/*
 * Checks the single-instance guard built on a lock file. While one guard holds a path, a second
 * guard on that path is refused, whether it runs in this process or in a forked child.
 * acquireOrReport turns a refusal or a creation failure into exactly one "Error" prompt, which
 * ScriptedPrompts records. A lock file left by a process killed with SIGKILL is taken over by the
 * next start, and the default lock path stays the same when XDG_RUNTIME_DIR or TMPDIR change.
 * Forked children report their result only through their exit code, which the parent collects with
 * waitpid.
 */
#include "app/SingleInstance.h"

#include "support/ScriptedPrompts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a child process and answers its exit code (-1 when it did not exit normally).
template <typename Body>
int inChild(Body body)
{
    // fork copies the whole test process; the child leaves through _exit so it does not run the
    // parent's atexit handlers or gtest teardown a second time.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal or crash gives -1, which never equals the 0 the callers expect, so
    // such a child fails the test instead of passing silently.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SingleInstance, SecondStartIsRefusedWithTheMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("guard.lock");
    SingleInstance first(path);
    ScriptedPrompts prompts;
    ASSERT_TRUE(first.acquireOrReport(prompts));
    EXPECT_TRUE(prompts.messages.empty());

    SingleInstance second(path);
    EXPECT_FALSE(second.acquireOrReport(prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Error");
    EXPECT_EQ(prompts.messages[0].text, "Application is running!");
    EXPECT_TRUE(first.isHeld());

    // Another process is refused as well, also when the lock is hours old.
    QFile lockFile(path);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // The lock file is backdated by six hours (-6 * 3600 seconds), so the check below shows that
    // an old modification time alone does not let another process treat the lock as stale while
    // its owner still holds it.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600),
                                     QFileDevice::FileModificationTime));
    lockFile.close();
    // The check runs in a separate process because the same-process case is covered above; the
    // child exits with 0 only when it gets AlreadyRunning.
    const int code = inChild([&] {
        SingleInstance other(path);
        return other.tryAcquire() == SingleInstance::Result::AlreadyRunning ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(first.isHeld());
}

TEST(SingleInstance, LockOfAKilledRunIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("guard.lock");
    // The pipe lets the child report that tryLock has finished, so the kill below cannot come
    // before the lock exists; the byte is '1' only if the lock was taken.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        QLockFile lock(path);
        const char ok = lock.tryLock(0) ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        for (;;)
            pause();  // killed below, the lock file stays behind
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, '1');
    // SIGKILL gives the child no chance to release its lock, so the file stays on disk exactly as
    // after a killed run.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(QFileInfo::exists(path));

    SingleInstance next(path);
    EXPECT_EQ(next.tryAcquire(), SingleInstance::Result::Acquired);
    EXPECT_TRUE(next.isHeld());
}

TEST(SingleInstance, LockThatCannotBeCreatedIsReported)
{
    ScriptedPrompts prompts;
    SingleInstance guard("/nonexistent-folder-for-lock/guard.lock");
    EXPECT_FALSE(guard.acquireOrReport(prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot create mutex!");
    EXPECT_EQ(prompts.messages[0].title, "Error");
}

// The lock is found whatever the environment: a start without XDG_RUNTIME_DIR, or with
// another TMPDIR, meets the lock of a start that had them.
TEST(SingleInstance, TheLockIsTheSameWhateverTheEnvironment)
{
    QTemporaryDir runtime;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The path is read while XDG_RUNTIME_DIR points at the temporary folder and is compared below
    // with the path computed without it.
    const QString withRuntime = SingleInstance::DefaultLockPath();
    SingleInstance first;
    ASSERT_EQ(first.tryAcquire(), SingleInstance::Result::Acquired) << withRuntime.toStdString();

    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(SingleInstance::DefaultLockPath(), withRuntime);
    const int code = inChild([] {
        SingleInstance second;
        return second.tryAcquire() == SingleInstance::Result::AlreadyRunning ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // The lock path does not lie under the runtime folder, so it cannot depend on that variable.
    EXPECT_FALSE(withRuntime.startsWith(runtime.path()));

    // Both variables are restored so later tests see the original environment; isNull tells an
    // unset variable apart from one set to an empty value.
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
}
