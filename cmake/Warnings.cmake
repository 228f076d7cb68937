# The warnings every target of ours is built with. They are set on each
# target, not on the directory, so that a target added anywhere below gets
# them from fabro_set_warnings() at the end of the top CMakeLists.txt, and
# flags given to the whole build (a packager's, a sanitizer's) stay apart.
#
# FABRO_WERROR makes them errors. CI's builds turn it on; a player's build
# leaves it off, so that a newer compiler's new warning never stops it.
option(FABRO_WERROR "Treat compiler warnings as errors" OFF)

set(FABRO_WARNING_FLAGS
    -Wall -Wextra
    # A virtual function that overrides says so, and one that hides a base
    # class's overload is a mistake.
    -Wsuggest-override -Woverloaded-virtual
    # A feature switch is 0 or 1 (fabroconfig.h); one not defined is a slip.
    -Wundef
    # Windows are declared with designated initializers that leave most fields
    # at their defaults on purpose; GCC 12 warns about each such field.
    -Wno-missing-field-initializers)
if(FABRO_WERROR)
    list(APPEND FABRO_WARNING_FLAGS -Werror)
endif()

# Gives the warnings to every target that compiles code in dir and below it.
function(fabro_set_warnings dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            target_compile_options(${target} PRIVATE ${FABRO_WARNING_FLAGS})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        fabro_set_warnings("${subdir}")
    endforeach()
endfunction()
