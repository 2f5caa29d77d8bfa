#include "app/grabar/tomas.hpp"

#include "base/sellos.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/rutas.hpp"
#include "proyecto/salida.hpp"
#include "voz/toma.hpp"

namespace tovel::app {
namespace {

using proyecto::Proyecto;

constexpr double duracion_minima = 0.1;

/// Anything there, even a link, takes the name; so does a file there under the name of its sheet,
/// and a medium of the project that holds the name while its file is away, which would come back
/// as another sound.
bool esta_ocupada(const Ruta& ruta, const Proyecto& proyecto, const Ruta& carpeta) {
    return plataforma::metadatos_sin_seguir(ruta) ||
           plataforma::metadatos_sin_seguir(voz::ruta_de_ficha(ruta)) ||
           proyecto.usa_archivo(carpeta, ruta);
}

proyecto::Medio medio_de_toma(const audio::TomaGrabada& toma, const Ruta& carpeta) {
    auto medio = importar::tipo_de_medio(toma.ruta).value_or(proyecto::Medio{});
    medio.ruta = proyecto::ruta_para_proyecto(toma.ruta, carpeta);
    medio.tipo = proyecto::TipoMedio::Audio;
    medio.tiene_audio = true;
    medio.duracion = medio.duracion.value_or(toma.duracion);
    return medio;
}

/// On the first audio track that is free there; failing that, after the first one's last clip.
Resultado<std::string> colocar(Proyecto& proyecto, const proyecto::Clip& clip) {
    proyecto::Ids pistas;
    for (const proyecto::Pista& pista : proyecto.pistas) {
        if (pista.es_audio() && !pista.bloqueada) pistas.push_back(pista.id);
    }
    if (pistas.empty())
        pistas.push_back(proyecto::edicion::anadir_pista(proyecto, proyecto::TipoPista::Audio));
    for (const std::string& pista : pistas) {
        if (auto id = proyecto.anadir_clip(pista, clip)) return id;
    }
    return proyecto::edicion::anadir_clip_al_final(proyecto, pistas.front(), clip);
}

Mensaje mensaje_de_guardada(const audio::TomaGrabada& toma) {
    const std::string segundos = i18n::decimal(toma.duracion, 1);
    Mensaje mensaje{i18n::t("editor-toma-guardada", {{"segundos", segundos}})};
    if (toma.calidad && toma.calidad->apagada()) {
        mensaje = {i18n::t("editor-toma-apagada",
                           {{"segundos", segundos}, {"microfono", toma.dispositivo}}),
                   true};
    }
    // A take cut short is shorter than the person thinks: why must stay in view.
    if (toma.corte) mensaje = {mensaje.texto + " · " + *toma.corte, true};
    return mensaje;
}

}  // namespace

Resultado<> empezar_toma(audio::Grabacion& grabacion, const Proyecto& proyecto,
                         const Ruta& archivo_proyecto) {
    const Ruta carpeta = archivo_proyecto.parent_path();
    const Ruta tomas = carpeta / "grabaciones";
    // A link planted in a project from elsewhere never takes a take away.
    INTENTAR(proyecto::comprobar_carpeta_de_salida(tomas));
    // A take is the project's, and no more anyone's to hear than its file is to read.
    const auto permisos = plataforma::permisos_junto_a(archivo_proyecto);
    if (const auto hecho = plataforma::crear_carpeta_para(tomas, permisos); !hecho) {
        return fallo(i18n::t("audio-toma-sin-carpeta",
                             {{"carpeta", tomas}, {"error", hecho.error().causa()}}));
    }
    const std::string fecha = base::fecha_hora_iso().substr(0, 10);
    for (unsigned n = 1;; ++n) {
        const Ruta ruta = tomas / fmt::format("toma-{}-{}.wav", fecha, n);
        if (esta_ocupada(ruta, proyecto, carpeta)) continue;
        // The recorder never replaces a file: if one has just taken the name, try the next.
        if (auto hecho = grabacion.empezar_en(ruta, permisos.value_or(0666));
            hecho || !esta_ocupada(ruta, proyecto, carpeta))
            return hecho;
    }
}

Resultado<audio::TomaGrabada> terminar_toma(audio::Grabacion grabacion,
                                            std::optional<bool> preferido) {
    const audio::TomaGrabada toma = INTENTAR(grabacion.terminar());
    const voz::FichaToma ficha{.dispositivo = toma.dispositivo,
                               .dispositivo_id = toma.dispositivo_id,
                               .preferido = preferido,
                               .frecuencia = toma.frecuencia,
                               .canales = toma.canales,
                               .duracion = toma.duracion,
                               .pico_db = toma.pico_db,
                               .grabada = base::fecha_hora_iso(),
                               .calidad = toma.calidad
                                              ? std::optional(voz::FichaCalidad::de(*toma.calidad))
                                              : std::nullopt};
    (void)ficha.guardar(toma.ruta);  // The take is whole without it.
    return toma;
}

Tomas::Tomas(Sesion& sesion, Mensajes& mensajes, cola::Cola& cola, Peticiones& peticiones)
    : sesion_(sesion), mensajes_(mensajes), cola_(cola), peticiones_(peticiones) {
    sesion.al_cambiar_de_proyecto.conectar([this] { referencia.reset(); });
}

void Tomas::guardar(const Resultado<audio::TomaGrabada>& toma, double inicio) {
    if (!toma)
        return mensajes_.error(i18n::t("editor-error-guardar-toma", {{"error", toma.error()}}));
    if (!sesion_.abierta()) return;
    const auto clip = poner_en_proyecto(*toma, inicio);
    if (!clip) return;
    pedir_edicion(toma->ruta, *clip);
    pedir_subida(toma->ruta);
}

/// The new clip, which is in the open project even when that could not be saved.
std::optional<std::string> Tomas::poner_en_proyecto(const audio::TomaGrabada& toma, double inicio) {
    const proyecto::Medio medio = medio_de_toma(toma, sesion_.carpeta());
    std::string id_de_medio;
    std::optional<std::string> id_de_clip;
    const bool guardado =
        sesion_.editar(i18n::t("editor-op-grabar-toma"), [&](Proyecto& proyecto) -> Resultado<> {
            id_de_medio = proyecto.anadir_medio(medio);
            auto clip = proyecto::Clip::de_medio(id_de_medio, 0,
                                                 std::max(*medio.duracion, duracion_minima));
            clip.inicio = std::max(inicio, 0.0);
            id_de_clip = INTENTAR(colocar(proyecto, clip));
            return {};
        });
    if (!id_de_clip || !sesion_.proyecto().clip(*id_de_clip)) {
        const std::string error = mensajes_.estado().value_or(Mensaje{}).texto;
        mensajes_.error(i18n::t("editor-toma-sin-linea", {{"ruta", toma.ruta}, {"error", error}}));
        return std::nullopt;
    }
    sesion_.medio_elegido = id_de_medio;
    sesion_.seleccion = {*id_de_clip};
    if (guardado) mensajes_.poner(mensaje_de_guardada(toma));
    return id_de_clip;
}

void Tomas::pedir_edicion(const Ruta& archivo, const std::string& clip) {
    if (referencia != sesion_.proyecto().estilo) referencia.reset();
    if (!referencia) return;
    cola::Linea pedido = cola::Linea::del_editor("pedido");
    pedido.texto = i18n::t("editor-pedido-referencia", {{"clip", clip}, {"estilo", *referencia}});
    pedido.accion = "editar-con-referencia";  // not a message
    pedido.grabacion = archivo.string();
    pedido.proyecto = sesion_.ruta().string();
    pedido.clip = clip;
    const auto escrito = cola_.anadir_linea(pedido);
    if (escrito) return anadir_al_mensaje(i18n::t("editor-toma-a-la-ia"));
    // An earlier failure, such as that of saving the project, must stay in view.
    const auto& anterior = mensajes_.estado();
    mensajes_.error((anterior && anterior->error ? anterior->texto + " · " : "") + escrito.error());
}

void Tomas::pedir_subida(const Ruta& archivo) {
    const Proyecto& proyecto = sesion_.proyecto();
    if (!proyecto.remoto) return;
    peticiones_.subir_toma({archivo, *proyecto.remoto, proyecto.nombre});
    anadir_al_mensaje(i18n::t("editor-toma-se-sube"));
}

void Tomas::anadir_al_mensaje(const std::string& texto) {
    const auto& mensaje = mensajes_.estado();
    if (mensaje && !mensaje->error) mensajes_.informar(mensaje->texto + " · " + texto);
}

}  // namespace tovel::app
