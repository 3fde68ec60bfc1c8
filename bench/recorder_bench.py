"""The recorder's cost on X11 (see recorder_bench.sh): the share of one core that `scribbet` takes
while idle and while it records 100 keys a second from xdotool (the median of five measures),
and a burst of 500 taps from `xdotool key --delay 1`, every one of which must be recorded in
order. INTERVAL is the recorder's `Interval` option, how often it shows new lines (its default
when not given).

Beside the recorder, over the same measures, runs the yardstick `key_poll_floor`: a program that
asks for the state of every key once an interval, as a recorder without input events must; and
measure by measure, the recorder's share divided by the yardstick's.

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

TYPING_MEASURES = 5


def cpu_seconds(pid):
    """The time the process's threads have run, to the nanosecond: the scheduler's own count,
    not the clock ticks of /proc/PID/stat, which sample too coarsely for a share of 1 %."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that has just ended
    return total / 1e9


def wakeups(pid):
    """How often the process's threads have gone to sleep and been woken, all told."""
    count = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            count += sum(int(line.split()[1]) for line in f
                         if line.startswith("voluntary_ctxt_switches"))
    return count


def share(pids, seconds, work=None):
    """The share of one core each process used over `seconds`, with `work` running meanwhile,
    and its wake-ups a second: one (share, wake-ups) for each of `pids`, all over the same
    time."""
    before = [(cpu_seconds(pid), wakeups(pid)) for pid in pids]
    start = time.monotonic()
    if work:
        work()
    time.sleep(max(0.0, seconds - (time.monotonic() - start)))
    elapsed = time.monotonic() - start
    return [((cpu_seconds(pid) - used) / elapsed, (wakeups(pid) - woken) / elapsed)
            for pid, (used, woken) in zip(pids, before)]


def main():
    bin_dir, tools_dir = sys.argv[1:3]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    options = f"Interval={sys.argv[4]}" if len(sys.argv) > 4 else ""
    interval = sys.argv[4] if len(sys.argv) > 4 else "10"
    session = Session(bin_dir, tools_dir, wm=True)
    try:
        recorder = Recorder(session, options)
        session.receiver(geometry=(300, 200, 400, 300))
        pid = recorder.process.pid
        [(idle, idle_wakeups)] = share([pid], seconds)
        # The yardstick runs beside the recorder and is measured over the same time: what a
        # wake-up costs on this machine changes from one minute to the next, by half or more.
        poller = session._spawn([os.path.join(bin_dir, "key_poll_floor"), interval])
        keys = [chr(ord("a") + i % 26) for i in range(int(seconds * 100))]
        typed = []
        # The median of a few measures holds where a single one may not.
        typing = []
        polling = []
        for _ in range(TYPING_MEASURES):
            recording, poll = share([pid, poller.pid], seconds,
                                    lambda: session.xdotool("key", "--delay", "10", *keys))
            typing.append(recording)
            polling.append(poll)
            typed += keys
        poller.kill()
        burst = [chr(ord("a") + i % 26) for i in range(500)]
        start = time.monotonic()
        session.xdotool("key", "--delay", "1", *burst)
        burst_seconds = time.monotonic() - start
        time.sleep(0.5)
        recorder.quit()
        recorded = lines_before_quitting(recorder.lines())
        expected = ["KEY " + k.upper() for k in typed + burst]
        print(f"options                   {options or 'defaults'}")
        print(f"idle                      {idle * 100:6.2f} % of one core over {seconds:.0f} s, "
              f"{idle_wakeups:.1f} wake-ups/s")
        shares = sorted(typing)
        median, median_wakeups = shares[len(shares) // 2]
        print(f"recording 100 keys/s      {median * 100:6.2f} % of one core, median of "
              f"{len(shares)} measures of {seconds:.0f} s "
              f"({', '.join(f'{t * 100:.2f}' for t, _ in typing)}), {median_wakeups:.1f} wake-ups/s")
        polls = sorted(polling)
        poll_median, poll_wakeups = polls[len(polls) // 2]
        print(f"a {interval} ms key poll beside it {poll_median * 100:6.2f} % of one core, median of the "
              f"same measures ({', '.join(f'{t * 100:.2f}' for t, _ in polling)}), "
              f"{poll_wakeups:.1f} wake-ups/s")
        ratios = [t / p for (t, _), (p, _) in zip(typing, polling) if p > 0]
        if ratios:
            print(f"recorder / poll           {sorted(ratios)[len(ratios) // 2]:6.2f} median of the "
                  f"measures ({', '.join(f'{r:.2f}' for r in ratios)})")
        print(f"burst of 500 taps         {burst_seconds:6.2f} s, "
              f"{'every tap recorded in order' if recorded == expected else 'TAPS LOST'} "
              f"({len(recorded)} of {len(expected)} lines)")
        return 0 if recorded == expected else 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
