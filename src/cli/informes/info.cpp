// `info`: the whole project, for a person and as JSON.

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "cli/archivos.hpp"
#include "cli/informes/marcadores.hpp"
#include "cli/manejadores.hpp"
#include "cli/textos.hpp"
#include "i18n/i18n.hpp"
#include "voz/toma.hpp"

namespace tovel::cli {
namespace {

using i18n::decimal;
using i18n::t;
using proyecto::Clip;
using proyecto::Contenido;
using proyecto::Proyecto;
using Lineas = std::vector<std::string>;

/// "Video", "Superposicion"…: the same word in every language.
std::string nombre_del_tipo(auto tipo) {
    // Only the first byte is changed. The name must not be empty, because `substr(1)` throws on an
    // empty string.
    const std::string nombre = json::nombre_de(tipo);
    return base::mayusculas_ascii(nombre.substr(0, 1)) + nombre.substr(1);
}

std::string cabecera(const Proyecto& p) {
    const auto& ajustes = p.ajustes;
    // Both texts get the same arguments. The frequency has a decimal only when it is not a whole
    // number of kHz: 48000 is given as 48 with no decimals, 44100 as 44.1 with one.
    return t(ajustes.solo_audio ? "cli-info-cabecera-audio" : "cli-info-cabecera",
             {{"nombre", p.nombre.empty() ? t("cli-sin-nombre") : p.nombre},
              {"ancho", ajustes.ancho},
              {"alto", ajustes.alto},
              {"fps", i18n::numero(ajustes.fps.valor())},
              {"khz", decimal(ajustes.frecuencia / 1000.0, ajustes.frecuencia % 1000 ? 1 : 0)},
              {"duracion", texto_tiempo(p.duracion())}});
}

// The `describir` overloads cover the kinds of content, and the `std::visit` in `linea_de_clip`
// picks one by type. A new kind without an overload does not compile.
std::string describir(const Contenido::Medio& medio) {
    return t("cli-info-medio-desde",
             {{"medio", medio.medio}, {"desde", texto_tiempo(medio.entrada)}});
}

std::string describir(const Contenido::Texto& texto) {
    return t("cli-info-texto", {{"texto", texto.texto}});
}

std::string describir(const Contenido::Plantilla& plantilla) {
    Lineas campos;
    // The fields keep the order in which the container gives them, each as clave=«valor».
    for (const auto& [clave, valor] : plantilla.campos) {
        campos.push_back(fmt::format("{}=«{}»", clave, valor));
    }
    return t("cli-info-plantilla",
             {{"plantilla", plantilla.plantilla}, {"campos", base::unir(campos, ", ")}});
}

std::string describir(const Contenido::Color& color) {
    return t("cli-info-color", {{"color", color.color}});
}

/// The settings that differ from their defaults.
Lineas notas_de(const Clip& clip) {
    Lineas notas;
    // The parameter's type is written out because a braced list has no type that a generic lambda
    // could deduce.
    const auto anotar = [&](std::string_view clave, std::initializer_list<i18n::Argumento> datos) {
        notas.push_back(t(clave, datos));
    };
    if (clip.volumen_db != 0) notas.push_back(texto_db(clip.volumen_db));
    // One fade is enough to show both, so a clip with only an entry fade also shows an exit of
    // zero.
    if (clip.fade_in > 0 || clip.fade_out > 0) {
        anotar("cli-info-fundidos",
               {{"entrada", decimal(clip.fade_in, 1)}, {"salida", decimal(clip.fade_out, 1)}});
    }
    if (!clip.eq.plano()) {
        anotar("cli-info-eq", {{"graves", texto_db(clip.eq.graves_db)},
                               {"medios", texto_db(clip.eq.medios_db)},
                               {"agudos", texto_db(clip.eq.agudos_db)}});
    }
    if (clip.paneo != 0) anotar("cli-info-paneo", {{"paneo", texto_paneo(clip.paneo)}});
    if (const auto& recorte = clip.transform.recorte; !recorte.vacio()) {
        anotar("cli-info-recorte", {{"recorte", texto_recorte(recorte)}});
    }
    if (clip.bucle > 0) anotar("cli-info-bucle", {{"largo", decimal(clip.bucle, 2)}});
    if (const float radio = clip.transform.desenfoque; radio > 0) {
        anotar("cli-info-desenfoque", {{"radio", decimal(radio, 0)}});
    }
    if (clip.silenciado) anotar("cli-info-silenciado", {});
    if (const auto& transicion = clip.transicion) {
        // The type is printed as it is stored, without going through the translations.
        notas.push_back(fmt::format("{} {} s", transicion->tipo, decimal(transicion->duracion, 2)));
    }
    if (clip.grupo) anotar("cli-info-grupo", {{"grupo", *clip.grupo}});
    return notas;
}

// The id is padded to five columns so that the times of short ids line up; a longer id is not cut,
// it pushes the rest to the right. The notes and their brackets are left out when no setting
// stands out.
std::string linea_de_clip(const Clip& clip) {
    std::string linea = fmt::format(
        "  {:<5} {}–{}  {}", clip.id, texto_tiempo(clip.inicio), texto_tiempo(clip.fin()),
        std::visit([](const auto& contenido) { return describir(contenido); }, clip.contenido));
    if (const auto notas = notas_de(clip); !notas.empty()) {
        linea += fmt::format("  ({})", base::unir(notas, ", "));
    }
    return linea;
}

std::string linea_de_pista(const proyecto::Pista& pista) {
    Lineas marcas;
    if (pista.silenciada) marcas.push_back(t("cli-marca-silenciada"));
    if (pista.oculta) marcas.push_back(t("cli-marca-oculta"));
    if (pista.bloqueada) marcas.push_back(t("cli-marca-bloqueada"));
    // The marks bring their own leading space and brackets, so a track with no flags passes an
    // empty text and leaves no gap or empty brackets.
    return t("cli-info-pista",
             {{"id", pista.id},
              {"tipo", nombre_del_tipo(pista.tipo)},
              {"marcas", marcas.empty() ? "" : fmt::format(" [{}]", base::unir(marcas, ", "))}});
}

// Adds the media, then each track with its clips, then the markers. Each block opens with a blank
// line, so it can follow whatever text the report already holds.
void anadir_contenido(const Proyecto& p, SalidaOrden& informe) {
    auto& texto = informe.texto;
    texto += "\n\n" + t("cli-info-medios");
    for (const auto& [id, medio] : p.medios) {
        // A medium with no stored duration shows `?` in place of a time.
        texto += fmt::format("\n  {:<5} {} {} {}", id, nombre_del_tipo(medio.tipo),
                             medio.duracion ? texto_tiempo(*medio.duracion) : "?", medio.ruta);
    }
    for (const auto& pista : p.pistas) {
        texto += "\n\n" + linea_de_pista(pista);
        for (const auto& clip : pista.clips) texto += '\n' + linea_de_clip(clip);
    }
    if (!p.marcadores.empty()) texto += "\n\n" + t("cli-info-marcadores");
    for (const auto& marcador : p.marcadores) texto += "\n  " + linea_de_marcador(marcador);
    // Trimming only takes characters off the end, so the trimmed size is exactly the length to
    // keep and the string can be cut in place.
    texto.resize(base::recortar_fin(texto).size());
}

// Adds a warning for each voice take whose quality is judged `apagada`, to the text and to the
// JSON. Other media are passed over, and so is a take whose quality cannot be obtained: that does
// not make the report fail.
void anadir_tomas_apagadas(const Proyecto& p, const Ruta& carpeta, SalidaOrden& informe) {
    json::Lista avisos;
    for (const auto& [id, medio] : p.medios) {
        if (!voz::toma::es_toma(medio.ruta)) continue;
        const auto calidad = voz::toma::calidad(carpeta / medio.ruta);
        if (!calidad || !calidad->apagada) continue;
        informe.texto +=
            '\n' + t("cli-info-toma-apagada", {{"ruta", medio.ruta},
                                               {"medios", decimal(calidad->medios_db, 0)},
                                               {"agudos", decimal(calidad->agudos_db, 0)}});
        avisos.emplace_back(json::Objeto{{"tipo", "toma_apagada"},
                                         {"ruta", medio.ruta},
                                         {"medios_db", calidad->medios_db},
                                         {"agudos_db", calidad->agudos_db}});
    }
    // The key is added only when there is a warning, so a reader of the JSON must accept that
    // `avisos` may be absent.
    if (!avisos.empty()) informe.json.poner("avisos", std::move(avisos));
}

// A style that is not found is not a failure: the text says so and `estilo_paquete` is set to
// null. For a project that names no style this function is not called and sets nothing, so the two
// cases can be told apart.
Resultado<> anadir_estilo(const std::string& id, const Ruta& carpeta, SalidaOrden& informe) {
    const auto raices = catalogo::raices_de_estilos(catalogo::carpetas_biblioteca());
    const auto estilo = catalogo::buscar_estilo(raices, carpeta, id);
    if (!estilo) {
        informe.texto += '\n' + t("cli-info-estilo-falta", {{"id", id}});
        informe.json.poner("estilo_paquete", nullptr);
        return {};
    }
    const auto reglas = estilo->reglas ? estilo->reglas->string() : t("cli-nada");
    informe.texto +=
        '\n' + t("cli-info-estilo", {{"nombre", estilo->nombre}, {"id", id}, {"reglas", reglas}});
    // The one step here that can fail. The line already added to the text does no harm then,
    // because the handler returns the error and drops the whole report.
    informe.json.poner("estilo_paquete", INTENTAR(catalogo::estilo_a_valor(*estilo)));
    return {};
}

}  // namespace

Respuesta manejar(const orden::Info& orden) {
    const auto p = INTENTAR(Proyecto::cargar(orden.proyecto));
    // The JSON starts as the project itself, and the steps below put their extra keys into that
    // same object.
    SalidaOrden informe{cabecera(p), json::a_valor(p)};
    const Ruta carpeta = carpeta_de_ruta(orden.proyecto);
    // The order of these calls is the order of the text: header, warnings about takes, style, then
    // contents. The long listing comes last, so the warnings stay near the top, and its final trim
    // covers the whole text.
    anadir_tomas_apagadas(p, carpeta, informe);
    if (p.estilo) INTENTAR(anadir_estilo(*p.estilo, carpeta, informe));
    anadir_contenido(p, informe);
    return informe;
}

}  // namespace tovel::cli
