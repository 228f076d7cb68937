#!/usr/bin/env bash
# Runs chosen tests many times on a busy machine, to see whether they hold
# there: each run at nice 10 beside busy loops that take every core.
#
#   tools/dev/busy-runs.sh [-n runs] [-k loops] [-C build-dir] test...
#
# A test is a CTest name (tst_filewindow); the build directory is build/ by
# default, build-windows/ for the tests under Wine. -k defaults to twice the
# number of cores. Prints passes and failures per test; the output of each
# failed run is kept, and its path printed.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=20
loops=$(( $(nproc) * 2 ))
dir=$top/build
while getopts "n:k:C:" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    k) loops=$OPTARG ;;
    C) dir=$(cd "$OPTARG" && pwd) ;;
    *) echo "usage: $0 [-n runs] [-k loops] [-C build-dir] test..." >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-n runs] [-k loops] [-C build-dir] test..." >&2; exit 2; }

busy=()
stop() {
    [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
}
trap stop EXIT
for ((i = 0; i < loops; i++)); do
    (while :; do :; done) &
    busy+=($!)
done

kept=$(mktemp -d /tmp/busy-runs.XXXXXX)
failed_any=0
for test in "$@"; do
    passed=0 failed=0
    for ((run = 1; run <= runs; run++)); do
        log=$kept/$test.$run.log
        if (cd "$dir" && QT_QPA_PLATFORM=offscreen nice -n 10 ctest -R "^$test\$" --output-on-failure) >"$log" 2>&1 \
            && grep -q "100% tests passed" "$log"; then
            passed=$((passed + 1))
            rm -f "$log"
        else
            failed=$((failed + 1))
        fi
    done
    echo "$test: $passed passed, $failed failed of $runs runs beside $loops busy loops on $(nproc) cores"
    [ "$failed" -eq 0 ] || { failed_any=1; echo "  failed runs' output: $kept/$test.*.log"; }
done
exit "$failed_any"
