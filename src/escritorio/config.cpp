/*
 * Maps the editor's settings to config.json, and loads and saves them with defaults for whatever
 * cannot be read. Loading starts from the file, corrects the privacy choice, prepares a warning if
 * there was damage, creates the file if it is absent and fills in a blank cloud address. Changes
 * live in memory until `guardar` writes the whole object.
 */
#include "escritorio/config.hpp"

#include <algorithm>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "catalogo/carpetas.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::escritorio {

// clang-format off
JSON_DEFINIR(CanalActualizaciones, json::enumeracion("estable", "beta"))
JSON_DEFINIR(PanelEditor, json::enumeracion("medios", "library", "efectos", "titulos", "estilos"))

JSON_DEFINIR(Actualizaciones, json::registro("Actualizaciones",
    json::campo("automaticas", &Actualizaciones::automaticas),
    json::campo("canal", &Actualizaciones::canal),
    json::campo("saltar", &Actualizaciones::saltar),
    json::campo("informes_errores", &Actualizaciones::informes_errores)))

JSON_DEFINIR(Avisos, json::registro("Avisos",
    json::campo("notificar", &Avisos::notificar),
    json::campo("sonido", &Avisos::sonido)))

JSON_DEFINIR(MicrofonoPreferido, json::registro("MicrofonoPreferido",
    json::obligatorio("id", &MicrofonoPreferido::id),
    json::obligatorio("nombre", &MicrofonoPreferido::nombre)))

JSON_DEFINIR(Config, json::registro("Config",
    json::campo("bibliotecas", &Config::bibliotecas),
    json::campo("reanudar_al_encolar", &Config::reanudar_al_encolar),
    json::campo("capturar_fotograma", &Config::capturar_fotograma),
    json::campo("carpeta_proyectos", &Config::carpeta_proyectos),
    json::campo("esperar_visto_bueno", &Config::esperar_visto_bueno),
    json::campo("microfono", &Config::microfono),
    json::campo("microfono_preferido", &Config::microfono_preferido),
    json::campo("salida_audio", &Config::salida_audio),
    json::campo("grabar_conteo", &Config::grabar_conteo),
    json::campo("grabar_modo", &Config::grabar_modo),
    json::campo("modo_ia", &Config::modo_ia),
    json::campo("bandeja_mover", &Config::bandeja_mover),
    json::campo("idioma", &Config::idioma),
    json::campo("actualizaciones", &Config::actualizaciones),
    json::campo("avisos", &Config::avisos),
    json::campo("version_vista", &Config::version_vista),
    json::campo("medios_lista", &Config::medios_lista),
    json::campo("proyectos_lista", &Config::proyectos_lista),
    json::campo("panel_editor", &Config::panel_editor),
    json::campo("plegar_izquierda", &Config::plegar_izquierda),
    json::campo("plegar_derecha", &Config::plegar_derecha),
    json::campo("guiones_cerrados", &Config::guiones_cerrados),
    json::campo("nube_url", &Config::nube_url),
    json::campo("shuttle", &Config::shuttle).con_regla<&shuttle_valido>()))

// clang-format on

Config::Config()
    : bibliotecas{catalogo::biblioteca_por_defecto()},
      carpeta_proyectos(plataforma::carpeta_videos_o_personal() / "proyectos"),
      nube_url(TOVEL_NUBE) {}

Ruta Config::ruta() {
    return catalogo::carpeta_datos() / "config.json";
}

bool shuttle_valido(const std::vector<double>& velocidades) {
    // The value 1 has its own test because it lies below the minimum: 1 and 1.05 pass, 1.02 does
    // not. NaN fails every comparison and is refused, as are an empty list and one of more than 64
    // speeds.
    return !velocidades.empty() && velocidades.size() <= 64 &&
           std::ranges::all_of(velocidades, [](double v) {
               return v == 1 || (v >= velocidad_shuttle_minima && v <= velocidad_shuttle_maxima);
           });
}

namespace {

/// A choice about what leaves the machine that could not be read counts as "no".
bool privacidad_ilegible(const plataforma::Leido<Config>& leido) {
    // The whole section counts as well as the single key: if `actualizaciones` is unreadable, the
    // choice inside it is lost too.
    return leido.error || std::ranges::any_of(leido.ignoradas, [](std::string_view clave) {
               return clave == "actualizaciones" || clave == "actualizaciones.informes_errores";
           });
}

}  // namespace

Config::Carga Config::cargar_y_avisar() {
    auto leido = plataforma::leer_o_apartar<Config>(ruta(), plataforma::Lectura::CampoACampo);
    Carga carga{std::move(leido.valor), std::nullopt};
    Config& config = carga.config;
    // The default is true, so without this line damage to the file could turn the reports on. It
    // runs before the save below, so that a file created there holds the corrected value.
    if (privacidad_ilegible(leido)) config.actualizaciones.informes_errores = false;
    if (leido.danado()) {
        carga.aviso = i18n::archivo_danado(ruta(), leido.ignoradas, leido.copia, leido.sin_copia);
    }
    // The editor runs just as well on settings that it cannot store.
    if (!plataforma::existe(ruta())) (void)config.guardar();
    // This comes after the save, so a blank address is replaced in memory only and stays in the
    // file until the settings are next saved.
    if (base::recortar(config.nube_url).empty()) config.nube_url = TOVEL_NUBE;
    return carga;
}

Config Config::cargar() {
    // The warning about damaged settings is dropped here; callers that can show it need
    // `cargar_y_avisar`.
    return cargar_y_avisar().config;
}

Resultado<> Config::guardar() const {
    // What the file held is ignored, not merged: if two copies of the settings are saved, the
    // later one wins in full.
    const auto reemplazar = [&](Config& guardada) { guardada = *this; };
    // The folder has to exist before the file can be written. Mode 0600 below lets only the owner
    // read and write it.
    INTENTAR(plataforma::crear_carpeta_privada(catalogo::carpeta_datos()));
    INTENTAR(plataforma::actualizar_archivo_json<Config>(ruta(), reemplazar, 0600, ""));
    return {};
}

bool Config::estrenar_version(std::string_view version) {
    if (version_vista == version) return false;
    // The exchange stores the new version and gives the old one, so the result is false when none
    // was recorded, as on a first run. From nothing to A gives false, from A to B true, and B
    // again stops at the line above.
    return std::exchange(version_vista, std::string(version)).has_value();
}

}  // namespace tovel::escritorio
