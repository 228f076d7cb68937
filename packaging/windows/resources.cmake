# Windows resources of a program: its icon, made from the icon set, its
# version information in Polish, and its manifest (no administrator rights,
# per-monitor DPI awareness).
set(FABRO_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

# A value of a program's desktop entry (Name[pl], Comment[pl], ...), which
# describes it to Windows and to the browser's start page too:
# fabro_desktop_value(<desktop id> <key> <variable>)
function(fabro_desktop_value id key variable)
    string(REPLACE "[" "\\[" pattern "${key}")
    string(REPLACE "]" "\\]" pattern "${pattern}")
    file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../desktop/${id}.desktop line ENCODING UTF-8 REGEX "^${pattern}=")
    string(REPLACE "${key}=" "" value "${line}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(fabro_windows_resources program id)
    set(icons ${FABRO_WINDOWS_DIR}/../icons)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${program})
    set(FABRO_PROGRAM ${program})
    set(FABRO_ICON ${out}/${program}.ico)
    set(FABRO_MANIFEST ${FABRO_WINDOWS_DIR}/program.manifest)
    fabro_desktop_value(${id} "Comment[pl]" FABRO_DESCRIPTION)
    string(REPLACE "." "," FABRO_VERSION_COMMAS "${PROJECT_VERSION}.0.0")
    string(REGEX REPLACE "^([0-9]+,[0-9]+,[0-9]+,[0-9]+).*" "\\1" FABRO_VERSION_COMMAS "${FABRO_VERSION_COMMAS}")
    configure_file(${FABRO_WINDOWS_DIR}/program.rc.in ${out}/${program}.rc @ONLY)

    set(pngs)
    foreach(size 16 24 32 48 64 256)
        list(APPEND pngs ${icons}/${size}x${size}/${id}.png)
    endforeach()
    find_program(FABRO_CONVERT convert REQUIRED)
    add_custom_command(OUTPUT ${FABRO_ICON}
        COMMAND ${FABRO_CONVERT} ${pngs} ${FABRO_ICON}
        DEPENDS ${pngs}
        VERBATIM)
    set_source_files_properties(${out}/${program}.rc PROPERTIES OBJECT_DEPENDS "${FABRO_ICON};${FABRO_MANIFEST}")
    target_sources(${program} PRIVATE ${out}/${program}.rc ${FABRO_ICON})
endfunction()
