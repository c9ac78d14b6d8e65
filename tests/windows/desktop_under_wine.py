#!/usr/bin/env python3
"""make test-windows-gui: the zip of the desktop program for Windows, unpacked into an
empty folder and used under Wine on a virtual X screen, with real keys (xdotool), as a
player would:

- the main window is in Wine's window list and shows the demo game's slot titles (read
  from a screenshot);
- the roster editor opens, and a morale typed and applied by keys lands in the roster
  file, the rest of the file unchanged byte for byte;
- a slot title changed from outside shows on the main window (the file watcher, which is
  ReadDirectoryChangesW under Wine);
- the folder chooser lists the drive letters;
- pwedit-cli.exe, typed on a Wine console whose code page is 1252 and 65001, on systems
  whose code page is 1252, 65001 and 1250, finds "Café Loco", whose name line holds the
  byte E9, and shows his record as characters;
- nothing is written outside the program's folder and the game's.

    python3 tests/windows/desktop_under_wine.py --build BUILD_DIR [--runs N] [--shots DIR]

BUILD_DIR holds pwedit-<version>-windows-x64.zip (make windows-zip). The screenshots go
to BUILD_DIR/desktop-under-wine/; --shots copies those of the main window and the roster
editor (after the morale is applied) into DIR as wine-main.png and
wine-roster-editor.png.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

WINE_DIR = "/usr/lib/wine"
MAIN_TITLE = "Promotion Wars Save Editor"
ROSTER_TITLE = "Editing Roster"
CHOOSER_TITLE = "Set Path of Promotion Wars"
# Wine picks the system's code page from the locale: C.UTF-8 gives 1252; Hindi has no
# 8-bit code page, so Windows' is UTF-8 (65001); Polish gives 1250.
SYSTEM_LOCALES = {1252: "C.UTF-8", 65001: "hi_IN.UTF-8", 1250: "pl_PL.UTF-8"}
CAFE = "Café Loco"


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=30.0, step=0.25):
    """Polls `probe` until it returns something true; fails saying `what`."""
    end = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > end:
            raise Failure(f"{what}: not seen within {timeout:.0f} s")
        time.sleep(step)


def windows_path(prefix, unix_path):
    """The Windows name (C:\\...) of a path below the prefix's drive_c."""
    relative = os.path.relpath(unix_path, os.path.join(prefix, "drive_c"))
    return "C:\\" + relative.replace("/", "\\")


class Wine:
    """A Wine prefix of the test's own, with one server for the whole run."""

    def __init__(self, prefix, locales, display):
        self.prefix = prefix
        self.locales = locales
        # Wine's desktop process, started with the server, draws on this display
        # for every program of the prefix.
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", DISPLAY=display,
                        WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL=SYSTEM_LOCALES[1252])
        self.wine = os.path.join(WINE_DIR, "wine64")
        self.server = os.path.join(WINE_DIR, "wineserver")

    def __enter__(self):
        os.makedirs(self.prefix, exist_ok=True)
        subprocess.run([self.server, "-p"], env=self.env, check=False)
        subprocess.run([self.wine, "wineboot", "-i"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A screen at 200 %, as Windows sets it for a large screen: text twice the
        # size for the OCR, and the program's scaling under test too. (Wine hands
        # a program no QT_ variables of the environment.) Its desktop process
        # takes the setting when it starts again.
        subprocess.run([self.wine, "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                        "LogPixels", "/t", "REG_DWORD", "/d", "192", "/f"], env=self.env,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([self.server, "-k"], env=self.env, check=False)
        subprocess.run([self.server, "-w"], env=self.env, check=False)
        subprocess.run([self.server, "-p"], env=self.env, check=False)
        # The prefix's services start with the first program and keep its output
        # open: they start here, on no pipe of a test's.
        subprocess.run([self.wine, "wineboot"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, *exc):
        subprocess.run([self.server, "-k"], env=self.env, check=False)
        subprocess.run([self.server, "-w"], env=self.env, check=False)

    def env_for(self, codepage=1252):
        return dict(self.env, LC_ALL=SYSTEM_LOCALES[codepage], LOCPATH=self.locales)

    def cli(self, exe, *args, cwd, codepage=1252):
        """pwedit-cli.exe with its output in a pipe: the file's bytes."""
        done = subprocess.run([self.wine, exe, *args], cwd=cwd, env=self.env_for(codepage),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        if done.returncode != 0:
            raise Failure(f"pwedit-cli {' '.join(args)}: exit code {done.returncode}: "
                          f"{done.stderr.decode('cp1252', 'replace')}")
        return done.stdout


def make_locales(folder):
    """The locales Wine takes the other code pages from, made for this test alone."""
    os.makedirs(folder, exist_ok=True)
    for name in SYSTEM_LOCALES.values():
        if name.startswith("C.") or os.path.isdir(os.path.join(folder, name)):
            continue
        language = name.split(".")[0]
        subprocess.run(["localedef", "-i", language, "-f", "UTF-8", os.path.join(folder, name)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Screen:
    """Xvfb on a display number it picks itself, with openbox to manage the windows."""

    def __init__(self, size="2400x1600"):
        self.size = size
        self.procs = []

    def __enter__(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                 self.size + "x24", "-nolisten", "tcp"],
                                pass_fds=(write,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(write)
        self.procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        try:
            wait_for("openbox managing the screen", self.root_has_wm, timeout=90)
        except Failure:
            self.__exit__()
            raise
        return self

    def root_has_wm(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 and done.stdout.strip() else None

    def window(self, title):
        """The one visible window of exactly this title, from Wine's window list."""
        found = self.xdotool("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
        ids = found.split() if found else []
        return ids[0] if len(ids) == 1 else None

    def activate(self, window):
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=self.env,
                       capture_output=True, timeout=20)
        wait_for(f"window {window} active", lambda: self.xdotool("getactivewindow") == window,
                 timeout=10)

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "60", key], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True)

    def shot(self, window, path):
        subprocess.run(["import", "-window", window, path], env=self.env, check=True,
                       capture_output=True)
        return path


def read_text(image, threshold=80):
    """What tesseract reads on a screenshot, in black and white so that greyed-out
    captions are read too, with dotted lines (a focus frame) thinned away."""
    clean = image + ".ocr.png"
    subprocess.run(["convert", image, "-colorspace", "Gray", "-threshold", f"{threshold}%",
                    "-morphology", "Dilate", "Rectangle:2x1", clean], check=True)
    # One thread: on a busy machine tesseract's threads wait on each other for minutes.
    done = subprocess.run(["tesseract", clean, "-", "--psm", "6"], capture_output=True,
                          text=True, env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    return done.stdout


def squeezed(text):
    return re.sub(r"\s+", "", text).lower()


def shows(image, texts, threshold=80):
    read = squeezed(read_text(image, threshold))
    return all(squeezed(text) in read for text in texts)


def lines_of(data):
    return data.split(b"\r\n")


class Run:
    """One use of the program, in a folder of its own inside the prefix."""

    def __init__(self, wine, screen, zip_path, shots):
        self.wine = wine
        self.screen = screen
        self.shots = shots
        drive_c = os.path.join(wine.prefix, "drive_c")
        self.folder = os.path.join(drive_c, "pwedit run")
        shutil.rmtree(self.folder, ignore_errors=True)
        # A folder name with a blank and a character above 127: the program runs
        # from any folder, and names the game's in the game's code page.
        self.app = os.path.join(self.folder, "Mes outils é")
        self.game = os.path.join(self.folder, "Promotion Wars été")
        os.makedirs(self.app)
        with zipfile.ZipFile(zip_path) as archive:
            top = archive.namelist()[0].split("/")[0]
            archive.extractall(self.folder)
        os.rmdir(self.app)
        os.rename(os.path.join(self.folder, top), self.app)
        self.cli_exe = windows_path(wine.prefix, os.path.join(self.app, "pwedit-cli.exe"))
        self.gui_exe = windows_path(wine.prefix, os.path.join(self.app, "pwedit.exe"))
        self.roster = os.path.join(self.game, "save1", "Controlled", "yourfed.pw1")
        self.slots = os.path.join(self.game, "saveslots.pw1")

    def cli(self, *args, codepage=1252):
        return self.wine.cli(self.cli_exe, *args, cwd=self.app, codepage=codepage)

    def make_game(self):
        self.cli("demo", windows_path(self.wine.prefix, self.game))
        self.cli("path", "set", windows_path(self.wine.prefix, self.game))
        self.cli("roster", "add")
        self.cli("roster", "set", "Your Wrestler", "name=" + CAFE)
        if not lines_of(open(self.roster, "rb").read()).count(b"Caf\xe9 Loco"):
            raise Failure("the roster holds no name line Caf\\xe9 Loco")

    # --- the desktop program -----------------------------------------------------

    def start(self):
        log = open(os.path.join(self.shots, "pwedit.log"), "wb")
        self.proc = subprocess.Popen([self.wine.wine, self.gui_exe], cwd=self.app,
                                     env=self.wine.env_for(),
                                     stdout=log, stderr=subprocess.STDOUT)
        self.main = wait_for("the main window in Wine's window list",
                             lambda: self.screen.window(MAIN_TITLE), timeout=90)

    def stop(self):
        if self.proc.poll() is None:
            self.screen.activate(self.main)
            self.screen.keys("alt+F4")
            try:
                self.proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                raise Failure("pwedit.exe did not end when its main window was closed")

    def shot(self, window, name):
        return self.screen.shot(window, os.path.join(self.shots, name))

    def slot_titles(self):
        titles = open(self.slots, "rb").read().decode("cp1252").split("\r\n")[:4]
        return [f"Save {n} : {title}" for n, title in enumerate(titles, 1)]

    def check_main_window(self):
        titles = self.slot_titles()
        wait_for(f"the slot titles {titles} on the main window",
                 lambda: shows(self.shot(self.main, "main.png"), titles), timeout=30)

    def check_roster_editor(self):
        self.screen.activate(self.main)
        # "Roster Stats" is marked S: the letters are shared by the whole window,
        # its menus (Set Path of PW took P) and its buttons (Trading Rosters, R).
        self.screen.keys("alt+s")
        editor = wait_for("the roster editor in Wine's window list",
                          lambda: self.screen.window(ROSTER_TITLE), timeout=30)
        first = self.cli("roster", "list").split(b"\n")[0].decode("cp1252")
        wait_for(f"{first} in the roster editor",
                 lambda: shows(self.shot(editor, "roster-editor.png"), [first]), timeout=30)
        return editor, first

    def check_morale_by_keys(self, editor, name):
        before = open(self.roster, "rb").read()
        record = self.cli("roster", "show", name).split(b"\n")
        morale = "87" if record[12].strip() != b"87" else "86"
        self.screen.activate(editor)
        # From the filter box, where the editor opens, to the list and its first
        # wrestler; then past the list's two buttons and the boxes, in their order
        # on the screen, to the morale box.
        self.screen.keys("Tab", "Home")
        self.screen.keys(*(["Tab"] * 16))
        self.screen.keys("ctrl+a")
        self.screen.type(morale)
        self.screen.keys("Return")
        after = wait_for("the roster file rewritten",
                         lambda: (lambda now: now if now != before else None)(
                             open(self.roster, "rb").read()), timeout=30)
        self.shot(editor, "roster-editor-applied.png")
        old, new = lines_of(before), lines_of(after)
        start = old.index(name.encode("cp1252"))
        expected = old[:start + 12] + [morale.encode()] + old[start + 13:]
        if new != expected:
            changed = [i for i in range(min(len(old), len(new))) if old[i] != new[i]]
            raise Failure(f"the roster file after the apply differs from the one expected "
                          f"(lines changed: {changed[:10]}, morale line {start + 12})")
        return morale

    def check_outside_change(self):
        data = open(self.slots, "rb").read()
        lines = data.split(b"\r\n")
        lines[0] = b"Changed Outside \xc9t\xe9"
        # As another program writes it: a new file renamed over the old one.
        temporary = self.slots + ".outside"
        with open(temporary, "wb") as out:
            out.write(b"\r\n".join(lines))
        os.replace(temporary, self.slots)
        self.screen.activate(self.main)
        wait_for("the slot title changed outside on the main window",
                 lambda: shows(self.shot(self.main, "main-changed.png"),
                               ["Save 1 : Changed Outside"]), timeout=30)

    def check_drive_letters(self):
        """Each drive letter picked from the drive list by its letter shows that
        drive's folders: Z: is the Linux root, C: the prefix's drive_c, on the game's
        folder, the one it last showed there."""
        self.screen.activate(self.main)
        self.screen.keys("alt+p")
        chooser = wait_for("the folder chooser in Wine's window list",
                           lambda: self.screen.window(CHOOSER_TITLE), timeout=30)
        self.screen.activate(chooser)
        # From the folder list, where it opens, back to the drive list.
        self.screen.keys("shift+Tab")
        for letter, folders in (("z", ["bin", "etc", "home"]),
                                ("c", ["pwedit run", "Promotion Wars"])):
            self.screen.keys("alt+Down", letter, "Return")
            wait_for(f"the folders of {letter.upper()}: in the folder chooser",
                     lambda: shows(self.shot(chooser, f"chooser-{letter}.png"), folders),
                     timeout=30)
        self.screen.keys("alt+F4")
        wait_for("the folder chooser closed", lambda: not self.screen.window(CHOOSER_TITLE),
                 timeout=30)

    # --- pwedit-cli.exe on a console ---------------------------------------------

    def check_console(self, codepage, console_codepage):
        """Types the command on a Wine console (cmd in a tmux pane) and reads the pane."""
        # A tmux server of this check's own: a new session on a server whose last
        # session was just killed can meet it exiting.
        self.consoles = getattr(self, "consoles", 0) + 1
        socket = f"pwedit-console-{os.getpid()}-{self.consoles}"
        session = "console"
        tmux = ["tmux", "-L", socket]
        env = self.wine.env_for(codepage)
        command = [self.wine.wine, "cmd"]
        subprocess.run([*tmux, "new-session", "-d", "-s", session, "-x", "200", "-y", "60",
                        "env " + " ".join(f"{k}='{v}'" for k, v in env.items()
                                          if k in ("WINEPREFIX", "WINEDEBUG", "LC_ALL",
                                                   "LOCPATH", "WINEDLLOVERRIDES"))
                        + " " + " ".join(command)], check=True, cwd=self.app)
        try:
            pane = lambda: subprocess.run([*tmux, "capture-pane", "-p", "-t", session,
                                           "-S", "-200"], capture_output=True,
                                          text=True).stdout
            wait_for("the prompt of cmd", lambda: ">" in pane(), timeout=60)
            send = lambda text: subprocess.run([*tmux, "send-keys", "-t", session, "-l", text],
                                               check=True)
            send(f"chcp {console_codepage}\r")
            wait_for(f"chcp {console_codepage}",
                     lambda: re.search(rf"\b{console_codepage}\b", pane().split("chcp")[-1]),
                     timeout=30)
            send(f'"{self.cli_exe}" roster show "{CAFE}" & echo end-of-show\r')
            record = self.cli("roster", "show", CAFE).decode("cp1252").rstrip("\n").split("\n")
            text = wait_for("the record of Café Loco on the console",
                            lambda: (lambda p: p if "\nend-of-show" in p else None)(pane()),
                            timeout=60)
            shown = text.split("echo end-of-show", 1)[1].split("\nend-of-show")[0]
            shown = [line.rstrip() for line in shown.strip("\n").split("\n")]
            if shown != [line.rstrip() for line in record]:
                raise Failure(f"console {console_codepage}, system {codepage}: showed "
                              f"{shown[:3]}..., expected {record[:3]}...")
        finally:
            subprocess.run([*tmux, "kill-server"], capture_output=True)

    # --- nothing outside its folders ---------------------------------------------

    def files_outside(self):
        """Every file of the prefix's drive C: but the run's folder and Windows' own."""
        drive_c = os.path.join(self.wine.prefix, "drive_c")
        seen = {}
        for top, folders, files in os.walk(drive_c):
            if top == drive_c:
                folders[:] = [f for f in folders if f not in ("pwedit run", "windows")]
            for name in files:
                path = os.path.join(top, name)
                try:
                    stat = os.lstat(path)
                except FileNotFoundError:
                    continue
                seen[path] = (stat.st_size, stat.st_mtime_ns)
        return seen


def run_once(wine, screen, zip_path, shots):
    run = Run(wine, screen, zip_path, shots)
    run.make_game()
    before = run.files_outside()
    run.start()
    try:
        run.check_main_window()
        # Before any change of the program's own, whose files it takes as
        # they are once it has written them.
        run.check_outside_change()
        editor, first = run.check_roster_editor()
        run.check_morale_by_keys(editor, first)
        run.check_drive_letters()
    finally:
        run.stop()
    after = run.files_outside()
    written = sorted(p for p in after if before.get(p) != after[p])
    if written:
        raise Failure(f"pwedit.exe wrote outside its folder and the game's: {written[:5]}")
    for hive in ("user.reg", "system.reg"):
        text = open(os.path.join(wine.prefix, hive), "rb").read().lower()
        if b"qtproject" in text or b"pwedit" in text:
            raise Failure(f"pwedit.exe wrote to the registry ({hive})")
    # The folder chooser remembered the folders it showed.
    run.cli("path", "set", windows_path(wine.prefix, run.game))
    for codepage in (1252, 65001, 1250):
        for console in (1252, 65001):
            run.check_console(codepage, console)
    return run


def main():
    # Debian's Wine has no preloader: with addresses laid out at random, about one
    # start in two thousand dies before its first line (scripts/test-windows.sh).
    # This run starts hundreds; each gets the same layout, inherited from here.
    if not os.environ.get("PWEDIT_FIXED_LAYOUT"):
        os.environ["PWEDIT_FIXED_LAYOUT"] = "1"
        os.execvp("setarch", ["setarch", os.uname().machine, "--addr-no-randomize",
                              sys.executable, *sys.argv])
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--shots")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    zips = sorted(glob.glob(os.path.join(build, "pwedit-*-windows-x64.zip")), key=os.path.getmtime)
    if not zips:
        print(f"test-windows-gui: no pwedit-*-windows-x64.zip in {build} (make windows-zip)")
        return 1
    shots = os.path.join(build, "desktop-under-wine")
    os.makedirs(shots, exist_ok=True)
    locales = os.path.join(build, "locales")
    make_locales(locales)
    passed = 0
    with Screen() as screen, Wine(os.path.join(build, "wine-desktop"), locales,
                                  screen.display) as wine:
        for number in range(1, args.runs + 1):
            started = time.monotonic()
            try:
                run_once(wine, screen, zips[-1], shots)
            except Failure as failure:
                print(f"test-windows-gui: run {number}: FAILED: {failure} "
                      f"(screenshots in {shots})")
                continue
            passed += 1
            print(f"test-windows-gui: run {number}: passed in {time.monotonic() - started:.0f} s")
    if args.shots:
        shutil.copy(os.path.join(shots, "main.png"), os.path.join(args.shots, "wine-main.png"))
        shutil.copy(os.path.join(shots, "roster-editor-applied.png"),
                    os.path.join(args.shots, "wine-roster-editor.png"))
    print(f"test-windows-gui: {passed} of {args.runs} runs passed")
    return 0 if passed == args.runs else 1


if __name__ == "__main__":
    sys.exit(main())
