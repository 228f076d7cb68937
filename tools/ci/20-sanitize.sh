#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build tree of its own; any report (a bad
# memory access, undefined behaviour, a leak at exit) fails the test that made
# it, and so this step.
#
# Leaks: LeakSanitizer runs at the exit of every test. Its suppressions
# (tools/ci/lsan.supp) name only libraries that never call back into our code,
# because a suppression matches any frame of an allocation's stack, and our
# handlers run beneath Qt's frames. tst_reload counts the bytes held exactly
# before and after a thousand loads and unloads of each window, which no
# suppression can hide.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
dir="$FABRO_TOP/build-sanitize"

# -O1 builds faster than -O2 and keeps stacks readable; without NDEBUG the
# assertions stay on.
cmake -S "$FABRO_TOP" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DFABRO_SANITIZE=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$FABRO_TOP/tools/ci/lsan.supp:print_suppressions=0"
# Random play is slower under the sanitizers: fewer actions than in the
# plain run, unless asked otherwise.
export FABRO_RANDOMPLAY_ACTIONS="${FABRO_RANDOMPLAY_ACTIONS:-5000}"
(cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
echo "fabro: sanitizers found nothing"
