"""A private folder holding a copy of the player and its default files, for the signal tests."""
import os
import shutil
import subprocess
import tempfile


class PlayerFolder:
    def __init__(self, player_dir):
        self._temp = tempfile.TemporaryDirectory(prefix="wrenly-signals-")
        self.path = self._temp.name
        for name in ("wrenly", "Wrenly.INI", "Scribbet.INI"):
            shutil.copy2(os.path.join(player_dir, name), os.path.join(self.path, name))

    def file(self, name):
        return os.path.join(self.path, name)

    def write_macro(self, name, lines):
        with open(self.file(name), "wb") as f:
            f.write(b"".join(line.encode("cp932") + b"\r\n" for line in lines))

    def start(self, macro):
        """The player running the macro on the simulated desktop, in this folder."""
        return subprocess.Popen(
            [self.file("wrenly"), "--headless", "--trace=" + self.file("trace.txt"),
             "-FILE=" + self.file(macro)],
            cwd=self.path, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, env=dict(os.environ, XDG_RUNTIME_DIR=self.path))

    def close(self):
        self._temp.cleanup()
