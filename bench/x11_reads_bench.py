"""Benchmarks of the X11 desktop's reads, peers side by side on one private X server (see
x11_reads_bench.sh).

1. getpixel: calls per second in a macro loop, from the loop's time less that of the same loop
   without the call; peers: one pixel through `import -window root -crop 1x1+X+Y` and through
   `xwd -root` with the crop done by `convert`, each a whole program run per pixel.
2. The clipboard: CLIPBRD of a megabyte (UTF-8) followed by GETCLIPBRD of it, repeated in a macro
   loop, from the loop's time less that of the same loop without the two lines.
"""

import os
import shutil
import statistics
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "x11"))
from x11_session import Session  # noqa: E402

CALLS = 20000
# Each CLIPBRD starts an owner process: pairs in one loop keep the player's own start out of the
# figure, which a single pair would carry with all its noise.
PAIRS = 10
PIXEL_LOOP = ("DIM %i %c\nFOR %i = 1 TO {n}\n{body}\nNEXT")
# A megabyte of Japanese text in UTF-8 (each character three bytes), made by doubling.
MEGABYTE = ("DIM %t %c\nSET %t \"日本語のテキスト、ソ表能。\"\n"
            + "SET %t (& %t %t)\n" * 15 + "SET %t (left %t 349525)\n{body}")


def run_ms(session, macro):
    path = session.write_macro(macro)
    start = time.perf_counter()
    subprocess.run([os.path.join(session.noqt_folder, "wrenly"), "-FILE=" + path],
                   env=session.env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000


def median_ms(session, macro, runs):
    return statistics.median(run_ms(session, macro) for _ in range(runs))


def peer_ms(session, args, runs):
    samples = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(args, env=session.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, shell=isinstance(args, str))
        samples.append((time.perf_counter() - start) * 1000)
    return statistics.median(samples)


def getpixel(session, runs):
    session.receiver(geometry=(100, 100, 400, 300))
    with_call = median_ms(session, PIXEL_LOOP.format(n=CALLS, body="SET %c (getpixel 200,200)"),
                          runs)
    without = median_ms(session, PIXEL_LOOP.format(n=CALLS, body="SET %c 200,200"), runs)
    per_call_ms = (with_call - without) / CALLS
    print(f"getpixel in a macro loop: {CALLS / ((with_call - without) / 1000):,.0f} calls/s "
          f"({per_call_ms * 1000:.1f} us a call; loop {with_call:.0f} ms, without the call "
          f"{without:.0f} ms)")
    peers = {"import -window root -crop 1x1+200+200": 
             ["import", "-window", "root", "-crop", "1x1+200+200", "txt:-"],
             "xwd -root | convert -crop 1x1+200+200":
             "xwd -root -silent | convert xwd:- -crop 1x1+200+200 txt:-"}
    for name, args in peers.items():
        program = args[0] if isinstance(args, list) else args.split()[0]
        if shutil.which(program):
            ms = peer_ms(session, args, max(3, runs // 3))
            print(f"  peer {name}: {1000 / ms:,.1f} pixels/s ({ms:.1f} ms a pixel)")


def clipboard(session, runs):
    loop = "DIM %i\nFOR %i = 1 TO {n}\n{{body}}\nNEXT".format(n=PAIRS)
    pair = loop.format(body="CLIPBRD %t\nGETCLIPBRD %c")
    with_copy = median_ms(session, MEGABYTE.format(body=pair), runs)
    without = median_ms(session, MEGABYTE.format(body=loop.format(body="SET %c %t")), runs)
    print(f"CLIPBRD and GETCLIPBRD of 1 MB (UTF-8): {(with_copy - without) / PAIRS:.1f} ms a pair "
          f"({PAIRS} pairs in a macro loop: {with_copy:.0f} ms, without the two lines "
          f"{without:.0f} ms)")


def main():
    bin_dir, runs = sys.argv[1], int(sys.argv[2])
    session = Session(bin_dir, bin_dir, wm=False)
    try:
        getpixel(session, runs)
        clipboard(session, runs)
    finally:
        session.close()


if __name__ == "__main__":
    main()
