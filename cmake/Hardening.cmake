# Release builds get the hardening flags that Debian builds its own packages
# with (dpkg-buildflags with hardening=+all), set here so that every build of
# the package has them, made with Debian's tools or without:
#   stack protector (strong), stack clash protection, control-flow protection
#   (x86), _FORTIFY_SOURCE=2 with format checks, position-independent
#   executables, and read-only relocations bound at start-up (-z relro -z now).
# Debug builds and the sanitizer build go without: fortified string functions
# would hide the accesses that AddressSanitizer is there to catch.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(WIN32)
    # Windows: the linker marks programs for address-space randomisation and
    # no-execute data by default (--dynamicbase, --nxcompat, --high-entropy-va);
    # ELF's relro and glibc's fortified functions do not exist there.
    add_compile_options(-Wformat -Werror=format-security)
elseif(EMSCRIPTEN)
    # WebAssembly: code and data are apart and the stack is out of the
    # program's reach by design; the linker has no ELF options.
    add_compile_options(-Wformat -Werror=format-security)
elseif(NOT FABRO_SANITIZE)
    set(release_flags -fstack-protector-strong -Wformat -Werror=format-security
        # A compiler that fortifies by default may do so at another level.
        -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    # Not every compiler and target has these (-fcf-protection is x86 only).
    check_cxx_compiler_flag(-fstack-clash-protection FABRO_HAVE_STACK_CLASH_PROTECTION)
    if(FABRO_HAVE_STACK_CLASH_PROTECTION)
        list(APPEND release_flags -fstack-clash-protection)
    endif()
    check_cxx_compiler_flag(-fcf-protection FABRO_HAVE_CF_PROTECTION)
    if(FABRO_HAVE_CF_PROTECTION)
        list(APPEND release_flags -fcf-protection)
    endif()
    set(release $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options("$<${release}:${release_flags}>")
    add_link_options("$<${release}:-Wl,-z,relro;-Wl,-z,now>")
    unset(release)
    unset(release_flags)
endif()
