#include "app/SingleInstance.h"

#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a child process and answers its exit code (-1 when it did not exit normally).
template <typename Body>
int inChild(Body body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sets (or, with a null value, removes) environment variables for a scope.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::vector<std::pair<const char*, QByteArray>>& values)
    {
        for (const auto& [name, value] : values) {
            FSaved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const Saved& s : FSaved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> FSaved;
};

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
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600),
                                     QFileDevice::FileModificationTime));
    lockFile.close();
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
// another TMPDIR or HOME, looks in the folders of a start that had them. Worked out without
// creating or taking anything of the user's.
TEST(SingleInstance, TheLockFoldersAreTheSameWhateverTheEnvironment)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QByteArray other = QFile::encodeName(elsewhere.path());
    const QStringList folders = SingleInstance::DefaultLockFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QStringLiteral("/tmp/utmlab-%1").arg(::getuid()));
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/.utmlab"))) << folders[1].toStdString();

    const struct {
        const char* what;
        std::vector<std::pair<const char*, QByteArray>> environment;
    } cases[] = {
        {"XDG_RUNTIME_DIR elsewhere", {{"XDG_RUNTIME_DIR", other}}},
        {"no XDG_RUNTIME_DIR", {{"XDG_RUNTIME_DIR", QByteArray()}}},
        {"TMPDIR elsewhere", {{"TMPDIR", other}}},
        {"HOME elsewhere", {{"HOME", other}}},
        {"no HOME", {{"HOME", QByteArray()}}},
        {"all of them elsewhere", {{"XDG_RUNTIME_DIR", other}, {"TMPDIR", other}, {"HOME", other}}},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment environment(c.environment);
        const QStringList seen = SingleInstance::DefaultLockFolders();
        EXPECT_EQ(seen, folders) << c.what;
        for (const QString& folder : seen)
            EXPECT_FALSE(folder.startsWith(elsewhere.path())) << c.what;
    }
}

// The lock goes to the first of the folders that is the user's own, made private when it is
// missing; a name taken by a file or by a link is passed over, and with no folder usable the
// lock cannot be created and says so.
TEST(SingleInstance, TheLockGoesToTheFirstFolderOfTheUsersOwn)
{
    const QString name = QStringLiteral("/QUMBO2023V60.lock");
    const auto makeFile = [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); };
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        const QString inHome = dir.filePath(".utmlab");
        EXPECT_EQ(SingleInstance::LockPathIn({shared, inHome}), shared + name);
        EXPECT_TRUE(QFileInfo(shared).isDir());
        EXPECT_EQ(QFileInfo(shared).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::Permissions());
        EXPECT_EQ(SingleInstance::LockPathIn({shared, inHome}), shared + name);  // found again
        EXPECT_FALSE(QFileInfo::exists(inHome));
    }
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        const QString inHome = dir.filePath(".utmlab");
        ASSERT_TRUE(makeFile(shared));
        EXPECT_EQ(SingleInstance::LockPathIn({shared, inHome}), inHome + name) << "a file";
        ASSERT_TRUE(QFile::remove(shared));
        ASSERT_TRUE(QDir().mkdir(dir.filePath("target")));
        ASSERT_TRUE(QFile::link(dir.filePath("target"), shared));
        EXPECT_EQ(SingleInstance::LockPathIn({shared, inHome}), inHome + name) << "a link to a folder";
    }
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        const QString inHome = dir.filePath(".utmlab");
        ASSERT_TRUE(makeFile(shared));
        ASSERT_TRUE(makeFile(inHome));
        const QString path = SingleInstance::LockPathIn({shared, inHome});
        EXPECT_EQ(path, shared + name);
        ScriptedPrompts prompts;
        SingleInstance guard(path);
        EXPECT_FALSE(guard.acquireOrReport(prompts));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "Cannot create mutex!");
    }
}

// While a program of this user runs, holding the real lock, the lock checks above and a main
// window pass: none of them reaches the user's lock. The one test that takes it: a child process
// takes it as the program's entry does (when it is free) and keeps it while this test binary runs
// those tests in a process of its own; the child then shows that the lock stayed its own.
TEST(SingleInstance, TestsPassWhileAProgramHoldsTheRealLock)
{
    int ready[2];
    int release[2];
    // Closed on exec, so that only the child and this process hold the ends: the child lets go
    // of the lock once this process closes its end or ends.
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(release, O_CLOEXEC), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(release[1]);
        int code = 0;
        {
            SingleInstance program;
            const SingleInstance::Result result = program.tryAcquire();
            const char state = result == SingleInstance::Result::Acquired         ? 'A'
                               : result == SingleInstance::Result::AlreadyRunning ? 'R'
                                                                                  : 'C';
            (void)!write(ready[1], &state, 1);
            char c = 0;
            while (read(release[0], &c, 1) < 0 && errno == EINTR)
                continue;
            if (state == 'A') {
                qint64 holder = 0;
                QString host, app;
                QLockFile probe(program.lockPath());
                code = program.isHeld() && probe.getLockInfo(&holder, &host, &app) && holder == getpid() ? 0 : 1;
            }
        }  // released as the program releases it
        _exit(code);
    }
    close(ready[1]);
    close(release[0]);
    char state = 0;
    const bool told = read(ready[0], &state, 1) == 1;
    close(ready[0]);
    const auto letChildGo = [&] {
        close(release[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    if (!told || state == 'C') {
        letChildGo();
        GTEST_SKIP() << "the real lock cannot be created here: "
                     << SingleInstance::DefaultLockPath().toStdString();
    }
    if (state == 'R')
        std::cout << "A program of this user already holds the real lock; the tests run beside it.\n";

    // Every other lock check of this suite, and main windows built as their tests build them.
    QStringList names;
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    for (int i = 0; i < suite->total_test_count(); ++i)
        if (suite->GetTestInfo(i) != self)
            names << QStringLiteral("SingleInstance.") + QString::fromLatin1(suite->GetTestInfo(i)->name());
    names << QStringLiteral("MainWindow.TheFirstTestWindowComesLastWithEveryOtherOptionAlreadyLoaded")
          << QStringLiteral("MainWindow.ShutdownStopsARunningTestAtThePortAndStoresThePortInUse");
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + names.join(u':')});
    // A bound only so that a hung run is ended rather than left behind.
    const bool finished = run.waitForStarted() && run.waitForFinished(240000);
    const QString output = QString::fromLocal8Bit(run.readAll());
    const int childCode = letChildGo();

    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    for (const QString& name : names)
        EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] ") + name)) << name.toStdString() << '\n'
                                                                             << output.toStdString();
    EXPECT_EQ(childCode, 0) << "the real lock did not stay with the program that took it";
}
