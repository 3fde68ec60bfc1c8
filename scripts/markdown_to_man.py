#!/usr/bin/env python3
"""Turns a manual page written in a small subset of Markdown into roff for man(1).

  markdown_to_man.py SOURCE.md OUTPUT.1 VERSION

The subset, as docs/man/*.md use it:
  # name(section) -- summary      the first line: the page's title
  ## HEADING                      a section
  a paragraph                     lines up to a blank line
      indented lines              lines shown as they are (four blanks of indent)
  term                            a tagged paragraph: the term on its line, then the text on
  :   text                        lines that begin with ":" and four blanks (more lines of it
      more text                   indented by four blanks)
  `code`, **bold**: bold;  *word*: italic.
Anything else is refused, so that a page never renders other than it reads.
"""
import os
import re
import sys

TITLE = re.compile(r"^# ([a-z]+)\((\d)\) -- (.+)$")
INLINE = re.compile(r"`([^`]+)`|\*\*([^*]+)\*\*|\*([^*]+)\*")


class PageError(Exception):
    pass


def escaped(text, code=False):
    text = text.replace("\\", "\\e")
    return text.replace("-", "\\-") if code else text


def inline(text):
    """Markdown inline marks to roff fonts; the text stays as it reads otherwise."""
    out = []
    last = 0
    for match in INLINE.finditer(text):
        out.append(escaped(text[last:match.start()]))
        code, bold, italic = match.groups()
        if code is not None:
            out.append("\\fB" + escaped(code, code=True) + "\\fR")
        elif bold is not None:
            out.append("\\fB" + escaped(bold) + "\\fR")
        else:
            out.append("\\fI" + escaped(italic) + "\\fR")
        last = match.end()
    out.append(escaped(text[last:]))
    line = "".join(out)
    # A line that begins with a control character would be read as a request.
    return "\\&" + line if line.startswith((".", "'")) else line


def blocks(lines):
    """The source's blocks: runs of lines between blank lines."""
    block = []
    for line in lines:
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def convert(source, version):
    lines = source.splitlines()
    if not lines or not TITLE.match(lines[0]):
        raise PageError("the first line must be: # name(section) -- summary")
    name, section, _ = TITLE.match(lines[0]).groups()
    roff = ['.TH %s %s "" "wrenly %s" "User Commands"' % (name.upper(), section, version)]
    for block in blocks(lines[1:]):
        first = block[0]
        if first.startswith("## "):
            if len(block) != 1:
                raise PageError("a heading stands alone: %r" % first)
            roff.append(".SH " + first[3:].strip())
        elif first.startswith("    "):
            roff += [".PP", ".RS 4", ".nf"]
            roff += [escaped(line[4:], code=True) for line in block]
            roff += [".fi", ".RE"]
        elif len(block) > 1 and block[1].startswith(":   "):
            roff += [".TP", inline(first), inline(block[1][4:])]
            for line in block[2:]:
                if not line.startswith("    "):
                    raise PageError("a definition goes on indented by four blanks: %r" % line)
                roff.append(inline(line[4:]))
        elif first.startswith(("#", ":", "-", "|", ">", "```")):
            raise PageError("not in the subset: %r" % first)
        else:
            roff.append(".PP")
            roff += [inline(line) for line in block]
    return "\n".join(roff) + "\n"


def main():
    source_path, output_path, version = sys.argv[1:4]
    with open(source_path, encoding="utf-8") as f:
        source = f.read()
    try:
        source.encode("ascii")
        page = convert(source, version)
    except (PageError, UnicodeEncodeError) as problem:
        print("%s: %s" % (source_path, problem), file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(output_path)), exist_ok=True)
    with open(output_path, "w", encoding="ascii", newline="\n") as f:
        f.write(page)
    return 0


if __name__ == "__main__":
    sys.exit(main())
