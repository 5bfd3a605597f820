#!/usr/bin/env python3
"""Checks the gallery's friction reports: the multi-curve report lists the ticked curves C1 and
C3 (not the unticked C2), each with its own dynamic coefficient, then the minimum, maximum,
mean and standard deviation; the single-curve report shows the dynamic and the static
coefficient of its curve.
Usage: check_friction.py <report-gallery> <out-folder>"""
import os
import re
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "friction_single", "friction_multi"], check=True, env=env)


# pdftotext gives the font's ligatures as single characters ("ﬃ" in "Coefficient").
LIGATURES = {"\ufb00": "ff", "\ufb01": "fi", "\ufb02": "fl", "\ufb03": "ffi", "\ufb04": "ffl"}


def text(name):
    raw = subprocess.run(["pdftotext", "-layout", os.path.join(out, name), "-"],
                         check=True, capture_output=True, text=True).stdout
    for ligature, letters in LIGATURES.items():
        raw = raw.replace(ligature, letters)
    return raw


multi = text("friction_multi.pdf")
rows = {}
for line in multi.splitlines():
    words = line.split()
    if words and re.fullmatch(r"C\d", words[0]):
        rows[words[0]] = words[1:]
if sorted(rows) != ["C1", "C3"]:
    sys.exit(f"friction_multi.pdf rows {sorted(rows)}, wanted C1 and C3:\n{multi}")
for name, dynamic in (("C1", "0.400"), ("C3", "0.600")):
    if not rows[name] or rows[name][0] != dynamic:
        sys.exit(f"friction_multi.pdf row {name}: {rows[name]}, wanted dynamic {dynamic}:\n{multi}")
for label, value in (("Min.", "0.400"), ("Max.", "0.600"), ("Mean", "0.500"), ("Standard Deviation", "0.141")):
    line = next((l for l in multi.splitlines() if l.strip().startswith(label)), None)
    if line is None or line.split()[len(label.split())] != value:
        sys.exit(f"friction_multi.pdf statistics row {label!r}: {line!r}, wanted {value}:\n{multi}")

single = text("friction_single.pdf")
for label, value in (("Coefficient of friction (COF)", "0.50"), ("Max. COF", "0.75")):
    line = next((l for l in single.splitlines() if l.strip().startswith(label)), None)
    if line is None or line.split()[-1] != value:
        sys.exit(f"friction_single.pdf {label!r}: {line!r}, wanted {value}:\n{single}")
print("friction reports: rows C1 0.400 and C3 0.600, statistics 0.400 0.600 0.500 0.141; single 0.50 0.75")
