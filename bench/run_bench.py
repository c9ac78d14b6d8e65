#!/usr/bin/env python3
"""make bench: times every reading and rewriting command of pwedit-cli on
rosters of 1,000 to 1,000,000 wrestlers, each run paired with the limit it is
held against, and prints a table of medians, ratios and peak memory.

A listing or search is held against split_limit (the file read in blocks,
every line end found with memchr, the first line of each record printed:
every 19th of a roster, 16th of a background roster, 2nd of alterego.dat);
a rewrite against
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

# At 100,000 wrestlers and more: listings and rewrites within 1.3 times
# their limit.
RATIO_TARGET = 1.3
TARGET_SIZE = 100000
# The check of a slot within 1.3 times reading its files once, at 1,000,000.
CHECK_SIZE = 1000000
# Every window event within 1.5 times the bare Qt program at 100,000
# wrestlers, and none longer than 100 ms there (nor at 10,000).
WINDOW_TARGET = 1.5
FREEZE_MS = 100
# A trade in a game whose four federations are full, held against the same
# trade in one whose other two are empty: no longer, the pairs' noise aside.
AGAINST_EMPTY = "trade ecw<->yourfed, full vs 2 empty"
AGAINST_EMPTY_TARGET = 1.1
# Peak memory at 1,000,000 wrestlers within 1 MB of the figure at 1,000.
MEMORY_SLACK_KB = 1024


def commands(count, folder, pair, split, copy, runs, read_limit, cli):
    """(name, argv after the folder option or a function of the run's number
    giving it, the limit's argv, the working folder), every command of
    pwedit-cli held against the work its operation cannot do without."""
    save = os.path.join(folder, "game", "save1")
    roster = os.path.join(save, "Controlled", "yourfed.pw1")
    ecw = os.path.join(save, "Background", "ecw.pw1")
    indy = os.path.join(save, "Background", "otherbig.pw1")
    saved_game = os.path.join(save, "Saved Game", "save1.pw1")
    alterego = os.path.join(folder, "alterego.dat")
    name = last_name(roster)
    ecw_name = last_name(ecw, 16)
    # Another of ECW's for the trade with the independents: the trades with
    # the roster may leave the last one there.
    ecw_other = records(ecw, 16)[-2][0].decode("latin-1")
    injured = last_injured(roster)
    # The listing prints one line of each record of `size` lines.
    read = lambda path, size=19: split + [path, str(size)]
    rewrite = lambda *paths: copy + list(paths)
    # A rewrite of `paths` after the reading of `first` that finds its record.
    read_then_rewrite = lambda first, *paths: copy + ["--read-with", split[0], first] + list(paths)

    def there_and_back(first, second, who):
        # Each run moves him, the next one back: a pair of runs is a round trip.
        return lambda i: ["trade", first, second, "--", who] if i % 2 == 0 else \
            ["trade", second, first, "--", who]

    def from_where_he_is(ecw_file, who):
        # The rows before may have left him in either file: the first run
        # moves him out of the one that holds him.
        moves = {}

        def move(i):
            if not moves:
                there = any(r[0].decode("latin-1") == who for r in records(ecw_file, 16))
                moves["trade"] = there_and_back(*(("ecw", "yourfed") if there else
                                                  ("yourfed", "ecw")), who)
            return moves["trade"](i)
        return move

    def pair_file(path):
        return os.path.join(pair, os.path.relpath(path, folder))

    return [
        ("roster list", ["roster", "list"], read(roster), folder),
        ("roster show LAST", ["roster", "show", "--", name], read(roster), folder),
        ("injured", ["injured"], read(roster), folder),
        ("injury LAST", ["injury", "--", injured], read(roster), folder),
        ("background list ecw", ["background", "list", "ecw"], read(ecw, 16), folder),
        ("background show ecw LAST", ["background", "show", "ecw", "--", ecw_name], read(ecw, 16),
         folder),
        ("alterego list", ["alterego", "list"], read(alterego, 2), folder),
        ("alterego lookup LAST", ["alterego", "lookup", "--", "Abel Ironbark %d" % count],
         read(alterego, 2), folder),
        ("export LAST", ["export", "--", name], read(roster), folder),
        ("titles", ["titles"], read(saved_game), folder),
        ("move up LAST (refused)", ["move", "up", "--", name],
         read(os.path.join(folder, "first1001.pw1")), folder),
        ("roster add", ["roster", "add"], rewrite(roster), folder),
        # A delete of a name no longer there fails, so each run deletes
        # another wrestler, from the end of the roster, of a name no other
        # has (a delete takes every wrestler of the name); never the last,
        # whom the lines after this one ask for.
        ("roster delete", lambda i, names=unique_names(roster, runs):
         ["roster", "delete", "--", names[-1 - i]], rewrite(roster), folder),
        ("roster set LAST morale=5", ["roster", "set", "--", name, "morale=5"], rewrite(roster),
         folder),
        ("heal", ["heal"], rewrite(roster), folder),
        ("titles set 1 HOLDER", lambda i: ["titles", "set", "1", "Holder %d" % i],
         rewrite(saved_game), folder),
        # He is found in the roster, near its end, before alterego.dat is
        # rewritten. A name gets one entry, so each run gives one to another
        # wrestler who has none, not one the deletes above take.
        ("alterego add LAST EGO", lambda i, names=[
            n for n in unique_names(roster, 4 * runs) if not n.startswith("Abel Ironbark ")]:
         ["alterego", "add", "--", names[-runs - 1 - i], "Ego %d" % i],
         read_then_rewrite(roster, alterego), folder),
        ("alterego set LAST EGO", lambda i: ["alterego", "set", "--", "Abel Ironbark %d" % count,
                                             "Ego %d" % i], rewrite(alterego), folder),
        ("import --replace", ["import", "bench.pwe", "--replace"], rewrite(roster), folder),
        ("import --as NEW", lambda i: ["import", "bench.pwe", "--as", "Newcomer %d" % i],
         rewrite(roster), folder),
        ("report", ["report"], rewrite(roster), folder),
        ("trade ecw<->yourfed, 4 feds full", there_and_back("ecw", "yourfed", ecw_name),
         rewrite(ecw, roster), folder),
        ("trade ecw<->yourfed, 2 feds empty", there_and_back("ecw", "yourfed", ecw_name),
         rewrite(pair_file(ecw), pair_file(roster)), pair),
        ("trade ecw<->indy, 4 feds full", there_and_back("ecw", "otherindy", ecw_other),
         rewrite(ecw, indy), folder),
        # Every file of the slot read once, against the program's own line
        # reader handing out each of their lines (read_limit). The slot's
        # alter egos name wrestlers it does not have: each is a finding.
        ("check (finds)", ["check"],
         [read_limit, os.path.join(folder, "game", "saveslots.pw1"), saved_game, roster,
          os.path.join(save, "Background", "wcw.pw1"), ecw, indy,
          os.path.join(save, "Background", "wwfmanagers.pw1"), alterego], folder),
        # The same move held against itself in the game whose other two
        # federations are empty, run for run: what they hold costs nothing.
        (AGAINST_EMPTY, from_where_he_is(ecw, ecw_name),
         lambda i, move=from_where_he_is(pair_file(ecw), ecw_name): [cli, "-C", pair] + move(i),
         folder),
    ]


def chosen(name, only):
    """Whether --only lets the command of `name` run."""
    return not only or any(text in name for text in only.split("|"))


def records(path, size):
    data = open(path, "rb").read().split(b"\r\n")
    return [data[i:i + size] for i in range(0, len(data) - size + 1, size)]


def unique_names(roster, count):
    """The last `count` names of the roster before its last wrestler that no
    other wrestler has."""
    names = [r[0].decode("latin-1") for r in records(roster, 19)]
    seen = {}
    for name in names:
        seen[name] = seen.get(name, 0) + 1
    return [name for name in names[:-1] if seen[name] == 1][-count:]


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


def run(argv, cwd, refused=False, finds=False):
    """Seconds and peak resident memory (KB) of one run; its output thrown away.
    The memory comes from /usr/bin/time, whose own small size is what a
    child starts with, where a child of this Python would start with
    Python's."""
    figures = os.path.join(cwd, ".bench-time")
    start = time.perf_counter()
    proc = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", figures] + argv, cwd=cwd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - start
    # A refusal is the command's answer: it exits 1, saying why; a check
    # that finds something exits 3.
    if proc.returncode != (1 if refused else 3 if finds else 0):
        sys.exit("failed: %s\n%s" % (" ".join(argv), proc.stderr.decode(errors="replace")))
    with open(figures) as f:
        peak = int(f.read().split()[-1])
    return seconds, peak


def paired(command, limit, cwd, runs, refused=False, finds=False, start=0):
    """Medians of `runs` pairs, the median ratio of the pairs, and peak memory.
    `command` and `limit` are argvs, or functions of the run's number (from
    `start`) giving one."""
    times, limits, ratios, memory = [], [], [], 0
    for i in range(start, start + runs):
        argv = command(i) if callable(command) else command
        bound = limit(i) if callable(limit) else limit
        if i % 2 == 0:
            t, m = run(argv, cwd, refused, finds)
            lt, _ = run(bound, cwd)
        else:
            lt, _ = run(bound, cwd)
            t, m = run(argv, cwd, refused, finds)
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
    parser.add_argument("--only", help="run only the commands whose name holds this text, or "
                        "one of several texts joined by \"|\"")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or os.path.join(build, "bench"))
    cli = os.path.join(build, "src", "cli", "pwedit-cli")
    split = [os.path.join(build, "bench", "split_limit")]
    copy = ["sh", os.path.join(HERE, "copy_limit.sh")]
    read_limit = os.path.join(build, "bench", "read_limit")
    sizes = [int(s) for s in args.sizes.split(",")]

    subprocess.run([sys.executable, os.path.join(HERE, "make_slots.py"), cli, work] +
                   [str(s) for s in sizes], check=True)
    rows, memory = [], {}
    for count in sizes:
        folder = os.path.join(work, str(count))
        pair = os.path.join(work, "%d-pair" % count)
        roster = os.path.join(folder, "game", "save1", "Controlled", "yourfed.pw1")
        # The export file the imports read: the last wrestler's.
        subprocess.run([cli, "-C", folder, "export", "--", last_name(roster)], check=True,
                       stdout=subprocess.DEVNULL)
        os.replace(os.path.join(folder, last_name(roster) + ".pwe"),
                   os.path.join(folder, "bench.pwe"))
        for name, argv, limit, cwd in commands(count, folder, pair, split, copy, args.runs,
                                               read_limit, cli):
            if not chosen(name, args.only):
                continue
            command = (lambda i, a=argv, c=cwd: [cli, "-C", c] + a(i)) if callable(argv) else \
                [cli, "-C", cwd] + argv
            median, limit_median, ratio, peak = paired(command, limit, cwd, args.runs,
                                                       refused=name.endswith("(refused)"),
                                                       finds=name.endswith("(finds)"))
            if callable(limit):
                kind = "the same, 2 feds empty"
            else:
                kind = "split" if limit[0] == split[0] else "read" if limit[0] == read_limit else \
                    "split, copy+rename" if "--read-with" in limit else "copy+rename"
            rows.append((count, name, kind, median, limit_median, ratio, peak))
            memory.setdefault(name, {})[count] = peak
            print("  %8d  %-34s %8.1f ms  %6.2fx" % (count, name, median * 1e3, ratio),
                  file=sys.stderr, flush=True)

    print("| records | command | time | limit | ratio | target | peak memory |")
    print("|---:|---|---:|---:|---:|---|---:|")
    for count, name, kind, median, limit_median, ratio, peak in rows:
        target = ""
        bound = AGAINST_EMPTY_TARGET if name == AGAINST_EMPTY else RATIO_TARGET
        if name.startswith("check") and count == CHECK_SIZE:
            target = ("met" if ratio <= RATIO_TARGET else "MISSED") + " (<= %.1fx)" % RATIO_TARGET
        elif count >= TARGET_SIZE or name == AGAINST_EMPTY:
            target = ("met" if ratio <= bound else "MISSED") + " (<= %.1fx)" % bound
        limit_name = kind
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
    if TARGET_SIZE in sizes:
        kept_history(cli, os.path.join(work, str(TARGET_SIZE)),
                     os.path.join(work, "%d-pair" % TARGET_SIZE), split, copy, read_limit,
                     args.runs, args.only)
    if not args.only:
        windows(build, work, sizes, max(3, args.runs // 2))
        table(build, work, sizes, max(3, args.runs // 2))
    if not args.only:
        in_process(build)


# The entries a slot's history keeps (kHistoryKeptPerSlot).
KEPT_ENTRIES = 100


def entries_of_slot(folder, slot="save1"):
    history = os.path.join(folder, "history")
    if not os.path.isdir(history):
        return 0
    return sum(1 for name in os.listdir(history) if name.endswith("-" + slot))


def read_and_written(argv, cwd, refused=False):
    """Bytes one run reads and writes (rchar and wchar, the page cache's
    included), taken from /proc before the finished process is reaped."""
    proc = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.waitid(os.P_PID, proc.pid, os.WEXITED | os.WNOWAIT)
    with open("/proc/%d/io" % proc.pid) as f:
        io = dict(line.split(": ") for line in f.read().splitlines())
    if proc.wait() != (1 if refused else 0):
        sys.exit("failed: %s" % " ".join(argv))
    return int(io["rchar"]), int(io["wchar"])


def copied_by(limit):
    """The files a copy_limit.sh limit copies (not the one it only reads)."""
    paths = limit[2:]
    return paths[3:] if paths[:1] == ["--read-with"] else paths


def kept_history(cli, folder, pair, split, copy, read_limit, runs, only):
    """Every change at TARGET_SIZE once the slot's history keeps its 100
    entries, each against its limit, with the bytes a run reads and writes
    as multiples of the bytes the limit copies: what the history costs a
    change beyond the change itself."""
    for game in (folder, pair):
        roster = os.path.join(game, "game", "save1", "Controlled", "yourfed.pw1")
        name = last_name(roster)
        for i in range(KEPT_ENTRIES + 1 - entries_of_slot(game)):
            subprocess.run([cli, "-C", game, "roster", "set", "--", name, "morale=%d" % (i % 90)],
                           check=True, stdout=subprocess.DEVNULL)
    print()
    print("At %d wrestlers, %d history entries kept:" % (TARGET_SIZE, entries_of_slot(folder)))
    print()
    print("| change | time | limit | ratio | target | read (first / later run) | "
          "written (first / later run) |")
    print("|---|---:|---:|---:|---|---:|---:|")
    for name, argv, limit, cwd in commands(TARGET_SIZE, folder, pair, split, copy, 2 * runs + 1,
                                           read_limit, cli):
        # Only the changes held against a copy (not the full game's trade
        # held against the empty one's).
        if callable(limit) or limit[0] != copy[0] or not chosen(name, only):
            continue
        command = (lambda i, a=argv, c=cwd: [cli, "-C", c] + a(i)) if callable(argv) else \
            [cli, "-C", cwd] + argv
        copied = sum(os.path.getsize(path) for path in copied_by(limit))
        # The first run after the change before it, whose files the history
        # may have to take in, and one after the timed runs (a delete or an
        # addition differs each time; a trade there and back comes back).
        first = read_and_written(command(0) if callable(command) else command, cwd)
        median, limit_median, ratio, _ = paired(command, limit, cwd, runs, start=1)
        later = read_and_written(command(runs + 1) if callable(command) else command, cwd)
        target = ("met" if ratio <= RATIO_TARGET else "MISSED") + " (<= %.1fx)" % RATIO_TARGET
        print("| `%s` | %.1f ms | %.1f ms | %.2fx | %s | %.2fx / %.2fx | %.2fx / %.2fx |" %
              (name, median * 1e3, limit_median * 1e3, ratio, target, first[0] / copied,
               later[0] / copied, first[1] / copied, later[1] / copied), flush=True)


def windows(build, work, sizes, runs):
    """The roster editor's events against the bare Qt program (window_bench)."""
    driver = os.path.join(build, "bench", "window_bench")
    if not os.path.exists(driver):
        return
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    print()
    print("| records | window event | time | bare Qt | ratio | target | longest |")
    print("|---:|---|---:|---:|---:|---|---:|")
    for count in sizes:
        if count not in (10000, TARGET_SIZE):
            continue
        out = subprocess.run([driver, os.path.join(work, str(count)), str(runs)], env=env,
                             check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            event, ours, bare, ratio, longest = line.split()
            event = event.replace("_", " ")
            target = ("met" if float(longest) <= FREEZE_MS else "MISSED") + \
                " (longest <= %d ms)" % FREEZE_MS
            if count == TARGET_SIZE:
                target = ("met" if float(ratio) <= WINDOW_TARGET else "MISSED") + \
                    " (<= %.1fx), " % WINDOW_TARGET + target
            print("| %d | %s | %s ms | %s ms | %sx | %s | %s ms |" %
                  (count, event, ours, bare, ratio, target, longest))


def table(build, work, sizes, runs):
    """The Roster Table's opening and sorting against a bare QTableView over
    the same data (table_bench): no event may take more than FREEZE_MS
    longer than the bare one's."""
    driver = os.path.join(build, "bench", "table_bench")
    if not os.path.exists(driver) or TARGET_SIZE not in sizes:
        return
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([driver, os.path.join(work, str(TARGET_SIZE)), str(runs)], env=env,
                         check=True, capture_output=True, text=True).stdout
    print()
    print("| records | table event | time | bare QTableView | ratio | longest | most beyond bare "
          "| target |")
    print("|---:|---|---:|---:|---:|---:|---:|---|")
    for line in out.splitlines():
        event, ours, bare, ratio, longest, beyond = line.split()
        target = ("met" if float(beyond) <= FREEZE_MS else "MISSED") + \
            " (<= bare + %d ms)" % FREEZE_MS
        print("| %d | %s | %s ms | %s ms | %sx | %s ms | %s ms | %s |" %
              (TARGET_SIZE, event.replace("_", " "), ours, bare, ratio, longest, beyond, target))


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
