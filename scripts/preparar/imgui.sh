# Dear ImGui, as sources: the build compiles it with our configuration.

if [ ! -d "$deps/imgui" ]; then
    decir "fetching Dear ImGui"
    empezar
    traer_fuente forky imgui
    cp -r fuente/*.h fuente/*.cpp fuente/backends fuente/misc salida/
    # Debian's tarball leaves out the stb headers, which it packages apart.
    for cabecera in rect_pack:rectpack textedit:textedit truetype:truetype; do
        [ -f "salida/imstb_${cabecera#*:}.h" ] ||
            echo "#include <stb/stb_${cabecera%:*}.h>" >"salida/imstb_${cabecera#*:}.h"
    done
    terminar imgui
fi
