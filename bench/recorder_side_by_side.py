"""Two builds of the recorder on one X server, recording the same 100 keys a second over the same
minutes, with the 10 ms key poll beside them: what a change to the recorder costs or saves, free
of the minute-to-minute swings of this machine's wake-ups, which move all three together.

recorder_side_by_side.py BIN_A BIN_B [SECONDS [MEASURES]]

BIN_A holds the session's programs (the player, the receiver, the key poll) and build A's
`scribbet`; BIN_B needs only build B's. Give the same folder twice to see the noise.
"""

import os
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
sys.path.insert(0, os.path.join(root, "bench"))
from recorder_bench import share  # noqa: E402
from recorder_tests import Recorder  # noqa: E402
from x11_session import Session  # noqa: E402


def median(values):
    return sorted(values)[len(values) // 2]


def main():
    a_dir, b_dir = sys.argv[1:3]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    measures = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    session = Session(a_dir, a_dir, wm=True)
    try:
        a = Recorder(session)
        session.bin_dir = b_dir
        b = Recorder(session, "left=300")  # beside A, not over it
        session.bin_dir = a_dir
        session.receiver(geometry=(500, 200, 400, 300))
        poller = session._spawn([os.path.join(a_dir, "key_poll_floor"), "10"])
        keys = [chr(ord("a") + i % 26) for i in range(int(seconds * 100))]
        rows = []
        for _ in range(measures):
            (ra, _), (rb, _), (rp, _) = share(
                [a.process.pid, b.process.pid, poller.pid], seconds,
                lambda: session.xdotool("key", "--delay", "10", *keys))
            rows.append((ra, rb, rp))
            print(f"A {ra * 100:.2f} %  B {rb * 100:.2f} %  poll {rp * 100:.2f} %  "
                  f"B/A {rb / ra:.2f}", flush=True)
        poller.kill()
        print(f"median B/A {median([rb / ra for ra, rb, _ in rows]):.3f}, "
              f"A/poll {median([ra / rp for ra, _, rp in rows]):.2f}, "
              f"B/poll {median([rb / rp for _, rb, rp in rows]):.2f}")
        return 0
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
