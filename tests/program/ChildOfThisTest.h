#pragma once

// The running test run again in a child process of this test executable, for ends of the
// program that a test process cannot live through (exit(), a fatal signal, a lost display):
// the child sees the environment entries the parent adds and runs the branch of the test they
// select.

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Starts this test alone in a child with the parent's environment, where `extra` ("NAME=value")
// replaces entries of the same name. Its sanitizer leak check is off (a report at exit would
// change the exit code the tests look for), and a sanitizer's error report ends it with exit
// code 99, never taken for the exit code of the end a test looks for. Answers the child's id,
// -1 when none started.
inline pid_t startChildOfThisTest(const std::vector<std::string>& extra)
{
    const std::string self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString();
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    const std::string filter = std::string("--gtest_filter=") + tests.current_test_suite()->name() + "."
                               + tests.current_test_info()->name();
    const char* asan = std::getenv("ASAN_OPTIONS");
    const char* ubsan = std::getenv("UBSAN_OPTIONS");
    std::vector<std::string> added = extra;
    added.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0:exitcode=99");
    added.push_back(std::string("UBSAN_OPTIONS=") + (ubsan ? ubsan : "") + ":exitcode=99");

    // Everything the child needs is made before the fork: only exec follows it.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& a : added)
            replaced = replaced || entry.compare(0, a.find('=') + 1, a, 0, a.find('=') + 1) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), added.begin(), added.end());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execve(self.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

// Whether the child ended within ms (its wait status in status); one that did not is killed.
inline bool waitForChild(pid_t pid, int& status, int ms)
{
    if (QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, ms))
        return true;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

// The child died of `signal`, or (signal 0) exited with exitCode.
inline void expectChildEndedAs(int status, int signal, int exitCode)
{
    if (signal != 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), exitCode);
    }
}
