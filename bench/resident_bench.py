"""Resident mode on X11 (see resident_bench.sh), on a private X server without a window manager:

- hotkey latency: from a hotkey pressed with XTest to the first key of its macro arriving in a
  client (bench/hotkey_latency.cpp), for the resident player and, in the same run, for a minimal
  XGrabKey program (tests/x11/key_grabber.cpp) that starts `xdotool key` on each press;
- idle cost: the resident player's CPU time over a minute of waiting, from /proc/PID/stat."""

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


def resident_folder(bin_dir, into):
    for name in ("wrenly", "wrenly-input-guard", "libwrenly_qt.so", "Wrenly.INI", "Scribbet.INI"):
        shutil.copy2(os.path.join(bin_dir, name), into)
    with open(os.path.join(into, "Wrenly.hot"), "wb") as f:
        f.write(b"hotkey=[F5]\r\nKEY a\r\n")


def latencies(session, bin_dir, presses):
    result = session.run([os.path.join(bin_dir, "hotkey_latency"), "F5", "a", str(presses)])
    return [int(line) / 1000 for line in result.split()]


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime, fields 14 and 15


def start(session, args, cwd=None, ready=None):
    process = subprocess.Popen(args, cwd=cwd, env=session.env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    stream = process.stdout if ready == "grabbed" else process.stderr
    while ready.encode() not in stream.readline():
        if process.poll() is not None:
            raise RuntimeError(f"{args[0]} ended with {process.returncode}")
    return process


def stop(process):
    process.terminate()
    process.wait(timeout=30)


def main():
    bin_dir, presses = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    session = Session(bin_dir, bin_dir, wm=False)
    try:
        folder = tempfile.mkdtemp(dir=session.folder)
        resident_folder(bin_dir, folder)
        peers = {
            "wrenly -TSR": ([os.path.join(folder, "wrenly"), "-TSR"], folder,
                            "registered as id"),
            "XGrabKey + xdotool key": ([os.path.join(bin_dir, "x11_key_grabber"), "F5",
                                        "xdotool", "key", "a"], None, "grabbed"),
        }
        print(f"hotkey to first key, {presses} presses (ms):")
        for name, (args, cwd, ready) in peers.items():
            process = start(session, args, cwd, ready)
            time.sleep(0.5)  # the tray question of a player is settled
            times = latencies(session, bin_dir, presses)
            stop(process)
            print(f"  {name:24} median {statistics.median(times):6.2f}  "
                  f"min {min(times):6.2f}  max {max(times):6.2f}")
        process = start(session, peers["wrenly -TSR"][0], folder, "registered as id")
        time.sleep(1)
        ticks_per_second = os.sysconf("SC_CLK_TCK")
        before = cpu_ticks(process.pid)
        time.sleep(60)
        used = (cpu_ticks(process.pid) - before) / ticks_per_second
        stop(process)
        print(f"idle resident player over 60 s: {used:.2f} s of CPU ({used / 60 * 100:.2f} %)")
    finally:
        session.close()


if __name__ == "__main__":
    main()
