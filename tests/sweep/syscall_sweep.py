#!/usr/bin/env python3
"""Fails the real system calls of one writing pwedit-cli command, one at a time.

    syscall_sweep.py PWEDIT_CLI COMMAND_NAME [--every K]
    syscall_sweep.py --list     (the names of the commands)

First the command runs once under strace, which counts its calls of each
system call below. Then, for every call N of every such system call, it runs
again with that call failing (an errno that the call can give) and again
with the process killed at that call. After each run every file of the
working folder and of the game must hold its old or its new bytes, a run
that exits 0 must have left every file new, and when the change is not all
there, the next run without a fault must work (and give the new files when
the faulted run left the old ones).

What the program keeps beside the game is checked too: every entry of the
history is whole (its record whole, every file it holds there at the length
it was kept) or absent, no kept file shares its storage with a live file,
a run that exits 0 having changed the game has recorded it, and a restore
(undo, history restore) leaves the game wholly old or wholly new, at once
when it fails and after the next run of any command when it is killed.
Prints "N points; N passed, M failed" and exits non-zero on any failure.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

# The system calls a change makes on the way to its files, with the errno
# each one fails with.
SYSCALLS = {
    "openat": "EACCES",
    "read": "EIO",
    "write": "ENOSPC",
    "close": "EIO",
    "fsync": "EIO",
    "fchmod": "EPERM",
    "fchown": "EPERM",
    "rename": "EXDEV",
    "unlink": "EBUSY",
    "newfstatat": "EACCES",
    "fstat": "EIO",
    "getdents64": "EIO",
    "flock": "ENOLCK",
}

# Every command of pwedit-cli that writes, on the demo game of the fixture.
COMMANDS = {
    "path-set": ["path", "set", "./game"],
    "roster-add": ["roster", "add"],
    "roster-delete": ["roster", "delete", "Cormac Marlowe"],
    "roster-set": ["roster", "set", "Abel Ironbark", "draw=77", "morale=12"],
    "roster-set-many": ["roster", "set-many", "draw>50", "morale=+5", "wages=x110%"],
    "roster-export-csv": ["roster", "export-csv", "roster.csv"],
    "roster-import-csv": ["roster", "import-csv", "--delete-missing", "Edited.csv"],
    "heal": ["heal"],
    "export": ["export", "Abel Ironbark"],
    "import": ["import", "--as", "Abel Again", "Incoming.pwe"],
    "move": ["move", "down", "Abel Ironbark"],
    "managers-add": ["managers", "add"],
    "managers-set": ["managers", "set", "Miss Verbena Clay", "Miss Clay", "female"],
    "managers-delete": ["managers", "delete", "Miss Verbena Clay"],
    "alterego-add": ["alterego", "add", "Abel Ironbark", "The Anvil"],
    "alterego-delete": ["alterego", "delete", "Barnaby Quillfeather"],
    "header-set": ["header", "set", "commissioner=Ada Lovell"],
    "titles-set": ["titles", "set", "2", "Abel Ironbark"],
    "feuds-level": ["feuds", "level", "1", "600"],
    "feuds-delete": ["feuds", "delete", "2"],
    "trade": ["trade", "ecw", "yourfed", "Desmond Quillfeather"],
    "report": ["report", "--file", "page.html"],
    "demo": ["demo", "second"],
    "undo": ["undo", "--force"],
    "history-restore": ["history", "restore", "1"],
    "check-fix": ["check", "--fix", "safe"],
}

# The commands that put a slot back, all or nothing across its files.
RESTORES = ("undo", "history-restore")

# Names a killed run may leave behind: its temporaries, which the next run
# clears.
TEMPORARY_ENDINGS = (".tmp", ".new")
TEMPORARY_NAMES = ("temp",)


def run(cli, folder, args, strace=None):
    command = [cli, "-C", folder] + args
    if strace:
        command = ["strace", "-f", "-qq", "-o", os.devnull] + strace + command
    done = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=60)
    return done.returncode, done.stderr.decode("latin-1")


def make_fixture(cli, folder):
    """The demo game below `folder`, options.dat naming it, an alter ego, an
    export file to import, a title held by no wrestler, which check --fix
    vacates, and a sheet of the roster edited in three ways: a cell changed,
    a row removed, a row added."""
    os.makedirs(folder)
    for args in (["demo", "game"], ["path", "set", "game"],
                 ["alterego", "add", "Barnaby Quillfeather", "The Quill"],
                 ["roster", "set", "Abel Ironbark", "morale=99"],
                 ["export", "Abel Ironbark"], ["titles", "set", "3", "Gone Guy"],
                 ["roster", "export-csv", "Edited.csv"]):
        code, err = run(cli, folder, args)
        if code != 0:
            sys.exit("fixture: %s: %s" % (" ".join(args), err))
    os.rename(os.path.join(folder, "Abel Ironbark.pwe"), os.path.join(folder, "Incoming.pwe"))
    sheet = os.path.join(folder, "Edited.csv")
    with open(sheet, "rb") as f:
        rows = f.read().split(b"\r\n")
    rows[1] = rows[1].replace(b",Quarry Drop,", b",Anvil Drop,")
    del rows[2]
    rows.insert(-1, b"," + b",".join([b"Newcomer"] + [b""] * 18))
    with open(sheet, "wb") as f:
        f.write(b"\r\n".join(rows))


# The history of the working folder: its records hold the times and file
# numbers of each run, so it is checked on its own (check_history).
SKIPPED_FOLDERS = ("history",)


def live_numbers(folder):
    """The (device, inode) of every live file: the game's and the working
    folder's own."""
    numbers = set()
    for root, folders, names in os.walk(folder):
        if root == folder:
            folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS]
        for name in names:
            st = os.lstat(os.path.join(root, name))
            numbers.add((st.st_dev, st.st_ino))
    return numbers


def entry_problem(entry):
    """What is wrong with one entry folder of the history, or None."""
    try:
        with open(os.path.join(entry, "entry"), "rb") as f:
            lines = f.read().decode("latin-1").split("\n")
    except OSError as error:
        return "has no record (%s)" % error
    if lines[-2:] != ["end", ""]:
        return "has a cut record"
    sizes = {}
    for line in lines:
        if line.startswith("file "):
            parts = line.split(" ", 5)
            sizes[parts[5]] = int(parts[1])
    for line in lines:
        if not line.startswith("held "):
            continue
        stored = os.path.join(entry, line[5:])
        if not os.path.isfile(stored) or os.path.islink(stored):
            return "lacks %s" % line[5:]
        if line[5:] in sizes and os.path.getsize(stored) != sizes[line[5:]]:
            return "holds %s cut" % line[5:]
    return None


def check_history(folder, entries_before, faulted):
    """What is wrong with the history after a run, or None; and how many
    entries it holds. After a faulted run a hidden entry may be left half
    made or pending, for the next run to drop or take in; after a run
    without a fault, none."""
    history = os.path.join(folder, "history")
    if not os.path.isdir(history):
        return None, 0
    live = live_numbers(folder)
    entries = 0
    for name in sorted(os.listdir(history)):
        path = os.path.join(history, name)
        if name.startswith("."):
            if not faulted and (name.endswith(".making") or name.endswith(".pending")):
                return "history/%s was left by a run without a fault" % name, entries
            # What a run left half made or pending is no entry yet: the next
            # run drops it or, its rename done, takes it in. A pending entry
            # that shares no live file is whole, and counts.
            if name.endswith(".pending") and not entry_problem(path) and not any(
                    (os.lstat(os.path.join(path, kept)).st_dev,
                     os.lstat(os.path.join(path, kept)).st_ino) in live
                    for kept in os.listdir(path)):
                entries += 1
            continue
        elif os.path.isdir(path):
            entries += 1
            problem = entry_problem(path)
            if problem:
                return "history/%s %s" % (name, problem), entries
        for root, _, files in os.walk(path):
            for kept in files:
                st = os.lstat(os.path.join(root, kept))
                if (st.st_dev, st.st_ino) in live:
                    return ("history/%s shares its storage with a live file"
                            % os.path.relpath(os.path.join(root, kept), history)), entries
    if entries < entries_before:
        return "entries of the history were lost", entries
    return None, entries


def snapshot(folder):
    files = {}
    for root, folders, names in os.walk(folder):
        if root == folder:
            folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS]
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


def is_temporary(relative):
    name = os.path.basename(relative)
    return name in TEMPORARY_NAMES or name.endswith(TEMPORARY_ENDINGS)


def count_calls(cli, fixture, args):
    folder = tempfile.mkdtemp(prefix="count-", dir=os.path.dirname(fixture))
    shutil.rmtree(folder)
    shutil.copytree(fixture, folder)
    log = os.path.join(os.path.dirname(fixture), "count.log")
    command = ["strace", "-f", "-qq", "-o", log, "-e", "trace=" + ",".join(SYSCALLS),
               cli, "-C", folder] + args
    subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60, check=True)
    counts = dict.fromkeys(SYSCALLS, 0)
    with open(log, encoding="latin-1") as f:
        for line in f:
            call = line.split("(", 1)[0].split()[-1] if "(" in line else ""
            if call in counts:
                counts[call] += 1
    shutil.rmtree(folder)
    return counts


def check_point(old, new, after, code, rerun_code, rerun_files, killed, restore=False):
    """What is wrong after one faulted run, or None."""
    for relative in sorted(set(after) | set(old) | set(new)):
        if relative not in after:
            if relative in old and relative in new:
                return "%s is gone" % relative
            continue
        if relative not in old and relative not in new:
            if killed and is_temporary(relative):
                continue
            return "%s was left behind" % relative
        if after[relative] not in (old.get(relative), new.get(relative)):
            return "%s is neither old nor new" % relative
    whole_new = {k: v for k, v in after.items() if k in new or k in old} == new
    whole_old = {k: v for k, v in after.items() if k in new or k in old} == old
    if code == 0 and not whole_new:
        return "exit code 0, but the change is not all there"
    if killed and code != -9:
        return "killed, but the exit code is %d" % code
    if restore and not killed and not whole_new and not whole_old:
        return "a restore that failed left the slot part old, part new"
    if whole_new:
        return None
    if rerun_code != 0:
        return "the next run fails (exit code %d)" % rerun_code
    if whole_old and rerun_files != new:
        return "the next run after a failure does not give the new files"
    return None


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(COMMANDS))
        return 0
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("command", choices=sorted(COMMANDS))
    parser.add_argument("--every", type=int, default=1,
                        help="fault only every K-th call of each system call")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)
    args = COMMANDS[options.command]

    # A folder in memory where there is one: a sync there costs nothing.
    shm = "/dev/shm" if os.path.isdir("/dev/shm") else None
    work = tempfile.mkdtemp(prefix="pwedit-sweep-%s-" % options.command, dir=shm)
    try:
        fixture = os.path.join(work, "fixture")
        make_fixture(cli, fixture)
        old = snapshot(fixture)
        reference = os.path.join(work, "reference")
        shutil.copytree(fixture, reference)
        code, err = run(cli, reference, args)
        if code != 0:
            sys.exit("%s: the command fails without a fault: %s" % (options.command, err))
        new = snapshot(reference)
        if new == old:
            sys.exit("%s: the command changes nothing" % options.command)

        _, entries_before = check_history(fixture, 0, False)
        counts = count_calls(cli, fixture, args)
        points = passed = 0
        failures = []
        for call, errno_name in SYSCALLS.items():
            for number in range(1, counts[call] + 1, options.every):
                for fault, killed in (("error=" + errno_name, False), ("signal=KILL", True)):
                    points += 1
                    folder = os.path.join(work, "point")
                    shutil.copytree(fixture, folder)
                    inject = ["-e", "trace=" + call,
                              "-e", "inject=%s:%s:when=%d" % (call, fault, number)]
                    code, _ = run(cli, folder, args, inject)
                    after = snapshot(folder)
                    problem, entries = check_history(folder, entries_before, True)
                    kept_changed = any(
                        after.get(k) != old.get(k) for k in set(after) | set(old)
                        if k.startswith("game" + os.sep) or k in ("options.dat", "alterego.dat"))
                    if not problem and code == 0 and kept_changed and entries <= entries_before:
                        problem = "exit code 0 and the game changed, but no entry recorded it"
                    restore = options.command in RESTORES
                    if not problem and restore and killed:
                        # The next run of any command finishes or rolls back.
                        run(cli, folder, ["history"])
                        looked = snapshot(folder)
                        if looked not in (old, new):
                            problem = "after a killed restore and the next run, the slot is " \
                                      "part old, part new"
                        elif looked == new:
                            # Finished: the same command again would step
                            # once more.
                            after = looked
                    rerun_code, _ = run(cli, folder, args)
                    if not problem:
                        problem = check_point(old, new, after, code, rerun_code,
                                              snapshot(folder), killed, restore)
                    if not problem:
                        problem, _ = check_history(folder, entries_before, False)
                    shutil.rmtree(folder)
                    if problem:
                        failures.append("%s call %d, %s: %s" % (call, number, fault, problem))
                    else:
                        passed += 1
        for failure in failures:
            print("%s: %s" % (options.command, failure))
        summary = ", ".join("%s %d" % (c, n) for c, n in counts.items() if n)
        print("%s: calls %s" % (options.command, summary))
        print("%s: %d points; %d passed, %d failed" %
              (options.command, points, passed, len(failures)))
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
