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
    # rules <- view <- states; the rules may use Low only, the others any library.
    "src/CMakeLists.txt": "tarvel_game_folder(rules LIBS Low)\n"
                          "tarvel_game_folder(view USES rules LIBS ALL)\n"
                          "tarvel_game_folder(states USES view LIBS ALL)\n",
    "src/rules/README.md": "The rules.\n",
    "src/rules/Rules.h": '#pragma once\n#include "Low/Low.h"\n',
    "src/view/README.md": "The views.\n",
    "src/view/View.h": '#pragma once\n#include "rules/Rules.h"\n#include "High/Sub/High.h"\n',
    "src/states/README.md": "The states.\n",
    "src/states/State.cpp": '#include "view/View.h"\n#include "rules/Rules.h"\n',
    "src/app/README.md": "The programs.\n",
    "src/app/main.cpp": '#include "states/State.h"\n#include "High/Sub/High.h"\n',
}

CASES = [
    ("clean", {}, None),
    ("upward include", {"lib/Low/Low.h": '#pragma once\n\n#include "High/Sub/High.h"\n'},
     'lib/Low/Low.h:3: #include "High/Sub/High.h": Low does not depend on High'),
    ("cycle", {"lib/Low/CMakeLists.txt": "tarvel_add_library(Low DEPS High)\n"},
     "form a cycle: High -> Mid -> Low -> High"),
    ("include from src", {"lib/Mid/Mid.h": '#pragma once\n#include "rules/Rules.h"\n'},
     'lib/Mid/Mid.h:2: #include "rules/Rules.h": the libraries under lib/ include nothing '
     'from src/'),
    ("rules include a view", {"src/rules/Rules.cpp": '#include "view/View.h"\n'},
     'src/rules/Rules.cpp:1: #include "view/View.h": src/rules does not use src/view'),
    ("rules include a library they do not use",
     {"src/rules/Rules.h": '#pragma once\n\n#include "Mid/Mid.h"\n'},
     'src/rules/Rules.h:3: #include "Mid/Mid.h": src/rules does not use the library Mid'),
    ("view includes a state", {"src/view/View.cpp": '#include "states/State.h"\n'},
     "src/view/View.cpp:1: #include \"states/State.h\": src/view does not use src/states"),
    ("game header without its folder", {"src/view/View.cpp": '#include "View.h"\n'},
     'a game header is included with its folder, as "<folder>/View.h"'),
    ("file at the top of src", {"src/Loose.cpp": "int x;\n"},
     "src/Loose.cpp: the game's files live in the folders of src/"),
    ("undeclared folder", {"src/extra/README.md": "More.\n"},
     "src/extra: no tarvel_game_folder(extra ...)"),
    ("folder without README", {"src/view/README.md": None},
     "src/view: no README.md says what the folder holds"),
    ("rules use a library that links GL",
     {"src/CMakeLists.txt": "tarvel_game_folder(rules LIBS Mid)\n"
                            "tarvel_game_folder(view USES rules LIBS ALL)\n"
                            "tarvel_game_folder(states USES view LIBS ALL)\n",
      "lib/Low/CMakeLists.txt": "tarvel_add_library(Low LIBS OpenGL::GL)\n"},
     "src/rules runs without a window but uses Low, which links OpenGL::GL"),
    ("cycle of folders", {"src/CMakeLists.txt": "tarvel_game_folder(rules USES states LIBS Low)\n"
                                                "tarvel_game_folder(view USES rules LIBS ALL)\n"
                                                "tarvel_game_folder(states USES view LIBS ALL)\n"},
     "the USES in src/CMakeLists.txt form a cycle"),
    ("unknown dependency", {"lib/Mid/CMakeLists.txt": "tarvel_add_library(Mid DEPS Low Nowhere)\n"},
     "DEPS names Nowhere, which is no library"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            if text is None:
                continue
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
