/*
 * Runs the voice chain on one file's sound and puts the result into a project. For the files, it
 * numbers names beside the take, looks for a free one, and asks the records which earlier voice
 * may give way to a newer one. For the clips, it points a clip without a picture at the new
 * medium, while one that shows a picture is turned down and its voice goes to a clip on an audio
 * track. A new voice is written under a free name first and moved over the earlier one afterwards,
 * so that a failed run leaves that one in place.
 */
#include "voz/procesar.hpp"

#include <algorithm>
#include <array>

#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/hechos_aqui.hpp"
#include "proyecto/salida.hpp"
#include "voz/cadena.hpp"
#include "voz/decibelios.hpp"
#include "voz/lectura.hpp"
#include "voz/ruido.hpp"
#include "voz/wav.hpp"

namespace tovel::voz {
namespace {

using proyecto::Clip;
using proyecto::Proyecto;

constexpr unsigned frecuencia = ruido::frecuencia_del_modelo;

/// What each step takes of the time, as measured on a take of four minutes: noise reduction most
/// of it, the reading most of what is left.
constexpr std::array<float, pasos_de_voz> partes_de_voz{.05f, .86f, .02f, .03f, .03f, .01f};

// A peak of 0.5 gives about -6.02 dB. Silence, or no samples, gives minus infinity, which the
// caller has to turn into an absent level.
double pico_db(std::span<const float> muestras) {
    float pico = 0;
    for (const float muestra : muestras) pico = std::max(pico, std::abs(muestra));
    return 20 * std::log10(double{pico});
}

/// Whether an audio clip is the voice that an earlier run made for `video`: it plays, in step with
/// it, the file just written or another one of the video's length under the video's name.
bool es_la_voz_de(const Clip& voz, const Clip& video, const Proyecto& proyecto,
                  const std::string& medio) {
    const auto* suena = voz.contenido.medio();
    // Used below without a check: `poner_voz_en_clip` has already turned away a clip without a
    // medium.
    const auto* se_ve = video.contenido.medio();
    const double desde = std::max(voz.inicio, video.inicio);
    if (!suena || std::min(voz.fin(), video.fin()) - desde < proyecto::tolerancia) return false;
    // Equal speeds and the same moment of the medium at `desde` keep the two in step. At speed 1,
    // a video that starts at 10 s on second 4 and a voice that starts at 12 s match if the voice
    // starts on second 6.
    if (suena->velocidad != se_ve->velocidad ||
        std::abs(*voz.tiempo_medio(desde) - *video.tiempo_medio(desde)) > proyecto::tolerancia) {
        return false;
    }
    if (suena->medio == medio) return true;

    // A voice from an earlier run is another medium, so it is known by the name that `anadir_voz`
    // copied from the video and by a length exactly equal to the new file's. If either clip was
    // renamed since, they no longer match here.
    const proyecto::Medio* anterior = proyecto.medio(suena->medio);
    const proyecto::Medio* nuevo = proyecto.medio(medio);
    return anterior && nuevo && anterior->tipo == proyecto::TipoMedio::Audio &&
           voz.nombre == video.nombre && anterior->duracion == nuevo->duracion;
}

// Points the first match, in the order of the tracks, at `medio` and leaves the rest of the clip
// alone, so that a volume given to the voice since the last run is kept.
std::optional<ClipDeVoz> reusar_voz(Proyecto& proyecto, const Clip& video,
                                    const std::string& medio) {
    for (proyecto::Pista& pista : proyecto.pistas) {
        if (!pista.es_audio()) continue;
        for (Clip& clip : pista.clips) {
            if (!es_la_voz_de(clip, video, proyecto, medio)) continue;
            clip.contenido.medio()->medio = medio;
            return ClipDeVoz{clip.id, pista.id};
        }
    }
    return std::nullopt;
}

/// A copy of `video` without its picture, on the first audio track that has room.
Resultado<ClipDeVoz> anadir_voz(Proyecto& proyecto, const Clip& video, const std::string& medio) {
    Clip voz = video;
    voz.id.clear();
    voz.transicion.reset();
    voz.opacidad = 1;
    voz.transform = {};
    voz.contenido.medio()->medio = medio;
    // A video already turned down has no level to hand on, and its copy would be mute. One at -6
    // dB hands on its -6 dB.
    if (voz.volumen_db <= Clip::volumen_minimo_db) voz.volumen_db = 0;

    // A track that refuses the clip is passed over, and a new one is made once no audio track
    // takes it. `voz` is not moved from, since it may be offered several times.
    for (const proyecto::Pista& pista : proyecto.pistas) {
        if (!pista.es_audio()) continue;
        if (const auto id = proyecto.anadir_clip(pista.id, voz)) return ClipDeVoz{*id, pista.id};
    }
    const std::string pista = proyecto::edicion::anadir_pista(proyecto, proyecto::TipoPista::Audio);
    const std::string id = INTENTAR(proyecto.anadir_clip(pista, voz));
    return ClipDeVoz{id, pista};
}

std::string tallo_de(const Ruta& entrada) {
    return entrada.has_filename() ? entrada.stem().string() : "voz";
}

// `tallo_de_procesada` reads these names back, so the two must change together. Just the last
// extension goes, so "toma.mp4" and "toma.mov" share their names.
Ruta salida_numerada(const Ruta& entrada, size_t numero) {
    const std::string final = numero == 1 ? ".voz.wav" : fmt::format(".voz-{}.wav", numero);
    return entrada.parent_path() / (tallo_de(entrada) + final);
}

/// "toma" for "toma.voz.wav" or "toma.voz-2.wav".
std::optional<std::string> tallo_de_procesada(std::string_view nombre) {
    if (nombre.ends_with(".voz.wav")) return std::string(nombre.substr(0, nombre.size() - 8));
    if (!nombre.ends_with(".wav")) return std::nullopt;
    nombre.remove_suffix(4);
    const size_t guion = nombre.rfind(".voz-");
    if (guion == std::string_view::npos) return std::nullopt;
    const std::string_view cifras = nombre.substr(guion + 5);
    const auto numero = base::leer_entero<size_t>(cifras);
    // Accepts a number just as `salida_numerada` writes it: "toma.voz-1.wav" is refused, and so is
    // "toma.voz-02.wav", because 2 written again is "2" and not "02".
    if (!numero || *numero < 2 || std::to_string(*numero) != cifras) return std::nullopt;
    return std::string(nombre.substr(0, guion));
}

}  // namespace

JSON_DEFINIR(ResultadoProcesar,
             json::registro("ResultadoProcesar", json::campo("salida", &ResultadoProcesar::salida),
                            json::campo("lufs_antes", &ResultadoProcesar::lufs_antes),
                            json::campo("lufs_despues", &ResultadoProcesar::lufs_despues),
                            json::campo("pico_db", &ResultadoProcesar::pico_db),
                            json::campo("duracion", &ResultadoProcesar::duracion),
                            json::campo("frecuencia", &ResultadoProcesar::frecuencia),
                            json::campo("canales", &ResultadoProcesar::canales),
                            json::campo("reduccion_ruido", &ResultadoProcesar::reduccion_ruido)))

Ruta salida_por_defecto(const Ruta& entrada) {
    return salida_numerada(entrada, 1);
}

// An absent stem equals no string, so a name of another form gives false. The folders are compared
// as written: "./toma.mp4" and "toma.voz.wav" do not match.
bool es_salida_por_defecto(const Ruta& entrada, const Ruta& ruta) {
    return ruta.parent_path() == entrada.parent_path() &&
           tallo_de_procesada(ruta.filename().string()) == tallo_de(entrada);
}

bool es_voz_procesada(const Ruta& ruta) {
    return tallo_de_procesada(ruta.filename().string()).has_value();
}

Resultado<> comprobar_salida(const Ruta& entrada, const Ruta& salida, const Proyecto* proyecto,
                             const Ruta& archivo_proyecto) {
    return proyecto::comprobar_salida(
        salida,
        {.proyecto = proyecto, .archivo_proyecto = archivo_proyecto, .entradas = {entrada}});
}

Resultado<Ruta> salida_libre(const Ruta& entrada, const Proyecto* proyecto,
                             const Ruta& archivo_proyecto) {
    proyecto::ContextoSalida contexto{
        .proyecto = proyecto, .archivo_proyecto = archivo_proyecto, .entradas = {entrada}};
    const Ruta carpeta = plataforma::absoluta(archivo_proyecto).parent_path();
    if (proyecto && plataforma::esta_dentro(plataforma::absoluta(entrada), carpeta))
        contexto.dentro_de = carpeta;
    // Ends at the first free name or at the guard's first refusal, which is returned and not
    // skipped. With "toma.voz.wav" on disk and "toma.voz-2.wav" named by a medium whose file is
    // away, "toma.voz-3.wav" is tried next.
    for (size_t numero = 1;; ++numero) {
        Ruta salida = salida_numerada(entrada, numero);
        // A dangling link counts, or the voice would be written wherever it points; so does a
        // name that a medium of the project holds while its file is away, or the medium would
        // come back as another sound.
        if (plataforma::metadatos_sin_seguir(salida)) continue;
        if (proyecto && proyecto->usa_archivo(carpeta, salida)) continue;
        INTENTAR(proyecto::comprobar_salida(salida, contexto));
        return salida;
    }
}

// Stops at the first name with nothing there, so a voice after a gap in the numbers is not found.
// A file that is not an intact voice of this take is passed over; of several that are, the lowest
// number wins.
std::optional<Ruta> voz_anterior(const Ruta& entrada, const Ruta& raiz) {
    for (size_t numero = 1;; ++numero) {
        const Ruta salida = salida_numerada(entrada, numero);
        if (!plataforma::metadatos_sin_seguir(salida)) return std::nullopt;
        if (proyecto::hechos_aqui::voz_intacta(raiz, entrada, salida)) return salida;
    }
}

Ruta asentar_voz(const Ruta& entrada, const Ruta& escrita, const std::optional<Ruta>& anterior,
                 const Ruta& raiz) {
    // Stands if there is no earlier voice, if that one was changed, or if the move fails: the new
    // voice then keeps the name it was written under.
    Ruta lugar = escrita;
    // Asked again now that the new voice is written, so that a change made meanwhile stays.
    if (anterior && proyecto::hechos_aqui::voz_intacta(raiz, entrada, *anterior) &&
        plataforma::renombrar(escrita, *anterior)) {
        lugar = *anterior;
    }
    // Unnoted, the file is only never replaced: as safe as before.
    (void)proyecto::hechos_aqui::anotar_voz(raiz, entrada, lugar);
    return lugar;
}

// Adds the shares of the steps before this one to the done part of this one, over the shares that
// run. Half of `Ecualizar` is .05 + .86 + .01 = .92 with noise reduction; without it, .06 out of
// .14, about .43.
float avance_de_voz(const ParametrosVoz& parametros, PasoVoz paso, float fraccion) {
    const auto parte = [&](size_t i) {
        return i == static_cast<size_t>(PasoVoz::ReducirRuido) && !parametros.reduccion_ruido
                   ? 0.0f
                   : partes_de_voz[i];
    };
    float antes = 0;
    float todo = 0;
    for (size_t i = 0; i < partes_de_voz.size(); ++i) {
        if (i < static_cast<size_t>(paso)) antes += parte(i);
        todo += parte(i);
    }
    const size_t este = static_cast<size_t>(paso);
    return std::min((antes + parte(este) * std::clamp(fraccion, 0.0f, 1.0f)) / todo, 1.0f);
}

Resultado<ResultadoProcesar> procesar_archivo(const Ruta& entrada, const Ruta& salida,
                                              const ParametrosVoz& parametros,
                                              const ProgresoVoz& progreso, std::stop_token parar,
                                              SiExiste si_existe) {
    INTENTAR(parametros.validar());
    INTENTAR(comprobar_salida(entrada, salida));
    return con_memoria_para(entrada, [&]() -> Resultado<ResultadoProcesar> {
        informar(progreso, PasoVoz::Leer, 0.0f);
        auto muestras =
            INTENTAR(leer_mono(entrada, frecuencia, como_paso(progreso, PasoVoz::Leer), parar));
        // Taken now, because the next step moves the samples away.
        const double duracion = static_cast<double>(muestras.size()) / frecuencia;
        const auto voz =
            INTENTAR(limpiar_voz(std::move(muestras), frecuencia, parametros, progreso, parar));

        const auto canales = static_cast<uint16_t>(voz.canales);
        informar(progreso, PasoVoz::Guardar, 0.0f);
        // A new file holds what the take holds: it is no more anyone's to hear than the take.
        const auto permisos =
            plataforma::existe(salida) ? std::nullopt : plataforma::permisos_junto_a(entrada);
        INTENTAR(escribir_wav_repetido(salida, voz.muestras, canales, frecuencia,
                                       parametros.formato, si_existe, permisos));
        informar(progreso, PasoVoz::Guardar, 1.0f);
        return ResultadoProcesar{.salida = salida.string(),
                                 .lufs_antes = si_finito(voz.lufs_antes),
                                 .lufs_despues = si_finito(voz.lufs_despues),
                                 .pico_db = si_finito(pico_db(voz.muestras)),
                                 .duracion = duracion,
                                 .frecuencia = frecuencia,
                                 .canales = canales,
                                 .reduccion_ruido = parametros.reduccion_ruido};
    });
}

// An unknown id gives no medium and so false, before `pista_de` is followed. A video file on an
// audio track just sounds, so it can be pointed at the voice directly.
bool necesita_pista_propia(const Proyecto& proyecto, std::string_view id) {
    const Clip* clip = proyecto.clip(id);
    const proyecto::Medio* medio = clip ? proyecto.medio_de(*clip) : nullptr;
    return medio && medio->tipo == proyecto::TipoMedio::Video && !proyecto.pista_de(id)->es_audio();
}

Resultado<std::optional<ClipDeVoz>> poner_voz_en_clip(Proyecto& proyecto, std::string_view id,
                                                      const std::string& medio) {
    Clip* clip = INTENTAR(proyecto::edicion::clip_mut(proyecto, id));
    if (!clip->contenido.medio()) return fallo("el clip «{}» no tiene sonido", id);
    if (!necesita_pista_propia(proyecto, id)) {
        clip->contenido.medio()->medio = medio;
        return std::nullopt;
    }

    // Copied before the clip is turned down, since the voice takes over its volume. The pointer is
    // not used once clips or tracks are added, which may move what it points to.
    const Clip video = *clip;
    clip->volumen_db = Clip::volumen_minimo_db;
    // A video at the lowest volume may have been through this before. Its voice is then looked for
    // and pointed at the new file, as a second clip would sound on top of the first.
    if (video.volumen_db <= Clip::volumen_minimo_db) {
        if (auto anterior = reusar_voz(proyecto, video, medio)) return anterior;
    }
    return INTENTAR(anadir_voz(proyecto, video, medio));
}

Resultado<VozPuesta, FalloDeVoz> aplicar_voz(
    Proyecto& proyecto, const Ruta& carpeta, std::string_view id, std::string_view original,
    const std::function<Resultado<proyecto::Medio>()>& sondear) {
    using enum FalloDeVoz::Motivo;
    const auto clip = proyecto::edicion::clip_mut(proyecto, id);
    if (!clip) return fallo(FalloDeVoz(ClipDesaparecido, clip.error()));
    const auto* contenido = (*clip)->contenido.medio();
    // The processed sound belongs to the file the clip played when the job began. This is checked
    // before `sondear` runs and the medium is added, so that a refusal leaves the project as it
    // was.
    if (!contenido || contenido->medio != original) return fallo(FalloDeVoz(ClipCambiado, ""));

    VozPuesta puesta{.medio = proyecto.anadir_medio(INTENTAR(sondear()), carpeta)};
    // Looks the clip up again by its id, as the project has just been changed. `aparte` stays
    // empty when the clip itself now plays the voice.
    puesta.aparte = INTENTAR(poner_voz_en_clip(proyecto, id, puesta.medio));
    return puesta;
}

}  // namespace tovel::voz
