#!/usr/bin/env python3
"""Runs two slabcalc binaries over the same generated inputs and compares
what they print and how they exit, byte for byte.

    tools/compare_slabcalc.py OLD NEW [--reports N] [--spans N] [--seed S]

The inputs are generated from the seed alone, so a run can be repeated:
typical and extreme numbers, both decimal separators, texts that are no
number, faults (zero thickness, negative roots, overflow), second-type
sections and the sample catalogue's models. Prints a summary and the first
differences; exits 1 when any case differs. OLD or NEW may be a script that
runs the program under an emulator (build-arm64/tests/slabcalc-emulated).
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUE = os.path.join(ROOT, "data", "SECTION.TXT")
SYMBOLS = ["B1", "B2", "B3", "hs", "hc", "TK", "L", "SDL", "CONS", "LIVE", "fa", "fc", "Ec", "Is"]
DEFAULTS = ["56", "15", "58", "75", "80", "1.2", "2.4", "1.5", "1.5", "2.5", "215", "11.9", "28000", "0"]

# Plausible ranges per input: (low, high, decimals).
RANGES = {
    "B1": (20, 120, 1), "B2": (5, 60, 1), "B3": (20, 200, 1), "hs": (30, 120, 0), "hc": (40, 200, 0),
    "TK": (0.5, 3.0, 2), "L": (0.5, 8.0, 2), "SDL": (0, 6, 2), "CONS": (0, 4, 2), "LIVE": (0, 15, 2),
    "fa": (200, 420, 0), "fc": (7, 35, 1), "Ec": (20000, 38000, 0), "Is": (0, 600, 2),
}
# Texts that stop the calculation or sit at its edges.
ODD_TEXTS = ["abc", "", " ", "1..2", "1e", "+", "-", "0", "-0", "-5", "1e400", "1e-400", "1e308", " 7 ", "+3",
             "1E2", "0x10", "nan", "inf", "２", "1 2", "1,5", "1.5", "\t4", "5e-3", "99999999999999999999"]


def models():
    names = []
    with open(CATALOGUE, "rb") as f:
        for i, line in enumerate(f.read().split(b"\n")):
            cols = line.split(b",")
            if i > 0 and len(cols) > 1:
                names.append(cols[1].decode("utf-8", "replace"))
    return names


def number_text(rng, symbol, sep):
    low, high, decimals = RANGES[symbol]
    text = f"{rng.uniform(low, high):.{decimals}f}"
    return text.replace(".", sep)


def slab_args(rng, sep, model_names, command):
    """Options for one slab: most inputs kept, some changed, a few odd."""
    args = [f"--decimal-separator={sep}"]
    kind = rng.random()
    odd = 0.05 if rng.random() < 0.5 else 0.0
    for symbol, default in zip(SYMBOLS, DEFAULTS):
        if command == "span" and symbol == "L":
            continue  # the span is what it searches
        r = rng.random()
        if kind < 0.15 and symbol in ("TK", "hc"):
            # Thick sheet under a thin slab: the second-type section.
            text = {"TK": f"{rng.uniform(2.0, 4.0):.2f}", "hc": f"{rng.uniform(30, 60):.0f}"}[symbol].replace(".", sep)
        elif r < 1 - odd:
            # A kept input is given as its default text, written with the
            # separator (Is is mostly given: at 0 nothing deflects finitely).
            if r < 0.45 and symbol != "Is":
                text = default.replace(".", sep)
            else:
                text = number_text(rng, symbol, sep)
        else:
            text = rng.choice(ODD_TEXTS)
        if sep == "." and text == default and rng.random() < 0.5:
            continue  # left out: the command's own default
        args.append(f"--{symbol}={text}")
    if rng.random() < 0.15:
        args += [f"--model={rng.choice(model_names + ['no such model'])}", f"--catalogue={CATALOGUE}"]
    return args


def cases(reports, spans, seed):
    rng = random.Random(seed)
    model_names = models()
    out = []
    for i in range(reports):
        sep = "." if rng.random() < 0.7 else ","
        out.append(["report"] + slab_args(rng, sep, model_names, "report"))
    for i in range(spans):
        sep = "." if rng.random() < 0.7 else ","
        fmt = ["--format=json"] if rng.random() < 0.3 else []
        out.append(["span"] + slab_args(rng, sep, model_names, "span") + fmt)
    return out


def run(binary, args):
    p = subprocess.run([binary] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"}, cwd=ROOT)
    return p.returncode, p.stdout, p.stderr


def compare(old, new, args):
    a, b = run(old, args), run(new, args)
    return args, a, b


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--reports", type=int, default=3000)
    ap.add_argument("--spans", type=int, default=400)
    ap.add_argument("--seed", type=int, default=20261214)
    ap.add_argument("--jobs", type=int, default=2)
    opts = ap.parse_args()

    all_cases = cases(opts.reports, opts.spans, opts.seed)
    same = 0
    second_type = 0
    differ = []
    status_counts = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
        for args, a, b in pool.map(lambda c: compare(opts.old, opts.new, c), all_cases):
            key = (args[0], a[0])
            status_counts[key] = status_counts.get(key, 0) + 1
            second_type += "第二类截面".encode() in a[1]
            if a == b:
                same += 1
            else:
                differ.append((args, a, b))
    print(f"cases: {len(all_cases)} ({opts.reports} report, {opts.spans} span), seed {opts.seed}")
    for (command, status), n in sorted(status_counts.items()):
        print(f"  {command}: exit {status} (old binary) in {n} cases")
    print(f"  second-type sections in the old output: {second_type}")
    print(f"identical: {same}, differing: {len(differ)}")
    for args, a, b in differ[:5]:
        print("DIFFERS:", " ".join(args))
        print("  old exit", a[0], "new exit", b[0])
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
