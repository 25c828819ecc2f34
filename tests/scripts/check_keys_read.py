#!/usr/bin/env python3
"""Holds the keys a test run read to the keys the game declares.

Every program and test program of a run with TARVEL_KEY_LOG=<dir> leaves there a file
"<program>.<pid>.keys": each key it read from the global configuration, one a line. The
declarations are the headings of the tarvel.cfg section of docs/keys.md, which a unit test keeps
equal to src/config. Fails, naming them, when a key was read that nothing declares, or when a
declaration was read by nothing in the whole run (a pattern such as HERD_WAVES_<level> by no
key that fits it).

Usage: check_keys_read.py --docs docs/keys.md <log dir>
"""

import argparse
import re
import sys
from pathlib import Path

# Keys the whole-program tests write into a game's files to see what the game does with a key it
# does not know: a player's own key the settings file keeps, a reference to a key with no value,
# a misspelt key, and the keys the start-up tests layer over one another and report.
MADE_UP_BY_TESTS = {"MY_KEY", "NEAR", "GAME_STYL", "SHARED", "FROM_SETTINGS", "FROM_EXTRA",
                    "LISTED", "A", "B", "C", "D"}

# Keys declared so that an earlier version's settings file, which wrote them, is read without a
# word, though nothing reads them now: the save carries them through as they are written.
CARRIED_ONLY = {"INPUT_METHOD"}

HEADING = re.compile(r"^### `([^`]+)`$")
PLACEHOLDER = re.compile(r"<[^>]*>")


def declared_keys(docs):
    """The names declared in the tarvel.cfg section, in their order."""
    names = []
    inside = False
    for line in docs.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            inside = line == "## tarvel.cfg"
        elif inside:
            match = HEADING.match(line)
            if match:
                names.append(match.group(1))
    return names


def pattern_of(name):
    """A regular expression for a declared name: a placeholder stands for letters, digits or _."""
    parts = PLACEHOLDER.split(name)
    return re.compile("[A-Za-z0-9_]+".join(re.escape(part) for part in parts) + "$")


def keys_read(log):
    """{key: set of the programs that read it}."""
    read = {}
    for path in sorted(log.glob("*.keys")):
        program = path.name.split(".")[0]
        for key in path.read_text(encoding="utf-8", errors="replace").splitlines():
            if key:
                read.setdefault(key, set()).add(program)
    return read


def problems(declared, read):
    exact = set(name for name in declared if "<" not in name)
    patterns = [(name, pattern_of(name)) for name in declared if "<" in name]
    used = set()
    found = []
    for key in sorted(read):
        if key in MADE_UP_BY_TESTS:
            continue
        if key in exact:
            used.add(key)
            continue
        fitting = [name for name, pattern in patterns if pattern.match(key)]
        if fitting:
            used.update(fitting)
        else:
            programs = ", ".join(sorted(read[key]))
            found.append(f"{key}: read by {programs}, but src/config declares no such key")
    for name in declared:
        if name not in used and name not in CARRIED_ONLY:
            found.append(f"{name}: declared in src/config, but nothing in the run read it")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--docs", required=True, type=Path)
    parser.add_argument("log", type=Path)
    args = parser.parse_args()
    declared = declared_keys(args.docs)
    read = keys_read(args.log)
    if not declared:
        print(f"{args.docs}: no keys of tarvel.cfg found", file=sys.stderr)
        return 1
    if not read:
        print(f"{args.log}: no record of keys read (was TARVEL_KEY_LOG set?)", file=sys.stderr)
        return 1
    found = problems(declared, read)
    for problem in found:
        print(problem, file=sys.stderr)
    print(f"{len(declared)} keys declared, {len(read)} keys read, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
