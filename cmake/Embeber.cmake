# tovel_embeber(<library> <group> BASE <folder> ARCHIVOS <globs under it>...)
#
# Builds files into the library. "<library>/recursos_<group>.hpp" then declares
# `base::Recursos tovel::<library>::recursos_<group>()`, with each file under its path relative
# to BASE, in byte order. No matching file gives an empty group.
function(tovel_embeber biblioteca grupo)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" BASE ARCHIVOS)
    cmake_path(ABSOLUTE_PATH arg_BASE NORMALIZE)
    list(TRANSFORM arg_ARCHIVOS PREPEND ${arg_BASE}/)
    file(GLOB_RECURSE archivos CONFIGURE_DEPENDS ${arg_ARCHIVOS})
    list(SORT archivos)

    set(bloques "")
    set(entradas "")
    set(n 0)
    foreach(archivo IN LISTS archivos)
        cmake_path(RELATIVE_PATH archivo BASE_DIRECTORY ${arg_BASE} OUTPUT_VARIABLE nombre)
        set(simbolo tovel_${biblioteca}_${grupo}_${n})
        string(APPEND bloques "TOVEL_INCLUIR(${simbolo}, \"${archivo}\")\n")
        string(APPEND entradas "        {\"${nombre}\", {${simbolo}, ${simbolo}_fin}},\n")
        math(EXPR n "${n} + 1")
    endforeach()

    set(generado ${CMAKE_BINARY_DIR}/generado/${biblioteca}/recursos_${grupo})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/recursos.hpp.in ${generado}.hpp @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/recursos.cpp.in ${generado}.cpp @ONLY)
    target_sources(${biblioteca} PRIVATE ${generado}.cpp)
    target_include_directories(${biblioteca} PUBLIC ${CMAKE_BINARY_DIR}/generado)
    # The compiler cache cannot see the files that the assembler includes, and would serve old
    # contents. No version of it caches a compilation that keeps its temporaries.
    set_source_files_properties(${generado}.cpp PROPERTIES OBJECT_DEPENDS "${archivos}"
                                SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -save-temps=obj)
endfunction()
