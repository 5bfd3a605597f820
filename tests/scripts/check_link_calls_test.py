#!/usr/bin/env python3
"""scripts/check_link_calls.py on the real tree and on fixture copies of testtypes/ and the link's
header, each with one call or text added that it must refuse (or let pass), by file, line and
member. A fixture copy, not the real sources: the project is never changed.

Usage: check_link_calls_test.py PROJECT_ROOT
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check_link_calls.py")
WINDOW = "testtypes/hysteresis/THys1TestForm.cpp"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def run(root):
    done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class Fixture:
    """testtypes/ and machine/TZPM_Machine.h copied into a temporary folder."""

    def __enter__(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        shutil.copytree(os.path.join(ROOT, "testtypes"), os.path.join(self.root, "testtypes"))
        os.makedirs(os.path.join(self.root, "machine"))
        shutil.copy(os.path.join(ROOT, "machine", "TZPM_Machine.h"), os.path.join(self.root, "machine"))
        # One command text of machine/, as the link writes it.
        write(os.path.join(self.root, "machine", "TZPM_Machine.cpp"),
              'bool TZPM_Machine::stop()\n{\n    return SendCommand("H$", 1);\n}\n')
        return self

    def __exit__(self, *exc):
        self.dir.cleanup()

    def append(self, rel, lines):
        """Appends the lines to a file; answers the line number of the first."""
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = read(path) if os.path.exists(path) else ""
        if text and not text.endswith("\n"):
            text += "\n"
        first = text.count("\n") + 1
        write(path, text + "\n".join(lines) + "\n")
        return first


class CheckLinkCalls(unittest.TestCase):
    def test_the_real_tree_passes(self):
        code, out = run(ROOT)
        self.assertEqual(code, 0, out)

    def test_the_fixture_copy_passes_as_copied(self):
        with Fixture() as f:
            code, out = run(f.root)
            self.assertEqual(code, 0, out)

    def test_a_direct_write_is_named_by_file_line_and_member(self):
        # (added line, member named): each way a window reaches the link.
        cases = [
            ("    FMachine->stop();", "stop"),
            ("    this->FMachine->TimerStop();", "TimerStop"),
            ("    FRun.machine()->setMachineStatus(TZPM_Machine::StatusBusy);", "setMachineStatus"),
            ("    Machine()->setEOT_MainFlag(true);", "setEOT_MainFlag"),
            ("    FMachine->SendWay(-1);", "SendWay"),
            ("    FMachine->OnTestDataReady = nullptr;", "OnTestDataReady"),
            ("    FMachine->transport()->write(\"x\");", "transport"),
        ]
        for line, member in cases:
            with self.subTest(line=line), Fixture() as f:
                at = f.append(WINDOW, ["void THys1TestForm::Added()", "{", line, "}"])
                code, out = run(f.root)
                self.assertEqual(code, 1, out)
                self.assertIn(f"{WINDOW}:{at + 2}: {member}\n", out)

    def test_links_the_file_declares_are_followed(self):
        with Fixture() as f:
            at = f.append(WINDOW, ["void added(TZPM_Machine* sender, int)", "{",
                                   "    sender->start();", "    TZPM_Machine& link = *sender;",
                                   "    link.SetConstantForceMode(true);", "    auto* m = FMachine;",
                                   "    m->TimerReset();", "}"])
            code, out = run(f.root)
            self.assertEqual(code, 1, out)
            for offset, member in [(2, "start"), (4, "SetConstantForceMode"), (6, "TimerReset")]:
                self.assertIn(f"{WINDOW}:{at + offset}: {member}\n", out)

    def test_readings_allowed_writes_comments_and_other_objects_pass(self):
        with Fixture() as f:
            f.append(WINDOW, ["double THys1TestForm::Added()", "{",
                              "    // FMachine->stop(); said in a comment",
                              "    const char* text = \"FMachine->stop()\";",
                              "    curve->InfoCenter()->Machine()->setFirmware(QString());",
                              "    FMachineGrid->addWidget(nullptr);",
                              "    return FMachine->CurrentForce() + machine()->CycleNo();", "}"])
            f.append("testtypes/constantforce/TForceRegTestForm.cpp",
                     ["void f()", "{", "    FMachine->SendConstantForce(1);", "    FMachine->returnTo0();", "}"])
            f.append("testtypes/common/TestRun.cpp", ["void g()", "{", "    FMachine->stop();", "}"])
            code, out = run(f.root)
            self.assertEqual(code, 0, out)

    def test_a_command_text_outside_machine_is_named(self):
        with Fixture() as f:
            at = f.append("testtypes/common/TestRun.cpp",
                          ["// Queues \"H$\".", "const char* k = \"H$\";", "const char* jog = \"Z9$\";"])
            code, out = run(f.root)
            self.assertEqual(code, 1, out)
            self.assertIn(f'testtypes/common/TestRun.cpp:{at}: "H$"', out)
            self.assertIn(f'testtypes/common/TestRun.cpp:{at + 1}: "H$"', out)
            # A command that machine/ does not send is refused too: it belongs in the link.
            self.assertIn(f'testtypes/common/TestRun.cpp:{at + 2}: "Z9$"', out)

    def test_an_allow_list_that_gives_a_window_the_test_state_fails(self):
        with Fixture() as f:
            shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(f.root, "scripts"))
            script = os.path.join(f.root, "scripts", "check_link_calls.py")
            write(script, read(script).replace('"hysteresis": {', '"hysteresis": {"stop", "NoSuchMember", ', 1))
            done = subprocess.run([sys.executable, script, f.root], capture_output=True, text=True)
            self.assertEqual(done.returncode, 1, done.stdout)
            self.assertIn("stop may not be allowed in testtypes/hysteresis/", done.stdout)
            self.assertIn("NoSuchMember, allowed in testtypes/hysteresis/, is no member", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
