# Compiler and linker settings shared by every target.

option(TOVEL_PRUEBAS "Build the tests, benchmarks and fuzz targets" ON)
option(TOVEL_ESTRICTO "Treat warnings as errors" OFF)
option(TOVEL_PRECOMPILAR "Precompile the standard headers" ON)
set(TOVEL_LOTE 8 CACHE STRING "How many sources of a target are compiled as one")
set(TOVEL_SANEADORES "" CACHE STRING "Value of -fsanitize=, such as address,undefined")
option(TOVEL_SOLO_HILOS "Build only the tests that start threads, in target pruebas_con_hilos" OFF)

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let clones and work trees share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_COMPRESSLEVEL=-1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

if(TOVEL_SANEADORES)
    add_compile_options(-fsanitize=${TOVEL_SANEADORES} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TOVEL_SANEADORES})
    # Each of the fifty-odd test programs carries the instrumented code of most libraries. With
    # their debug information compressed, and without the load-time relocation of every global that
    # ASan describes, which a position-independent program needs, the tree takes two thirds of the
    # disk.
    add_link_options(LINKER:--compress-debug-sections=zlib)
    if(TOVEL_SANEADORES MATCHES "address")
        add_link_options(-no-pie)
    endif()
    add_library(saneadores OBJECT cmake/saneadores.cpp)
endif()

set(TOVEL_AVISOS -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside the standard library when it optimises.
    list(APPEND TOVEL_AVISOS -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow
         -Wno-stringop-overread -Wno-array-bounds -Wno-free-nonheap-object)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND TOVEL_LOTE GREATER 1)
    # g++ takes every source of a batch for a header, where a type of its own unnamed namespace
    # may well be used.
    list(APPEND TOVEL_AVISOS -Wno-subobject-linkage)
endif()
if(TOVEL_ESTRICTO)
    list(APPEND TOVEL_AVISOS -Werror)
endif()
