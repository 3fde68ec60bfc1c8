#!/usr/bin/env python3
"""The include graph of src/ between modules, and the rules it must keep.

  python3 scripts/include_graph.py          prints the graph and any arrow that breaks a rule

A module is a folder: common/<x>, player/<x>, platform/<backend>; the headers directly in
src/platform/ are the seam. The rules:
  - common includes only common and the seam;
  - the player's core (player/core, player/input, player/expr) includes no backend;
  - a backend includes nothing of the player and no other backend; the dialog rules are a
    library that the backends share, not a backend;
  - player/shell is where the program is put together: it may name the backends it builds;
  - the recorder (recorder/<x>) includes nothing of the player; only its entry and the folder of
    a desktop (recorder/x11 for platform/x11 and platform/qt) name backends.
Exits 1 when a rule is broken.
"""
import os
import re
import sys
from collections import Counter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SHARED = {"platform/dialog_rules"}
CORE = {"player/core", "player/input", "player/expr"}
# The backends each part of the recorder may name: its entry builds the headless recorder, each
# desktop's folder its window.
RECORDER_BACKENDS = {
    "recorder/main": {"platform/headless"},
    "recorder/x11": {"platform/x11", "platform/qt"},
    "recorder/win32": {"platform/win32"},
}


def module_of(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) == 2:
        return "seam"
    return "/".join(parts[:2]).rsplit(".", 1)[0]  # player/main.cpp is a module of its own


def is_backend(module):
    return module.startswith("platform/") and module not in SHARED


def broken(source, target):
    if source == target or target == "seam":
        return None
    if source.startswith("common/"):
        return None if target.startswith("common/") else "common reaches beyond common and the seam"
    if source in CORE and (is_backend(target) or target in SHARED):
        return "the core reaches into a backend"
    if source.startswith("recorder/"):
        if target.startswith("player/"):
            return "the recorder reaches into the player"
        if is_backend(target) and target not in RECORDER_BACKENDS.get(source, ()):
            return "the recorder reaches into a backend outside its desktop's folder"
    if is_backend(source) or source in SHARED:
        if target.startswith("player/"):
            return "a backend reaches into the player"
        if is_backend(target):
            return "a backend reaches into another backend"
    return None


def main():
    edges = Counter()
    problems = []
    for folder, _, files in os.walk(ROOT):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                included = INCLUDE.findall(f.read())
            source = module_of(path)
            for target_path in included:
                if not os.path.exists(os.path.join(ROOT, target_path)):
                    continue  # a header of the same folder written without its path, or a system one
                target = module_of(target_path)
                if target == source:
                    continue
                edges[(source, target)] += 1
                why = broken(source, target)
                if why:
                    problems.append(f"{path} -> {target_path}: {why}")
    for (source, target), count in sorted(edges.items()):
        print(f"{source:24} -> {target:24} {count}")
    for problem in problems:
        print("BROKEN " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
