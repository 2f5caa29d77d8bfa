/*
 * Exports a stretch of a project as a video or as sound alone. Both ways check the output and the
 * range first, then open the sound, check the media, and write in small steps that report progress
 * and heed a stop. For video, a CadenaDeCuadros makes the pictures on its own threads while this
 * one encodes them and mixes the sound that belongs to each frame. Frames and samples are counted
 * from the start of the timeline, not of the range. The inner functions return an empty result
 * when stopped, which concluir turns into a cancelled error.
 */
#include "render/exportar.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/limites.hpp"
#include "proyecto/salida.hpp"
#include "render/cadena.hpp"
#include "render/escena.hpp"
#include "render/imagenes_de_campos.hpp"
#include "render/mezcla.hpp"
#include "render/necesarios.hpp"

namespace tovel::render {
namespace {

using proyecto::Proyecto;
using proyecto::Tramo;

// With 50 frames, progress is reported after 15, 30, 45 and 50.
constexpr uint64_t cuadros_por_aviso = 15;
/// A range may run on past the project's end, but not until the disk is full.
constexpr double exceso_maximo = 24 * 3600;

/// An export's result before it is told apart from a failure: none when it was stopped.
using Desenlace = Resultado<std::optional<Exportado>>;

// Tells three outcomes apart: a failure, a stop, which is an error marked as cancelled, and a
// finished export.
ResultadoExport concluir(Desenlace desenlace) {
    if (!desenlace) return fallo(ErrorExport{std::move(desenlace).error()});
    if (!*desenlace) return fallo(ErrorExport{"export cancelado", true});
    return std::move(**desenlace);
}

Resultado<Tramo> tramo_a_exportar(const Proyecto& proyecto, const OpcionesExportar& opciones) {
    // Checked before all else, so that no work is spent on an export whose output is refused.
    INTENTAR(comprobar_salida(proyecto, opciones.archivo_proyecto, opciones.salida));
    INTENTAR(proyecto::limites::exigir_dibujable(proyecto));
    const Tramo tramo = opciones.rango.value_or(Tramo{0, proyecto.duracion()});
    // Without a range the project itself is empty; with one, its ends are equal or the wrong way
    // round. Each case has its own message.
    if (tramo.desde >= tramo.hasta && !opciones.rango) return fallo(i18n::t("exportar-vacio"));
    if (tramo.desde >= tramo.hasta) {
        return fallo(i18n::t("exportar-tramo-al-reves", {{"desde", i18n::numero(tramo.desde)},
                                                         {"hasta", i18n::numero(tramo.hasta)}}));
    }
    // Written as a negation so that NaN, which passes the comparisons above, is refused here. A
    // project of 60 s accepts an end of up to 86460 s.
    if (!(tramo.desde >= 0 && tramo.hasta <= proyecto.duracion() + exceso_maximo)) {
        return fallo(i18n::t("exportar-tramo-fuera"));
    }
    return tramo;
}

/// The frames or samples [primero, fin) of a stretch of the timeline.
struct Unidades {
    uint64_t primero;
    uint64_t fin;

    // Both ends are rounded to the nearest unit, so ranges that touch share a boundary and neither
    // repeat nor lose a frame. From 1 to 2.5 s at 30 fps gives [30, 75), 45 frames; from 0 to 0.01
    // s gives [0, 0), which is refused.
    static Resultado<Unidades> de(Tramo tramo, uint32_t num, uint32_t den, std::string_view una) {
        const auto numero = [&](double t) {
            return base::saturar<uint64_t>(std::round(t * num / den));
        };
        const Unidades unidades{numero(tramo.desde), numero(tramo.hasta)};
        if (unidades.total() == 0)
            return fallo("no hay nada que exportar: el tramo no llega a {}", una);
        return unidades;
    }

    uint64_t total() const { return fin - primero; }
};

class Cronometro {
public:
    // Keeps a reference to the callback, so that must outlive the timer. Timing starts here, after
    // the preparations.
    Cronometro(const AlAvanzar& al_avanzar, uint64_t total, double por_segundo)
        : al_avanzar_(al_avanzar), total_(total), por_segundo_(por_segundo) {}

    // The floor keeps the speed in avisar from dividing by zero.
    double segundos() const { return std::max(base::segundos_desde(inicio_), 1e-6); }

    void avisar(uint64_t hechos) const {
        // The last figure is the speed against real time: 300 frames at 30 fps are 10 s of video,
        // and done in 5 s they give 2.
        if (al_avanzar_) al_avanzar_({hechos, total_, hechos / por_segundo_ / segundos()});
    }

private:
    const AlAvanzar& al_avanzar_;
    uint64_t total_;
    double por_segundo_;
    base::Instante inicio_ = base::Reloj::now();
};

/// The project's mix, which unlike playback refuses to pass a lost sound off as silence.
class BandaSonora {
public:
    static Resultado<BandaSonora> abrir(const Proyecto& proyecto, Tramo tramo, CacheEscena& cache) {
        // Comes first, because sources are opened at the cache's rate and a change of rate forgets
        // those already open.
        cache.fijar_frecuencia(proyecto.ajustes.frecuencia);
        BandaSonora banda(proyecto.ajustes.frecuencia);
        for (const auto& audible : proyecto.clips_audibles(tramo.desde, tramo.hasta)) {
            if (auto fuente = INTENTAR(cache.audio_de(proyecto, audible.medio))) {
                // A source that is not null came from a path that was found, so the path can be
                // dereferenced. Clips that share a file share one entry here.
                banda.fuentes_[*proyecto.ruta_medio(cache.carpeta(), audible.medio)] = fuente;
            }
        }
        auto clips = mezcla_del_proyecto(proyecto, cache);
        // Has to be read before the clips are moved into the mixer.
        banda.suena_ = !clips.empty();
        banda.mezcla_.reemplazar_clips(std::move(clips));
        return banda;
    }

    bool suena() const { return suena_; }

    /// The sample frames [desde, hasta), valid until the next call.
    Resultado<std::span<const float>> mezclar(uint64_t desde, uint64_t hasta) {
        // Two channels interleaved: 1600 sample frames take 3200 floats.
        muestras_.resize(2 * (hasta - desde));
        mezcla_.mezclar(static_cast<int64_t>(desde), muestras_);
        // Looked at after each mix, since a source can fail midway and the samples alone would not
        // tell.
        for (const auto& [ruta, fuente] : fuentes_) {
            if (const auto error = fuente->error()) return fallo(texto_con_ruta(*error, ruta));
        }
        return muestras_;
    }

private:
    explicit BandaSonora(uint32_t frecuencia) : mezcla_(frecuencia) {}

    audio::Mezcla mezcla_;
    std::map<Ruta, std::shared_ptr<audio::FuenteAudio>> fuentes_;
    std::vector<float> muestras_;
    bool suena_ = false;
};

medios::OpcionesCodificador formato_de(const proyecto::Ajustes& ajustes,
                                       const OpcionesExportar& opciones) {
    // Rates of zero become 1, so the divisions by either part further on are defined. Whether
    // there is sound is filled in later, once the mix is known.
    return {.fps_num = std::max(ajustes.fps.num, 1u),
            .fps_den = std::max(ajustes.fps.den, 1u),
            .ancho = ajustes.ancho,
            .alto = ajustes.alto,
            .frecuencia_audio = ajustes.frecuencia,
            .calidad = opciones.calidad,
            .hardware = opciones.hardware};
}

// Counted from the start of the timeline, so that rounding never adds up to a drift.
uint64_t primera_muestra(uint64_t cuadro, const medios::OpcionesCodificador& formato) {
    // In fps_num frames there are exactly por_ciclo samples. Whole cycles and the remainder are
    // multiplied apart, which keeps the products small on long timelines. At 48000 Hz and
    // 30000/1001 fps, por_ciclo is 48048000 and frames 1, 2 and 3 start at samples 1601, 3203 and
    // 4804.
    const uint64_t por_ciclo = uint64_t{formato.frecuencia_audio} * formato.fps_den;
    return cuadro / formato.fps_num * por_ciclo +
           cuadro % formato.fps_num * por_ciclo / formato.fps_num;
}

Resultado<motor::Motor> abrir_motor(const proyecto::Ajustes& ajustes) {
    auto motor = motor::Motor::nuevo();
    if (!motor) return fallo("GPU: {}", motor.error().texto());
    if (std::max(ajustes.ancho, ajustes.alto) > motor->lado_maximo()) {
        return fallo("GPU: {}×{} supera el máximo de la GPU ({})", ajustes.ancho, ajustes.alto,
                     motor->lado_maximo());
    }
    return std::move(*motor);
}

/// Gives the engine the catalogue's shaders of the transitions in the range, before any frame is
/// drawn, and names each one that does not compile with the clips that it enters.
Resultado<std::vector<std::string>> registrar_transiciones(
    const Proyecto& proyecto, Tramo tramo, const Ruta& carpeta,
    const CadenaDeCuadros::DarMotor& dar_motor) {
    // The keys and ids are views into the project's strings; grouping by type registers each
    // shader once and gives one warning for all its clips.
    std::map<std::string_view, std::vector<std::string_view>> clips_de;
    for (const proyecto::Pista& pista : proyecto.pistas) {
        for (const proyecto::Clip& clip : pista.clips) {
            const auto& transicion = clip.transicion;
            // Asks whether the transition itself meets the range, not the clip. One of 1 s on a
            // clip that starts at 10 s counts for a range from 10.5 s, but not for one from 11 s.
            if (transicion && clip.inicio < tramo.hasta &&
                clip.inicio + transicion->duracion > tramo.desde) {
                clips_de[transicion->tipo].push_back(clip.id);
            }
        }
    }
    std::vector<std::string> avisos;
    // Leaves before dar_motor is called, so a range without transitions does not open the engine
    // here.
    if (clips_de.empty()) return avisos;
    motor::Motor& motor = *INTENTAR(dar_motor());
    const auto catalogo = catalogo::cargar_catalogo(carpeta);
    for (const auto& [tipo, clips] : clips_de) {
        // A shader that does not compile is a warning and not a failure: the export goes on.
        const auto registrada = escena::shader_de_transicion(motor, *catalogo, tipo);
        if (registrada) continue;
        avisos.push_back(
            i18n::t("cli-render-transicion-no-compila", {{"transicion", tipo},
                                                         {"clips", base::unir(clips, ", ")},
                                                         {"error", registrada.error().detalle}}));
    }
    return avisos;
}

Desenlace escribir_video(const Proyecto& proyecto, const OpcionesExportar& opciones,
                         const AlAvanzar& al_avanzar, std::stop_token parar) {
    const Tramo tramo = INTENTAR(tramo_a_exportar(proyecto, opciones));
    medios::OpcionesCodificador formato = formato_de(proyecto.ajustes, opciones);
    const auto cuadros =
        INTENTAR(Unidades::de(tramo, formato.fps_num, formato.fps_den, "un cuadro"));
    const double fps = static_cast<double>(formato.fps_num) / formato.fps_den;

    CacheEscena cache(plataforma::carpeta_de(plataforma::absoluta(opciones.archivo_proyecto)),
                      {.hardware = opciones.decodificar_en_hardware});
    BandaSonora banda = INTENTAR(BandaSonora::abrir(proyecto, tramo, cache));
    // Pictures are needed only from the first frame's time to the last one's: frames [30, 75) at
    // 30 fps reach 74 / 30, about 2.47 s, not 2.5. Sound is needed for the whole range, so it is
    // checked against tramo.
    const Tramo imagenes{cuadros.primero / fps, (cuadros.fin - 1) / fps};
    INTENTAR(comprobar_medios(proyecto, cache.carpeta(), {imagenes, tramo}));
    formato.con_audio = banda.suena();
    INTENTAR(medios::validar_opciones(formato));
    // Opened only for a frame that needs it: a video that is only cut, scaled or turned never does,
    // and the software renderer alone holds tens of megabytes.
    std::optional<motor::Motor> motor;
    const CadenaDeCuadros::DarMotor dar_motor = [&]() -> Resultado<motor::Motor*> {
        if (!motor) motor = INTENTAR(abrir_motor(proyecto.ajustes));
        return &*motor;
    };
    std::vector<std::string> avisos =
        INTENTAR(registrar_transiciones(proyecto, tramo, cache.carpeta(), dar_motor));
    for (const ImagenDeCampoMala& mala : imagenes_de_campos_malas(
             proyecto, cache.carpeta(), *catalogo::cargar_catalogo(cache.carpeta()))) {
        avisos.push_back(texto_de(mala));
    }
    // Declared after the cache, the engine and dar_motor, so that its threads are joined before
    // those are destroyed.
    CadenaDeCuadros cadena(proyecto, cache, dar_motor, formato);
    // From here on the cache belongs to the decoding thread and the engine to the composing one.
    // This thread must not touch either; the mix goes on with the sources it already holds.
    INTENTAR(cadena.empezar(cuadros.primero, cuadros.fin));
    auto codificador = INTENTAR(medios::Codificador::abrir(opciones.salida, formato));

    const Cronometro cronometro(al_avanzar, cuadros.total(), fps);
    for (uint64_t cuadro = cuadros.primero; cuadro < cuadros.fin; ++cuadro) {
        if (!INTENTAR(cadena.codificar_siguiente(codificador, parar))) return std::nullopt;
        if (banda.suena()) {
            // Each frame's sound ends where the next one's begins, so the blocks join without gaps
            // even when their lengths differ by a sample.
            const auto muestras = INTENTAR(banda.mezclar(primera_muestra(cuadro, formato),
                                                         primera_muestra(cuadro + 1, formato)));
            INTENTAR(codificador.escribir_audio(muestras));
        }
        const uint64_t hechos = cuadro + 1 - cuadros.primero;
        if (hechos % cuadros_por_aviso == 0 || hechos == cuadros.total()) cronometro.avisar(hechos);
        // A stop seen after the last frame still cancels, as the file has not been finished yet.
        if (parar.stop_requested()) return std::nullopt;
    }
    INTENTAR(codificador.terminar());
    return Exportado{std::string(codificador.nombre()), cuadros.total(), tramo.duracion(),
                     cronometro.segundos(), std::move(avisos)};
}

Desenlace escribir_audio(const Proyecto& proyecto, const OpcionesExportar& opciones,
                         medios::FormatoAudio formato, const AlAvanzar& al_avanzar,
                         std::stop_token parar) {
    const Tramo tramo = INTENTAR(tramo_a_exportar(proyecto, opciones));
    CacheEscena cache(plataforma::carpeta_de(plataforma::absoluta(opciones.archivo_proyecto)));
    BandaSonora banda = INTENTAR(BandaSonora::abrir(proyecto, tramo, cache));
    if (!banda.suena()) return fallo("no hay audio que exportar: ningún clip suena");
    INTENTAR(comprobar_medios(proyecto, cache.carpeta(), {.sonido = tramo}));
    const uint32_t frecuencia = proyecto.ajustes.frecuencia;
    auto codificador =
        INTENTAR(medios::CodificadorAudio::crear(opciones.salida, formato, frecuencia));
    const auto muestras = INTENTAR(Unidades::de(tramo, frecuencia, 1, "una muestra"));

    const Cronometro cronometro(al_avanzar, muestras.total(), frecuencia);
    // A tenth of a second for each block, 4800 sample frames at 48000 Hz, sets how soon a stop is
    // noticed. The last block may be shorter.
    const uint64_t bloque = std::max(frecuencia / 10, 1u);
    uint64_t avisado = muestras.primero;
    for (uint64_t desde = muestras.primero; desde < muestras.fin; desde += bloque) {
        const uint64_t hasta = std::min(desde + bloque, muestras.fin);
        const auto sonido = INTENTAR(banda.mezclar(desde, hasta));
        INTENTAR(codificador.escribir(sonido));
        // Reports about once per second of sound rather than for each block: 120000 samples at
        // 48000 Hz give reports at 48000, 96000 and 120000.
        if (hasta - avisado >= frecuencia || hasta == muestras.fin) {
            avisado = hasta;
            cronometro.avisar(hasta - muestras.primero);
        }
        if (parar.stop_requested()) return std::nullopt;
    }
    INTENTAR(codificador.terminar());
    // Listed in the order of FormatoAudio, as in extension_de; a new format needs an entry in
    // both. The 0 in the result is its count of frames.
    constexpr std::array codificadores{"pcm_s24le", "aac", "flac"};
    return Exportado{codificadores[static_cast<size_t>(formato)], 0, tramo.duracion(),
                     cronometro.segundos()};
}

}  // namespace

ResultadoExport exportar_video(const Proyecto& proyecto, const OpcionesExportar& opciones,
                               const AlAvanzar& al_avanzar, std::stop_token parar) {
    return concluir(escribir_video(proyecto, opciones, al_avanzar, parar));
}

ResultadoExport exportar_audio(const Proyecto& proyecto, const OpcionesExportar& opciones,
                               medios::FormatoAudio formato, const AlAvanzar& al_avanzar,
                               std::stop_token parar) {
    return concluir(escribir_audio(proyecto, opciones, formato, al_avanzar, parar));
}

Resultado<> comprobar_salida(const Proyecto& proyecto, const Ruta& archivo_proyecto,
                             const Ruta& salida) {
    return proyecto::comprobar_salida(salida, {.proyecto = &proyecto,
                                               .archivo_proyecto = archivo_proyecto,
                                               .clave_usado = "cli-render-pisa-medio"});
}

std::optional<medios::Calidad> calidad_de_texto(std::string_view texto) {
    const auto& calidades = proyecto::AjustesRender::calidades;
    const auto hallada = std::ranges::find(calidades, texto);
    if (hallada == calidades.end()) return std::nullopt;
    // The position in the list is the enum's value, so calidades and medios::Calidad must keep the
    // same order.
    return static_cast<medios::Calidad>(hallada - calidades.begin());
}

std::string_view extension_de(medios::FormatoAudio formato) {
    constexpr std::array extensiones{"wav", "m4a", "flac"};
    return extensiones[static_cast<size_t>(formato)];
}

}  // namespace tovel::render
