"""The X11 desktop's benchmarks, peers side by side on one private X server (see x11_bench.sh).

1. Start-up: a one-shot `KEY a` from exec to exit, against `xdotool key --delay 0 a` and
   `xte 'key a'`.
2. Typing: 2,000 characters into a receiving window, from exec until the last key has arrived;
   every key must arrive, in order.
3. Interpreter: the loop macro of bench/loop_bench.sh on the X11 desktop and on the headless one.

With a second program folder (an earlier build), its player runs beside this one in 1 and 3.
"""

import os
import random
import shutil
import statistics
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
from x11_session import Session, wait_for  # noqa: E402

LOOP_MACRO = "DIM %i %n\nFOR %i = 1 TO 1000000\nINC %n\nIF (= %n 0) THEN\nENDIF\nNEXT"
LOOP_LINES = 4000001


def elapsed(args, env, until=None):
    """Seconds from exec to exit (and, with `until`, to when that condition holds)."""
    start = time.perf_counter()
    subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    if until is not None:
        wait_for(until, "the keys to arrive", timeout=60)
    return time.perf_counter() - start


def median_ms(samples):
    return statistics.median(samples) * 1000


def players(session, baseline):
    """This build's player and, when given, the earlier build's, by the names they show."""
    found = {"wrenly": os.path.join(session.bin_dir, "wrenly")}
    if baseline:
        found["earlier wrenly"] = os.path.join(baseline, "wrenly")
    return found


def startup(session, runs, baseline):
    macro = session.write_macro("KEY a")
    peers = {}
    for name, wrenly in players(session, baseline).items():
        peers[name + " KEY a"] = [wrenly, "-FILE=" + macro]
        # The headless run shows what the player's own start costs, apart from the X11 desktop.
        peers["(%s --headless KEY a)" % name] = [wrenly, "--headless", "-FILE=" + macro]
    peers.update({"xdotool key --delay 0 a": ["xdotool", "key", "--delay", "0", "a"],
                  "xte 'key a'": ["xte", "key a"]})
    peers = {name: args for name, args in peers.items() if shutil.which(args[0])}
    times = {name: [] for name in peers}
    receiver = session.receiver()
    for _ in range(runs):  # interleaved, so that a busy moment of the machine hits all alike
        for name, args in peers.items():
            times[name].append(elapsed(args, session.env))
    receiver.close()
    print("\nStart-up, exec to exit (median of %d):" % runs)
    for name, samples in times.items():
        print("  %-34s %7.2f ms" % (name, median_ms(samples)))


def typing(session, runs):
    rng = random.Random(6)
    text = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz0123456789") for _ in range(2000))
    macro = session.write_macro("KEY " + text)
    peers = {"wrenly KEY": [os.path.join(session.bin_dir, "wrenly"), "-FILE=" + macro],
             "xdotool type --delay 0": ["xdotool", "type", "--delay", "0", text],
             # xte reads at most 255 characters per command.
             "xte str": ["xte"] + ["str " + text[i:i + 200] for i in range(0, len(text), 200)]}
    peers = {name: args for name, args in peers.items() if shutil.which(args[0])}
    print("\nTyping 2,000 characters, exec until the last key arrived (median of %d):" % runs)
    for name, args in peers.items():
        samples = []
        for _ in range(runs):
            receiver = session.receiver()
            presses = lambda: [e[2] for e in receiver.events("key") if e[0] == "press"]
            samples.append(elapsed(args, session.env, lambda: len(presses()) >= len(text)))
            got = "".join(bytes.fromhex(h).decode() for h in presses())
            ok = "all in order" if got == text else "WRONG: %d keys differ" % sum(
                a != b for a, b in zip(got, text))
            session.close_receivers()
        seconds = statistics.median(samples)
        print("  %-26s %7.1f ms  %8.0f keys/s  %s" % (name, seconds * 1000, len(text) / seconds,
                                                     ok))


def interpreter(session, runs, baseline):
    macro = session.write_macro(LOOP_MACRO)
    desktops = {}
    for name, wrenly in players(session, baseline).items():
        prefix = "" if name == "wrenly" else name + " "
        desktops[prefix + "headless"] = [wrenly, "--headless"]
        desktops[prefix + "X11"] = [wrenly]
    times = {name: [] for name in desktops}
    for _ in range(runs):  # interleaved, as above
        for name, args in desktops.items():
            times[name].append(elapsed(args + ["-FILE=" + macro], session.env))
    print("\nInterpreter loop, %d macro lines (median of %d):" % (LOOP_LINES, runs))
    rates = {}
    for name, samples in times.items():
        seconds = statistics.median(samples)
        rates[name] = LOOP_LINES / seconds
        print("  %-34s %7.3f s  %6.2f M lines/s" % (name, seconds, rates[name] / 1e6))
    print("  X11 runs at %.0f %% of the headless rate" % (100 * rates["X11"] / rates["headless"]))


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    baseline = sys.argv[3] if len(sys.argv) > 3 else None
    session = Session(bin_dir, bin_dir, wm=False)
    try:
        print("X server %s, bare (no window manager)" % session.env["DISPLAY"])
        startup(session, runs, baseline)
        typing(session, max(5, runs // 3))
        interpreter(session, 11, baseline)
    finally:
        session.close()


if __name__ == "__main__":
    main()
