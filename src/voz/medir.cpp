/*
 * Measures how loud a clip sounds by decoding its stretch of the media file once and feeding it,
 * block by block, through the equaliser into a loudness meter. `medir_clip` turns the clip into a
 * file path and a range in file seconds; `medir_tramo` does the reading. The filter, the meter and
 * the elapsed time live outside the callback because they carry on from one block to the next.
 */
#include "voz/medir.hpp"

#include <algorithm>

#include "audio/ecualizador.hpp"
#include "base/numeros.hpp"
#include "medios/audio.hpp"
#include "voz/decibelios.hpp"
#include "voz/sonoridad.hpp"

namespace tovel::voz {
namespace {

Resultado<double> medir_tramo(const Ruta& archivo, proyecto::Tramo tramo, proyecto::Ecualizador eq,
                              unsigned frecuencia, const Progreso& progreso,
                              std::stop_token parar) {
    auto lector = INTENTAR(medios::LectorAudio::abrir(archivo, frecuencia));
    auto medidor = INTENTAR(sonoridad::Medidor::crear(sonoridad::Canales::Estereo, frecuencia));
    audio::FiltroEq filtro({eq.graves_db, eq.medios_db, eq.agudos_db}, frecuencia);

    std::vector<float> bloque;
    double medido = 0;
    // The callback returns nothing, so the first failure of the meter is kept here; later blocks
    // skip the meter, and the error is returned after the reading ends.
    Resultado<> estado;
    const auto recibir = [&](std::span<const float> muestras) {
        bloque.assign(muestras.begin(), muestras.end());
        if (!eq.plano()) filtro.procesar(bloque);
        if (estado) estado = medidor.anadir(bloque);
        // Samples are interleaved stereo: 96000 floats at 48000 Hz are one second.
        medido += static_cast<double>(bloque.size()) / 2 / frecuencia;
        informar(progreso, base::saturar<uint64_t>(medido * 1000),
                 base::saturar<uint64_t>(tramo.duracion() * 1000));
    };
    if (tramo.duracion() > 0) INTENTAR(lector.recorrer(recibir, parar, tramo.desde, tramo.hasta));
    INTENTAR(estado);
    informar(progreso, 1, 1);
    return medidor.lufs();
}

}  // namespace

Resultado<std::optional<double>> medir_clip(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                            std::string_view id, const Progreso& progreso,
                                            std::stop_token parar) {
    const proyecto::Clip* clip = proyecto.clip(id);
    if (!clip) return fallo("no hay un clip «{}»", id);
    const auto* contenido = clip->contenido.medio();
    if (!contenido) return fallo("el clip «{}» no tiene sonido", id);
    const auto archivo = proyecto.ruta_medio(carpeta, contenido->medio);
    if (!archivo) return fallo("no hay un medio «{}»", contenido->medio);

    // Clip time times speed gives file time: entry 10, duration 4 and speed 2 read from 10 to 18.
    // A negative entry moves only the start to 0: entry -1 with duration 4 at speed 1 reads from 0
    // to 3.
    const proyecto::Tramo tramo{std::max(contenido->entrada, 0.0),
                                contenido->entrada + clip->duracion * contenido->velocidad};
    const unsigned frecuencia = std::max(proyecto.ajustes.frecuencia, 8000u);
    const auto lufs = medir_tramo(*archivo, tramo, clip->eq, frecuencia, progreso, parar);
    // Checked before the error, so that a stop is reported as a cancellation whatever the reading
    // returned.
    if (parar.stop_requested()) return cancelado();
    if (!lufs) return fallo("{}: {}", *archivo, lufs.error());
    return si_finito(*lufs);
}

}  // namespace tovel::voz
