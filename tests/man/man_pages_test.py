#!/usr/bin/env python3
"""The manual pages render in man(1) without a warning, with every section a page needs, and
wrenly's page names every option that `wrenly --help` lists.

  man_pages_test.py MAN1_DIR WRENLY [RUNNER ...]
"""
import os
import re
import subprocess
import sys

SECTIONS = ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS",
            "SEE ALSO")
# An option as the help writes it: -FILE=, -TSR, --trace=, --help; and /%N=.
OPTION = re.compile(r"(?<![\w/-])(--?[A-Za-z][A-Za-z-]*=?|/%N=)")


def render_failures(page):
    env = dict(os.environ, MANPAGER="cat", MANWIDTH="80", LC_ALL="C.UTF-8")
    done = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True,
                          text=True, timeout=60)
    failures = []
    if done.returncode != 0 or done.stderr:
        failures.append("%s: man exit code %d, warnings:\n%s" % (page, done.returncode,
                                                                  done.stderr))
    shown = done.stdout.splitlines()
    failures += ["%s: no section %s" % (page, s) for s in SECTIONS if s not in shown]
    return failures


def option_failures(page, wrenly):
    help_text = subprocess.run(wrenly + ["--help"], capture_output=True, text=True,
                               timeout=60).stdout
    with open(page, encoding="ascii") as f:
        source = re.sub(r"\\f[BIR]", "", f.read()).replace("\\-", "-")
    return ["%s: option %s of --help is missing" % (page, option)
            for option in sorted(set(OPTION.findall(help_text))) if option not in source]


def main():
    folder, wrenly = sys.argv[1], sys.argv[2:]
    pages = [os.path.join(folder, name) for name in ("wrenly.1", "scribbet.1")]
    failures = [f for page in pages for f in render_failures(page)]
    failures += option_failures(pages[0], wrenly)
    print("\n".join(failures) if failures else "both pages render cleanly")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
