#!/usr/bin/env python3
"""The Debian packages as a user gets them. Run as root on a machine that may be changed: builds
the packages from a build folder, lets lintian check them, installs them with apt-get, and then,
as an ordinary user, runs an installed example, the menu and the recorder, which must read and
write that user's own program folder; removed, the packages leave none of their files behind.

package_test.py BUILD_DIR"""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from end_to_end import TIMEOUT, Failure, expect, wait_for  # noqa: E402
from xvfb_server import start_xvfb  # noqa: E402

USER = "wrenly-package-test"
PACKAGES = ("wrenly", "wrenly-desktop")
RECORDER_CAPTION = "Scribbet V0.18a"


def run(args, **kwargs):
    kwargs.setdefault("check", True)
    return subprocess.run(args, timeout=TIMEOUT * 10, **kwargs)


def build_packages(build, folder):
    run(["cpack", "-G", "DEB", "-B", folder], cwd=build, stdout=subprocess.DEVNULL)
    return [os.path.join(folder, f"{name}_{version(build)}_amd64.deb") for name in PACKAGES]


def version(build):
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise Failure("the build has no project version")


class User:
    """An ordinary user with a home of its own, as whom the installed programs run."""

    def __init__(self):
        try:
            pwd.getpwnam(USER)
        except KeyError:
            run(["useradd", "--create-home", USER])
        self.home = pwd.getpwnam(USER).pw_dir
        shutil.rmtree(os.path.join(self.home, ".config"), ignore_errors=True)
        self.folder = os.path.join(self.home, ".config", "wrenly")
        self.runtime = tempfile.mkdtemp(prefix="runtime-")
        shutil.chown(self.runtime, USER)
        self.env = {"HOME": self.home, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": self.runtime}

    def command(self, args, env=None):
        pairs = [f"{k}={v}" for k, v in dict(self.env, **(env or {})).items()]
        return ["runuser", "-u", USER, "--", "env", "-i"] + pairs + list(args)

    def run(self, args, env=None):
        return subprocess.run(self.command(args, env), capture_output=True, timeout=TIMEOUT)

    def start(self, args, env=None):
        return subprocess.Popen(self.command(args, env), stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)

    def file(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)

    def script(self, name, text):
        path = os.path.join(self.runtime, name)
        with open(path, "w") as f:
            f.write(text)
        shutil.chown(path, USER)
        return path


def an_installed_example_runs_and_the_users_folder_is_made(user):
    result = user.run(["wrenly", "--headless", "--answers=yes,yes,yes,yes",
                       "-FILE=/usr/share/doc/wrenly/examples/countdown.mac"])
    expect(result.returncode == 0, f"the example ended with {result.returncode}: {result.stderr}")
    expect(b'"Done."' in result.stderr, f"the example's last box is missing: {result.stderr}")
    for name in ("Wrenly.INI", "Scribbet.INI", "Wrenly.MNU", "Wrenly.hot"):
        owner = pwd.getpwuid(os.stat(os.path.join(user.folder, name)).st_uid).pw_name
        expect(owner == USER, f"{name} in the user's folder belongs to {owner}")
    expect(os.stat(user.folder).st_mode & 0o777 == 0o700, "the user's folder is open to others")
    expect(os.path.realpath(os.path.join(user.folder, "examples")) ==
           "/usr/share/doc/wrenly/examples", "the examples link is missing")


def the_menu_reads_the_users_menu_and_writes_its_name_there(user):
    options = user.file("Scribbet.INI")
    user.write("Scribbet.INI", options.replace(b"menufile=Wrenly.MNU", b"menufile=Other.MNU"))
    script = user.script("menu.txt", "menu key 1\n")
    result = user.run(["wrenly", "--headless", "--answers=yes,yes,yes",
                       f"--desktop-script={script}"])
    expect(result.returncode == 0, f"the menu ended with {result.returncode}: {result.stderr}")
    expect(b'"Hello, world!"' in result.stderr, f"the starter entry did not run: {result.stderr}")
    expect(b"menufile=Wrenly.MNU" in user.file("Scribbet.INI"), "menufile was not written")


def the_recorder_saves_its_macro_in_the_users_folder(user):
    processes = []
    try:
        # The server is root's; -ac lets the user's programs connect to it.
        display = start_xvfb(lambda args, **kw: processes.append(subprocess.Popen(args, **kw)),
                             ["-nolisten", "tcp", "-noreset", "-ac"])
        expect(display, "Xvfb did not start")
        env = {"DISPLAY": display}
        recorder = user.start(["scribbet"], env)
        processes.append(recorder)
        window = user.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                           f"^{RECORDER_CAPTION}$"], env).stdout.split()[0]
        user.run(["xdotool", "windowfocus", "--sync", window], env)
        user.run(["xdotool", "key", "alt+q"], env)
        dialog = user.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Save As"],
                          env).stdout.split()[0]
        user.run(["xdotool", "windowfocus", "--sync", dialog], env)
        user.run(["xdotool", "key", "Escape"], env)
        recorder.wait(timeout=TIMEOUT)
        expect(recorder.returncode == 0,
               f"scribbet ended with {recorder.returncode}: {recorder.stderr.read()!r}")
        expect(os.path.exists(os.path.join(user.folder, "Wrenly.MAC")),
               "the recorder wrote no Wrenly.MAC in the user's folder")
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                process.wait(timeout=TIMEOUT)


def installed_files():
    listed = run(["dpkg", "-L", *PACKAGES], capture_output=True, text=True).stdout.split("\n")
    return [path for path in listed if os.path.isfile(path) or os.path.islink(path)]


def main():
    build = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="packages-")
    failures = []
    try:
        debs = build_packages(build, folder)
        run(["lintian", "--fail-on", "error", *debs])
        run(["apt-get", "install", "-y", "-qq", *debs], stdout=subprocess.DEVNULL,
            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        files = installed_files()
        user = User()
        for case in (an_installed_example_runs_and_the_users_folder_is_made,
                     the_menu_reads_the_users_menu_and_writes_its_name_there,
                     the_recorder_saves_its_macro_in_the_users_folder):
            try:
                case(user)
                print(f"ok   {case.__name__}", flush=True)
            except (Failure, subprocess.SubprocessError, OSError, IndexError) as failure:
                failures.append(case.__name__)
                print(f"FAIL {case.__name__}: {failure}", flush=True)
        run(["apt-get", "remove", "--purge", "-y", "-qq", *PACKAGES], stdout=subprocess.DEVNULL,
            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        left = [path for path in files if os.path.lexists(path)]
        if left:
            failures.append("removal")
            print(f"FAIL the removal left {left}", flush=True)
        else:
            print(f"ok   the removal took all {len(files)} files", flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
