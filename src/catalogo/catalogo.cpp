/*
 * Gathers templates, transitions and fonts from folders into one CatalogoLocal, and keeps recent
 * results in a cache per project folder. `cargar_sin_cache` starts from the built-in items and
 * passes each source folder through `listar_carpeta`, in rising order of precedence. The readers
 * turn one file or folder into an item or an error, and `anadir` sends it to the list or to
 * `problemas`. `cargar_catalogo` wraps this in a shared cache, which `olvidar_catalogo` empties.
 */
#include "catalogo/catalogo.hpp"

#include <algorithm>
#include <map>

#include "base/canal.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/entradas.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "catalogo/nombres.hpp"
#include "plataforma/archivo_json.hpp"
#include "wgsl/traductor.hpp"

namespace tovel::catalogo {
namespace {

constexpr std::string_view archivo_de_plantilla = "plantilla.json";
constexpr std::string_view archivo_de_stinger = "transicion.json";
constexpr double duracion_de_stinger = 1;

Resultado<Plantilla> leer_carpeta_plantilla(const Ruta& carpeta, TipoOrigen origen) {
    const Ruta ruta = carpeta / archivo_de_plantilla;
    auto plantilla = leer_plantilla(INTENTAR(plataforma::leer_texto(ruta)));
    if (!plantilla) return fallo("{}: {}", ruta, plantilla.error());
    // A template without an id, or with only blanks, takes the name of its folder, so that it can
    // still be looked up.
    if (base::recortar(plantilla->id).empty()) plantilla->id = ultimo_componente(carpeta);
    plantilla->carpeta = carpeta;
    plantilla->origen = {origen, ruta};
    return plantilla;
}

// An absent duration compares as less than any number, so absent, zero, negative and NaN all come
// out empty.
std::optional<double> si_positiva(std::optional<double> duracion) {
    return duracion > 0.0 ? duracion : std::nullopt;
}

TransicionCatalogo transicion_de(const std::string& id, const FichaTransicion& ficha,
                                 double duracion_por_defecto, OrigenCatalogo origen) {
    return {.id = id,
            .nombre = nombre_o_id(ficha.nombre, id),
            .descripcion = ficha.descripcion,
            .duracion = si_positiva(ficha.duracion).value_or(duracion_por_defecto),
            .origen = std::move(origen)};
}

/// A description that is malformed is a problem, but does not cost the shader its place.
Resultado<TransicionCatalogo> leer_shader(const Ruta& ruta, TipoOrigen origen,
                                          std::vector<std::string>& problemas) {
    std::string cuerpo = INTENTAR(plataforma::leer_texto(ruta));
    const Ruta ruta_de_ficha = Ruta(ruta).replace_extension("json");
    // A description that cannot be read counts as `{}`, so a shader without one is listed with
    // default values and no problem is noted.
    const auto ficha =
        json::leer<FichaTransicion>(plataforma::leer_texto(ruta_de_ficha).value_or("{}"));
    if (!ficha) problemas.push_back(fmt::format("{}: {}", ruta_de_ficha, ficha.error()));

    auto transicion = transicion_de(sin_extension(ruta), ficha.value_or(FichaTransicion()),
                                    duracion_de_transicion, {origen, ruta});
    // The translation serves only as a check: its error goes with the transition, which stays in
    // the list, and `shader` keeps the WGSL as it was read.
    if (const auto glsl = wgsl::traducir_transicion(cuerpo); !glsl) {
        transicion.error = glsl.error().texto();
    }
    transicion.shader = std::move(cuerpo);
    return transicion;
}

Resultado<TransicionCatalogo> leer_stinger(const Ruta& carpeta, TipoOrigen origen) {
    const Ruta ruta = carpeta / archivo_de_stinger;
    const auto ficha = INTENTAR(plataforma::leer_archivo_json<FichaTransicion>(ruta));
    const std::string nombre_del_video(base::recortar(ficha.video.value_or("")));
    // Without its video a stinger has nothing to show, so here a fault costs it its place, unlike
    // in `leer_shader`.
    if (nombre_del_video.empty()) return fallo("{}: falta «video»", ruta);
    const Ruta video = carpeta / nombre_del_video;
    if (!plataforma::es_archivo(video)) return fallo("{}: no existe {}", ruta, video);

    auto transicion =
        transicion_de(ultimo_componente(carpeta), ficha, duracion_de_stinger, {origen, ruta});
    // `stinger.duracion` stays empty when the file gives no positive duration, while
    // `transicion.duracion` has then become 1. A `corte` of 0 is kept; a negative one is dropped.
    transicion.stinger = {.video = video,
                          .miniatura = primer_archivo(carpeta, {ficha.miniatura.value_or("")}),
                          .corte = ficha.corte >= 0.0 ? ficha.corte : std::nullopt,
                          .duracion = si_positiva(ficha.duracion)};
    return transicion;
}

template <class T>
void anadir(std::vector<T>& lista, Resultado<T> leido, std::vector<std::string>& problemas) {
    leido ? poner_por_id(lista, std::move(*leido)) : problemas.push_back(leido.error());
}

void listar_carpeta(CatalogoLocal& catalogo, const Ruta& carpeta, TipoOrigen origen) {
    catalogo.listar_plantillas(carpeta / "plantillas", origen);
    catalogo.listar_transiciones(carpeta / "transiciones", origen);
    // Libraries are read for templates and transitions only; fonts are taken from styles and the
    // project.
    if (origen != TipoOrigen::Biblioteca) catalogo.listar_fuentes(carpeta / "fuentes");
}

void listar_estilos_en_uso(CatalogoLocal& catalogo, const std::vector<Ruta>& bibliotecas,
                           const Ruta& proyecto) {
    const std::vector<std::string> usados = estilos_usados(proyecto);
    // Leaves before the installed styles are listed, which a project without styles has no need
    // of.
    if (usados.empty()) return;
    for (const EstiloInstalado& estilo :
         listar_estilos(raices_de_estilos(bibliotecas), proyecto).estilos) {
        if (base::contiene(usados, estilo.id))
            listar_carpeta(catalogo, estilo.carpeta, TipoOrigen::CarpetaEstilo);
    }
}

struct Cargado {
    std::shared_ptr<const CatalogoLocal> catalogo;
    base::Instante cuando;
};

base::Protegido<std::map<Ruta, Cargado>>& cache() {
    static base::Protegido<std::map<Ruta, Cargado>> cargados;
    return cargados;
}

}  // namespace

const Plantilla* CatalogoLocal::buscar_plantilla(std::string_view id) const {
    return base::buscar(plantillas, id, &Plantilla::id);
}

const TransicionCatalogo* CatalogoLocal::buscar_transicion(std::string_view id) const {
    return base::buscar(transiciones, id, &TransicionCatalogo::id);
}

void CatalogoLocal::listar_plantillas(const Ruta& carpeta, TipoOrigen origen) {
    for (const Ruta& una : carpetas_con(carpeta, archivo_de_plantilla)) {
        if (nombre_legible(una, problemas))
            anadir(plantillas, leer_carpeta_plantilla(una, origen), problemas);
    }
}

void CatalogoLocal::listar_transiciones(const Ruta& carpeta, TipoOrigen origen) {
    for (const Ruta& ruta : entradas_de(carpeta)) {
        if (tiene_extension(ruta, {"wgsl"}) && nombre_legible(ruta, problemas))
            anadir(transiciones, leer_shader(ruta, origen, problemas), problemas);
    }
    for (const Ruta& una : carpetas_con(carpeta, archivo_de_stinger)) {
        if (nombre_legible(una, problemas))
            anadir(transiciones, leer_stinger(una, origen), problemas);
    }
}

void CatalogoLocal::listar_fuentes(const Ruta& carpeta) {
    for (const Ruta& ruta : entradas_de(carpeta)) {
        if (tiene_extension(ruta, {"ttf", "otf", "ttc"})) fuentes.push_back(ruta);
    }
}

CatalogoLocal cargar_sin_cache(const Ruta& proyecto) {
    CatalogoLocal catalogo = CatalogoLocal::integrado();
    const std::vector<Ruta> bibliotecas = carpetas_biblioteca();
    for (const Ruta& biblioteca : bibliotecas)
        listar_carpeta(catalogo, biblioteca, TipoOrigen::Biblioteca);
    if (!proyecto.empty()) {
        listar_estilos_en_uso(catalogo, bibliotecas, proyecto);
        listar_carpeta(catalogo, proyecto, TipoOrigen::CarpetaProyecto);
    }
    // `false` sorts before `true`, so within a category the built-in templates come first, then
    // the rest, each part by name. Equal ones keep the order in which they were loaded.
    std::ranges::stable_sort(catalogo.plantillas, {}, [](const Plantilla& una) {
        return std::tuple(una.categoria, una.origen.tipo != TipoOrigen::Integrada,
                          std::string_view(una.nombre));
    });
    return catalogo;
}

std::shared_ptr<const CatalogoLocal> cargar_catalogo(const Ruta& proyecto) {
    constexpr double vigencia = 5;
    return cache().con([&](auto& cargados) {
        // A path with a trailing separator has no file name: `a/b/` becomes `a/b`, so both
        // spellings share one entry. The empty path stays empty and serves as the key for no
        // project.
        Cargado& cargado = cargados[proyecto.has_filename() ? proyecto : proyecto.parent_path()];
        if (!cargado.catalogo || base::segundos_desde(cargado.cuando) >= vigencia) {
            // The time is taken after the read, so a slow load does not use up its own five
            // seconds. Callers that still hold the old catalogue keep it alive through their
            // pointer.
            cargado = {std::make_shared<CatalogoLocal>(cargar_sin_cache(proyecto)),
                       base::Reloj::now()};
        }
        return cargado.catalogo;
    });
}

void olvidar_catalogo() {
    cache().poner({});
}

}  // namespace tovel::catalogo
