#!/usr/bin/env python3
"""Runs the examples of one page of the language reference as macro tests.

  run_page_examples.py PROGRAM_DIR PAGE [RUNNER ...]

Every fenced block of the page whose info string is exactly `mac` is a complete macro test in the
format of tests/macros/run_macro_test.py, expectations included; each runs through that runner on
the headless desktop. Other fences are not run. A page of a command or a function must hold at
least one such example.

Exit code 0 when every example passed, 77 when every example was skipped, 1 otherwise.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, "..", "macros", "run_macro_test.py")
SKIPPED = 77


def examples(lines):
    """The `mac` blocks of a page as (line number of the fence, text), without their fences."""
    found = []
    block = None
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if block is None:
            if stripped.startswith("```"):
                indent = line[:len(line) - len(line.lstrip())]
                block = (number, indent, stripped[3:].strip() == "mac", [])
            continue
        if stripped == "```":
            start, _, is_mac, body = block
            if is_mac:
                found.append((start, "".join(body)))
            block = None
            continue
        indent = block[1]
        block[3].append(line[len(indent):] if line.startswith(indent) else line.lstrip())
    if block is not None:
        raise ValueError("line %d: the fence is not closed" % block[0])
    return found


def needs_example(page):
    return os.path.basename(os.path.dirname(os.path.abspath(page))) in ("commands", "functions")


def main():
    program_dir, page, runner = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(page, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    try:
        blocks = examples(lines)
    except ValueError as error:
        print("%s: %s" % (page, error))
        return 1
    if not blocks:
        if needs_example(page):
            print("%s: no ```mac example" % page)
            return 1
        print("%s: no examples" % page)
        return 0
    results = []
    with tempfile.TemporaryDirectory(prefix="wrenly-page-") as folder:
        for start, text in blocks:
            macro = os.path.join(folder, "example-%d.mac" % start)
            with open(macro, "w", encoding="utf-8") as f:
                f.write(text)
            done = subprocess.run([sys.executable, RUNNER, program_dir, macro] + runner,
                                  capture_output=True)
            results.append(done.returncode)
            verdict = {0: "passed", SKIPPED: "skipped"}.get(done.returncode, "FAILED")
            print("%s, example at line %d: %s" % (page, start, verdict))
            if verdict == "FAILED":
                print(done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace"))
    if any(code not in (0, SKIPPED) for code in results):
        return 1
    return SKIPPED if all(code == SKIPPED for code in results) else 0


if __name__ == "__main__":
    sys.exit(main())
