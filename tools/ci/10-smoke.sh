#!/usr/bin/env bash
# Each program, started for real on an X server, shows its window titled
# "FABRO" where it stays and ends cleanly when the window is closed from its
# frame: on a bare server once with the usual locale and once with LANG=C,
# then under two window managers that frame their windows differently
# (openbox, metacity), where the window manager itself closes the window.
# The two later builds open centred on the screen, frame included. On a
# GNOME desktop, with Qt's GTK platform theme installed, none of them starts
# GTK.
set -euo pipefail
: "${FABRO_TOP:?}" "${FABRO_BUILD:?}"
smoke="$FABRO_TOP/tools/ci/smoke-x11.sh"
# The build's list of programs: a name, a tab and the executable a line.
mapfile -t programs < "$FABRO_BUILD/programs.txt"
[ "${#programs[@]}" -gt 0 ] || { echo "no programs listed in $FABRO_BUILD/programs.txt" >&2; exit 1; }
for line in "${programs[@]}"; do
    name=${line%%$'\t'*}
    program=${line#*$'\t'}
    centred=
    case $name in PROJECTFABRO2 | fabro2) centred=--centred ;; esac
    "$smoke" $centred "$program" FABRO
    LANG=C LC_ALL=C "$smoke" $centred "$program" FABRO
    for wm in openbox metacity; do
        "$smoke" --wm "$wm" $centred "$program" FABRO
    done
    if ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1; then
        XDG_CURRENT_DESKTOP=GNOME "$smoke" --without libgtk-3 $centred "$program" FABRO
    else
        echo "smoke: $name on GNOME: skipped, Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed"
    fi
done
