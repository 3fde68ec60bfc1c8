"""Picture files as the tests read them, independently of the player: the 24-bit bitmaps it
writes by hand, JPEG files through ImageMagick. Colours as the language writes them, 0x00BBGGRR,
the top row first."""
import subprocess


def read_bitmap(path):
    """A 24-bit bitmap stored from the bottom up: (width, height, colours)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM" or int.from_bytes(data[28:30], "little") != 24:
        raise ValueError(f"{path} is no 24-bit bitmap")
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    stride = (width * 3 + 3) // 4 * 4
    pixels = []
    for row in range(height - 1, -1, -1):
        at = offset + row * stride
        pixels += [data[at + 3 * x + 2] | data[at + 3 * x + 1] << 8 | data[at + 3 * x] << 16
                   for x in range(width)]
    return width, height, pixels


def read_jpeg(path):
    """The decoded colours of a JPEG file."""
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return [data[i] | data[i + 1] << 8 | data[i + 2] << 16 for i in range(0, len(data), 3)]


def channel_distance(a, b):
    """The largest difference of one channel between two colours."""
    return max(abs((a >> shift & 255) - (b >> shift & 255)) for shift in (0, 8, 16))
