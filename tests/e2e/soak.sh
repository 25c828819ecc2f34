#!/usr/bin/env bash
# Runs every whole-program scenario many times in a row and prints the failures of each, to
# show that the scenarios pass on every run and not by the timing of one machine.
#
#   tests/e2e/soak.sh [--runs N] [--load] [--build DIR] [scenario ...]
#
# --runs N     runs of each scenario (20)
# --load       keeps every core busy with another process for the whole soak
# --build DIR  the build tree with the sanitized game (build-test, as scripts/test makes it)
# The scenarios are all of them unless named. The output of each failed run is kept in a folder
# that the summary names.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)

runs=20
load=no
build=build-test
scenarios=()
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --load) load=yes; shift ;;
    --build) build=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) scenarios+=("$1"); shift ;;
    esac
done
if [ ${#scenarios[@]} -eq 0 ]; then
    scenarios=(play sound double_pause close_window bad_config high_scores installed replay)
fi
for program in "$build/src/tarvel" "$build/src/tarvel-sim"; do
    if [ ! -x "$program" ]; then
        echo "no $program: build the tests first (scripts/test does)" >&2
        exit 2
    fi
done

logs=$(mktemp -d /tmp/tarvel-soak-XXXXXX)
busy=()
stop_load() {
    if [ ${#busy[@]} -gt 0 ]; then
        kill "${busy[@]}" 2>/dev/null || true
        wait "${busy[@]}" 2>/dev/null || true
    fi
}
trap stop_load EXIT
if [ "$load" = yes ]; then
    for _ in $(seq "$(nproc)"); do
        bash -c 'while :; do :; done' &
        busy+=($!)
    done
    echo "load: ${#busy[@]} busy processes, one a core"
fi

# Each scenario starts an X server of its own.
declare -A failed seconds
for scenario in "${scenarios[@]}"; do
    failed[$scenario]=0
    seconds[$scenario]=0
done
for run in $(seq "$runs"); do
    for scenario in "${scenarios[@]}"; do
        extra=()
        case "$scenario" in
        installed) extra=(--build "$build") ;;
        replay) extra=(--sim "$build/src/tarvel-sim") ;;
        esac
        log="$logs/$scenario-$run.log"
        started=$(date +%s)
        if python3 tests/e2e/run.py --binary "$build/src/tarvel" --data "$root/data" \
            "${extra[@]}" "$scenario" >"$log" 2>&1; then
            rm -f "$log"
            verdict=ok
        else
            failed[$scenario]=$((failed[$scenario] + 1))
            verdict="FAILED (log: $log)"
        fi
        took=$(($(date +%s) - started))
        seconds[$scenario]=$((seconds[$scenario] + took))
        echo "run $run/$runs  $scenario  ${took} s  $verdict"
    done
done

echo "== $runs runs of each scenario$([ "$load" = yes ] && echo ", every core busy")"
total=0
for scenario in "${scenarios[@]}"; do
    printf '%-14s %3d failed of %d  (%d s a run on average)\n' "$scenario" \
        "${failed[$scenario]}" "$runs" $((seconds[$scenario] / runs))
    total=$((total + failed[$scenario]))
done
echo "failures: $total; logs of failed runs in $logs"
[ "$total" -eq 0 ]
