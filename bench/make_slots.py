#!/usr/bin/env python3
"""Makes the game folders the benchmark reads: for each size N, a working
folder N/ whose game (the demo game of pwedit-cli) has slot 1's roster and
its ECW background roster grown to N wrestlers, and an alterego.dat of N
entries. Every wrestler gets a name of his own ("Abel Ironbark 417"), so
that the last one can be asked for by name; the other lines are the demo
wrestlers' own, injuries included.

usage: make_slots.py CLI FOLDER N..."""

import os
import shutil
import subprocess
import sys

CRLF = b"\r\n"


def records(path, size, header):
    """The records of a demo file, without its header record."""
    lines = open(path, "rb").read().split(CRLF)
    if lines and lines[-1] == b"":
        lines.pop()
    table = [lines[i:i + size] for i in range(0, len(lines) - size + 1, size)]
    return table[1:] if header else table


def grown(table, count, header_record):
    """`count` records cycled from `table`, each name numbered."""
    out = [CRLF.join(header_record) + CRLF] if header_record else []
    for i in range(count):
        record = list(table[i % len(table)])
        record[0] = record[0] + b" " + str(i + 1).encode()
        out.append(CRLF.join(record) + CRLF)
    return b"".join(out)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def make(cli, folder, count):
    # Made afresh each time: the rewrites of a run change it.
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    game = os.path.join(folder, "game")
    subprocess.run([cli, "-C", folder, "demo", "game"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run([cli, "-C", folder, "path", "set", game], check=True, stdout=subprocess.DEVNULL)
    roster = os.path.join(game, "save1", "Controlled", "yourfed.pw1")
    lines = open(roster, "rb").read().split(CRLF)
    write(roster, grown(records(roster, 19, True), count, lines[:19]))
    ecw = os.path.join(game, "save1", "Background", "ecw.pw1")
    write(ecw, grown(records(ecw, 16, False), count, None))
    egos = [b"Abel Ironbark %d\r\nThe Iron %d\r\n" % (i + 1, i + 1) for i in range(count)]
    write(os.path.join(folder, "alterego.dat"), b"".join(egos))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    cli, folder = sys.argv[1], sys.argv[2]
    for count in sys.argv[3:]:
        make(cli, os.path.join(folder, count), int(count))


if __name__ == "__main__":
    main()
