#!/usr/bin/env bash
# Runs a Windows program under Wine, as CTest's emulator for the Windows
# build and for the smoke and installer checks:
#
#   FABRO_WINEPREFIX=dir FABRO_WINEPATH='a;b' tools/build/wine-run.sh prog.exe args...
#   ... tools/build/wine-run.sh --stop    end every Wine process of the prefix
#   ... tools/build/wine-run.sh --wait    wait until they have all ended
#   FABRO_WINE_DRIVES="m:=/folder ..." maps further drive letters first
#                                      (with --own-output, for the run only).
#   ... tools/build/wine-run.sh --persistent  run the prefix's Wine server in
#                                             the foreground until --stop
#   ... tools/build/wine-run.sh --own-output prog.exe args...
#       the program's output handed on once it has ended (CTest's way)
#
# A private prefix, made on first use, so that nothing of the user's own Wine
# is read or changed. Wine hands no host variable named QT_... to Windows
# programs; given as WINEQT_... it arrives as QT_..., so the wrapper renames
# them. The QtTest output goes to standard error, which Wine passes on.
set -euo pipefail

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=${FABRO_WINEPREFIX:?set FABRO_WINEPREFIX to the private Wine prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# Neither Mono nor Gecko: nothing the game needs, and their installers ask.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH=${FABRO_WINEPATH:-}
# Wine names files on the host in the host's character set: UTF-8, whatever
# the caller's locale, or a Polish letter in a file name cannot be written.
unset LANGUAGE
export LC_ALL=C.UTF-8

server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
# Wine's own services (services.exe, explorer.exe...) are started by the
# first program of a session and live on after it, holding on to its output:
# CTest, which reads a test's output to its end, would wait for them, that
# is for every other test under Wine to finish. With --own-output the
# program writes to files of its own, handed on when it has ended.
own_output=false
if [ "${1:-}" = --own-output ]; then
    own_output=true
    shift
fi

case ${1:-} in
--stop) exec "$server" -k ;;
--persistent) exec "$server" -f -p ;;
--wait) exec "$server" -w ;;
esac

if [ ! -e "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$server" -w || true
fi
# Nobody sits at the prefix's programs: a program that crashes ends with its
# backtrace on standard error, instead of waiting for a click on Wine's crash
# dialog, which a display would show and nothing would ever close.
if [ ! -e "$WINEPREFIX/.fabro-unattended" ]; then
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 &&
        touch "$WINEPREFIX/.fabro-unattended"
fi

# FABRO_WINE_DRIVES="m:=/folder n:=/missing": drive letters of the prefix
# mapped to host folders, as Wine maps C: and Z: (a test's extra drives).
for drive in ${FABRO_WINE_DRIVES:-}; do
    ln -sfn "${drive#*=}" "$WINEPREFIX/dosdevices/${drive%%=*}"
done
# FABRO_WINE_SHARES="serwer/programy=/folder": network shares named by their
# server, \\serwer\programy, mapped to host folders through the prefix's
# dosdevices/unc, as Wine finds such shares.
for share in ${FABRO_WINE_SHARES:-}; do
    mkdir -p "$WINEPREFIX/dosdevices/unc/$(dirname "${share%%=*}")"
    ln -sfn "${share#*=}" "$WINEPREFIX/dosdevices/unc/${share%%=*}"
done

# Qt's offscreen platform on Windows takes its fonts from one folder, Qt's
# own lib/fonts, which no Qt for Windows ships: it has no font at all, draws
# every letter as a box of no point size (which a drop-down's list then asks
# for, and QFont refuses). Given the folder of the face the programs take
# under Wine, the offscreen tests draw real letters.
if [[ ${QT_QPA_PLATFORM:-} == offscreen* ]] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
    fonts=/usr/share/fonts/truetype/liberation2 # fonts-liberation2, tools/packages.txt
    if [ -d "$fonts" ]; then export QT_QPA_FONTDIR="Z:$fonts"; fi
fi

while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
export WINEQT_FORCE_STDERR_LOGGING=1

# What a program that stopped answering was doing (its output is handed on
# before this): Wine's processes, each thread's kernel wait, and the
# program's threads as Wine's debugger sees them (each step bounded: a stuck
# Wine server answers nobody).
report_stuck() {
    local pid=$1 program=$2 after=$3
    echo "fabro: $program was still running after $after s and was ended; its output is above."
    echo "fabro: the processes of Wine, and the threads of $program:"
    ps -eo pid,stat,etimes,args | grep -i -e 'wine' -e '\.exe' | grep -v -e grep -e 'ps -eo' || true
    ps -L -o tid,stat,wchan:32,comm -p "$pid" || true
    local wpid
    wpid=$(timeout 20 "$wine" winedbg --command "info proc" 2>/dev/null |
        awk -v exe="$(basename "$program")" 'index(tolower($0), tolower(exe)) {print $1; exit}') || true
    if [ -n "$wpid" ]; then
        printf 'attach 0x%s\nbt all\ndetach\nquit\n' "$wpid" >"$out.dbg"
        # "bt all" goes through every process of the prefix: only this one's.
        timeout 60 "$wine" winedbg --file "Z:${out//\//\\}.dbg" 2>&1 |
            awk -v exe="$(basename "$program")" '/^Backtracing for thread/ { keep = index(tolower($0), tolower(exe)) > 0 } keep' |
            head -400 || true
    fi
}

# Runs the program once, its output into $out and $err, its status in
# $status. FABRO_WINE_DEADLINE=seconds: before CTest's own limit ends the
# program without a word, say where it is and end it here. The watchdog
# writes to a file of its own: nothing of it may hold on to CTest's output
# once the program has ended.
run_once() {
    status=0
    "$wine" "$@" <"/dev/null" >"$out" 2>"$err" &
    local pid=$! watchdog=
    if [ -n "${FABRO_WINE_DEADLINE:-}" ]; then
        (
            trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
            sleep "$FABRO_WINE_DEADLINE" &
            sleeper=$!
            wait "$sleeper"
            if kill -0 "$pid" 2>/dev/null; then
                report_stuck "$pid" "$1" "$FABRO_WINE_DEADLINE"
                kill -KILL "$pid" 2>/dev/null || true
            fi
        ) </dev/null >"$out.stuck" 2>&1 &
        watchdog=$!
    fi
    wait "$pid" || status=$?
    if [ -n "$watchdog" ]; then
        kill "$watchdog" 2>/dev/null || true
        wait "$watchdog" || true
    fi
}

if $own_output; then
    out=$(mktemp)
    err=$(mktemp)
    # The drive letters the run had go with it: the prefix is shared.
    trap 'rm -f "$out" "$err" "$out.dbg" "$out.stuck"
          for drive in ${FABRO_WINE_DRIVES:-}; do rm -f "$WINEPREFIX/dosdevices/${drive%%=*}"; done
          for share in ${FABRO_WINE_SHARES:-}; do rm -f "$WINEPREFIX/dosdevices/unc/${share%%=*}"; done' EXIT
    run_once "$@"
    # Every test writes a header first: one that failed before writing
    # anything never ran. Wine failed to start it, once in some hundreds of
    # starts side by side; it is started once more, and says so.
    if [ "$status" != 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
        echo "fabro: $1 ended with status $status before writing anything; started once more" >&2
        run_once "$@"
    fi
    cat "$out"
    cat "$err" "$out.stuck" >&2 2>/dev/null || true
    exit "$status"
fi
exec "$wine" "$@"
