# Making a static site of the browser build's programs: each file is
# gzipped into the site (the page unpacks it, see fabro.js), or copied.
find_program(FABRO_GZIP gzip REQUIRED)
set(FABRO_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# Each adds the files it makes to the list named last.
# fabro_site_gzip(<site> <source> <name in site> <list>)
# A source that a target makes without saying so (a program's .wasm) is
# named with the target after it: fabro_site_gzip(... <list> <target>).
function(fabro_site_gzip site source name _fabro_gzip_list)
    get_filename_component(dir ${site}/${name} DIRECTORY)
    set(made_by ${source})
    if(ARGC GREATER 4)
        set(made_by ${ARGV4})
    endif()
    add_custom_command(OUTPUT ${site}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${FABRO_GZIP} -9 -n -c ${source} > ${site}/${name}.gz
        DEPENDS ${made_by}
        VERBATIM)
    set(${_fabro_gzip_list} ${${_fabro_gzip_list}} ${site}/${name}.gz PARENT_SCOPE)
endfunction()

# fabro_site_copy(<site> <source> <name in site> <list>)
function(fabro_site_copy site source name _fabro_copy_list)
    add_custom_command(OUTPUT ${site}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site}/${name}
        DEPENDS ${source}
        VERBATIM)
    set(${_fabro_copy_list} ${${_fabro_copy_list}} ${site}/${name} PARENT_SCOPE)
endfunction()

# fabro_site_program(<site> <program target> <page title> <files> <list>):
# the program's page and the program. files: what the page puts into the
# program's own files before it starts, "<name in site>=<path>" each, the
# site's files themselves made elsewhere.
function(fabro_site_program site program title files _fabro_program_list)
    get_target_property(dir ${program} RUNTIME_OUTPUT_DIRECTORY)
    get_target_property(id ${program} FABRO_DESKTOP_ID)
    set(FABRO_PROGRAM ${program})
    set(FABRO_DESKTOP_ID ${id})
    set(FABRO_PAGE_TITLE "${title}")
    set(json "")
    foreach(file IN LISTS files)
        string(REPLACE "=" "\", \"" pair "${file}")
        string(APPEND json "[\"${pair}\"], ")
    endforeach()
    string(REGEX REPLACE ", $" "" json "${json}")
    set(FABRO_FILES_JSON "[${json}]")
    configure_file(${FABRO_WEB_DIR}/program.html.in ${site}/${program}.html @ONLY)
    set(made)
    foreach(kind js wasm)
        fabro_site_gzip(${site} ${dir}/${program}.${kind} ${program}.${kind} made ${program})
    endforeach()
    set(${_fabro_program_list} ${${_fabro_program_list}} ${made} PARENT_SCOPE)
endfunction()
