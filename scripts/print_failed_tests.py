#!/usr/bin/env python3
"""Prints, after a failed ctest run, what each failed test wrote: its block of the run's log.

ctest --output-on-failure prints a failure where it happens, among a thousand passing lines;
a log kept only by its tail then loses the sanitizer report or assertion that explains it.
This puts those blocks last. Usage: print_failed_tests.py BUILD_DIR [MAX_LINES_PER_TEST]
"""
import pathlib
import sys

# Lines Qt's offscreen platform repeats for every window; they explain nothing.
NOISE = ("This plugin does not support",)


def main() -> int:
    build = pathlib.Path(sys.argv[1])
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    temporary = build / "Testing" / "Temporary"
    failed_list = temporary / "LastTestsFailed.log"
    log = temporary / "LastTest.log"
    if not failed_list.exists() or not log.exists():
        print(f"no ctest log in {temporary}")
        return 0
    failed = [line.split(":", 1)[1].strip() for line in failed_list.read_text(errors="replace").splitlines()
              if ":" in line]
    lines = log.read_text(errors="replace").splitlines()
    for name in failed:
        start = next((i for i, l in enumerate(lines) if l.endswith(f"Testing: {name}")), None)
        print(f"\n======== output of the failed test {name} ========")
        if start is None:
            print("(not in the log)")
            continue
        end = next((i for i in range(start, len(lines)) if lines[i].startswith(f'"{name}" end time')), len(lines))
        block = [l for l in lines[start:end + 1] if not l.startswith(NOISE)]
        if len(block) > limit:
            print(f"... {len(block) - limit} earlier lines left out ...")
            block = block[-limit:]
        print("\n".join(block))
    return 0


if __name__ == "__main__":
    sys.exit(main())
