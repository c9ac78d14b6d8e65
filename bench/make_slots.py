#!/usr/bin/env python3
"""Makes the game folders the benchmark reads: for each size N, a working
folder N/ whose game (the demo game of pwedit-cli) has slot 1's roster and
its three background rosters (ECW, WCW, the independents) grown to N
wrestlers, and an alterego.dat of N entries. Every wrestler gets a name of
his own ("Abel Ironbark 417"), so that the last one can be asked for by
name; the other lines are the demo wrestlers' own, injuries included.

N-pair/ is the same game with WCW and the independents empty: a trade
between the roster and ECW is timed in both, as it reads only the two files
it changes. first1001.pw1 in N/ holds the roster's first 1,001 records, what
a move refused for a too long roster has to read.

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
    grown_roster = grown(records(roster, 19, True), count, lines[:19])
    write(roster, grown_roster)
    write(os.path.join(folder, "first1001.pw1"),
          CRLF.join(grown_roster.split(CRLF)[:19 * 1001]) + CRLF)
    for fed in ("ecw.pw1", "wcw.pw1", "otherbig.pw1"):
        path = os.path.join(game, "save1", "Background", fed)
        write(path, grown(records(path, 16, False), count, None))
    egos = [b"Abel Ironbark %d\r\nThe Iron %d\r\n" % (i + 1, i + 1) for i in range(count)]
    write(os.path.join(folder, "alterego.dat"), b"".join(egos))


def make_pair(cli, folder, pair):
    """`folder`'s game with WCW and the independents empty, its other files
    shared by hard links (every rewrite replaces a file, never writes into
    it)."""
    shutil.rmtree(pair, ignore_errors=True)
    subprocess.run(["cp", "-al", folder, pair], check=True)
    os.unlink(os.path.join(pair, "options.dat"))
    subprocess.run([cli, "-C", pair, "path", "set", os.path.join(pair, "game")], check=True,
                   stdout=subprocess.DEVNULL)
    for fed in ("wcw.pw1", "otherbig.pw1"):
        path = os.path.join(pair, "game", "save1", "Background", fed)
        os.unlink(path)
        write(path, b"")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    cli, folder = sys.argv[1], sys.argv[2]
    for count in sys.argv[3:]:
        make(cli, os.path.join(folder, count), int(count))
        make_pair(cli, os.path.join(folder, count), os.path.join(folder, count + "-pair"))


if __name__ == "__main__":
    main()
