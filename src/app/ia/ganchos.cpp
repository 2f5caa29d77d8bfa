/*
 * Handles the `--gancho` command line: picks the hook for the named moment, runs it with the
 * program and data folders, and prints each notice it returns.
 */
#include "app/ia/ganchos.hpp"

#include "agentes/ganchos.hpp"
#include "catalogo/carpetas.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::ia {

std::optional<int> atender_gancho(std::span<char*> linea) {
    using namespace agentes::ganchos;
    if (linea.size() < 2 || std::string_view(linea[1]) != "--gancho") return std::nullopt;
    // A missing third argument becomes an empty string, which matches no hook and so ends in the
    // usage text and code 2.
    const std::string_view momento = linea.size() > 2 ? linea[2] : "";
    const auto gancho = momento == "instalar"      ? al_instalar
                        : momento == "actualizar"  ? al_actualizar
                        : momento == "desinstalar" ? al_desinstalar
                                                   : nullptr;
    if (!gancho) {
        fmt::print(stderr, "tovel-app --gancho instalar|actualizar|desinstalar\n");
        return 2;
    }
    // When the program's folder comes out empty the hook is skipped, and the result is still 0.
    if (const Ruta programas = plataforma::ruta_del_programa().parent_path(); !programas.empty())
        for (const std::string& aviso : gancho({programas, catalogo::carpeta_datos()}))
            fmt::print("{}\n", aviso);
    return 0;
}

}  // namespace tovel::app::ia
