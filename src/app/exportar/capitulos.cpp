/*
 * Turns the project's markers into a chapter list, writes it to a text file and reports the result
 * in a single message. The project works out the chapters and their warnings, and the code here
 * puts them into the current language. Neither a warning nor a failed write stops the export: both
 * are added to the message, and the text is returned all the same.
 */
#include "app/exportar/capitulos.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/salida.hpp"

namespace tovel::app {

// A name made only of blanks does not count.
bool hay_marcadores_con_nombre(const proyecto::Proyecto& proyecto) {
    return std::ranges::any_of(proyecto.marcadores, [](const proyecto::Marcador& marcador) {
        return !base::recortar(marcador.nombre).empty();
    });
}

proyecto::Capitulos capitulos_de(const proyecto::Proyecto& proyecto) {
    return proyecto.capitulos(i18n::t("editor-capitulos-intro"));
}

std::string exportar_capitulos(const Sesion& sesion, Mensajes& mensajes) {
    const proyecto::Capitulos lista = capitulos_de(sesion.proyecto());
    const size_t cuantos = lista.capitulos.size();
    std::string mensaje = i18n::t("editor-capitulos-copiados", {{"n", cuantos}});

    // A project file called charla gives charla.capitulos.txt in the session's folder.
    const Ruta archivo =
        sesion.carpeta() / (proyecto::nombre_desde_archivo(sesion.ruta()) + ".capitulos.txt");
    const auto guardado = proyecto::escribir_salida(
        archivo, lista.texto + "\n",
        {.proyecto = &sesion.proyecto(), .archivo_proyecto = sesion.ruta()});
    mensaje += guardado ? " " + i18n::t("editor-capitulos-guardados", {{"ruta", archivo}})
                        : " ⚠ " + guardado.error();

    // One case for each kind of warning. std::visit needs them all covered, so a new kind in the
    // variant needs its own case here.
    const base::Casos texto_de{
        [&](const proyecto::MenosDeTres&) {
            return i18n::t("editor-capitulos-menos-de-tres", {{"n", cuantos}});
        },
        [](const proyecto::CapituloCorto& corto) {
            return i18n::t(
                "editor-capitulos-corto",
                {{"nombre", corto.nombre}, {"segundos", i18n::decimal(corto.segundos, 1)}});
        }};
    for (const auto& aviso : lista.avisos) mensaje += " ⚠ " + std::visit(texto_de, aviso);
    // The flag is set by a warning in the list or by a failed write, even if the other went well.
    mensajes.poner(Mensaje{std::move(mensaje), !lista.avisos.empty() || !guardado});
    return lista.texto;
}

}  // namespace tovel::app
