"""Captures on X11 at 1920 x 1080, peers side by side on one private X server (see
capture_bench.sh):

1. One-shot runs, from exec to exit: the player's CAPTURESCREENJPG beside scrot, and its
   CAPTURESCREEN beside xwd's raw dump of the root window.
2. Twenty captures in one macro, per capture (on average, and each after the first, which also
   connects to the display and finds its buffers fresh memory), beside the floor of one
   shared-memory read of the screen plus the encoding (bench/capture_floor.cpp). A bitmap is
   6 MB, which takes longer to write than to encode: its floor also writes the file.

  capture_bench.py BIN_DIR [RUNS]
"""
import os
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
from x11_session import Session, macro_bytes  # noqa: E402


def fastest_ms(args, env, cwd, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(args, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return min(times) * 1000


def macro(folder, name, lines):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(macro_bytes("\n".join(lines)))
    return path


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    session = Session(bin_dir, bin_dir, wm=False, screen="1920x1080x24")
    try:
        folder = session.folder
        env = session.env
        # Something to see: the blocks of colour of the tests' picture window, screen-wide.
        session.picture(geometry=(0, 0, 1920, 1080))
        player = os.path.join(session.noqt_folder, "wrenly")
        print("1920x1080, fastest of %d runs, ms" % runs)
        print("one-shot, exec to exit:")
        rows = [
            ("wrenly CAPTURESCREENJPG", [player, "-FILE=" + macro(folder, "jpg.mac", [
                "CAPTURESCREENJPG shot"])]),
            ("scrot (JPEG, quality 75)", ["scrot", "-o", os.path.join(folder, "scrot.jpg")]),
            ("wrenly CAPTURESCREEN (BMP)", [player, "-FILE=" + macro(folder, "bmp.mac", [
                "CAPTURESCREEN shot"])]),
            ("xwd -root (raw dump)", ["xwd", "-root", "-silent", "-out",
                                      os.path.join(folder, "root.xwd")]),
        ]
        for name, args in rows:
            print("  %-32s %8.1f" % (name, fastest_ms(args, env, folder, runs)))

        print("twenty captures in one macro, per capture:")
        empty = fastest_ms([player, "-FILE=" + macro(folder, "empty.mac", ["SET %1 1"])], env,
                           folder, runs)
        floor = subprocess.run([os.path.join(bin_dir, "capture_floor"), str(runs),
                                os.path.join(folder, "floor.bmp")], env=env,
                               capture_output=True, text=True, check=True).stdout.split()
        floors = {"BMP": float(floor[8]), "JPEG": float(floor[6])}
        print("  floors: read %s, + bitmap %s, + its file written %s, + JPEG %s" % (
            floor[2], floor[4], floor[8], floor[6]))
        for kind, command in (("BMP", "CAPTURESCREEN"), ("JPEG", "CAPTURESCREENJPG")):
            lines = ["%s shot%d" % (command, i % 2) for i in range(20)]
            whole = fastest_ms([player, "-FILE=" + macro(folder, kind + ".mac", lines)], env,
                               folder, runs)
            first = fastest_ms([player, "-FILE=" + macro(folder, kind + "1.mac", lines[:1])],
                               env, folder, runs)
            each = (whole - empty) / 20
            # The first capture also opens the display and faults in its buffers.
            later = (whole - first) / 19
            print("  wrenly %-5s on average %5.1f (ratio %.2f), each after the first %5.1f "
                  "(ratio %.2f)" % (kind, each, each / floors[kind], later,
                                    later / floors[kind]))
    finally:
        session.close()


if __name__ == "__main__":
    main()
