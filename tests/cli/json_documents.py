#!/usr/bin/env python3
"""pwedit-cli --json: every listing and showing command prints one JSON
document, and the names in it give back the file's bytes.

    json_documents.py PWEDIT_CLI WORK_FOLDER

The demo game is written into WORK_FOLDER; slot 1's roster then gets a
wrestler for every byte a line can hold (all but CR), whose names must come
back byte for byte when the JSON text is encoded as Windows-1252 with the
five unassigned bytes as the C1 code points of the same value.
"""

import json
import os
import shutil
import subprocess
import sys


def byte_of_char():
    table = {}
    for byte in range(256):
        try:
            char = bytes([byte]).decode("cp1252")
        except UnicodeDecodeError:
            char = chr(byte)
        table[char] = byte
    return table


BYTE_OF = byte_of_char()


def to_bytes(text):
    return bytes(BYTE_OF[char] for char in text)


def run(cli, work, *args):
    done = subprocess.run([cli, "--json", *args], cwd=work, capture_output=True)
    if done.returncode != 0:
        sys.exit("pwedit-cli --json %s: exit code %d: %s" % (" ".join(args), done.returncode,
                                                             done.stderr.decode("utf-8", "replace")))
    try:
        return json.loads(done.stdout.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        sys.exit("pwedit-cli --json %s: not one JSON document: %s" % (" ".join(args), error))


def expect(what, condition):
    if not condition:
        sys.exit("FAILED: " + what)


def main():
    cli, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    subprocess.run([cli, "demo", "game"], cwd=work, check=True)
    with open(os.path.join(work, "options.dat"), "wb") as options:
        options.write(b"game\r\nroster.html\r\nTitle\r\nWhite\r\nBlack\r\n1\r\n")

    roster_path = os.path.join(work, "game", "save1", "Controlled", "yourfed.pw1")
    with open(roster_path, "rb") as roster:
        whole = roster.read()
    # The new wrestlers go after the demo's own whole records.
    lines = whole.split(b"\r\n")
    complete = len(lines) - len(lines) % 19
    names = [b"N" + bytes([byte]) + b"x" for byte in range(256) if byte != 0x0D]
    added = b"".join(name + b"\r\n" + b" 1 \r\n" * 18 for name in names)
    head = b"\r\n".join(lines[:complete]) + b"\r\n"
    with open(roster_path, "wb") as roster:
        roster.write(head + added)

    listed = run(cli, work, "roster", "list")
    expect("roster list is an array of {name}", all(set(row) == {"name"} for row in listed))
    got = [to_bytes(row["name"]) for row in listed]
    expect("every name comes back byte for byte", got[-len(names):] == names)
    with open(roster_path, "rb") as roster:
        file_lines = roster.read().split(b"\r\n")
    file_names = [file_lines[i] for i in range(0, len(file_lines) - 18, 19)
                  if file_lines[i] != b"name"]
    expect("the listing is the file's names", got == file_names)

    shown = run(cli, work, "roster", "show", "--", listed[0]["name"])
    expect("roster show has the 19 fields", len(shown) == 19 and "yearsLeft" in shown)
    with open(roster_path, "rb") as roster:
        first = roster.read().split(b"\r\n")[19:38]
    expect("roster show's values are the file's lines, blanks kept",
           [to_bytes(value) for value in shown.values()] == first)

    ecw = run(cli, work, "background", "list", "ecw")
    run(cli, work, "background", "show", "ecw", "--", ecw[0]["name"])
    for args in (["injured"], ["managers", "list"], ["alterego", "list"], ["header"],
                 ["titles"], ["feuds"], ["slots"], ["backups"], ["history"], ["path"]):
        run(cli, work, *args)
    managers = run(cli, work, "managers", "list")
    run(cli, work, "managers", "show", "--", managers[0]["managerName"])
    subprocess.run([cli, "export", "--", listed[0]["name"]], cwd=work, check=True)
    exported = [f for f in os.listdir(work) if f.endswith(".pwe")]
    preview = run(cli, work, "preview", exported[0])
    expect("preview is an object", list(preview) == ["preview"])
    # check finds the new wrestlers' finisher types, " 1 ": its findings
    # are one document too, and name them byte for byte (every one of the
    # 255, past the 100 a rule that it lists by default).
    done = subprocess.run([cli, "--json", "check", "--each", "0"], cwd=work, capture_output=True)
    expect("check exits 3 when it finds something", done.returncode == 3)
    findings = json.loads(done.stdout.decode("utf-8"))
    expect("every finding has its place and rule",
           all({"severity", "file", "place", "what", "fix", "rule", "line"} <= set(row)
               for row in findings))
    found = {to_bytes(row["name"]) for row in findings if row["rule"] == "choice-code"}
    expect("the findings name the wrestlers byte for byte", set(names) <= found)
    print("json documents: %d names round-tripped" % len(names))


if __name__ == "__main__":
    main()
