#!/usr/bin/env python3
"""Bitmap and JPEG files between the player and an independent program, through the real player
on the simulated desktop.

  images_test.py PROGRAM_DIR [RUNNER ...]

ImageMagick's convert writes bitmaps of every layout it knows; the player reads each, and every
pixel must be what convert itself reads. The player's JPEG captures must carry the quality that
%capturejpg asks for, as identify estimates it (under Wine, whose encoder keeps a quality of its
own, they must be JPEG files). Files that are no bitmap, and captures the system
refuses to write, must end the player with a report that names the file.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "macros"))
from run_macro_test import Player  # noqa: E402

WIDTH, HEIGHT = 16, 12
BOX = re.compile(r'^box "(?:[^"\\]|\\.)*" 0x[0-9a-f]+ "(.*)" -> [a-z]+$')


def run(player, folder, lines, script=()):
    """The message boxes of a run of the macro `lines` (UTF-8), as (text, exit code)."""
    with open(os.path.join(folder, "test.mac"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp932"))
    with open(os.path.join(folder, "desktop.txt"), "w") as f:
        f.write("".join(line + "\n" for line in script))
    trace = os.path.join(folder, "trace.txt")
    done = subprocess.run(
        player.command(player.folder, "--headless", "--trace=" + player.path(trace),
                       "--trace-encoding=utf8", "--desktop-script=" + player.path(
                           os.path.join(folder, "desktop.txt")),
                       "-FILE=" + player.path(os.path.join(folder, "test.mac"))),
        cwd=folder, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    with open(trace, encoding="utf-8") as f:
        boxes = [BOX.match(line) for line in f.read().splitlines()]
    return [box.group(1) for box in boxes if box], done.returncode


def convert(*args):
    subprocess.run(["convert"] + list(args), check=True)


def colours_as_convert_reads(path):
    """Every pixel of the file, the top row first, as the language writes colours."""
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return [data[i] | data[i + 1] << 8 | data[i + 2] << 16 for i in range(0, len(data), 3)]


def pixels_macro(name):
    return ["DIM %x %y", "OPENGRAPH 1 " + name, 'SET %1 ""',
            "FOR %%y = 0 TO %d" % (HEIGHT - 1), "FOR %%x = 0 TO %d" % (WIDTH - 1),
            'SET %1 (& %1 (getgraphpixel 1 (& %x "," %y)) " ")', "NEXT", "NEXT",
            "MESSAGE %0 %1"]


# (name, convert's arguments, the most any channel may differ: convert rounds 5 and 6 bits up
# to 8 where the player stretches them down)
VARIANTS = [
    ("24 bits", ["-type", "TrueColor", "BMP3:%s"], 0),
    ("32 bits with alpha, bit fields", ["-type", "TrueColorAlpha", "BMP:%s"], 0),
    ("8-bit palette", ["-colors", "200", "-type", "Palette", "-compress", "None", "BMP3:%s"], 0),
    ("4-bit palette", ["-colors", "12", "-type", "Palette", "BMP3:%s"], 0),
    ("1 bit", ["-monochrome", "BMP3:%s"], 0),
    ("core header", ["-colors", "12", "-type", "Palette", "BMP2:%s"], 0),
    ("16 bits 5-6-5", ["-define", "bmp:subtype=RGB565", "BMP:%s"], 1),
    ("16 bits 5-5-5", ["-define", "bmp:subtype=RGB555", "BMP:%s"], 1),
]


def check_variants(player, folder, failures):
    source = os.path.join(folder, "source.png")
    convert("-size", "%dx%d" % (WIDTH, HEIGHT), "xc:", "+noise", "Random", source)
    for name, args, tolerance in VARIANTS:
        path = os.path.join(folder, "variant.bmp")
        convert(source, *[a % path if "%s" in a else a for a in args])
        boxes, code = run(player, folder, pixels_macro("variant.bmp"))
        expected = colours_as_convert_reads(path)
        got = [int(v, 16) for v in boxes[0].split()] if code == 0 and boxes else None
        if got is None or len(got) != len(expected) or any(
                abs((a >> s & 255) - (b >> s & 255)) > tolerance
                for a, b in zip(got, expected) for s in (0, 8, 16)):
            failures.append("%s: the player read %.300s, convert %.300s" % (
                name, boxes, " ".join("%X" % c for c in expected)))


def check_refusals(player, folder, failures):
    """Files that are no readable bitmap, and captures that cannot be written."""
    small = subprocess.run(["convert", "-size", "2x2", "xc:red", "-type", "TrueColor", "BMP3:-"],
                           check=True, capture_output=True).stdout
    huge = bytearray(small)
    huge[18:26] = (100000).to_bytes(4, "little") * 2
    files = {
        "empty.bmp": b"",
        "cut.bmp": small[:-6],
        "huge.bmp": bytes(huge),
    }
    convert("-size", "8x8", "xc:red", "-type", "Palette", "-compress", "RLE",
            "BMP3:" + os.path.join(folder, "rle.bmp"))
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    for taken in ("taken.bmp", "taken.jpg"):  # a folder stands where the file would go
        os.mkdir(os.path.join(folder, taken))
    cases = [
        (["OPENGRAPH 1 empty.bmp"], "Err：画像ファイルを読めません : OPENGRAPH empty.bmp "
                                    "(ビットマップファイルではありません)"),
        (["OPENGRAPH 1 cut.bmp"], "Err：画像ファイルを読めません : OPENGRAPH cut.bmp "
                                  "(ヘッダーの示す画素がファイルに収まりません)"),
        (["OPENGRAPH 1 huge.bmp"], "Err：画像ファイルを読めません : OPENGRAPH huge.bmp "
                                   "(画像が大きすぎます（100000×100000）)"),
        (["OPENGRAPH 1 rle.bmp"], "Err：画像ファイルを読めません : OPENGRAPH rle.bmp "
                                  "(ランレングス圧縮のビットマップは読めません)"),
        # The system's own reason follows; it is in the system's words.
        (["CAPTURE nofolder/a 0,0 2,2"], "Err：nofolder/a.bmp を保存できません : "),
        (["CAPTUREJPG taken.png 0,0 2,2"], "Err：taken.jpg を保存できません : "),
        (["CAPTURESCREEN taken"], "Err：taken.bmp を保存できません : "),
    ]
    for lines, message in cases:
        boxes, code = run(player, folder, lines)
        if code != 1 or len(boxes) != 2 or not boxes[0].startswith(message) or \
                boxes[1] != "マクロを中断します":
            failures.append("%s: exit %d, boxes %s" % (lines, code, boxes))


def check_jpeg_quality(player, folder, failures):
    noise = os.path.join(folder, "noise.bmp")
    convert("-size", "64x48", "xc:", "+noise", "Random", "-type", "TrueColor", "BMP3:" + noise)
    for value, quality in [("0", 80), ("abc", 80), ("-5", 80), ("150", 100), ("50", 50),
                           ("$1E", 30)]:
        shot = os.path.join(folder, "shot.jpg")
        if os.path.exists(shot):
            os.remove(shot)
        boxes, code = run(player, folder, ['SET %%capturejpg "%s"' % value, "CAPTURESCREENJPG shot"],
                          ["screen 64 48", "bitmap %s 0 0" % player.path(noise)])
        estimated = subprocess.run(["identify", "-format", "%Q", shot], capture_output=True,
                                   text=True).stdout if code == 0 else "exit %d %s" % (code, boxes)
        # Wine's imaging component encodes at a quality of its own, whatever it is asked: there
        # the file must be a JPEG file, and what Windows makes of the quality stays untested.
        if player.runner and estimated.isdigit():
            continue
        if estimated != str(quality):
            failures.append("%%capturejpg %s: quality %s, expected %d" % (value, estimated, quality))


def main():
    player = Player(sys.argv[1], sys.argv[2:])
    failed = 0
    checks = [check_variants, check_refusals, check_jpeg_quality]
    for check in checks:
        failures = []
        with tempfile.TemporaryDirectory(prefix="wrenly-images-") as folder:
            check(player, folder, failures)
        print("%s: %s" % (check.__name__, "ok" if not failures else "FAILED"))
        print("".join("  " + failure + "\n" for failure in failures), end="")
        failed += bool(failures)
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
