/*
 * Passes a single buffer of samples through the voice steps, each reworking in place what the one
 * before left, and measures its loudness before the first and at the last.
 */
#include "voz/cadena.hpp"

#include "voz/dinamica.hpp"
#include "voz/ruido.hpp"
#include "voz/sonoridad.hpp"

namespace tovel::voz {

Resultado<VozLimpia> limpiar_voz(std::vector<float> muestras, unsigned frecuencia,
                                 const ParametrosVoz& parametros, const ProgresoVoz& progreso,
                                 std::stop_token parar) {
    // The stop is looked at only once the work is done, so equalizing or dynamics, which get no
    // token, run to their end first; a cancelled step never reports 1.
    const auto paso = [&](PasoVoz cual, auto trabajo) -> Resultado<> {
        informar(progreso, cual, 0.0f);
        trabajo();
        if (parar.stop_requested()) return cancelado();
        informar(progreso, cual, 1.0f);
        return {};
    };

    // Both channels will be the same, so everything is done once, and written into both.
    const auto canales = parametros.mono ? sonoridad::Canales::Mono : sonoridad::Canales::MonoDoble;
    // Measured here because the steps below overwrite the samples.
    VozLimpia voz{.canales = parametros.mono ? 1u : 2u,
                  .lufs_antes = sonoridad::medir(muestras, canales, frecuencia)};
    if (parametros.reduccion_ruido) {
        INTENTAR(ruido::reducir(muestras, frecuencia, como_paso(progreso, PasoVoz::ReducirRuido),
                                parar));
    }
    INTENTAR(paso(PasoVoz::Ecualizar, [&] { ruido::ecualizar(muestras, frecuencia, parametros); }));
    INTENTAR(paso(PasoVoz::Dinamica, [&] { ruido::dinamica(muestras, frecuencia, parametros); }));
    // A stop during the normalizing shows in the check that `paso` makes afterwards, which gives a
    // cancelled result whatever level was stored.
    INTENTAR(paso(PasoVoz::Normalizar, [&] {
        voz.lufs_despues =
            sonoridad::normalizar(muestras, canales, frecuencia, parametros.lufs_objetivo,
                                  como_paso(progreso, PasoVoz::Normalizar), parar);
    }));
    voz.muestras = std::move(muestras);
    return voz;
}

}  // namespace tovel::voz
