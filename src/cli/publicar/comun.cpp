/*
 * Holds the steps that the publishing commands share: opening the registry, checking that a person
 * is there, reading the service and running an upload. `subir_con_progreso` expects an id that
 * `Subidas` already knows, draws its progress on standard error, and turns the outcome into the
 * command's answer. Messages pass through `decir`, which cleans them for the terminal first.
 */
#include "cli/publicar/comun.hpp"

#include <cstdio>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "cli/progreso.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/terminal.hpp"

namespace tovel::cli {
namespace {

using i18n::t;

// The least time between two progress lines, the last one aside.
constexpr std::chrono::milliseconds entre_lineas{500};

std::string texto_progreso(const publicar::Progreso& progreso) {
    // Divided as doubles, since whole numbers would give 0 until the end: 2 of 3 bytes is 0.667,
    // shown as 67.
    const double parte =
        static_cast<double>(progreso.enviado) / static_cast<double>(progreso.total);
    return t("cli-publicar-subiendo", {{"porcentaje", base::saturar<int>(std::round(parte * 100))},
                                       {"velocidad", publicar::texto_megas(progreso.velocidad)}});
}

}  // namespace

publicar::Subidas abrir_subidas() {
    return publicar::Subidas(publicar::Cuentas::abrir(catalogo::carpeta_datos()));
}

Resultado<> exigir_persona() {
    if (!plataforma::entrada_es_terminal()) return fallo(t("cli-publicar-solo-persona"));
    return {};
}

Resultado<publicar::Servicio> servicio_del_argumento(const std::string& texto) {
    if (const auto servicio = publicar::servicio_desde_texto(texto)) return *servicio;
    return fallo(t("cli-servicio-desconocido", {{"servicio", texto}}));
}

void decir(std::string_view texto) {
    const std::string inofensivo = base::sanear_terminal(texto);
    std::fwrite(inofensivo.data(), 1, inofensivo.size(), stderr);
    // Questions end without a newline, so they are pushed out before the answer is read.
    std::fflush(stderr);
}

Respuesta subir_con_progreso(publicar::Subidas& subidas, const std::string& id) {
    LineaDeProgreso linea;
    // One interval in the past, so that the first report is shown at once.
    auto mostrado = base::Reloj::now() - entre_lineas;
    const auto resultado = subidas.ejecutar(id, [&](const publicar::Progreso& progreso) {
        // The report that reaches the total gets through however soon it comes, so the line can
        // end at 100 %.
        if (base::Reloj::now() - mostrado < entre_lineas && progreso.enviado != progreso.total)
            return;
        mostrado = base::Reloj::now();
        linea.mostrar(texto_progreso(progreso));
    });
    // Ends the line before an error or a warning is written, which would otherwise continue it.
    linea.terminar();

    if (!resultado) {
        using publicar::Error;
        const auto tipo = resultado.error().tipo;
        auto texto = publicar::texto_error(resultado.error());
        // After these errors the person is told the id with which to resume; the others come
        // without that hint.
        if (tipo == Error::Red || tipo == Error::Http || tipo == Error::Cancelada) {
            texto += ' ' + t("cli-publicar-seguir", {{"id", id}});
        }
        return fallo(texto);
    }
    // The upload itself succeeded, so a step that failed beside it is told as a warning; the JSON
    // carries just how many there were.
    for (const auto& [paso, error] : resultado->avisos) {
        decir(t("cli-publicar-aviso",
                {{"paso", publicar::texto_paso(paso)}, {"error", publicar::texto_error(error)}}) +
              '\n');
    }
    return SalidaOrden{t("cli-publicar-hecho", {{"enlace", resultado->enlace}}),
                       json::Objeto{{"subida", id},
                                    {"enlace", resultado->enlace},
                                    {"recurso", resultado->recurso},
                                    {"avisos", resultado->avisos.size()}}};
}

}  // namespace tovel::cli
