"""The menu window's start on X11 (see menu_bench.sh): from exec until the menu shows, for the
player in menu-window mode and for bench/qmenu_floor.cpp, a Qt program that only drops a QMenu
at the pointer, side by side on one private X server under jwm. Each run is then ended with
Escape, which must end it with exit code 0."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
from x11_session import Session  # noqa: E402


def menu_shown(session, window_class, windows):
    """Has the program mapped `windows` windows of its class (the menu being the last)?"""
    found = session.run(["xdotool", "search", "--onlyvisible", "--class", window_class],
                        check=False).split()
    return len(found) >= windows


def one_run(session, args, cwd, window_class, windows):
    start = time.perf_counter()
    process = subprocess.Popen(args, cwd=cwd, env=session.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while not menu_shown(session, window_class, windows):
        if process.poll() is not None:
            raise RuntimeError(f"{args[0]} ended before its menu showed")
    shown = time.perf_counter() - start
    session.xdotool("key", "Escape")
    if process.wait(timeout=30) != 0:
        raise RuntimeError(f"{args[0]} ended with {process.returncode}")
    return shown


def menu_folder(bin_dir, into):
    for name in ("wrenly", "wrenly-input-guard", "libwrenly_qt.so", "Wrenly.INI", "Scribbet.INI"):
        shutil.copy2(os.path.join(bin_dir, name), into)
    with open(os.path.join(into, "Wrenly.MNU"), "wb") as f:
        f.write(b":a entry\r\n__KEY a\r\n")


def main():
    bin_dir, runs = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    session = Session(bin_dir, bin_dir, wm=True)
    try:
        folder = tempfile.mkdtemp(dir=session.folder)
        menu_folder(bin_dir, folder)
        peers = {
            # The player's window and its menu: two windows of its class.
            "wrenly (menu window)": ([os.path.join(folder, "wrenly")], "wrenly", 2),
            "qmenu_floor (QMenu only)": ([os.path.join(bin_dir, "qmenu_floor")], "qmenu_floor",
                                         1),
        }
        times = {name: [] for name in peers}
        for _ in range(runs):
            for name, (args, window_class, windows) in peers.items():
                times[name].append(one_run(session, args, folder, window_class, windows))
        print(f"exec until the menu shows, median of {runs} runs (ms; the poll adds a few):")
        for name, samples in times.items():
            print(f"  {name:28} {statistics.median(samples) * 1000:7.1f}"
                  f"   (min {min(samples) * 1000:.1f})")
    finally:
        session.close()


if __name__ == "__main__":
    main()
