/*
 * Serves the spectrogram window: consultar turns the visible timeline into a request, looks for it
 * among the last few results and otherwise starts a background job. Until that job ends the window
 * gets the previous result, marked as calculating. A change of project closes the window and
 * forgets its pair, while the cache stays, since its entries are keyed by file and stamp.
 */
#include "app/voz/espectrograma.hpp"

#include <cmath>

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {
namespace {

constexpr size_t calculos_guardados = 6;

uint64_t a_milisegundos(double segundos) {
    return base::saturar<uint64_t>(std::round(segundos * 1000));
}

/// In steps, so that a small change of width starts no job.
size_t columnas_para(float pixeles) {
    // 1000 and 1010 pixels both give 31 * 32 = 992 columns, so they make the same request.
    return std::clamp<size_t>(base::saturar<size_t>(pixeles) / 32 * 32, 64, 2048);
}

}  // namespace

Espectrograma::Espectrograma(Sesion& sesion, Trabajos& trabajos)
    : sesion_(sesion), trabajos_(trabajos) {
    sesion.al_cambiar_de_proyecto.conectar([this] {
        abierto = false;
        par.reset();
        mostrado_.reset();
    });
}

Resultado<Espectrograma::Vista> Espectrograma::consultar(const proyecto::Tramo& visible,
                                                         float pixeles) {
    if (!par) return fallo(i18n::t("onda-elige-clip"));
    const proyecto::Clip* clip = sesion_.proyecto().clip(par->clip);
    const auto original = sesion_.ruta_de_medio(par->original);
    const auto procesado = sesion_.ruta_de_medio(par->procesado);
    if (!clip || !original || !procesado) return fallo(i18n::t("onda-clip-no-esta"));
    const auto entero = tramo_a_la_vista(*clip, visible);
    if (!entero) return fallo(i18n::t("onda-clip-fuera-de-vista"));

    const proyecto::Tramo tramo{entero->desde,
                                std::min(entero->hasta, entero->desde + segundos_de_espectro)};
    mirar_archivos({*original, *procesado});
    peticion_.desde_ms = a_milisegundos(tramo.desde);
    peticion_.hasta_ms = a_milisegundos(tramo.hasta);
    peticion_.columnas = columnas_para(pixeles);
    const bool listo = buscar_o_calcular();
    return Vista{clip, tramo, entero->hasta > tramo.hasta + 1e-6, !listo, mostrado_};
}

/// Processing a take again replaces its file under the same name.
void Espectrograma::mirar_archivos(const std::array<Ruta, 2>& archivos) {
    // For the same two files the stamps are read again only after half a second. A new stamp makes
    // the request differ from the cached ones, which forces a new calculation.
    if (archivos == peticion_.archivos && base::segundos_desde(sellado_) < .5) return;
    peticion_.archivos = archivos;
    peticion_.sellos = {plataforma::sello(archivos[0]), plataforma::sello(archivos[1])};
    sellado_ = base::Reloj::now();
}

bool Espectrograma::buscar_o_calcular() {
    if (const auto* hallado = base::buscar(cache_, peticion_, &Calculo::peticion)) {
        mostrado_ = *hallado;
        return true;
    }
    // One job at a time. A request made meanwhile is not queued: the first call after the job ends
    // starts one for what is in view by then.
    if (trabajo_.activo()) return false;
    trabajo_ = trabajos_.lanzar(
        "tovel-espectro",
        [peticion = peticion_](Encargo& encargo) {
            return calcular_espectros(peticion, encargo.parar());
        },
        [this, peticion = peticion_](Resultado<Espectros> espectros) {
            // An error is cached like a result, so a file that fails is not tried again on each
            // call with the same request.
            cache_.push_back(std::make_shared<Calculo>(Calculo{peticion, std::move(espectros)}));
            if (cache_.size() > calculos_guardados) cache_.pop_front();
            // While the timeline keeps moving, this is nearer to it than what was shown.
            mostrado_ = cache_.back();
        });
    return false;
}

}  // namespace tovel::app
