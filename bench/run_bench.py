#!/usr/bin/env python3
"""make bench: times every reading and rewriting command of pwedit-cli on
rosters of 1,000 to 1,000,000 wrestlers, each run paired with the limit it is
held against, and prints a table of medians, ratios and peak memory.

A listing or search is held against split_limit (the file read in blocks,
every line end found with memchr, every 19th line printed); a rewrite against
copy_limit.sh (cat to a temporary, sync it, rename it over the file, sync the
folder), whose fsyncs every rewrite of the editor keeps too. Machines are
noisy: each command and its limit run one after the other, their order
changing from pair to pair, and the table gives the medians and the median
of the ratios of the pairs. A ratio is the figure to judge, never a bare
time.

usage: run_bench.py --build BUILD [--work DIR] [--sizes N,N,...] [--runs R]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# At 100,000 wrestlers: listings and rewrites within 1.3 times their limit.
RATIO_TARGET = 1.3
TARGET_SIZE = 100000
# The roster editor's events within 1.5 times the bare Qt program at
# 100,000 wrestlers, and none longer than 100 ms at 10,000.
WINDOW_TARGET = 1.5
FREEZE_MS = 100
# Peak memory at 1,000,000 wrestlers within 1 MB of the figure at 1,000.
MEMORY_SLACK_KB = 1024


def commands(count, roster, ecw, alterego):
    """(name, argv after the folder option, kind, file its limit reads)."""
    name = last_name(roster)
    ecw_name = last_name(ecw, 16)
    injured = last_injured(roster)
    read, write = "read", "rewrite"
    return [
        ("roster list", ["roster", "list"], read, roster),
        ("roster show LAST", ["roster", "show", "--", name], read, roster),
        ("injured", ["injured"], read, roster),
        ("injury LAST", ["injury", "--", injured], read, roster),
        ("background list ecw", ["background", "list", "ecw"], read, ecw),
        ("background show ecw LAST", ["background", "show", "ecw", "--", ecw_name], read, ecw),
        ("alterego list", ["alterego", "list"], read, alterego),
        ("alterego lookup LAST", ["alterego", "lookup", "--", "Abel Ironbark %d" % count], read,
         alterego),
        ("export LAST", ["export", "--", name], read, roster),
        ("roster add", ["roster", "add"], write, roster),
        ("roster delete", ["roster", "delete", "Your Wrestler"], write, roster),
        ("roster set LAST morale=5", ["roster", "set", "--", name, "morale=5"], write, roster),
        ("heal", ["heal"], write, roster),
    ]


# What a command needs before each of its runs, untimed: a delete deletes the
# wrestler an add put at the end (a delete of a name not there fails).
SETUP = {"roster delete": ["roster", "add"]}


def records(path, size):
    data = open(path, "rb").read().split(b"\r\n")
    return [data[i:i + size] for i in range(0, len(data) - size + 1, size)]


def last_name(path, size=19):
    return records(path, size)[-1][0].decode("latin-1")


def last_injured(path):
    for record in reversed(records(path, 19)):
        try:
            if float(record[11]) >= 1:
                return record[0].decode("latin-1")
        except ValueError:
            pass
    return ""


def run(argv, cwd):
    """Seconds and peak resident memory (KB) of one run; its output thrown away.
    The memory comes from /usr/bin/time, whose own small size is what a
    child starts with, where a child of this Python would start with
    Python's."""
    figures = os.path.join(cwd, ".bench-time")
    start = time.perf_counter()
    proc = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", figures] + argv, cwd=cwd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(argv), proc.stderr.decode(errors="replace")))
    with open(figures) as f:
        peak = int(f.read().split()[-1])
    return seconds, peak


def paired(command, limit, cwd, runs, setup=None):
    """Medians of `runs` pairs, the median ratio of the pairs, and peak memory.
    `setup`, when given, runs untimed before each run of the command."""
    times, limits, ratios, memory = [], [], [], 0
    for i in range(runs):
        if setup:
            run(setup, cwd)
        if i % 2 == 0:
            t, m = run(command, cwd)
            lt, _ = run(limit, cwd)
        else:
            lt, _ = run(limit, cwd)
            t, m = run(command, cwd)
        times.append(t)
        limits.append(lt)
        ratios.append(t / lt)
        memory = max(memory, m)
    return statistics.median(times), statistics.median(limits), statistics.median(ratios), memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--work")
    parser.add_argument("--sizes", default="1000,10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or os.path.join(build, "bench"))
    cli = os.path.join(build, "src", "cli", "pwedit-cli")
    split = [os.path.join(build, "bench", "split_limit")]
    copy = ["sh", os.path.join(HERE, "copy_limit.sh")]
    sizes = [int(s) for s in args.sizes.split(",")]

    subprocess.run([sys.executable, os.path.join(HERE, "make_slots.py"), cli, work] +
                   [str(s) for s in sizes], check=True)
    rows, memory = [], {}
    for count in sizes:
        folder = os.path.join(work, str(count))
        save = os.path.join(folder, "game", "save1")
        roster = os.path.join(save, "Controlled", "yourfed.pw1")
        ecw = os.path.join(save, "Background", "ecw.pw1")
        alterego = os.path.join(folder, "alterego.dat")
        for name, argv, kind, limit_file in commands(count, roster, ecw, alterego):
            limit = (split if kind == "read" else copy) + [limit_file]
            setup = SETUP.get(name)
            median, limit_median, ratio, peak = paired(
                [cli, "-C", folder] + argv, limit, folder, args.runs,
                [cli, "-C", folder] + setup if setup else None)
            rows.append((count, name, kind, median, limit_median, ratio, peak))
            memory.setdefault(name, {})[count] = peak
            print("  %8d  %-26s %8.1f ms  %6.2fx" % (count, name, median * 1e3, ratio),
                  file=sys.stderr, flush=True)

    print("| records | command | time | limit | ratio | target | peak memory |")
    print("|---:|---|---:|---:|---:|---|---:|")
    for count, name, kind, median, limit_median, ratio, peak in rows:
        target = ""
        if count == TARGET_SIZE:
            target = ("met" if ratio <= RATIO_TARGET else "MISSED") + " (<= %.1fx)" % RATIO_TARGET
        limit_name = "split" if kind == "read" else "copy+rename"
        print("| %d | `%s` | %.1f ms | %.1f ms %s | %.2fx | %s | %.1f MB |" %
              (count, name, median * 1e3, limit_median * 1e3, limit_name, ratio, target,
               peak / 1024))
    if min(sizes) <= 1000 and max(sizes) >= 1000000:
        small, large = min(sizes), max(sizes)
        print()
        print("| command | peak at %d | peak at %d | growth | target (<= 1 MB) |" % (small, large))
        print("|---|---:|---:|---:|---|")
        for name, peaks in memory.items():
            growth = peaks[large] - peaks[small]
            print("| `%s` | %.1f MB | %.1f MB | %+.2f MB | %s |" %
                  (name, peaks[small] / 1024, peaks[large] / 1024, growth / 1024,
                   "met" if growth <= MEMORY_SLACK_KB else "MISSED"))
    windows(build, work, sizes, max(3, args.runs // 2))
    in_process(build)


def windows(build, work, sizes, runs):
    """The roster editor's events against the bare Qt program (window_bench)."""
    driver = os.path.join(build, "bench", "window_bench")
    if not os.path.exists(driver):
        return
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    print()
    print("| records | roster editor event | time | bare Qt | ratio | target | longest |")
    print("|---:|---|---:|---:|---:|---|---:|")
    for count in sizes:
        if count not in (10000, TARGET_SIZE):
            continue
        out = subprocess.run([driver, os.path.join(work, str(count)), str(runs)], env=env,
                             check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            event, ours, bare, ratio, longest = line.split()
            target = ""
            if count == TARGET_SIZE:
                target = ("met" if float(ratio) <= WINDOW_TARGET else "MISSED") + \
                    " (<= %.1fx)" % WINDOW_TARGET
            else:
                target = ("met" if float(longest) <= FREEZE_MS else "MISSED") + \
                    " (longest <= %d ms)" % FREEZE_MS
            print("| %d | %s | %s ms | %s ms | %sx | %s | %s ms |" %
                  (count, event, ours, bare, ratio, target, longest))


def in_process(build):
    """Google Benchmark's figures for the reader and the writer."""
    bench = os.path.join(build, "bench", "text_bench")
    if not os.path.exists(bench):
        print("\n(text_bench not built: install libbenchmark-dev)")
        return
    out = subprocess.run([bench, "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    print()
    print("In-process reader and writer (Google Benchmark, 100,000 wrestlers in memory):")
    print()
    print("```")
    print(out.rstrip())
    print("```")


if __name__ == "__main__":
    main()
