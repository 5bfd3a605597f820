// The program loses its display during a test: a child process (this test executable again)
// runs the program's objects as the entry sets them up, on a real X server (Xvfb) and the
// simulated machine's pseudo-terminal, starts a tensile test with the automatic save on, and
// then its X server is killed, so that Qt ends it through exit(). Beside it the same child
// calls exit() itself as Qt does, and dies of SIGABRT. The stop must reach the machine each
// time; the running curve and the statistics file are kept after exit(), never after a crash.
#include "ChildOfThisTest.h"
#include "ProgramHarness.h"

#include "app/ExitHook.h"
#include "machine/EmergencyStop.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kChildPort[] = "UTMLAB_TEST_CHILD_PORT";
constexpr char kChildFolder[] = "UTMLAB_TEST_CHILD_FOLDER";
constexpr char kChildEnd[] = "UTMLAB_TEST_CHILD_END";
// Written by the child into its folder once its test runs: the session identifier.
constexpr char kRunningFile[] = "running";

QString savesOf(const QString& folder)
{
    return folder + QStringLiteral("/saves");
}

// A virtual X server on a display number it chooses itself; stopped when destroyed.
class XServer {
public:
    ~XServer() { stop(); }

    // False (with the reason in error) when it did not come up within seconds.
    bool start(std::string& error)
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            error = "no pipe";
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        std::vector<const char*> argv{"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                                      "1024x768x24", nullptr};
        FPid = ::fork();
        if (FPid < 0) {
            error = "no fork";
            return false;
        }
        if (FPid == 0) {
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            ::execvp(argv[0], const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes its display number when it takes connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        for (int waited = 0; waited < 10000 && number.find('\n') == std::string::npos; waited += 100) {
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buffer[16];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, std::size_t(n));
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            error = "Xvfb gave no display (is the package xvfb installed?)";
            return false;
        }
        FDisplay = ":" + number.substr(0, number.find('\n'));
        return true;
    }

    const std::string& display() const { return FDisplay; }

    // The server goes away as when it dies: every client loses its connection.
    void stop()
    {
        if (FPid <= 0)
            return;
        ::kill(FPid, SIGKILL);
        ::waitpid(FPid, nullptr, 0);
        FPid = -1;
    }

private:
    pid_t FPid = -1;
    std::string FDisplay;
};

// The child: as the program entry, the emergency stop installed before the program is made and
// the exit hook after it; a test started with the window's Start; then the end asked for.
// Exit codes above 100 say where it failed before the end.
[[noreturn]] void runChild(const QString& port, const QString& folder, const std::string& end)
{
    EmergencyStop::install();
    const std::map<QString, QString> keys = {
        {"COM", port},          {"BAUD", "1562500"},          {"TESTTYPE", "0"},     {"AUTOSAVE", "True"},
        {"SAVE_MODE", "0"},     {"AUTOSAVE_FOLDER", savesOf(folder)}, {"SHRTXLS", "1"}, {"StatsFileFmt", "2"},
        {"PROMPT", "False"},    {"StopDia", "False"},         {"AHWRETURN", "True"}, {"MaxCurvesCount", "0"},
        {"PathSeries", folder}, {"PathINI", folder},          {"BlockStartIfNotInStartPos", "False"}};
    if (!writeProgramOptions(folder, keys))
        std::_Exit(101);
    ScriptedPrompts prompts;
    RefusingPortChooser chooser;
    Tmain::Dependencies deps;
    deps.programFolder = folder;
    deps.prompts = &prompts;
    deps.portChooser = &chooser;
    ProgramSetup program(std::move(deps));
    Tmain& window = program.MainWindow();
    ExitHook keepAtExit([&window] { window.KeepRunningTestAtExit(); });
    TZPM_Machine& link = *window.MachineLink();
    if (!keepAtExit.isActive() || !link.USBActive()
        || !QTest::qWaitFor([&] { return !link.Firmware().isEmpty() && link.MachineStatus() == 0; },
                            ProgramHarness::LongWait))
        std::_Exit(102);
    auto* tensile = dynamic_cast<TTensileTestForm*>(window.TestManager()->Test());
    if (!tensile)
        std::_Exit(103);
    setUpS355TensileTest(*tensile, 120.5, QStringLiteral("Zx1"));
    window.show();
    window.ui()->actionStart->trigger();
    TSeriesManagerExt& series = *window.SeriesManager();
    if (!QTest::qWaitFor([&] { return series.LastExtSeries() && series.LastExtSeries()->PointsCount() >= 10; },
                         ProgramHarness::LongWait))
        std::_Exit(104);
    QFile running(folder + u'/' + QLatin1String(kRunningFile));
    if (!running.open(QIODevice::WriteOnly) || running.write(window.TestManager()->SessionId().toUtf8()) <= 0)
        std::_Exit(105);
    running.close();
    if (end == "abort")
        std::abort();
    if (end == "exit")
        std::exit(1);  // as Qt's display connection does
    // The test goes on until the display goes.
    (void)QTest::qWaitFor([] { return false; }, ProgramHarness::LongWait);
    std::_Exit(106);
}

struct Ending {
    const char* name;
    const char* end;
    // Died of this signal; 0: exited with code 1, as Qt exits.
    int signal;
    // Whether the running curve and the statistics file are kept.
    bool saved;
};

class ProgramEndDuringATest : public ::testing::TestWithParam<Ending> {};

TEST_P(ProgramEndDuringATest, StopsTheMachineAndKeepsTheCurveUnlessItCrashed)
{
    const Ending ending = GetParam();
    if (const char* port = std::getenv(kChildPort))
        runChild(QString::fromLocal8Bit(port), QString::fromLocal8Bit(std::getenv(kChildFolder)), std::getenv(kChildEnd));

    SimulatorOptions options;
    options.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    ASSERT_FALSE(options.csvPath.isEmpty()) << "measured curves missing from tests/data";
    options.rate = 100;  // the test outlasts the child
    SimulatorThread sim(options);
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    XServer display;
    std::string error;
    ASSERT_TRUE(display.start(error)) << error;
    QTemporaryDir folder;
    QTemporaryDir childTemp;  // the child's own temporary home goes in here
    ASSERT_TRUE(folder.isValid() && childTemp.isValid());

    const pid_t pid = startChildOfThisTest({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.display(),
                                            "TMPDIR=" + childTemp.path().toStdString(),
                                            std::string(kChildPort) + "=" + sim.slavePath().toStdString(),
                                            std::string(kChildFolder) + "=" + folder.path().toStdString(),
                                            std::string(kChildEnd) + "=" + ending.end});
    ASSERT_GE(pid, 0);
    int status = 0;
    const auto childEnded = [&] { return ::waitpid(pid, &status, WNOHANG) == pid; };
    const QString runningFile = folder.filePath(QLatin1String(kRunningFile));
    bool ended = false;
    const bool running =
        QTest::qWaitFor([&] { return QFile::exists(runningFile) || (ended = childEnded()); }, ProgramHarness::LongWait);
    if (running && !ended && std::string(ending.end) == "display")
        display.stop();
    if (!ended && !waitForChild(pid, status, ProgramHarness::LongWait))
        FAIL() << "the child did not end";
    ASSERT_TRUE(QFile::exists(runningFile)) << "the child's test never ran; exit code "
                                            << (WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
    expectChildEndedAs(status, ending.signal, 1);
    ASSERT_FALSE(HasFatalFailure());

    // The stop reached the machine after the start, once, and ended its test.
    const auto received = [&] { return commandsReceivedBy(sim); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return commandsInOrder(received(), {QStringLiteral("R"), QStringLiteral("H")}); },
                                ProgramHarness::LongWait))
        << received().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(commandsInOrder(received(), {QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("H")}))
        << received().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.testsEnded() == 1; }, ProgramHarness::LongWait));

    // The automatic save's files: the running curve, the statistics file naming it.
    QFile sessionFile(runningFile);
    ASSERT_TRUE(sessionFile.open(QIODevice::ReadOnly));
    const QString session = QString::fromUtf8(sessionFile.readAll());
    const QDir saves(savesOf(folder.path()));
    if (!ending.saved) {
        EXPECT_TRUE(saves.entryList(QDir::Files).isEmpty()) << saves.entryList(QDir::Files).join(u' ').toStdString();
        return;
    }
    EXPECT_EQ(saves.entryList(QDir::Files), (QStringList{session + QStringLiteral(".set"), session + QStringLiteral("_Stats.csv")}));
    const TestDataFiles::LoadResult file = TestDataFiles::LoadSetFile(saves.filePath(session + QStringLiteral(".set")));
    ASSERT_EQ(file.Curves.size(), 1u);
    EXPECT_GE(file.Curves[0]->PointsCount(), 10);
    QFile stats(saves.filePath(session + QStringLiteral("_Stats.csv")));
    ASSERT_TRUE(stats.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(stats.readAll()).contains(QStringLiteral("Zx1")));
}

INSTANTIATE_TEST_SUITE_P(LostDisplay, ProgramEndDuringATest,
                         ::testing::Values(Ending{"DisplayLost", "display", 0, true}, Ending{"ExitAsQtDoes", "exit", 0, true},
                                           Ending{"SIGABRT", "abort", SIGABRT, false}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
