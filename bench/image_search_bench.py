"""searchgraph's search beside the plain scan of the language's order and beside OpenCV's
matchTemplate (TM_SQDIFF, then minMaxLoc), on the same pictures: a 32 x 32 needle in a
1920 x 1080 haystack, in the cases that make searches slow (see image_search_bench.sh).

  image_search_bench.py BIN_DIR [RUNS]
"""
import os
import subprocess
import sys
import tempfile
import time

import cv2
import numpy

WIDTH, HEIGHT, SIDE = 1920, 1080, 32


def noise(seed, height, width):
    return numpy.random.default_rng(seed).integers(0, 256, (height, width, 3), dtype=numpy.uint8)


def checkerboard():
    y, x = numpy.mgrid[0:HEIGHT, 0:WIDTH]
    board = numpy.zeros((HEIGHT, WIDTH, 3), numpy.uint8)
    board[(x + y) % 2 == 1] = (200, 100, 50)
    return board


def cases():
    """(name, haystack, needle, where the language's order finds the needle)."""
    found = []
    hay = noise(1, HEIGHT, WIDTH)
    found.append(("near the end of the order", hay,
                  hay[HEIGHT - SIDE - 3:HEIGHT - 3, WIDTH - SIDE - 5:WIDTH - 5].copy(),
                  "%d,%d" % (WIDTH - SIDE - 5, HEIGHT - SIDE - 3)))
    found.append(("no match in noise", hay, noise(2, SIDE, SIDE), "False"))
    flat = numpy.full((HEIGHT, WIDTH, 3), 90, numpy.uint8)
    almost = numpy.full((SIDE, SIDE, 3), 90, numpy.uint8)
    almost[SIDE - 1, SIDE - 1] = (1, 2, 3)
    found.append(("flat: all but the needle's last pixel match everywhere", flat, almost, "False"))
    # Every other offset matches all but one pixel; three whole copies, the one of the leftmost
    # column and within it the topmost row first.
    board = checkerboard()
    needle = board[0:SIDE, 0:SIDE].copy()
    needle[SIDE - 2, SIDE // 2] = (7, 7, 7)
    for x, y in ((1700, 50), (1500, 900), (1500, 100)):
        board[y:y + SIDE, x:x + SIDE] = needle
    found.append(("many overlapping candidates", board, needle, "1500,100"))
    return found


def opencv_ms(haystack, needle, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = cv2.matchTemplate(haystack, needle, cv2.TM_SQDIFF)
        cv2.minMaxLoc(result)
        times.append(time.perf_counter() - start)
    return sorted(times)[len(times) // 2] * 1000


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    print("%dx%d haystack, %dx%d needle, median of %d runs, ms (OpenCV with %d threads); the floor"
          " is one read of the haystack" % (WIDTH, HEIGHT, SIDE, SIDE, runs, cv2.getNumThreads()))
    print("%-56s %11s %8s %8s %10s %8s %9s  %s" % (
        "case", "searchgraph", "floor", "x floor", "OpenCV", "x OpenCV", "plain", "found"))
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for name, haystack, needle, where in cases():
            hay_path = os.path.join(folder, "haystack.bmp")
            needle_path = os.path.join(folder, "needle.bmp")
            cv2.imwrite(hay_path, haystack)
            cv2.imwrite(needle_path, needle)
            out = subprocess.run([os.path.join(bin_dir, "image_search_bench"), str(runs), hay_path,
                                  needle_path], capture_output=True, text=True).stdout.split()
            ours, at, plain, floor = float(out[1]), out[2], float(out[4]), float(out[7])
            failed |= at != where
            peer = opencv_ms(haystack, needle, runs)
            print("%-56s %11.2f %8.2f %8.2f %10.2f %8.4f %9.2f  %s%s" % (
                name, ours, floor, ours / floor, peer, ours / peer, plain, at,
                "" if at == where else " (expected %s)" % where))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
