# Writes the site's copyright notes (OUT): the files in PARTS one after the
# other (PARTS: their paths, each after a "|"), each under the name of what
# it covers.
string(REPLACE "|" ";" PARTS "${PARTS}")
set(titles
    "FABRO"
    "Czcionki Liberation Sans (Debian: fonts-liberation2) / the Liberation Sans fonts"
    "Qt 6, wbudowane w każdy program (Debian: qt6-base) / Qt 6, built into each program"
    "Emscripten, jego biblioteki wbudowane w każdy program / Emscripten, its libraries built into each program")
file(WRITE ${OUT} "Co zawiera ta strona i na jakich licencjach / What this site holds, and under which licences\n")
foreach(part title IN ZIP_LISTS PARTS titles)
    file(READ ${part} text)
    file(APPEND ${OUT} "\n==============================================================================\n${title}\n==============================================================================\n\n${text}")
endforeach()
