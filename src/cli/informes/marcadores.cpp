/*
 * Lists a project's markers, or turns them into chapters that can also be written to a file. The
 * handler chooses: asking for chapters or naming an output leads to the chapters, anything else to
 * the plain list. `linea_de_marcador` also serves the `info` report, so a marker reads the same in
 * both.
 */
#include "cli/informes/marcadores.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/archivos.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/salida.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

// With no markers the text says so, while the JSON still carries the `marcadores` key.
SalidaOrden listar(const std::vector<proyecto::Marcador>& marcadores) {
    std::vector<std::string> lineas;
    for (const auto& marcador : marcadores) lineas.push_back(linea_de_marcador(marcador));
    return {lineas.empty() ? t("cli-sin-marcadores") : base::unir(lineas, "\n"),
            json::Objeto{{"marcadores", json::a_valor(marcadores)}}};
}

std::string texto_de_aviso(const proyecto::AvisoCapitulo& aviso) {
    // There is one lambda for each kind of warning; a new kind in the variant needs its own here
    // before this compiles.
    return std::visit(base::Casos{[](const proyecto::MenosDeTres& pocos) {
                                      return t("cli-capitulos-menos-de-tres", {{"n", pocos.n}});
                                  },
                                  [](const proyecto::CapituloCorto& corto) {
                                      return t("cli-capitulos-corto",
                                               {{"nombre", corto.nombre},
                                                {"segundos", i18n::decimal(corto.segundos, 1)}});
                                  }},
                      aviso);
}

SalidaOrden describir(const proyecto::Capitulos& capitulos, const std::optional<Ruta>& salida) {
    std::string texto = capitulos.texto;
    std::vector<std::string> problemas;
    for (const auto& aviso : capitulos.avisos) {
        // `emplace_back` returns the new element, so the same message goes into the JSON list and
        // the text in one step.
        texto += "\n⚠ " + problemas.emplace_back(texto_de_aviso(aviso));
    }
    if (salida) texto += '\n' + t("cli-capitulos-guardados", {{"ruta", *salida}});

    json::Lista lineas;
    for (const auto& capitulo : capitulos.capitulos) {
        lineas.emplace_back(json::Objeto{{"t", capitulo.t}, {"nombre", capitulo.nombre}});
    }
    return {texto, json::Objeto{{"capitulos", capitulos.texto},
                                {"lineas", lineas},
                                {"problemas", problemas},
                                {"salida", salida}}};
}

}  // namespace

std::string linea_de_marcador(const proyecto::Marcador& marcador) {
    std::string linea = fmt::format("{:<5} {}", marcador.id, texto_tiempo(marcador.t));
    // The marker stores a length, so its end is computed: `t` 5 with `duracion` 3 ends at 8. A
    // length of 0 is a single instant and shows no range.
    if (marcador.duracion > 0) linea += "–" + texto_tiempo(marcador.t + marcador.duracion);
    linea += fmt::format(" [{}] {}", marcador.color, marcador.nombre);
    if (!marcador.nota.empty()) linea += " · " + marcador.nota;
    return linea;
}

Respuesta manejar(const orden::Marcadores& orden) {
    const auto p = INTENTAR(proyecto::Proyecto::cargar(orden.proyecto));
    if (!orden.capitulos && !orden.salida) return listar(p.marcadores);

    const auto capitulos = p.capitulos(t("cli-capitulos-intro"));
    // The file is written before the answer is built, so a failed write returns its error and
    // never the line that says it was saved. The file gets the chapter text and a final newline;
    // the warnings added by `describir` go only to the answer.
    if (orden.salida) {
        INTENTAR(proyecto::escribir_salida(*orden.salida, capitulos.texto + '\n',
                                           {.proyecto = &p, .archivo_proyecto = orden.proyecto}));
    }
    return describir(capitulos, orden.salida);
}

}  // namespace tovel::cli
