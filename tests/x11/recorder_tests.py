#!/usr/bin/env python3
"""End-to-end tests of the recorder on a private X server under jwm: xdotool types and clicks
while `scribbet` records, the macro it saves is played back by `wrenly`, and the files it writes
are read as bytes.

recorder_tests.py BIN_DIR TOOLS_DIR GROUP
Each group runs on an X server of its own."""

import os
import shutil
import signal
import subprocess
import time

from x11_session import Failure, Picture, Session, TIMEOUT, expect, wait_for
from end_to_end import RECORDER_CAPTION as CAPTION, Groups  # noqa: E402

GROUPS = Groups()
group = GROUPS.group


class Recorder:
    """A `scribbet` started from a program folder of its own, with the options given."""

    def __init__(self, session, options="", files=None):
        """`files` maps names to the bytes of files put into the folder before the start."""
        self.session = session
        self.folder = os.path.join(session.folder, f"recorder-{time.monotonic_ns()}")
        os.mkdir(self.folder)
        shutil.copy2(os.path.join(session.bin_dir, "scribbet"), self.folder)
        with open(os.path.join(self.folder, "Scribbet.INI"), "w", newline="") as f:
            f.write("[Options]\r\n" + "".join(line + "\r\n" for line in options.split("\n") if line))
        for name, data in (files or {}).items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(data)
        self.process = session._spawn([os.path.join(self.folder, "scribbet")],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.window = int(wait_for(lambda: self._visible(CAPTION), "the recorder's window"))
        # The window manager frames the window and the recorder fits the frame to its options.
        time.sleep(0.5)

    def _visible(self, name):
        if self.process.poll() is not None:
            raise Failure(f"scribbet ended with {self.process.returncode}: "
                          f"{self.process.stderr.read().decode(errors='replace')}")
        found = self.session.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                 check=False).split()
        return found[0] if found else None

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def client(self):
        return client(self.session, self.window)

    def click_panel(self, x, y):
        """A click at x,y of the panel, the bottom 53 pixels of the window's inside, once the
        window is active: the window manager takes the first click on another window."""
        self.session.xdotool("windowactivate", "--sync", self.window)
        left, top, _, height = self.client()
        self.session.xdotool("mousemove", "--sync", left + x, top + height - 53 + y, "click", "1")

    def quit(self, save_as=None, expected_exit=0):
        """Alt+Q on the window, then the save dialog cancelled or answered with a path."""
        self.session.xdotool("windowactivate", "--sync", self.window)
        self.session.xdotool("key", "alt+q")
        dialog = wait_for(lambda: self._visible("Save As"), "the save dialog")
        self.session.xdotool("windowactivate", "--sync", dialog)
        if save_as is None:
            self.session.xdotool("key", "Escape")
        else:
            self.session.xdotool("type", "--delay", "5", save_as)
            self.session.xdotool("key", "Return")
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("scribbet did not end after the save dialog")
        expect(self.process.returncode == expected_exit,
               f"scribbet ended with {self.process.returncode}, not {expected_exit}")

    def wait_end(self, expected_exit, what):
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"scribbet did not end after {what}")
        expect(self.process.returncode == expected_exit,
               f"{what}: scribbet ended with {self.process.returncode}, not {expected_exit}")

    def lines(self):
        data = self.read("Wrenly.MAC")
        expect(data.endswith(b"\r\n"), f"Wrenly.MAC does not end with CR LF: {data[-20:]!r}")
        return data.decode("cp932").split("\r\n")[:-1]


def client(session, window):
    """A window's inside: x, y, width, height on the screen (xwininfo, which unlike xdotool counts
    the window manager's frame once)."""
    info = session.run(["xwininfo", "-id", str(window)])
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                          "Width", "Height"))


def lines_before_quitting(lines):
    """The recorded lines up to the Alt+Q that quit."""
    return lines[:lines.index("KEY [Alt]++ ")] if "KEY [Alt]++ " in lines else lines


@group("recorder")
def a_recording_plays_back_the_same_keys_and_clicks(session):
    recorder = Recorder(session)
    receiver = session.receiver(geometry=(300, 200, 400, 300))
    session.xdotool("type", "--delay", "30", "Hi")
    session.xdotool("key", "--delay", "30", "Return", "Tab", "F5", "ctrl+Home")
    session.xdotool("mousemove", "--sync", 400, 300, "click", "1")
    session.xdotool("mousemove", "--sync", 450, 320, "click", "3")
    typed = receiver.key_presses(8)
    clicks = receiver.wait_events("button", 4)
    recorder.quit()
    recorded = lines_before_quitting(recorder.lines())
    expect(recorded == ["KEY [Shift]++ ", "KEY H", "KEY [Shift]-- ", "KEY I", "KEY [RET]",
                        "KEY [TAB]", "KEY [F5]", "KEY [Ctrl]++ ", "KEY [Home]", "KEY [Ctrl]-- ",
                        "LCLICK 400,300", "RCLICK 450,320"], recorded)
    session.close_receivers()

    # The saved file itself, Alt+Q and all, played by the player.
    replay = session.receiver(geometry=(300, 200, 400, 300))
    session.run([os.path.join(session.noqt_folder, "wrenly"),
                 "-FILE=" + recorder.path("Wrenly.MAC")])
    expect(replay.key_presses(len(typed))[:len(typed)] == typed,
           f"played {replay.key_presses(len(typed))}, typed {typed}")
    expect(replay.wait_events("button", 4)[:4] == clicks, replay.events("button"))


@group("recorder")
def clicks_on_the_recorder_follow_selfclick(session):
    for selfclick in (0, 1):
        recorder = Recorder(session, f"selfclick={selfclick}")
        frame = session.run(["xprop", "-id", str(recorder.window), "_NET_FRAME_EXTENTS"])
        left_edge = recorder.client()[0] - int(frame.split("=")[1].split(",")[0])
        border = (left_edge, recorder.client()[1] + 60)
        session.xdotool("mousemove", "--sync", *border, "click", "1")
        session.xdotool("mousemove", "--sync", 600, 600, "click", "1")
        expected = ["LCLICK 600,600"]
        if selfclick:
            expected.insert(0, f"LCLICK {border[0]},{border[1]}")
        # The last click's line shows after any line of the click before it.
        wait_for(lambda: len(text_bands(session, recorder)) >= len(expected), "the clicks' lines")
        recorder.quit()
        clicks = [line for line in recorder.lines() if line.startswith("LCLICK")]
        expect(clicks == expected, f"selfclick={selfclick}: {clicks}")


@group("recorder")
def a_burst_of_taps_is_recorded_whole_and_in_order(session):
    # Read once a second, the burst waits in the socket as many times over as one read takes.
    for options in ("", "Interval=1000"):
        recorder = Recorder(session, options)
        receiver = session.receiver(geometry=(300, 200, 400, 300))
        keys = [chr(ord("a") + i % 26) for i in range(500)]
        session.xdotool("key", "--delay", "1", *keys)
        time.sleep(0.5)
        recorder.quit()
        receiver.close()
        recorded = lines_before_quitting(recorder.lines())
        expect(recorded == ["KEY " + k.upper() for k in keys],
               f"{options or 'defaults'}: {len(recorded)} lines, first differences at "
               f"{[i for i, (a, b) in enumerate(zip(recorded, keys)) if a != 'KEY ' + b.upper()][:5]}")


@group("recorder")
def a_click_into_the_lines_edits_them_and_recording_goes_on(session):
    """The lines are shown by a view until the user clicks into them; the editor that then takes
    its place holds them all, a page of them scrolled away included, with the caret where the
    click was, and the lines recorded afterwards come after the user's edit."""
    recorder = Recorder(session)
    session.receiver(geometry=(300, 200, 400, 300))
    keys = [chr(ord("a") + i % 26) for i in range(60)]
    session.xdotool("key", "--delay", "5", *keys)
    time.sleep(0.3)
    session.xdotool("windowactivate", "--sync", recorder.window)
    left, top, width, _ = recorder.client()
    # The right end of the first row on the page.
    session.xdotool("mousemove", "--sync", left + width - 30, top + 10, "click", "1")
    time.sleep(0.3)
    session.xdotool("key", "--delay", "30", "z")
    time.sleep(0.3)
    recorder.quit()
    recorded = lines_before_quitting(recorder.lines())
    typed = ["KEY " + k.upper() for k in keys]
    edited = [i for i, line in enumerate(recorded[:len(typed)]) if line != typed[i]]
    expect(len(recorded) == len(typed) + 1 and len(edited) == 1, recorded)
    expect(recorded[edited[0]] == typed[edited[0]] + "z" and recorded[-1] == "KEY Z", recorded)
    # The page was scrolled to the newest lines, so the row clicked was not the first line.
    expect(edited[0] > 0, edited)


def screen_area(session, left, top, width, height):
    """The screen's pixels in the area: columns, rows and their bytes, three (RGB) a pixel."""
    crop = f"{width}x{height}+{left}+{top}"
    ppm = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "ppm:-"],
                         env=session.env, capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=3)  # P6, width, height, then the maximum and one space
    return int(fields[1]), int(fields[2]), fields[3][fields[3].index(b"255") + 4:]


def text_bands(session, recorder):
    """The rows of the recorder's text area, top and bottom, in which some pixel is dark: one
    band a line shown."""
    left, top, width, height = recorder.client()
    # The scroll bar and the panel left out.
    columns, rows, pixels = screen_area(session, left, top, width - 20, height - 53)
    dark = [any(pixels[(y * columns + x) * 3] < 128 for x in range(columns)) for y in range(rows)]
    bands = []
    for y, is_dark in enumerate(dark):
        if is_dark and (y == 0 or not dark[y - 1]):
            bands.append([y, y])
        if is_dark:
            bands[-1][1] = y
    return bands


def scroll_bar_shown(session, recorder):
    """Whether the text area shows its scroll bar: a strip at its right edge, where the short
    recorded lines never reach, holds some pixel that is not the base colour."""
    left, top, width, height = recorder.client()
    _, _, pixels = screen_area(session, left + width - 14, top + 4, 10, height - 53 - 8)
    return any(value < 240 for value in pixels)


def settled_bands(session, recorder):
    """The text bands once two looks a moment apart find the same."""
    def unchanged():
        first = text_bands(session, recorder)
        time.sleep(0.2)
        return first == text_bands(session, recorder) and first
    return wait_for(unchanged, "the text area to settle")


@group("recorder")
def the_view_shows_each_line_in_its_row_as_the_editor_does(session):
    """The view draws the lines itself: each line in a row of its own, scrolled to the newest,
    in the rows where the editor that replaces it shows them."""
    recorder = Recorder(session)
    session.receiver(geometry=(300, 200, 400, 300))
    session.xdotool("key", "--delay", "30", "a", "b", "c")
    wait_for(lambda: len(text_bands(session, recorder)) == 3, "three lines shown")
    expect(not scroll_bar_shown(session, recorder), "a scroll bar before the page is full")
    session.xdotool("key", "--delay", "5", *[chr(ord("a") + i % 26) for i in range(40)])
    # While lines keep coming the bar lags by seconds; once they pause it follows them, with no
    # further line to make it.
    wait_for(lambda: scroll_bar_shown(session, recorder), "the scroll bar after the keys paused")
    shown = settled_bands(session, recorder)
    session.xdotool("windowactivate", "--sync", recorder.window)
    left, top, width, _ = recorder.client()
    # Not where the case before clicked: a move with --sync to where the pointer is waits for a
    # motion that never comes.
    session.xdotool("mousemove", "--sync", left + width - 40, top + 10, "click", "1")

    # The caret stands in the row clicked, the first, and makes its band taller.
    def caret_shown():
        bands = settled_bands(session, recorder)
        return bands if bands[0] != shown[0] else None
    edited = wait_for(caret_shown, "the editor with its caret")
    expect(len(shown) == len(edited) and len(shown) > 3, (shown, edited))
    expect(all(abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1
               for a, b in zip(shown[1:], edited[1:])), (shown, edited))
    recorder.quit()


# The view puts its page through the connection where the server shares no memory, and leaves
# the painting to Qt where the screen's pixels are not its page's.
@group("recorder_without_shared_memory", shm=False)
def the_view_shows_its_lines_without_shared_memory(session):
    the_view_shows_each_line_in_its_row_as_the_editor_does(session)


@group("recorder_on_a_16_bit_screen", screen="1024x768x16")
def qt_paints_the_view_on_a_16_bit_screen(session):
    the_view_shows_each_line_in_its_row_as_the_editor_does(session)


@group("recorder")
def the_tools_note_a_colour_and_a_title(session):
    recorder = Recorder(session, "delay=1500\nInterval=50")
    picture = session.picture(title="picture", geometry=(400, 300, 128, 96))
    left, top, _, _ = client(session, picture.window)
    x, y = left + 20, top + 40
    # Each tool notes its line once its delay has passed: the text shows one line more.
    recorder.click_panel(84 + 12, 30 + 10)  # the colour button
    session.xdotool("mousemove", "--sync", x, y)
    wait_for(lambda: len(text_bands(session, recorder)) == 1, "the colour's line")
    recorder.click_panel(113, 30 + 10)  # the title button, which a narrow window cuts
    session.xdotool("windowactivate", "--sync", picture.window)
    wait_for(lambda: len(text_bands(session, recorder)) == 2, "the title's line")
    recorder.quit()
    notes = [line for line in recorder.lines() if line.startswith(";")]
    colour = f'; Color="{Picture.expected_pixel(20, 40):X}"'
    expect(notes == [colour, '; Title="picture"'], notes)


@group("recorder")
def a_copy_is_saved_and_added_to_the_menu_file(session):
    recorder = Recorder(session, "menufile=Wrenly.MNU\nbackup=2")
    with open(recorder.path("Wrenly.MNU"), "wb") as f:
        f.write(b":first\r\nfirst.MAC\r\n")
    with open(recorder.path("Wrenly.MAC"), "wb") as f:
        f.write(b"KEY OLD\r\n")
    session.receiver(geometry=(300, 200, 400, 300))
    session.xdotool("key", "--delay", "30", "x")
    copy = recorder.path("mine.old.MAC")
    recorder.quit(save_as=copy)
    macro = recorder.read("Wrenly.MAC")
    expect(macro.startswith(b"KEY X\r\nKEY [Alt]++ \r\n"), macro)
    expect(recorder.read("Wrenly.MAC001") == b"KEY OLD\r\n", recorder.read("Wrenly.MAC001"))
    expect(recorder.read("mine.old.MAC") == macro, recorder.read("mine.old.MAC"))
    menu = recorder.read("Wrenly.MNU")
    expect(menu == b":first\r\nfirst.MAC\r\n\r\n:mine\r\n" + copy.encode() + b"\r\n", menu)


@group("recorder")
def the_close_box_writes_no_macro_but_the_window_place(session):
    recorder = Recorder(session, "top=-20\nleft=30\nwidth=150")
    # Moved away from where the options put it: the place written is the new one.
    before = recorder.client()
    session.xdotool("windowmove", "--relative", recorder.window, 40, -30)
    wait_for(lambda: recorder.client()[:2] != before[:2], "the window to move")
    x, y, width, _ = recorder.client()
    moved_x, moved_y = x - before[0], y - before[1]
    # The frame's close box, at the right end of its title bar.
    frame = session.run(["xprop", "-id", str(recorder.window), "_NET_FRAME_EXTENTS"])
    left, right, top, _ = [int(v) for v in frame.split("=")[1].split(",")]
    session.xdotool("mousemove", "--sync", x + width + right - top * 3 // 4, y - top // 2,
                    "click", "1")
    try:
        recorder.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the close box did not end scribbet")
    expect(recorder.process.returncode == 0, recorder.process.returncode)
    expect(not os.path.exists(recorder.path("Wrenly.MAC")), "a macro was written")
    ini = recorder.read("Scribbet.INI").decode()
    place = f"top={-20 + moved_y}\r\nleft={30 + moved_x}\r\n"
    expect(place in ini and "width=150\r\n" in ini, f"{place!r} and width=150 in {ini!r}")


@group("recorder")
def a_stop_signal_ends_the_recorder_with_the_window_place_written(session):
    recorder = Recorder(session, "top=-20\nleft=30")
    recorder.process.send_signal(signal.SIGTERM)
    try:
        recorder.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("SIGTERM did not end scribbet")
    expect(recorder.process.returncode == 128 + signal.SIGTERM, recorder.process.returncode)
    ini = recorder.read("Scribbet.INI").decode()
    expect("top=-20\r\n" in ini and "left=30\r\n" in ini and "height=200\r\n" in ini, ini)


RECOVERY = "Wrenly-recovered.MAC"


@group("recorder_ends")
def a_stop_signal_while_recording_keeps_the_recording_beside_the_macro(session):
    for stop in (signal.SIGTERM, signal.SIGHUP):
        recorder = Recorder(session, files={"Wrenly.MAC": b"KEY OLD\r\n"})
        receiver = session.receiver(geometry=(300, 200, 400, 300))
        session.xdotool("key", "--delay", "30", "a", "b")
        receiver.key_presses(2)
        recorder.process.send_signal(stop)
        recorder.wait_end(128 + stop, stop.name)
        receiver.close()
        expect(recorder.read("Wrenly.MAC") == b"KEY OLD\r\n", recorder.read("Wrenly.MAC"))
        expect(recorder.read(RECOVERY) == b"KEY A\r\nKEY B\r\n", recorder.read(RECOVERY))


@group("recorder_ends")
def the_next_start_says_there_is_a_recovered_recording_and_loads_it(session):
    recorder = Recorder(session, files={RECOVERY: "KEY A\r\n; メモ\r\n".encode("cp932")})
    both = wait_for(lambda: (lambda found: found if len(found) == 2 else None)(
        session.run(["xdotool", "search", "--onlyvisible", "--name", CAPTION]).split()),
        "the recorder's window and its box")
    box = session.run(["xdotool", "getactivewindow"]).strip()
    expect(box in both, f"the box {box} is not one of {both}")
    recorder.window = int(next(window for window in both if window != box))
    text = session.run(["xdotool", "getwindowname", box])
    expect(text.strip() == CAPTION, text)
    session.xdotool("windowactivate", "--sync", box)
    session.xdotool("key", "Return")
    wait_for(lambda: len(session.run(["xdotool", "search", "--onlyvisible", "--name",
                                      CAPTION]).split()) == 1, "the box to close")
    recorder.quit()
    lines = recorder.lines()
    expect(lines[:2] == ["KEY A", "; メモ"], lines)
    expect(not os.path.exists(recorder.path(RECOVERY)), "the recovery file is still there")


@group("recorder_ends")
def a_stop_signal_in_the_save_dialog_ends_with_the_signal_s_code(session):
    recorder = Recorder(session)
    session.xdotool("windowactivate", "--sync", recorder.window)
    session.xdotool("key", "alt+q")
    wait_for(lambda: recorder._visible("Save As"), "the save dialog")
    recorder.process.send_signal(signal.SIGTERM)
    recorder.wait_end(128 + signal.SIGTERM, "SIGTERM in the save dialog")
    # The macro was saved before the dialog opened: nothing is left to recover.
    expect(recorder.read("Wrenly.MAC").startswith(b"KEY [Alt]++ "), recorder.read("Wrenly.MAC"))
    expect(not os.path.exists(recorder.path(RECOVERY)), "a recovery file was written")


@group("recorder_ends")
def the_window_is_of_the_recorder_s_class(session):
    recorder = Recorder(session)
    found = session.run(["xprop", "-id", str(recorder.window), "WM_CLASS"])
    expect(found.strip() == 'WM_CLASS(STRING) = "scribbet", "scribbet"', found)
    recorder.process.send_signal(signal.SIGTERM)
    recorder.wait_end(128 + signal.SIGTERM, "SIGTERM")


@group("recorder_ends")
def a_place_off_the_screen_keeps_the_window_on_it_and_is_written_back_as_it_was(session):
    for options in ("top=5000\nleft=5000", "top=-2147483648\nleft=-2147483648"):
        recorder = Recorder(session, options)
        frame = session.run(["xprop", "-id", str(recorder.window), "_NET_FRAME_EXTENTS"])
        frame_left, frame_right, frame_top, frame_bottom = [
            int(v) for v in frame.split("=")[1].split(",")]
        x, y, width, height = recorder.client()
        outer = (x - frame_left, y - frame_top, x + width + frame_right,
                 y + height + frame_bottom)
        expect(0 <= outer[0] and 0 <= outer[1] and outer[2] <= 1024 and outer[3] <= 768,
               f"{options}: the frame {outer} is not on the screen")
        recorder.process.send_signal(signal.SIGTERM)
        recorder.wait_end(128 + signal.SIGTERM, "SIGTERM")
        ini = recorder.read("Scribbet.INI").decode()
        written = {key: int(ini.split(f"{key}=")[1].split("\r\n")[0]) for key in ("top", "left")}
        # A place counted from the far edge stays counted from it.
        expected = ({"top": outer[1], "left": outer[0]} if options.startswith("top=5000")
                    else {"top": outer[3] - 768, "left": outer[2] - 1024})
        expect(written == expected, f"{options}: wrote {written}, the frame was at {outer}")


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir, **options: Session(bin_dir, tools_dir, wm=True,
                                                              **options))
