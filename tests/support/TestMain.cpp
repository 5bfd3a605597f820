// Test entry shared by every test executable: a QApplication (offscreen unless the caller
// chose a platform) so that widgets, timers and serial ports work, and the C numeric locale
// as the program sets it.
//
// Nothing of the user's is reached: before anything runs, the home folder and the XDG
// configuration, data, cache, state and runtime folders point at a folder of this run, removed
// at its end. The documents folder, the profile folder ("PathINI", "PathSeries") and whatever
// Qt stores lie in there; QStandardPaths is in its test mode as well. The program's one-copy
// lock follows none of these: its tests hand it lock files of their own. No print server is
// asked either: the printing layer is pointed at a socket of this run that nobody serves, so a
// preview lists the same (no) printers on every machine and waits for no network.
//
// A modal window left waiting for an answer is a failure of its test within seconds, not a
// hang until ctest's bound (ModalTimeout).
#include "ModalTimeout.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/utmlab-test-home-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary home folder: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    const std::pair<const char*, const char*> xdg[] = {{"XDG_CONFIG_HOME", "/.config"},
                                                       {"XDG_DATA_HOME", "/.local/share"},
                                                       {"XDG_CACHE_HOME", "/.cache"},
                                                       {"XDG_STATE_HOME", "/.local/state"}};
    for (const auto& [name, below] : xdg)
        qputenv(name, QFile::encodeName(home.path() + QString::fromLatin1(below)));
    // Qt wants the runtime folder private to the user.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    if (!QDir().mkdir(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "no runtime folder in %s\n", qPrintable(home.path()));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("CUPS_SERVER", QFile::encodeName(home.filePath(QStringLiteral("no-print-server.sock"))));
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);

    // Longer than any window a test keeps open on purpose, also under the sanitizers, and far
    // below ctest's bound.
    const int modalLimitMs = 30000;
    ModalTimeout modalTimeout(modalLimitMs, [](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    class EachTest : public ::testing::EmptyTestEventListener {
    public:
        explicit EachTest(ModalTimeout& timeout) : FTimeout(timeout) {}
        void OnTestStart(const ::testing::TestInfo&) override { FTimeout.start(); }
        void OnTestEnd(const ::testing::TestInfo&) override { FTimeout.stop(); }

    private:
        ModalTimeout& FTimeout;
    };
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* eachTest = new EachTest(modalTimeout);
    listeners.Append(eachTest);
    const int result = RUN_ALL_TESTS();
    delete listeners.Release(eachTest);
    return result;
}
