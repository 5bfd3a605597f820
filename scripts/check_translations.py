#!/usr/bin/env python3
"""Checks that every user-visible text of the program has its French and German translation.

Runs Qt's lupdate over the program's sources and forms onto copies of lang/*.ts (the files in
the tree are never changed) and fails when, in any language:
  - lupdate warns that a text cannot be filed under the context the code looks it up in
    (a tr() without a class context: the text would never be translated at run time);
  - a message is unfinished or has no translation (a new text, or one whose source changed);
  - a message has vanished or is obsolete (its text left the sources: delete the entry from
    lang/*.ts once the text that replaced it is translated);
  - a translation drops or adds a placeholder (%1, %2, ...) of its source, or changes a unit,
    symbol or field in square brackets ("[N]", "[mm/min]", "[Page#]": a bracketed token without
    blanks and without a word of four or more small letters, which would be prose to translate);
  - a translation uses a word the language's translations have set aside for another (one term
    per concept: TERMS below), or, in French, a colon without a no-break space (U+00A0) before it.
Prints per language the number of messages and how many translations differ from the English
source. Exit status 0 when all is well.

Refresh the real files with `cmake --build build/release --target utmlab_lupdate`.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYERS = ["platform", "model", "machine", "files", "app", "testtypes", "reports", "program"]
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
# Warnings of lupdate that mean a text is filed under another context than the one the code
# asks for at run time, or under none.
LOST_TEXT = re.compile(r"cannot be called without context|lacks Q_OBJECT macro|Discarding unconsumed")
PLACEHOLDER = re.compile(r"%(\d+)")
BRACKETED = re.compile(r"\[[^\]\s]*\]")
PROSE = re.compile(r"[a-z]{4,}")
# One term per concept, by the language of the file: words set aside and the term used instead.
TERMS = {
    "fr": [(re.compile(r"\banalyse\b", re.I), "évaluation"),
           (re.compile(r"(?<!de )\bcourse\b", re.I), "déplacement (\"fin de course\" is the limit switch)"),
           (re.compile(r"\bréglages?\b", re.I), "paramètre(s)"),
           (re.compile(r"\bnotes?\b", re.I), "remarque(s)"),
           (re.compile(r"\bsupport (souple|rigide)\b", re.I), "subjectile souple/rigide")],
    "de": [(re.compile(r"\bnotiz(en)?\b", re.I), "Bemerkung(en)"),
           (re.compile(r"\bpunktzahl\b", re.I), "Punkteanzahl"),
           (re.compile(r"\b(flexibler|starrer) fügeteil\b", re.I), "Flexibles/Starres Fügeteil")],
}
# A French colon that ends a word is set apart by a no-break space.
FRENCH_COLON = re.compile(r"(?<!\u00a0):(?=\s|$|%)")


def kept_tokens(text):
    """The placeholders and the bracketed units, symbols and fields of a text, sorted."""
    brackets = [t for t in BRACKETED.findall(text) if not PROSE.search(t)]
    return sorted(PLACEHOLDER.findall(text)), sorted(brackets)


def sources():
    files = []
    for layer in LAYERS:
        for folder, _, names in os.walk(os.path.join(ROOT, layer)):
            files += [os.path.join(folder, n) for n in names if n.endswith((".cpp", ".h"))]
    forms = os.path.join(ROOT, "forms")
    files += [os.path.join(forms, n) for n in os.listdir(forms) if n.endswith(".ui")]
    return sorted(files)


def text_of(element):
    return "" if element is None else "".join(element.itertext())


def wording_problems(language, text):
    """The words of a translation set aside for another term, and French colons without their
    no-break space."""
    found = [f"uses \"{m.group(0)}\": write {term}"
             for pattern, term in TERMS.get(language, []) for m in [pattern.search(text)] if m]
    if language == "fr" and FRENCH_COLON.search(text):
        found.append("a colon without a no-break space (U+00A0) before it")
    return found


def check_language(ts_path):
    """Answers (problems, message count, count of translations differing from the source)."""
    problems = []
    count = differing = 0
    root = ET.parse(ts_path).getroot()
    language = root.get("language", "").split("_")[0]
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            label = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                problems.append(f"vanished  {label}")
                continue
            count += 1
            if message.get("numerus") == "yes" and translation is not None:
                forms = [text_of(f) for f in translation.iter("numerusform")]
                text = forms[0] if forms else ""
                empty = not forms or any(not f for f in forms)
            else:
                text = text_of(translation)
                empty = not text
            if kind == "unfinished":
                problems.append(f"unfinished {label}")
            elif kind == "missing" or empty:
                problems.append(f"missing   {label}")
            elif kept_tokens(source) != kept_tokens(text):
                problems.append(f"placeholders or bracketed units differ {label} -> {text!r}")
            for problem in wording_problems(language, text):
                problems.append(f"wording   {label} -> {text!r}: {problem}")
            if text and text != source:
                differing += 1
    return problems, count, differing


def main():
    if not os.access(LUPDATE, os.X_OK):
        print(f"check_translations: {LUPDATE} not found (Debian package qt6-l10n-tools)")
        return 2
    ts_files = sorted(os.path.join(ROOT, "lang", n) for n in os.listdir(os.path.join(ROOT, "lang"))
                      if n.endswith(".ts"))
    failed = False
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copies.append(os.path.join(work, os.path.basename(ts)))
            shutil.copyfile(ts, copies[-1])
        listing = os.path.join(work, "sources.lst")
        with open(listing, "w", encoding="utf-8") as out:
            out.write("\n".join(sources()) + "\n")
        run = subprocess.run([LUPDATE, "-locations", "none", "-I", ROOT, "@" + listing, "-ts", *copies],
                             capture_output=True, text=True)
        output = run.stdout + run.stderr
        if run.returncode != 0:
            print(output)
            print("check_translations: lupdate failed")
            return 1
        lost = [line for line in output.splitlines() if LOST_TEXT.search(line)]
        for line in lost:
            print(f"context   {line.replace(ROOT + os.sep, '')}")
        failed = bool(lost)
        for copy in copies:
            problems, count, differing = check_language(copy)
            name = os.path.basename(copy)
            for problem in problems:
                print(f"{name}: {problem}")
            print(f"{name}: {count} messages, {differing} differ from the English source"
                  + (f", {len(problems)} problems" if problems else ""))
            failed = failed or bool(problems)
    if failed:
        print("check_translations: FAILED (translate the texts in lang/*.ts after "
              "`cmake --build build/release --target utmlab_lupdate`)")
        return 1
    print("check_translations: every text is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
