// The program ends without its shutdown during a test, or while the cross-head returns after
// one: a child process (this test executable again) runs the program's objects as the entry
// sets them up, on the simulated machine's pseudo-terminal, starts a tensile test and then dies
// of SIGABRT, or calls exit() as Qt does when it loses the display. The stop must reach the
// machine all the same, and the next start must open the port again.
#include "ChildOfThisTest.h"
#include "ProgramHarness.h"

#include "machine/EmergencyStop.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

constexpr char kChildPort[] = "UTMLAB_TEST_CHILD_PORT";
constexpr char kChildFolder[] = "UTMLAB_TEST_CHILD_FOLDER";
constexpr char kChildEnd[] = "UTMLAB_TEST_CHILD_END";

// The program's objects on the given port with the tensile window; answers once the machine
// has been heard.
bool startProgram(ProgramSetup*& out, std::unique_ptr<ProgramSetup>& holder, const QString& folder,
                  const QString& port, ScriptedPrompts& prompts, RefusingPortChooser& chooser)
{
    const std::map<QString, QString> keys = {
        {"COM", port},         {"BAUD", "1562500"},  {"TESTTYPE", "0"},         {"AUTOSAVE", "False"},
        {"PROMPT", "False"},   {"StopDia", "False"}, {"AHWRETURN", "True"},     {"MaxCurvesCount", "0"},
        {"PathSeries", folder}, {"PathINI", folder}, {"BlockStartIfNotInStartPos", "False"}};
    if (!writeProgramOptions(folder, keys))
        return false;
    Tmain::Dependencies deps;
    deps.programFolder = folder;
    deps.prompts = &prompts;
    deps.portChooser = &chooser;
    holder = std::make_unique<ProgramSetup>(std::move(deps));
    out = holder.get();
    TZPM_Machine& link = *out->MainWindow().MachineLink();
    return link.USBActive()
           && QTest::qWaitFor([&] { return !link.Firmware().isEmpty() && link.MachineStatus() == 0; },
                              ProgramHarness::LongWait);
}

// The child: as the program entry, the emergency stop installed before the program is made;
// a test started with the window's Start; then the end asked for. Exit codes above 100 say
// where it failed before the end.
[[noreturn]] void runChild(const char* port, const char* folder, const std::string& end)
{
    EmergencyStop::install();
    ScriptedPrompts prompts;
    RefusingPortChooser chooser;
    std::unique_ptr<ProgramSetup> holder;
    ProgramSetup* program = nullptr;
    if (!startProgram(program, holder, QString::fromLocal8Bit(folder), QString::fromLocal8Bit(port), prompts,
                      chooser))
        std::_Exit(101);
    Tmain& window = program->MainWindow();
    auto* tensile = dynamic_cast<TTensileTestForm*>(window.TestManager()->Test());
    if (!tensile)
        std::_Exit(102);
    setUpS355TensileTest(*tensile, 120.5, QStringLiteral("Zx1"));
    window.show();
    TZPM_Machine& link = *window.MachineLink();
    const bool duringReturn = end == "exit-return";
    if (duringReturn) {
        // The test runs to its end, the return question is answered Yes: the program ends
        // while the cross-head is on its way back.
        link.setAutoreturn(false);
        prompts.script(PromptButton::Yes);
    }
    window.ui()->actionStart->trigger();
    TSeriesManagerExt& series = *window.SeriesManager();
    if (!QTest::qWaitFor([&] { return series.LastExtSeries() && series.LastExtSeries()->PointsCount() >= 10; },
                         ProgramHarness::LongWait))
        std::_Exit(103);
    // The return has left for the machine (out of the queue and out of the port's buffer).
    if (duringReturn
        && !(QTest::qWaitFor([&] { return link.motion() == TZPM_Machine::Motion::Return && link.PriorityQueue().empty(); },
                             ProgramHarness::LongWait)
             && link.transport()->flush(5000)))
        std::_Exit(104);
    if (end == "abort")
        std::abort();
    std::exit(7);
}

struct Ending {
    const char* name;
    const char* end;
    // Died of this signal; 0: exited with exitCode.
    int signal;
    int exitCode;
};

class EmergencyStopEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(EmergencyStopEnd, StopsTheMachineAndTheNextStartOpensThePort)
{
    const Ending ending = GetParam();
    if (const char* port = std::getenv(kChildPort))
        runChild(port, std::getenv(kChildFolder), std::getenv(kChildEnd));

    SimulatorOptions options;
    options.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    ASSERT_FALSE(options.csvPath.isEmpty()) << "measured curves missing from tests/data";
    // The test outlasts the child, unless it is to end first; the return outlasts it too.
    options.rate = ending.end == std::string("exit-return") ? 5000 : 100;
    options.moveMs = 600000;
    SimulatorThread sim(options);
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const pid_t pid = startChildOfThisTest({std::string(kChildPort) + "=" + sim.slavePath().toStdString(),
                                            std::string(kChildFolder) + "=" + folder.path().toStdString(),
                                            std::string(kChildEnd) + "=" + ending.end});
    ASSERT_GE(pid, 0);
    int status = 0;
    if (!waitForChild(pid, status, ProgramHarness::LongWait))
        FAIL() << "the child did not end";
    expectChildEndedAs(status, ending.signal, ending.exitCode);
    ASSERT_FALSE(HasFatalFailure());

    // The stop reached the machine after the start (and after the return), and ended its test
    // or the return.
    const auto received = [&] { return commandsReceivedBy(sim); };
    const QStringList order = ending.end == std::string("exit-return") ? QStringList{"R", "E", "H"} : QStringList{"R", "H"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return commandsInOrder(received(), order); }, ProgramHarness::LongWait))
        << received().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.testsEnded() == 1; }, ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sim.simulator()->isMoving(); }, ProgramHarness::LongWait));

    // The next start opens the same port: no lock or port state of the dead run holds it.
    {
        ScriptedPrompts prompts;
        RefusingPortChooser chooser;
        std::unique_ptr<ProgramSetup> holder;
        ProgramSetup* program = nullptr;
        EXPECT_TRUE(startProgram(program, holder, folder.path(), sim.slavePath(), prompts, chooser));
        EXPECT_EQ(chooser.asked, 0);
    }
    sim.stop();
    ResetUnitCaptions();
}

INSTANTIATE_TEST_SUITE_P(ProgramEnd, EmergencyStopEnd,
                         ::testing::Values(Ending{"SIGABRT", "abort", SIGABRT, 0}, Ending{"exit", "exit", 0, 7},
                                           Ending{"exitDuringTheReturn", "exit-return", 0, 7}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
