#!/usr/bin/env python3
"""Checks which members of the machine link the test windows call, and that the protocol's
command texts stay in machine/.

Link calls. The link's members are read from machine/TZPM_Machine.h: a member function that is
const everywhere it is declared is a reading and free to call, unless it hands out a pointer or
reference to something writable (the transport); every other member (a non-const function, an
event) is a write. A file of testtypes/ may call a write only where ALLOWED below
lists it for its folder (testtypes/<folder>/; the files right in testtypes/ count as the folder
"."). testtypes/common, the frame and TestRun, may call every member: the start, the stop, the
routing and finished flags, the constant-force mode, the machine status and the time base are
its alone (RESERVED), and no other folder may be allowed them.

What counts as a call through the link (comments and texts are left out first):
- a name ending in "machine" (any case), bare or called without arguments (FMachine,
  machine(), Machine(), m_machine), also through "this->" or one object's "." (FRun.machine()),
  followed by "->" or "." and a member of the link. A name reached through "->" of something
  else is that object's own (a curve's InfoCenter()->Machine() is the record of the machine it
  was made on), not the link;
- a name the file declares as a TZPM_Machine pointer or reference (a parameter such as
  "TZPM_Machine* sender", a local "TZPM_Machine& link = *FMachine"), or as an auto pointer or
  reference set from a link expression ("auto* m = FMachine"), followed by "->" or ".".
A member name that is no member of the link is not counted: such a name belongs to something
else named like it (FMachineGrid->addWidget).

Command texts. Every text literal of machine/ that is a whole command (it ends in "$", e.g.
"H$", "R$", "US-1$") may stand quoted, in code or in a comment, only in machine/ among the
program's sources (platform/, model/, machine/, app/, testtypes/, reports/, program/, files/);
tests/ and tools/ may hold them. A quoted text of the same shape that machine/ does not know is
refused outside machine/ too: a new command is a member of the link, not a text sent from a
window. app/'s link calls (the main window's commands) are not checked.

Prints "file:line: member" (or the command text) for each violation and exits 1; exits 0 when
there is none. The first argument is the project root (default: this script's parent folder).
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
LINK_HEADER = "machine/TZPM_Machine.h"
LINK_CLASS = "TZPM_Machine"
PROGRAM = ["platform", "model", "machine", "app", "testtypes", "reports", "program", "files"]

# The writes a window folder may call: the machine commands of its own test.
ALLOWED = {
    # The approach, the hold in constant-force mode and the return of its own sequence.
    "constantforce": {"SendSpeed", "SendWay", "SendForce", "SendPreforce", "SendDelta", "SetCFHardness",
                      "SendConstantForce", "SetCFTime", "returnTo0"},
    # The pause and repetitions its cyclic start command carries.
    "hysteresis": {"setHysteresisPause", "setHysteresisRepTimes"},
}
# Only testtypes/common drives these.
RESERVED = {
    "start", "StartHysteresisTest", "stop", "StopNow", "EndTestHere",
    "setEOT_UnitFlag", "setEOT_MainFlag", "setEOT2Flag", "setIsTestFinished",
    "SetConstantForceMode", "setConstantForceMode",
    "setMachineStatus",
    "TimerStart", "TimerStop", "TimerReset", "SetHWTimeStampActive", "setHWTimeStampActive", "TimeStamp",
    "StopWatch", "setStopWatch",
}
FREE_FOLDER = "common"

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')


def blank(match):
    # Keeps the line breaks, so line numbers stay right.
    return re.sub(r"[^\n]", " ", match.group(0))


def without_comments(text):
    return COMMENT.sub(blank, text)


def code_only(text):
    # Comments and texts out, in one pass so a "//" inside a text is no comment.
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', blank, text, flags=re.S)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def link_members():
    """Public members of the link: name -> True for a reading (const everywhere)."""
    text = code_only(read(os.path.join(ROOT, LINK_HEADER)))
    start = re.search(r"\bclass\s+%s\b[^{;]*\{" % LINK_CLASS, text)
    if not start:
        raise SystemExit(f"{LINK_HEADER}: class {LINK_CLASS} not found")
    # The class body at its own level: nested bodies (inline functions) dropped.
    depth, body = 1, []
    for ch in text[start.end():]:
        if ch == "{":
            depth += 1
            if depth == 2:
                body.append(";")
            continue
        if ch == "}":
            depth -= 1
            if depth == 0:
                break
            continue
        if depth == 1:
            body.append(ch)
    public = True
    members = {}
    for decl in "".join(body).split(";"):
        decl = decl.strip()
        while True:
            m = re.match(r"(public|private|protected)\s*:\s*", decl)
            if not m:
                break
            public = m.group(1) == "public"
            decl = decl[m.end():]
        if not public or not decl or decl.startswith(("using", "static", "friend", "~")):
            continue
        if "(" in decl:
            m = re.search(r"(\w+)\s*\(", decl)
            name = m.group(1) if m else ""
            if not name or name in (LINK_CLASS, "operator"):
                continue
            # A const function that hands out something to write through (the transport) is a
            # write too.
            hands_out = re.search(r"[*&]", decl[:m.start()]) and not re.search(r"\bconst\b", decl[:m.start()])
            reading = re.search(r"\)\s*const\b", decl) is not None and not hands_out
            members[name] = members.get(name, True) and reading
        else:
            m = re.search(r"(\w+)\s*(?:=.*)?$", decl, re.S)
            if m:
                members[m.group(1)] = False  # a public field (an event): assigning it writes
    return members


def link_names(code):
    """Names the file declares as links, and names set from a link expression."""
    names = set(re.findall(r"\b%s\s*(?:const\s*)?[*&]\s*(?:const\s+)?(\w+)" % LINK_CLASS, code))
    names |= set(re.findall(r"\bauto\s*(?:const\s*)?[*&]?\s*(\w+)\s*=\s*\*?\s*(?:this\s*->\s*)?"
                            r"(?:\w+\s*(?:\(\s*\))?\s*\.\s*)?\w*[Mm][Aa][Cc][Hh][Ii][Nn][Ee]\b", code))
    return names


def link_calls(code, members, names):
    """(offset, member) of every call through a link expression to a member of the link."""
    found = []
    via_name = re.compile(r"(?:(?<=this->)|(?<![\w.>]))(?:\w+\s*(?:\(\s*\))?\s*\.\s*)?"
                          r"\w*[Mm][Aa][Cc][Hh][Ii][Nn][Ee](?:\s*\(\s*\))?\s*(?:->|\.)\s*(\w+)", re.I)
    for m in via_name.finditer(code):
        if m.group(1) in members:
            found.append((m.start(1), m.group(1)))
    if names:
        declared = re.compile(r"(?<![\w.>])(?:\(\s*\*\s*)?(?:%s)\b\s*\)?\s*(?:->|\.)\s*(\w+)"
                              % "|".join(map(re.escape, sorted(names))))
        for m in declared.finditer(code):
            if m.group(1) in members and (m.start(1), m.group(1)) not in found:
                found.append((m.start(1), m.group(1)))
    return sorted(found)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def sources(top):
    for dirpath, dirs, files in os.walk(os.path.join(ROOT, top)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(dirpath, name)
                yield path, os.path.relpath(path, ROOT).replace(os.sep, "/")


def check_allow_list(members):
    problems = []
    for folder, allowed in sorted(ALLOWED.items()):
        for name in sorted(allowed & RESERVED):
            problems.append(f"{os.path.basename(__file__)}: {name} may not be allowed in testtypes/{folder}/: "
                            f"only testtypes/{FREE_FOLDER}/ drives it")
        for name in sorted(allowed - set(members)):
            problems.append(f"{os.path.basename(__file__)}: {name}, allowed in testtypes/{folder}/, is no "
                            f"member of {LINK_CLASS} ({LINK_HEADER})")
    return problems


def check_link_calls(members):
    violations = []
    for path, rel in sources("testtypes"):
        parts = rel.split("/")
        folder = parts[1] if len(parts) > 2 else "."
        if folder == FREE_FOLDER:
            continue
        allowed = ALLOWED.get(folder, set())
        text = read(path)
        code = code_only(text)
        for offset, member in link_calls(code, members, link_names(code)):
            if not members[member] and member not in allowed:
                violations.append(f"{rel}:{line_of(code, offset)}: {member}")
    return violations


def wire_texts():
    texts = set()
    for path, _rel in sources("machine"):
        for literal in LITERAL.findall(without_comments(read(path))):
            body = literal[1:-1]
            if literal.startswith('"') and re.fullmatch(COMMAND_SHAPE, body):
                texts.add(body)
    return texts


COMMAND_SHAPE = r"[A-Z@][A-Z0-9@?+\-$]*\$"


def check_wire_texts(texts):
    violations = []
    known = "|".join(map(re.escape, sorted(texts, key=len, reverse=True)))
    quoted = re.compile(r'"(%s)"' % "|".join(filter(None, [known, COMMAND_SHAPE])))
    for top in PROGRAM:
        if top == "machine":
            continue
        for path, rel in sources(top):
            text = read(path)
            for m in quoted.finditer(text):
                violations.append(f'{rel}:{line_of(text, m.start())}: "{m.group(1)}" (a command of machine/)')
    return violations


def main():
    members = link_members()
    violations = check_allow_list(members) + check_link_calls(members) + check_wire_texts(wire_texts())
    for v in violations:
        print(v)
    if violations:
        print(f"link check: {len(violations)} violation(s): windows call the link's test state through "
              f"testtypes/{FREE_FOLDER}/, and the command texts stay in machine/")
        return 1
    print("link check: every link call of testtypes/ is allowed, and every command text stays in machine/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
