#!/usr/bin/env bash
# Makes every generated file under data/ again: models, pictures and sounds; and the desktop
# icons in packaging/icons/. The tools are deterministic, so a run on an unchanged tree leaves
# git with nothing to show.
# Needs python3 and sox (both installed by scripts/install-deps).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
data="${1:-$here/../data}"

python3 "$here/make_models.py" "$data/models"
python3 "$here/make_pictures.py" "$data/materials"
python3 "$here/make_sounds.py" "$data/sounds"
python3 "$here/make_icons.py" "$here/../packaging/icons"
