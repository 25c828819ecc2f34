#!/usr/bin/env bash
# Checks the game's Debian package: the files a player needs are in it at Debian's places and
# the player's settings are not, its Depends name every library the program loads and the
# fonts it reads, and the desktop entry is valid. The program unpacked from it tells its
# version without a display, and starts with the data unpacked beside it, away from the
# checkout and with a home of its own.
#
# Usage: tests/scripts/check_package.sh build-release/tarvel_<version>_<arch>.deb
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 <package.deb>" >&2
    exit 2
fi
deb=$1
failures=0
fail() {
    echo "check_package: $*" >&2
    failures=$((failures + 1))
}

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/games/tarvel ./usr/games/tarvel-sim ./usr/share/games/tarvel/tarvel.cfg \
    ./usr/share/applications/tarvel.desktop ./usr/share/icons/hicolor/48x48/apps/tarvel.png \
    ./usr/share/man/man6/tarvel.6.gz ./usr/share/man/man6/tarvel-sim.6.gz \
    ./usr/share/doc/tarvel/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "$deb has no $path"
done
settings=$(grep '/SETTINGS_[^/]*$' <<<"$contents" || true)
if [ -n "$settings" ]; then
    fail "$deb ships the player's settings:" "$settings"
fi

# Each name starts a package name in Depends (libglew2.2, libglu1-mesa | libglu1, ...).
depends=$(dpkg-deb -f "$deb" Depends)
for name in libglfw3 libglew libglu1 libftgl libopenal libvorbisfile fonts-dejavu-core; do
    grep -qE "(^|[ ,|])$name" <<<"$depends" || fail "Depends does not name $name: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/pkg"
program="$root/pkg/usr/games/tarvel"

search_path=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
if [ -n "$search_path" ]; then
    fail "the packaged program carries a library search path: $search_path"
fi
gzip -t "$root/pkg/usr/share/man/man6/tarvel.6.gz" || fail "the manual page is no gzip file"
desktop-file-validate "$root/pkg/usr/share/applications/tarvel.desktop" ||
    fail "the desktop entry is not valid"

# --version is answered before anything else: no window (no display here), no data folder
# (the run starts in an empty folder, away from the checkout), and nothing written to the
# player's home. The timeout keeps a program that opens a window anyway from hanging here.
version=$(dpkg-deb -f "$deb" Version)
mkdir -p "$root/home" "$root/run"
status=0
output=$(cd "$root/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u TARVEL_DATA \
    HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
    timeout 30 "$program" --version </dev/null 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    fail "'tarvel --version' ended with status $status: ${output:-(no output)}"
elif ! grep -qF "$version" <<<"$output"; then
    fail "'tarvel --version' does not name the package's version $version: $output"
fi
if [ -n "$(find "$root/home" -type f)" ]; then
    fail "'tarvel --version' wrote into the player's home: $(find "$root/home" -type f)"
fi

# The simulator needs no window, GL or sound library, and plays from the packaged data without
# a display.
sim="$root/pkg/usr/games/tarvel-sim"
needed=$(readelf -d "$sim" | grep -E '\(NEEDED\)' | grep -Ei 'libGL|glfw|GLEW|GLU|openal|vorbis|ftgl|X11' || true)
if [ -n "$needed" ]; then
    fail "tarvel-sim links window, GL or sound libraries: $needed"
fi
status=0
output=$(cd "$root/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u TARVEL_DATA \
    HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
    timeout 120 "$sim" --games 2 --levels 1 </dev/null 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -q "^games 2, game over" <<<"$output"; then
    fail "the unpacked tarvel-sim does not play (status $status): ${output:-(no output)}"
fi

# Started from an empty folder, the unpacked program finds the data beside it in
# ../share/games/tarvel and gets through its start-up on a display of its own.
status=0
output=$(cd "$root/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u TARVEL_DATA \
    HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
    timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$program" --nosound \
    STARTUP_REPORT_KEYS==MODEL_LOAD_DIR STARTUP_REPORT_EXIT==YES </dev/null 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -qx "STARTUP: MODEL_LOAD_DIR=models" <<<"$output"; then
    fail "the unpacked program does not start with its packaged data (status $status):" \
        "${output:-(no output)}"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "check_package: $deb is fine (Depends: $depends)"
