# The Windows build, cross-compiled here: its programs and tests run under
# Wine, through a wrapper that finds Qt's and the compiler's libraries.
if(NOT WIN32 OR NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(FABRO_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE PATH "Private Wine prefix of the tests")
# Windows paths of the folders holding the libraries the programs load.
get_filename_component(qt_bin ${QT6_INSTALL_PREFIX}/bin ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE cxx_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE thread_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(cxx_runtime ${cxx_runtime} DIRECTORY)
get_filename_component(thread_runtime ${thread_runtime} DIRECTORY)
set(winepath)
foreach(dir ${qt_bin} ${cxx_runtime} ${thread_runtime})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND winepath "${dir}")
endforeach()
list(JOIN winepath ";" FABRO_WINEPATH)
set(FABRO_WINE_RUN ${PROJECT_SOURCE_DIR}/tools/build/wine-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The tests' output handed on when each has ended (tools/build/wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run --own-output)
# Keeps the tests' Wine session up while they run side by side.
add_executable(winesession ${PROJECT_SOURCE_DIR}/tools/build/winesession.cpp)
