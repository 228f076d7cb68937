# What the machine offers that the game can do without, found once and
# written to one generated header, fabroconfig.h (from fabroconfig.h.in),
# each switch defined as 0 or 1: code tests it with #if, and a misspelt
# switch name warns (-Wundef) instead of quietly reading as off.
# (Never in a Windows or browser build, whatever the build machine has.)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND AND NOT WIN32 AND NOT EMSCRIPTEN)
    pkg_check_modules(XCB IMPORTED_TARGET xcb)
endif()
# Where the desktop is an X server, the window manager is asked for its frame
# before a window is shown, so that windows are centred frame included.
set(FABRO_HAVE_XCB ${XCB_FOUND})

# fontconfig, which Qt finds fonts with on Linux, to read its configuration
# early (see runProgram).
if(NOT WIN32 AND NOT EMSCRIPTEN)
    find_package(Fontconfig QUIET)
endif()
set(FABRO_HAVE_FONTCONFIG ${Fontconfig_FOUND})

configure_file(${CMAKE_CURRENT_LIST_DIR}/fabroconfig.h.in
    ${CMAKE_BINARY_DIR}/config/fabroconfig.h)
add_library(fabroconfig INTERFACE)
target_include_directories(fabroconfig INTERFACE ${CMAKE_BINARY_DIR}/config)
