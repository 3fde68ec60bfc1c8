"""The recorder's cost on X11 (see recorder_bench.sh): the share of one core that `scribbet` takes
while idle and while it records 100 keys a second from xdotool, and a burst of 500 taps from
`xdotool key --delay 1`, every one of which must be recorded in order. INTERVAL is the recorder's
`Interval` option, how often it shows new lines (its default when not given).

recorder_bench.py BIN_DIR TOOLS_DIR [SECONDS [INTERVAL]]
"""

import os
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
from recorder_tests import Recorder, lines_before_quitting  # noqa: E402
from x11_session import Session  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def share(pid, seconds, work=None):
    """The share of one core the process used over `seconds`, with `work` running meanwhile."""
    before, start = cpu_seconds(pid), time.monotonic()
    if work:
        work()
    time.sleep(max(0.0, seconds - (time.monotonic() - start)))
    return (cpu_seconds(pid) - before) / (time.monotonic() - start)


def main():
    bin_dir, tools_dir = sys.argv[1:3]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    options = f"Interval={sys.argv[4]}" if len(sys.argv) > 4 else ""
    session = Session(bin_dir, tools_dir, wm=True)
    try:
        recorder = Recorder(session, options)
        session.receiver(geometry=(300, 200, 400, 300))
        pid = recorder.process.pid
        idle = share(pid, seconds)
        keys = [chr(ord("a") + i % 26) for i in range(int(seconds * 100))]
        typing = share(pid, seconds, lambda: session.xdotool("key", "--delay", "10", *keys))
        burst = [chr(ord("a") + i % 26) for i in range(500)]
        start = time.monotonic()
        session.xdotool("key", "--delay", "1", *burst)
        burst_seconds = time.monotonic() - start
        time.sleep(0.5)
        recorder.quit()
        recorded = lines_before_quitting(recorder.lines())
        expected = ["KEY " + k.upper() for k in keys + burst]
        print(f"options                   {options or 'defaults'}")
        print(f"idle                      {idle * 100:6.2f} % of one core over {seconds:.0f} s")
        print(f"recording 100 keys/s      {typing * 100:6.2f} % of one core over {seconds:.0f} s")
        print(f"burst of 500 taps         {burst_seconds:6.2f} s, "
              f"{'every tap recorded in order' if recorded == expected else 'TAPS LOST'} "
              f"({len(recorded)} of {len(expected)} lines)")
        return 0 if recorded == expected else 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
