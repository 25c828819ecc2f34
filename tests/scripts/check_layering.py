#!/usr/bin/env python3
"""Runs scripts/check-layering on small source trees, clean and with one fault planted each."""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layering"

# Low <- Mid <- High; High may include Low through Mid.
CLEAN = {
    "lib/Low/CMakeLists.txt": "tarvel_add_library(Low)\n",
    "lib/Low/Low.h": "#pragma once\n#include <vector>\n",
    "lib/Mid/CMakeLists.txt": "tarvel_add_library(Mid DEPS Low\n                   LIBS m)\n",
    "lib/Mid/Mid.h": '#pragma once\n#include "Low/Low.h"\n',
    "lib/High/CMakeLists.txt": "tarvel_add_library(High DEPS Mid SUBDIRS Sub)\n",
    "lib/High/Sub/High.cpp": '#include "Mid/Mid.h"\n#include "Low/Low.h"\n#include "High.h"\n',
    "lib/High/Sub/High.h": "#pragma once\n",
    "src/Game.h": "#pragma once\n",
}

CASES = [
    ("clean", {}, None),
    ("upward include", {"lib/Low/Low.h": '#pragma once\n\n#include "High/Sub/High.h"\n'},
     'lib/Low/Low.h:3: #include "High/Sub/High.h": Low does not depend on High'),
    ("cycle", {"lib/Low/CMakeLists.txt": "tarvel_add_library(Low DEPS High)\n"},
     "form a cycle: High -> Mid -> Low -> High"),
    ("include from src", {"lib/Mid/Mid.h": '#pragma once\n#include "Game.h"\n'},
     'lib/Mid/Mid.h:2: #include "Game.h": the libraries under lib/ include nothing from src/'),
    ("unknown dependency", {"lib/Mid/CMakeLists.txt": "tarvel_add_library(Mid DEPS Low Nowhere)\n"},
     "DEPS names Nowhere, which is no library"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                              capture_output=True, text=True)


def main():
    failures = 0
    for name, planted, expected in CASES:
        result = run({**CLEAN, **planted})
        ok = (result.returncode == 0 and not result.stderr) if expected is None else (
            result.returncode == 1 and expected in result.stderr)
        if not ok:
            failures += 1
            print(f"FAIL {name}: exit {result.returncode}, wanted "
                  f"{'a pass' if expected is None else repr(expected)}\n{result.stderr}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
