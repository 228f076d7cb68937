#!/usr/bin/env bash
# Runs chosen tests many times on a busy machine, to see whether they hold
# there: each run at nice 10 beside busy loops that take every core.
#
#   tools/dev/busy-runs.sh [-n runs] [-k loops] [-j side-by-side] [-C build-dir] test...
#
# A test is a CTest name (tst_filewindow); the build directory is build/ by
# default, build-windows/ for the tests under Wine, where the runs share one
# Wine session held open meanwhile, as in CI. -k defaults to twice the number
# of cores. -j runs that many of a test's runs at a time (default 1): the
# loops run at nice 0, so each run still has no more of the machine than a
# run alone would, and a slow test's runs take less time in all. Prints
# passes and failures per test; the output of each failed run is kept, and
# its path printed.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=20
loops=$(( $(nproc) * 2 ))
side=1
dir=$top/build
usage="usage: $0 [-n runs] [-k loops] [-j side-by-side] [-C build-dir] test..."
while getopts "n:k:j:C:" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    k) loops=$OPTARG ;;
    j) side=$OPTARG ;;
    C) dir=$(cd "$OPTARG" && pwd) ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] && [ "$side" -ge 1 ] || { echo "$usage" >&2; exit 2; }

busy=()
session=
stop() {
    [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
    if [ -n "$session" ]; then
        kill "$session" 2>/dev/null || true
        wait "$session" 2>/dev/null || true
    fi
}
trap stop EXIT
# Under Wine, one session for every run, as the Windows build's test command
# holds one: its services started before the first run, not by each.
if [ -x "$dir/wine-run" ] && [ -e "$dir/winesession.exe" ]; then
    "$dir/wine-run" cmd /c exit
    "$dir/wine-run" "$dir/winesession.exe" &
    session=$!
    "$dir/wine-run" cmd /c exit
fi
for ((i = 0; i < loops; i++)); do
    (while :; do :; done) &
    busy+=($!)
done

kept=$(mktemp -d /tmp/busy-runs.XXXXXX)
# One run; its output kept only if it failed.
one_run() { # test run
    local log=$kept/$1.$2.log
    if (cd "$dir" && QT_QPA_PLATFORM=offscreen nice -n 10 ctest -R "^$1\$" --output-on-failure) >"$log" 2>&1 \
        && grep -q "100% tests passed" "$log"; then
        rm -f "$log"
    else
        return 1
    fi
}

failed_any=0
for test in "$@"; do
    passed=0 failed=0 started=0
    declare -A running=()
    start=$SECONDS
    while [ "$started" -lt "$runs" ] || [ ${#running[@]} -gt 0 ]; do
        if [ "$started" -lt "$runs" ] && [ ${#running[@]} -lt "$side" ]; then
            started=$((started + 1))
            one_run "$test" "$started" &
            running[$!]=1
            continue
        fi
        # The first of the runs to end, not a busy loop nor the session.
        ended=
        if wait -n -p ended "${!running[@]}"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
        # So far, for a long series watched as it goes.
        echo "$test: $passed passed, $failed failed after $((SECONDS - start)) s" >&2
        unset "running[$ended]"
    done
    unset running
    echo "$test: $passed passed, $failed failed of $runs runs ($side at a time) beside $loops busy loops" \
        "on $(nproc) cores, in $((SECONDS - start)) s"
    [ "$failed" -eq 0 ] || { failed_any=1; echo "  failed runs' output: $kept/$test.*.log"; }
done
exit "$failed_any"
