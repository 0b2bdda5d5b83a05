#!/usr/bin/env python3
"""Runs two slabcalc binaries over a fixed list of commands besides `report`
and `span` (which tools/compare_slabcalc.py covers): models, span tables,
batches, sheets and help texts, and compares what they print, what they
write to --output and how they exit, byte for byte.

    tools/compare_commands.py OLD NEW [--strict-help] [--without-pdf]

Sheets are made with SOURCE_DATE_EPOCH set, so two runs give the same bytes.
With --without-pdf the PDF sheets are left out, for a NEW built without the
PDF writer (Windows, ARM64). OLD or NEW may be a script that runs the program
under an emulator.
Exits 1 when any case differs; help texts are reported but only fail with
--strict-help.
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUE = os.path.join(ROOT, "data", "SECTION.TXT")
SCHEDULE = os.path.join(ROOT, "tests", "data", "batch_schedule.csv")
SPAN_CATALOGUE = os.path.join(ROOT, "tests", "data", "span_catalogue.txt")


# The design-time texts that hold a decimal point, written with a comma.
COMMA = ["--decimal-separator=,", "--TK=1,2", "--SDL=1,5", "--CONS=1,5", "--LIVE=2,5", "--fc=11,9"]


def cases(with_pdf=True):
    cat = f"--catalogue={CATALOGUE}"
    yield "models", ["models", cat]
    yield "models-json", ["models", cat, "--json"]
    yield "models-comma", ["models", cat, "--decimal-separator=,"]
    for fmt in ("text", "csv", "json"):
        yield f"span-table-{fmt}", ["span-table", f"--catalogue={SPAN_CATALOGUE}", "--vary=LIVE:2,3.5,5",
                                    f"--format={fmt}"]
    yield "span-table-hc-comma", ["span-table", f"--catalogue={SPAN_CATALOGUE}", "--vary=hc:80;100,5"] + COMMA
    yield "batch", ["batch", SCHEDULE, cat]
    yield "batch-comma", ["batch", SCHEDULE, cat, "--decimal-separator=,"]
    yield "batch-comma-rows", ["batch", SCHEDULE, cat, "--decimal-separator=,"]
    yield "batch-output", ["batch", SCHEDULE, cat, "--output={out}/batch.csv"]
    sheets = {
        "worked": ["--Is=100"],
        "model": ["--model=YX75-200-600-1.0", cat],
        "failing": ["--Is=100", "--L=6"],
        "second-type": ["--Is=100", "--hc=20", "--TK=3"],
        "comma": ["--Is=100", "--L=2,4"] + COMMA,
        "fault": ["--Is=0"],
        "no-number": ["--Is=abc"],
    }
    for name, args in sheets.items():
        for fmt in ("html", "pdf") if with_pdf else ("html",):
            yield f"sheet-{name}-{fmt}", ["sheet", f"--format={fmt}", f"--output={{out}}/sheet.{fmt}"] + args
    yield "sheet-html-stdout", ["sheet", "--format=html", "--Is=100"]
    yield "span-model", ["span", "--model=YX75-200-600-1.0", cat, "--LIVE=5"]


def run(binary, args, workdir):
    out = os.path.join(workdir, "files")
    os.makedirs(out, exist_ok=True)
    args = [a.replace("{out}", out) for a in args]
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000", LC_ALL="C")
    p = subprocess.run([binary] + args, capture_output=True, env=env, cwd=workdir)
    files = {}
    for name in sorted(os.listdir(out)):
        with open(os.path.join(out, name), "rb") as f:
            files[name] = f.read()
        os.remove(os.path.join(out, name))
    return p.returncode, p.stdout, p.stderr, files


def help_texts(binary):
    texts = {}
    for sub in ["", "report", "models", "span", "span-table", "batch", "sheet"]:
        args = [binary] + ([sub] if sub else []) + ["--help"]
        texts[sub or "main"] = subprocess.run(args, capture_output=True).stdout
    return texts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--strict-help", action="store_true")
    ap.add_argument("--without-pdf", action="store_true")
    a = ap.parse_args()
    differ = 0
    total = 0
    # One folder for both, so that messages naming a path agree.
    with tempfile.TemporaryDirectory() as workdir:
        for name, args in cases(not a.without_pdf):
            total += 1
            old = run(os.path.abspath(a.old), args, workdir)
            new = run(os.path.abspath(a.new), args, workdir)
            if old != new:
                differ += 1
                print(f"DIFFERS {name}: exit {old[0]} / {new[0]}; stdout same: {old[1] == new[1]}; "
                      f"stderr same: {old[2] == new[2]}; files same: {old[3] == new[3]}")
                if old[2] != new[2]:
                    print(f"  old stderr: {old[2][-300:]!r}\n  new stderr: {new[2][-300:]!r}")
    helps_old, helps_new = help_texts(a.old), help_texts(a.new)
    help_differ = [k for k in helps_old if helps_old[k] != helps_new[k]]
    for k in help_differ:
        print(f"help text of {k} differs")
    print(f"{total - differ} of {total} commands gave the same output, files and exit status; "
          f"{len(helps_old) - len(help_differ)} of {len(helps_old)} help texts the same")
    return 1 if differ or (a.strict_help and help_differ) else 0


if __name__ == "__main__":
    sys.exit(main())
