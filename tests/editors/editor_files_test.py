#!/usr/bin/env python3
"""The editors' syntax files name every word of the command and function tables.

  editor_files_test.py SHARE_DIR MAKE_EDITOR_FILES

MAKE_EDITOR_FILES --words lists the tables' words (and those of the IF and FOR lines, INCLUDE
and DIM). The TextMate grammar must be JSON whose
command and function patterns match each of them; the Vim syntax file is loaded into the real
Vim (with its file-type detection), which must highlight each command word as a command and each
function name, right after the "(" of a call, as a function.
"""
import json
import os
import re
import subprocess
import sys
import tempfile


def grammar_failures(path, commands, functions):
    with open(path, encoding="utf-8") as f:
        grammar = json.load(f)
    repository = grammar["repository"]
    command = re.compile(repository["command"]["match"])
    function = re.compile(repository["function"]["match"])
    failures = []
    for word in commands:
        for written in (word, word.lower(), "__" + word):
            found = command.match(written + " 1")
            if not found or found.group(0) != written:
                failures.append("TextMate: command %r not matched" % written)
    for name in functions:
        found = function.search("(" + name + " 1)")
        if not found or found.group(1) != name:
            failures.append("TextMate: function %r not matched" % name)
    return failures


VIM_SCRIPT = r"""
let s:out = []
for s:line in range(1, line('$'))
  let s:col = getline(s:line)[0] == '(' ? 2 : 1
  call add(s:out, &filetype . ' ' . synIDattr(synID(s:line, s:col, 1), 'name'))
endfor
call writefile(s:out, '%s')
qa!
"""


def vim_failures(share, commands, functions):
    with tempfile.TemporaryDirectory(prefix="wrenly-vim-") as folder:
        macro = os.path.join(folder, "words.mac")
        with open(macro, "w", encoding="ascii") as f:
            f.write("".join(w + "\n" for w in commands))
            f.write("".join("(" + n + " 1)\n" for n in functions))
        script = os.path.join(folder, "report.vim")
        result = os.path.join(folder, "result.txt")
        with open(script, "w") as f:
            f.write(VIM_SCRIPT % result)
        subprocess.run(["vim", "-Nu", "NONE", "-i", "NONE", "-n", "-es",
                        "--cmd", "set rtp^=" + os.path.join(share, "vim", "vimfiles"),
                        "-c", "filetype on", "-c", "syntax on", "-c", "edit " + macro,
                        "-c", "source " + script],
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=60, check=False)
        with open(result) as f:
            seen = f.read().splitlines()
    expected = (["wrenly wrenlyCommand"] * len(commands) +
                ["wrenly wrenlyFunction"] * len(functions))
    words = commands + functions
    return ["Vim: %r is highlighted as %r" % (word, got)
            for word, got, want in zip(words, seen, expected) if got != want] + (
        ["Vim: %d lines reported, %d expected" % (len(seen), len(words))]
        if len(seen) != len(words) else [])


def main():
    share, tool = sys.argv[1], sys.argv[2]
    words = subprocess.run([tool, "--words"], capture_output=True, check=True,
                           text=True).stdout.splitlines()
    commands = [w.split(" ", 1)[1] for w in words if w.startswith("command ")]
    functions = [w.split(" ", 1)[1] for w in words if w.startswith("function ")]
    failures = (grammar_failures(os.path.join(share, "wrenly", "editors",
                                              "wrenly.tmLanguage.json"), commands, functions) +
                vim_failures(share, commands, functions))
    print("\n".join(failures) if failures else
          "%d command words and %d functions in both files" % (len(commands), len(functions)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
