# The rows of libraries, from the first (base) on. A library uses only libraries of the rows before its
# own, or of its own row without a cycle; configuring fails otherwise. Each target's declaration is
# also written to <build>/capas.json, which the include check (cmake/capas.py) reads.

# tovel_filas(<row>...): each argument is one row, its libraries separated by spaces.
function(tovel_filas)
    get_property(anteriores GLOBAL PROPERTY TOVEL_CON_FILA)
    foreach(biblioteca IN LISTS anteriores)
        set_property(GLOBAL PROPERTY TOVEL_FILA_${biblioteca})
        set_property(GLOBAL PROPERTY TOVEL_MISMA_FILA_${biblioteca})
    endforeach()
    set(todas "")
    set(fila 0)
    foreach(bibliotecas IN LISTS ARGN)
        math(EXPR fila "${fila} + 1")
        string(REPLACE " " ";" bibliotecas "${bibliotecas}")
        foreach(biblioteca IN LISTS bibliotecas)
            set_property(GLOBAL PROPERTY TOVEL_FILA_${biblioteca} ${fila})
            list(APPEND todas ${biblioteca})
        endforeach()
    endforeach()
    set_property(GLOBAL PROPERTY TOVEL_CON_FILA ${todas})
endfunction()

# tovel_comprobar_fila(<library> <what it uses>...): names that have no row are not ours.
function(tovel_comprobar_fila nombre)
    get_property(propia GLOBAL PROPERTY TOVEL_FILA_${nombre})
    if(NOT propia)
        message(FATAL_ERROR "library `${nombre}` has no row: give it one in cmake/Capas.cmake")
    endif()
    foreach(usada IN LISTS ARGN)
        get_property(fila GLOBAL PROPERTY TOVEL_FILA_${usada})
        if(NOT fila)
            continue()
        elseif(fila GREATER propia)
            message(FATAL_ERROR "library `${nombre}` (row ${propia}) uses `${usada}`, which is in "
                                "row ${fila}, below it")
        elseif(fila EQUAL propia)
            set_property(GLOBAL APPEND PROPERTY TOVEL_MISMA_FILA_${nombre} ${usada})
        endif()
    endforeach()
endfunction()

# Follows the uses within one row from `nombre`; `camino` is how it was reached.
function(tovel_seguir_fila nombre camino)
    if(nombre IN_LIST camino)
        list(FIND camino ${nombre} desde)
        list(SUBLIST camino ${desde} -1 ciclo)
        list(APPEND ciclo ${nombre})
        list(JOIN ciclo " -> " texto)
        message(FATAL_ERROR "libraries of one row use each other in a cycle: ${texto}")
    endif()
    get_property(hechas GLOBAL PROPERTY TOVEL_FILA_SIN_CICLO)
    if(nombre IN_LIST hechas)
        return()
    endif()
    list(APPEND camino ${nombre})
    get_property(usadas GLOBAL PROPERTY TOVEL_MISMA_FILA_${nombre})
    foreach(usada IN LISTS usadas)
        tovel_seguir_fila(${usada} "${camino}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY TOVEL_FILA_SIN_CICLO ${nombre})
endfunction()

# Once every library is declared.
function(tovel_comprobar_ciclos)
    set_property(GLOBAL PROPERTY TOVEL_FILA_SIN_CICLO)
    get_property(todas GLOBAL PROPERTY TOVEL_CON_FILA)
    foreach(biblioteca IN LISTS todas)
        tovel_seguir_fila(${biblioteca} "")
    endforeach()
endfunction()

function(tovel_lista_json salida)
    set(elementos "")
    foreach(elemento IN LISTS ARGN)
        list(APPEND elementos "\"${elemento}\"")
    endforeach()
    list(JOIN elementos ", " texto)
    set(${salida} "[${texto}]" PARENT_SCOPE)
endfunction()

# tovel_registrar(<target> <kind> [PRINCIPAL <file>] [USA...] [PRIVADAS...] [SIN...]): makes a
# target one entry of capas.json; its sources are in the current folder. A target with a PRINCIPAL
# file builds that file, one without builds its folder. The row of a library under src/ is checked:
# what tests, benchmarks and fuzzers share sits above every row.
function(tovel_registrar nombre tipo)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" PRINCIPAL "USA;PRIVADAS;SIN")
    set(fuentes ${PROJECT_SOURCE_DIR}/src)
    cmake_path(IS_PREFIX fuentes ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE dentro)
    if(dentro AND tipo STREQUAL "biblioteca")
        tovel_comprobar_fila(${nombre} ${arg_USA} ${arg_PRIVADAS})
    endif()
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
               OUTPUT_VARIABLE carpeta)
    string(REGEX REPLACE "/$" "" carpeta "${carpeta}")
    tovel_lista_json(usa ${arg_USA})
    tovel_lista_json(privadas ${arg_PRIVADAS})
    tovel_lista_json(sin ${arg_SIN})
    string(CONCAT entrada
        "    {\"nombre\": \"${nombre}\", \"tipo\": \"${tipo}\", \"carpeta\": \"${carpeta}\", "
        "\"principal\": \"${arg_PRINCIPAL}\",\n     \"usa\": ${usa}, \"privadas\": ${privadas}, "
        "\"sin\": ${sin}},\n")
    set_property(GLOBAL APPEND_STRING PROPERTY TOVEL_REGISTRO "${entrada}")
endfunction()

# Checks the rows and writes capas.json; `SIN_CICLOS` names the libraries whose sub-folders may
# not include each other in a cycle.
function(tovel_cerrar_capas)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" SIN_CICLOS)
    tovel_comprobar_ciclos()
    get_property(registro GLOBAL PROPERTY TOVEL_REGISTRO)
    string(REGEX REPLACE ",\n$" "\n" registro "${registro}")
    tovel_lista_json(sin_ciclos ${arg_SIN_CICLOS})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/capas.json CONTENT
         "{\"sin_ciclos\": ${sin_ciclos},\n \"objetivos\": [\n${registro} ]}\n")
endfunction()

# The layout table of CONTRIBUTING.md; `argumentos`, the argument parser, is a target of its own
# in the commands' folder.
tovel_filas(
    "base"
    "plataforma red i18n wgsl"
    "proyecto medios motor audio"
    "catalogo tienda render voz publicar fuentes actualizar cola agentes tema importar escritorio"
    "cli argumentos ui linea"
    "mcp app_nucleo app")
