#!/usr/bin/env python3
"""Checks every project include against the "May include:" line of its folder's README.

A folder with a README.md is a unit; a file belongs to the nearest unit above it, and an
include names the unit of the file it reaches. A unit may always include itself; any other
unit must be named (as "folder/") on its README's "May include:" line. Exits 1 on a violation.
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
LAYERS = ["platform", "model", "machine", "files", "app", "testtypes", "reports", "program"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def units():
    found = {}
    for top in LAYERS:
        for dirpath, _dirs, files in os.walk(os.path.join(ROOT, top)):
            if "README.md" not in files:
                continue
            rel = os.path.relpath(dirpath, ROOT).replace(os.sep, "/")
            with open(os.path.join(dirpath, "README.md"), encoding="utf-8") as f:
                text = f.read()
            m = re.search(r"May include:(.*?)(?:\n\s*\n|$)", text, re.S)
            allowed = set(re.findall(r"([A-Za-z_][A-Za-z0-9_/]*)/", m.group(1))) if m else set()
            # "Never x/" after the allowed list names forbidden folders, not allowed ones.
            if m and "Never" in m.group(1):
                allowed = set(re.findall(r"([A-Za-z_][A-Za-z0-9_/]*)/", m.group(1).split("Never")[0]))
            found[rel] = allowed
    return found


def unit_of(path, known):
    parts = path.split("/")
    for n in range(len(parts), 0, -1):
        cand = "/".join(parts[:n])
        if cand in known:
            return cand
    return None


def main():
    known = units()
    missing = [t for t in LAYERS if os.path.isdir(os.path.join(ROOT, t)) and t not in known]
    violations = [f"{t}/README.md: missing (every layer folder says what it may include)" for t in missing]
    for top in LAYERS:
        for dirpath, _dirs, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                own = unit_of(os.path.dirname(rel), known)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for lineno, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or "/" not in m.group(1):
                            continue
                        target = unit_of(os.path.dirname(m.group(1)), known)
                        if target is None or target == own or target in known.get(own, set()):
                            continue
                        violations.append(f'{rel}:{lineno}: includes "{m.group(1)}", but {own}/ may not '
                                          f'include {target}/ (see {own}/README.md, "May include:")')
    for v in violations:
        print(v)
    if violations:
        print(f"layer check: {len(violations)} violation(s)")
        return 1
    print("layer check: every include follows its folder's README")
    return 0


if __name__ == "__main__":
    sys.exit(main())
