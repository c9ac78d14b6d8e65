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
}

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
    """The demo game below `folder`, options.dat naming it, an alter ego and
    an export file to import."""
    os.makedirs(folder)
    for args in (["demo", "game"], ["path", "set", "game"],
                 ["alterego", "add", "Barnaby Quillfeather", "The Quill"],
                 ["export", "Abel Ironbark"]):
        code, err = run(cli, folder, args)
        if code != 0:
            sys.exit("fixture: %s: %s" % (" ".join(args), err))
    os.rename(os.path.join(folder, "Abel Ironbark.pwe"), os.path.join(folder, "Incoming.pwe"))


# The automatic backups of the working folder: named by the time they are
# made, so no two runs make the same; what they hold is tested on its own.
SKIPPED_FOLDERS = ("backups",)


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


def check_point(old, new, after, code, rerun_code, rerun_files, killed):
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
                    rerun_code, _ = run(cli, folder, args)
                    problem = check_point(old, new, after, code, rerun_code, snapshot(folder),
                                          killed)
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
