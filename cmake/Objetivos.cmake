# The kinds of target. Each takes the sources of its folder, so adding a file needs no CMake edit.

include(GoogleTest)

set(TOVEL_CABECERAS_COMUNES
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <deque> <expected>
    <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <string>
    <thread> <unordered_map> <variant> <vector> <fmt/format.h>)

# clang-tidy precompiles the same headers for itself, with its own compiler's version.
list(TRANSFORM TOVEL_CABECERAS_COMUNES PREPEND "#include " OUTPUT_VARIABLE lineas)
list(JOIN lineas "\n" lineas)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/cabeceras_comunes.hpp CONTENT "${lineas}\n")

# A precompiled header is only valid under the same macros, so every target gets these.
add_compile_definitions(FMT_SHARED)
add_compile_options(-pthread)

function(tovel_precompilado nombre)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        tovel_precompilado_clang(${nombre} ${ARGN})
        return()
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${nombre}.cpp CONTENT "")
    add_library(${nombre} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/${nombre}.cpp)
    target_precompile_headers(${nombre} PRIVATE ${ARGN})
endfunction()

# clang writes into a precompiled header the absolute path of every file it read, and the
# compiler's cache knows the objects compiled with it by its bytes. Made from a file in the build
# folder, it would differ from one clone to another, and a build in a fresh clone would find none
# of another's objects. So the header that clang precompiles lives in the dependency cache, which
# every clone finds at the same path, under a name that its text gives: it never changes once
# written, and what it includes lies outside the clone, so that the precompiled header is the same
# in every clone. It is compiled as the object of ${nombre}, with the options that every target
# shares, and copied to <build>/${nombre}.pch, where each source that reads it finds it.
function(tovel_precompilado_clang nombre)
    list(TRANSFORM ARGN PREPEND "#include " OUTPUT_VARIABLE lineas)
    list(JOIN lineas "\n" texto)
    string(APPEND texto "\n")
    string(SHA256 huella "${texto}")
    string(SUBSTRING ${huella} 0 16 huella)
    set(cabecera ${TOVEL_DEPS}/precompilados/${nombre}-${huella}.hpp)
    if(NOT EXISTS ${cabecera})
        # Written whole under another name first, since another clone may be reading it.
        string(RANDOM LENGTH 12 azar)
        file(WRITE ${cabecera}.${azar} "${texto}")
        file(RENAME ${cabecera}.${azar} ${cabecera})
    endif()
    # Should it be removed, the build configures itself again, which writes it.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cabecera})
    add_library(${nombre} OBJECT EXCLUDE_FROM_ALL ${cabecera})
    set_source_files_properties(${cabecera} PROPERTIES LANGUAGE CXX)
    # The compiler's cache keeps what is compiled with clang's header only where the header does
    # not hold the time it was made at.
    target_compile_options(${nombre} PRIVATE -x c++-header -Xclang -fno-pch-timestamp
                                             -fpch-instantiate-templates)
    set(hecho ${CMAKE_BINARY_DIR}/${nombre}.pch)
    add_custom_command(OUTPUT ${hecho}
                       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${nombre}> ${hecho}
                       DEPENDS ${nombre} $<TARGET_OBJECTS:${nombre}> VERBATIM)
    add_custom_target(${nombre}_hecho DEPENDS ${hecho})
endfunction()

# Each source of the target that clang compiles with the precompiled header reads it, and is
# compiled again once it changes. Run once the sources are put in batches, which are what is
# compiled.
function(tovel_leer_precompilado objetivo precompilado)
    set(hecho ${CMAKE_BINARY_DIR}/${precompilado}.pch)
    get_target_property(fuentes ${objetivo} SOURCES)
    foreach(fuente IN LISTS fuentes)
        get_source_file_property(fuera ${fuente} SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(incluida ${fuente} HEADER_FILE_ONLY)
        if(fuente MATCHES "\\.cpp$" AND NOT fuera AND NOT incluida)
            set_property(SOURCE ${fuente} APPEND PROPERTY COMPILE_OPTIONS -include-pch ${hecho})
            set_property(SOURCE ${fuente} APPEND PROPERTY OBJECT_DEPENDS ${hecho})
        endif()
    endforeach()
endfunction()

# The fuzzer follows the coverage of the libraries that its targets link; the tests' own code is
# never fuzzed, and compiled without it builds a tenth sooner and runs with fewer counters.
function(tovel_sin_cobertura objetivo)
    if(TOVEL_SANEADORES MATCHES "fuzzer")
        target_compile_options(${objetivo} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
endfunction()

if(TOVEL_PRECOMPILAR)
    tovel_precompilado(comunes ${TOVEL_CABECERAS_COMUNES})
    if(TOVEL_PRUEBAS)
        tovel_precompilado(comunes_pruebas ${TOVEL_CABECERAS_COMUNES} <gmock/gmock.h>)
        target_link_libraries(comunes_pruebas PRIVATE GTest::gmock)
        tovel_sin_cobertura(comunes_pruebas)
    endif()
endif()

function(tovel_ajustar objetivo precompilado)
    target_compile_options(${objetivo} PRIVATE ${TOVEL_AVISOS})
    target_include_directories(${objetivo} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    get_target_property(tipo ${objetivo} TYPE)
    if(TOVEL_SANEADORES AND tipo STREQUAL EXECUTABLE)
        target_link_libraries(${objetivo} PRIVATE saneadores)
    endif()
    if(TOVEL_PRECOMPILAR AND precompilado AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_dependencies(${objetivo} ${precompilado}_hecho)
        cmake_language(EVAL CODE
            "cmake_language(DEFER CALL tovel_leer_precompilado [[${objetivo}]] [[${precompilado}]])")
    elseif(TOVEL_PRECOMPILAR AND precompilado)
        target_precompile_headers(${objetivo} REUSE_FROM ${precompilado})
    endif()
    if(precompilado STREQUAL "comunes_pruebas")
        tovel_sin_cobertura(${objetivo})
    endif()
endfunction()

# The .cpp files below this folder, but for main.cpp and the sub-folders named in ARGN.
function(tovel_fuentes salida)
    file(GLOB_RECURSE fuentes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER fuentes EXCLUDE REGEX "(^|/)main\\.cpp$")
    foreach(carpeta IN LISTS ARGN)
        list(FILTER fuentes EXCLUDE REGEX "^${carpeta}/")
    endforeach()
    set(${salida} ${fuentes} PARENT_SCOPE)
endfunction()

# A target's sources are compiled TOVEL_LOTE at a time, as one file that includes them: the common
# headers are then read, and the templates the sources share made, once a batch, which takes about
# half off a whole build. The batch names its sources by paths relative to itself, so that clones
# still share the compiler's cache. A source with options of its own is compiled alone, and so is
# every source where TOVEL_LOTE is 1.
function(tovel_por_lotes objetivo)
    if(TOVEL_LOTE GREATER 1)
        # A deferred call reads its arguments when it runs, where this one's are gone.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL tovel_juntar_lotes [[${objetivo}]])")
    endif()
endfunction()

# Run once the folder has set the options of its sources.
function(tovel_juntar_lotes objetivo)
    get_target_property(fuentes ${objetivo} SOURCES)
    set(juntas "")
    set(solas "")
    foreach(fuente IN LISTS fuentes)
        set(propia FALSE)
        foreach(propiedad COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                          GENERATED SKIP_PRECOMPILE_HEADERS)
            get_source_file_property(valor ${fuente} ${propiedad})
            if(valor)
                set(propia TRUE)
            endif()
        endforeach()
        # A source that opens a namespace to all its lines would, in a batch, silently take a
        # like-named name of another source's unnamed namespace for one of that namespace, and
        # would open it to the sources after it too.
        if(NOT propia AND fuente MATCHES "\\.cpp$")
            file(STRINGS ${fuente} abiertos REGEX "^using namespace [^;]*;")
            list(FILTER abiertos EXCLUDE REGEX "_literals;")
            if(abiertos)
                set(propia TRUE)
            endif()
        endif()
        if(propia OR NOT fuente MATCHES "\\.cpp$")
            list(APPEND solas ${fuente})
        else()
            list(APPEND juntas ${fuente})
        endif()
    endforeach()
    list(LENGTH juntas cuantas)
    if(cuantas LESS 2)
        return()
    endif()
    # As many batches as TOVEL_LOTE asks for, of sizes that differ by one at most.
    math(EXPR numero "(${cuantas} + ${TOVEL_LOTE} - 1) / ${TOVEL_LOTE}")
    set(carpeta ${CMAKE_BINARY_DIR}/lotes)
    set(lotes "")
    set(desde 0)
    foreach(lote RANGE 1 ${numero})
        math(EXPR hasta "${cuantas} * ${lote} / ${numero}")
        set(texto "")
        while(desde LESS hasta)
            list(GET juntas ${desde} fuente)
            cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       OUTPUT_VARIABLE absoluta)
            file(RELATIVE_PATH relativa ${carpeta} ${absoluta})
            string(APPEND texto "#include \"${relativa}\"\n")
            math(EXPR desde "${desde} + 1")
        endwhile()
        file(CONFIGURE OUTPUT ${carpeta}/${objetivo}_${lote}.cpp CONTENT "${texto}")
        list(APPEND lotes ${carpeta}/${objetivo}_${lote}.cpp)
    endforeach()
    set_source_files_properties(${juntas} PROPERTIES HEADER_FILE_ONLY ON)
    set_property(TARGET ${objetivo} PROPERTY SOURCES ${solas} ${lotes} ${juntas})
endfunction()

# tovel_biblioteca(<name> [USA <in its headers>...] [PRIVADAS <in its sources>...]
#                  [SIN <sub-folders>...] [RAPIDA])
# RAPIDA optimises it in every build: for code that is too slow to test otherwise.
function(tovel_biblioteca nombre)
    cmake_parse_arguments(PARSE_ARGV 1 arg RAPIDA "" "USA;PRIVADAS;SIN")
    tovel_registrar(${nombre} biblioteca USA ${arg_USA} PRIVADAS ${arg_PRIVADAS} SIN ${arg_SIN})
    tovel_fuentes(fuentes ${arg_SIN})
    add_library(${nombre} STATIC ${fuentes})
    tovel_por_lotes(${nombre})
    target_link_libraries(${nombre} PUBLIC ${arg_USA} PRIVATE ${arg_PRIVADAS})
    if(arg_RAPIDA AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        target_compile_options(${nombre} PRIVATE -O2)
        tovel_ajustar(${nombre} "")
    else()
        tovel_ajustar(${nombre} comunes)
    endif()
endfunction()

# tovel_programa(<name> <main source> USA <libraries>...): a program in bin/.
function(tovel_programa nombre principal)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USA)
    tovel_registrar(${nombre} programa PRINCIPAL ${principal} PRIVADAS ${arg_USA})
    add_executable(${nombre} ${principal})
    target_link_libraries(${nombre} PRIVATE ${arg_USA})
    tovel_ajustar(${nombre} comunes)
    add_dependencies(programas ${nombre})
endfunction()
add_custom_target(programas)
if(TOVEL_SOLO_HILOS)
    # ThreadSanitizer's build: the tests of HILOS alone, labelled "hilos".
    add_custom_target(pruebas_con_hilos)
endif()

# tovel_enlazar(<target> <kind> [PRINCIPAL <file>] [USA...] [PRIVADAS...] [SIN...]) links a target
# made in its own way and records it, as tovel_registrar does. A program's USA is private.
function(tovel_enlazar nombre tipo)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" PRINCIPAL "USA;PRIVADAS;SIN")
    get_target_property(clase ${nombre} TYPE)
    if(clase STREQUAL "EXECUTABLE")
        target_link_libraries(${nombre} PRIVATE ${arg_USA} ${arg_PRIVADAS})
    else()
        target_link_libraries(${nombre} PUBLIC ${arg_USA} PRIVATE ${arg_PRIVADAS})
    endif()
    tovel_registrar(${nombre} ${tipo} USA ${arg_USA}
                    PRIVADAS ${arg_PRIVADAS} SIN ${arg_SIN} PRINCIPAL ${arg_PRINCIPAL})
endfunction()

function(tovel_ejecutable_auxiliar nombre carpeta precompilado)
    set_target_properties(${nombre} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${carpeta})
    tovel_ajustar(${nombre} "${precompilado}")
endfunction()

# tovel_pruebas(<name> USA <libraries>... [PROGRAMAS <programs it runs>...] [SIN <sub-folders>...]
#               [LIMITE <seconds>] [COSTES <pattern> <seconds>...] [UN_PROCESADOR <pattern>...]
#               [HILOS [<source>[:<suite>,...]...] [PROGRAMAS_HILOS <programs>...]
#                [USA_HILOS <libraries>...]])
# builds pruebas/pruebas_<name>; each test runs in a process of its own, and is ended after LIMITE
# seconds, 900 unless given. COSTES gives the tests whose names match a pattern the seconds they
# take on two cores. UN_PROCESADOR names the tests that ctest gives a processor of their own where
# it is told which there are, as `make test` tells it. HILOS says which of its tests start threads,
# for ThreadSanitizer: every test, where it names nothing, or those of the sources it names, of the
# suites after a source's colon where there are any, which run only the programs of PROGRAMAS_HILOS.
# Where USA_HILOS is given, the sources that HILOS names link only its libraries, so that those of
# USA that only the other sources need are not built for ThreadSanitizer.
function(tovel_pruebas nombre)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIMITE"
                          "USA;PROGRAMAS;SIN;COSTES;UN_PROCESADOR;HILOS;PROGRAMAS_HILOS;USA_HILOS")
    if(NOT arg_LIMITE)
        set(arg_LIMITE 900)
    endif()
    tovel_fuentes(fuentes ${arg_SIN})
    set(filtro "")
    if(TOVEL_SOLO_HILOS)
        tovel_solo_hilos(fuentes filtro)
        if(NOT fuentes)
            return()
        endif()
    endif()
    add_executable(pruebas_${nombre} ${fuentes})
    # The tests' own code checks and is not measured: compiled for debugging, it builds in a quarter
    # less time, while the code it tests stays optimised.
    target_compile_options(pruebas_${nombre} PRIVATE $<$<CONFIG:Release>:-Og>)
    tovel_por_lotes(pruebas_${nombre})
    tovel_enlazar(pruebas_${nombre} programa USA apoyo_main ${arg_USA} SIN ${arg_SIN})
    tovel_ejecutable_auxiliar(pruebas_${nombre} pruebas comunes_pruebas)
    if(arg_PROGRAMAS)
        add_dependencies(pruebas_${nombre} ${arg_PROGRAMAS})
    endif()
    set(propiedades TIMEOUT ${arg_LIMITE})
    if(TOVEL_SOLO_HILOS)
        add_dependencies(pruebas_con_hilos pruebas_${nombre})
        list(APPEND propiedades LABELS hilos)
    endif()
    gtest_discover_tests(pruebas_${nombre} TEST_PREFIX ${nombre}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${filtro}"
                         PROPERTIES ${propiedades})
    if(arg_COSTES OR arg_UN_PROCESADOR)
        tovel_costes(pruebas_${nombre} COSTES ${arg_COSTES} UN_PROCESADOR ${arg_UN_PROCESADOR})
    endif()
endfunction()

# In tovel_pruebas, where only the tests that start threads are built: leaves in <sources> those
# that HILOS names, none where it is not given, and puts in <filter> the gtest filter of their
# suites. PROGRAMAS then holds the programs that those tests run, and USA what they link.
macro(tovel_solo_hilos fuentes filtro)
    if(NOT DEFINED arg_HILOS AND NOT "HILOS" IN_LIST arg_KEYWORDS_MISSING_VALUES)
        set(${fuentes} "")
    elseif(DEFINED arg_HILOS)
        set(${fuentes} "")
        set(suites "")
        set(enteras FALSE)
        foreach(entrada IN LISTS arg_HILOS)
            string(REPLACE ":" ";" partes "${entrada}")
            list(POP_FRONT partes fuente)
            if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${fuente})
                message(FATAL_ERROR "pruebas_${nombre}: HILOS names ${fuente}, which is not here")
            endif()
            list(APPEND ${fuentes} ${fuente})
            string(REPLACE "," ";" partes "${partes}")
            # A suite renamed in its source would otherwise leave the filter matching nothing.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                         ${CMAKE_CURRENT_SOURCE_DIR}/${fuente})
            foreach(suite IN LISTS partes)
                file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${fuente} pruebas
                     REGEX "TEST(_F|_P)?\\(${suite},")
                if(NOT pruebas)
                    message(FATAL_ERROR "pruebas_${nombre}: HILOS names suite ${suite}, which ${fuente} does not hold")
                endif()
            endforeach()
            if(NOT partes)
                set(enteras TRUE)
            endif()
            list(APPEND suites ${partes})
        endforeach()
        if(enteras AND suites)
            # The filter would leave out the tests of the source named alone.
            message(FATAL_ERROR "pruebas_${nombre}: HILOS names the suites of some sources only")
        endif()
        list(TRANSFORM suites APPEND ".*")
        list(JOIN suites ":" ${filtro})
        set(arg_PROGRAMAS ${arg_PROGRAMAS_HILOS})
        if(DEFINED arg_USA_HILOS)
            set(arg_USA ${arg_USA_HILOS})
        endif()
    endif()
endmacro()

# tovel_costes(<test program> [COSTES <pattern> <seconds>...] [UN_PROCESADOR <pattern>...]):
# ctest starts the tests that cost most first, and with no times of its own from an earlier run, as
# in a fresh clone, it would start them in the order they are declared; a long test started last
# would then end long after the rest. The tests are only known once ctest lists them, so a script
# that it reads after that listing gives each test the seconds of the first pattern its whole name
# matches, and a processor of its own where a pattern of UN_PROCESADOR matches it.
function(tovel_costes programa)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COSTES;UN_PROCESADOR")
    set(reglas "")
    set(pares ${arg_COSTES})
    while(pares)
        list(POP_FRONT pares patron segundos)
        if(NOT segundos MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${programa}: COSTES takes a pattern and whole seconds, not \"${segundos}\"")
        endif()
        string(APPEND reglas "    elseif(prueba MATCHES [==[^(${patron})$]==])\n"
                             "        set_tests_properties(\"\${prueba}\" PROPERTIES COST ${segundos})\n")
    endwhile()
    string(REGEX REPLACE "^    else" "    " reglas "${reglas}")
    if(reglas)
        string(APPEND reglas "    endif()\n")
    endif()
    foreach(patron IN LISTS arg_UN_PROCESADOR)
        string(APPEND reglas "    if(prueba MATCHES [==[^(${patron})$]==])\n"
                             "        set_tests_properties(\"\${prueba}\" PROPERTIES\n"
                             "                             RESOURCE_GROUPS procesadores:1)\n"
                             "    endif()\n")
    endforeach()
    set(guion "${CMAKE_CURRENT_BINARY_DIR}/${programa}_costes.cmake")
    file(WRITE "${guion}" "foreach(prueba IN LISTS ${programa}_TESTS)\n${reglas}endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${guion}")
endfunction()

# Reads the first line of a one-file program: "// usa: <libraries>[; programas: <programs>]".
function(tovel_leer_cabecera fuente usa programas)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fuente})
    file(READ ${fuente} cabecera LIMIT 300)
    if(NOT cabecera MATCHES "^// usa: ([^;\n]*)(; programas: ([^\n]*))?")
        message(FATAL_ERROR "${fuente} must start with \"// usa: <libraries>\"")
    endif()
    string(REPLACE " " ";" lista "${CMAKE_MATCH_1}")
    set(${usa} ${lista} PARENT_SCOPE)
    string(REPLACE " " ";" lista "${CMAKE_MATCH_3}")
    set(${programas} ${lista} PARENT_SCOPE)
endfunction()
