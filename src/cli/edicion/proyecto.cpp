// Commands that create a project, undo a change, or change the project as a whole.

#include "catalogo/carpetas.hpp"
#include "cli/edicion/comun.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/copias.hpp"
#include "proyecto/hechos_aqui.hpp"
#include "proyecto/salida.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::cli {
namespace {

using proyecto::TipoPista;

// Case does not matter, so "V", "Video" and "video" give the same type, but spaces are not
// trimmed. The error quotes the text in lower case, not as typed.
Resultado<TipoPista> leer_tipo_de_pista(std::string_view texto) {
    const std::string tipo = base::minusculas(texto);
    if (tipo == "v" || tipo == "video") return TipoPista::Video;
    if (tipo == "a" || tipo == "audio") return TipoPista::Audio;
    // The word is accepted with and without its accent, since many people type commands without
    // accents.
    if (tipo == "s" || tipo == "superposicion" || tipo == "superposición") {
        return TipoPista::Superposicion;
    }
    return fallo(t("cli-tipo-pista-invalido", {{"tipo", tipo}}));
}

// Just sets the flag: tracks, clips and canvas size are not touched here. A frame rate makes no
// sense without a picture, so it is refused before the project is opened.
Respuesta pasar_a_audio(const orden::Lienzo& orden) {
    if (orden.fps) return fallo(t("cli-lienzo-audio-sin-fps"));
    return editar(orden.proyecto, t("cli-historial-lienzo-audio"), [](Proyecto& p) -> Respuesta {
        p.ajustes.solo_audio = true;
        return SalidaOrden{t("cli-lienzo-audio"), Objeto{{"solo_audio", true}}};
    });
}

// Takes a canvas already parsed by the caller, so a bad size never opens the project.
Respuesta pasar_a_video(const orden::Lienzo& orden, Lienzo lienzo) {
    return editar(orden.proyecto, t("cli-historial-lienzo"), [&](Proyecto& p) -> Respuesta {
        // A typed rate is a whole number over 1, so 25 becomes 25/1. Without one the project's own
        // fraction is kept as it is, instead of passing through a rounded number.
        const auto fps = orden.fps ? proyecto::Fps{*orden.fps, 1} : p.ajustes.fps;
        INTENTAR(edicion::cambiar_lienzo(p, lienzo.ancho, lienzo.alto, fps));
        // Listed after the canvas change, so the answer shows the tracks as they stand now.
        json::Lista pistas;
        for (const auto& pista : p.pistas) pistas.emplace_back(pista.id);
        return SalidaOrden{t("cli-lienzo-video", {{"ancho", lienzo.ancho},
                                                  {"alto", lienzo.alto},
                                                  {"fps", i18n::decimal(fps.valor(), 2)}}),
                           Objeto{{"solo_audio", false},
                                  {"ancho", lienzo.ancho},
                                  {"alto", lienzo.alto},
                                  {"fps", fps.valor()},
                                  {"pistas", pistas}}};
    });
}

// Two checks, and the first to fail gives the error: one against the project and its file, the
// other against the project's path and the data folder.
Resultado<> admitida(const Proyecto& p, const Ruta& ruta, const Ruta& salida) {
    INTENTAR(proyecto::comprobar_salida(salida, {.proyecto = &p, .archivo_proyecto = ruta}));
    return proyecto::comprobar_salida_guardada(salida, ruta, catalogo::carpeta_datos());
}

/// The settings, and why a plain render would not write where they say, if it would not.
SalidaOrden describir_render(const Proyecto& p, const Ruta& ruta) {
    // The settings are dereferenced without a test, so callers must make sure that the project has
    // some.
    const proyecto::AjustesRender& ajustes = *p.render;
    const Ruta salida = Proyecto::ruta_render(ajustes, ruta);
    std::vector<std::string> avisos;
    // A refused path becomes a warning and not a failure, so the settings can still be shown.
    if (const auto admite = admitida(p, ruta, salida); !admite) avisos.push_back(admite.error());
    Objeto valor{{"render", json::a_valor(ajustes)}, {"salida", salida}};
    // The key is present just when there is something to warn about, so a script must treat it as
    // optional.
    if (!avisos.empty()) valor.emplace("avisos", avisos);
    return {con_avisos(t("cli-ajustes-render", {{"salida", salida}, {"calidad", ajustes.calidad}}),
                       avisos),
            std::move(valor)};
}

// Lays the options over the project's saved settings, or over the defaults when there are none,
// and returns a copy. The project is not changed here, and options not given leave their field
// alone.
proyecto::AjustesRender con_opciones(const Proyecto& p, const orden::AjustesRender& orden) {
    auto ajustes = p.render.value_or(proyecto::AjustesRender{});
    // The audio default applies just to a project with no settings yet. Saved settings keep their
    // format, and a format in the order replaces this one below.
    if (!p.render && p.ajustes.solo_audio) ajustes.formato = "wav";
    if (orden.formato) {
        // Accepts a format typed like an extension: " .MP4 " is trimmed and lowered to ".mp4",
        // then loses its leading dots and becomes "mp4".
        ajustes.formato = base::minusculas(base::recortar(*orden.formato));
        // If the text is nothing but dots, the search gives `npos` and the erase empties the
        // string.
        ajustes.formato.erase(0, ajustes.formato.find_first_not_of('.'));
    }
    ajustes.calidad = orden.calidad.value_or(ajustes.calidad);
    ajustes.carpeta = orden.carpeta.value_or(ajustes.carpeta);
    ajustes.nombre = orden.nombre.value_or(ajustes.nombre);
    ajustes.sin_hardware = orden.sin_hardware.value_or(ajustes.sin_hardware);
    return ajustes;
}

}  // namespace

// Does not go through `editar`, as there is no earlier project to load, so it takes the lock and
// saves by itself.
Respuesta manejar(const orden::Nuevo& orden) {
    INTENTAR(proyecto::comprobar_fuera_del_historial(orden.proyecto));
    // The lock comes before the test for an existing file. The other way round, two runs could
    // both find the path free and the second would overwrite the first.
    const auto cerrojo = INTENTAR(proyecto::Cerrojo::tomar(orden.proyecto));
    if (plataforma::existe(orden.proyecto)) {
        return fallo(t("cli-ya-existe", {{"ruta", orden.proyecto}}));
    }
    const auto nombre = orden.nombre.value_or(proyecto::nombre_desde_archivo(orden.proyecto));
    auto p = orden.solo_audio ? Proyecto::nuevo_solo_audio(nombre) : Proyecto::nuevo(nombre);
    // Width, height and frame rate are ignored for an audio project, which keeps the canvas it was
    // created with.
    if (!orden.solo_audio) {
        INTENTAR(edicion::cambiar_lienzo(p, orden.ancho, orden.alto, {orden.fps, 1}));
    }
    INTENTAR(proyecto::guardar_en_lugar(p, orden.proyecto));
    return SalidaOrden{t("cli-proyecto-creado", {{"ruta", orden.proyecto}}),
                       Objeto{{"proyecto", orden.proyecto}}};
}

// Takes the lock itself and records no label of its own: undoing uses up a history entry instead
// of adding one. The label returned is that of the change undone.
Respuesta manejar(const orden::Deshacer& orden) {
    const auto cerrojo = INTENTAR(proyecto::Cerrojo::tomar(orden.proyecto));
    const auto etiqueta = INTENTAR(proyecto::copias::deshacer(orden.proyecto));
    return SalidaOrden{t("cli-deshecho", {{"que", etiqueta}}), Objeto{{"deshecho", etiqueta}}};
}

// Trims and lowers the text first, so " Audio " works. The word for audio is tested before
// parsing, because it names a mode and not a size.
Respuesta manejar(const orden::Lienzo& orden) {
    const std::string clave = base::minusculas(base::recortar(orden.lienzo));
    if (clave == "audio") return pasar_a_audio(orden);
    const auto lienzo = leer_lienzo(clave);
    if (!lienzo) return fallo(t("cli-lienzo-invalido", {{"lienzo", clave}}));
    return pasar_a_video(orden, *lienzo);
}

Respuesta manejar(const orden::Pista& orden) {
    return editar(orden.proyecto, t("cli-historial-agregar-pista"), [&](Proyecto& p) -> Respuesta {
        // The type is parsed before the call is made, so an unknown one returns from the lambda
        // with no track added.
        const auto pista = edicion::anadir_pista(p, INTENTAR(leer_tipo_de_pista(orden.tipo)));
        return SalidaOrden{t("cli-pista-creada", {{"pista", pista}}), Objeto{{"pista", pista}}};
    });
}

Respuesta manejar(const orden::QuitarPista& orden) {
    return editar(orden.proyecto, t("cli-historial-quitar-pista"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::quitar_pista(p, orden.pista));
        return SalidaOrden{t("cli-pista-quitada", {{"pista", orden.pista}}),
                           Objeto{{"pista", orden.pista}}};
    });
}

// Finding nothing to remove is a success, with its own message and an empty list.
Respuesta manejar(const orden::QuitarPistasVacias& orden) {
    const auto etiqueta = t("cli-historial-quitar-pistas-vacias");
    return editar(orden.proyecto, etiqueta, [](Proyecto& p) -> Respuesta {
        const auto ids = edicion::quitar_pistas_vacias(p);
        return SalidaOrden{
            t(ids.empty() ? "cli-pistas-vacias-ninguna" : "cli-pistas-vacias-quitadas",
              {{"n", ids.size()}, {"lista", base::unir(ids, ", ")}}),
            Objeto{{"quitadas", ids}}};
    });
}

// Has two modes. With no options it just shows the settings; with some it edits the project.
// Removing takes precedence, so other options given along with `quitar` are ignored.
Respuesta manejar(const orden::AjustesRender& orden) {
    // An explicit null, used both when there are no settings and after removing them, so scripts
    // find the same key in either case.
    const Objeto sin_ajustes{{"render", nullptr}};
    // `sin_hardware` is tested for presence because an explicit false is also a change. Testing
    // its value would take that order for a request to show the settings.
    if (!(orden.formato || orden.calidad || orden.carpeta || orden.nombre ||
          orden.sin_hardware.has_value() || orden.quitar)) {
        // Loaded without `editar`, so looking at the settings does not make an edit with a history
        // label.
        const auto p = INTENTAR(Proyecto::cargar(orden.proyecto));
        return p.render ? describir_render(p, orden.proyecto)
                        : SalidaOrden{t("cli-ajustes-render-ninguno"), sin_ajustes};
    }
    return editar(orden.proyecto, t("cli-historial-ajustes-render"), [&](Proyecto& p) -> Respuesta {
        if (orden.quitar) {
            p.render.reset();
            return SalidaOrden{t("cli-ajustes-render-quitados"), sin_ajustes};
        }
        INTENTAR(p.validar_render(con_opciones(p, orden)));
        // A folder named here is the person's, for every later render of the project on this
        // machine; so it is before the settings are described.
        if (orden.carpeta) {
            // The folder comes from the resolved output path and not from the text typed, which
            // may be relative. A failure to note it is ignored, so it does not undo a valid
            // change.
            const Ruta salida = Proyecto::ruta_render(*p.render, orden.proyecto);
            (void)proyecto::hechos_aqui::anotar_carpeta(catalogo::carpeta_datos(), orden.proyecto,
                                                        salida.parent_path());
        }
        return describir_render(p, orden.proyecto);
    });
}

}  // namespace tovel::cli
