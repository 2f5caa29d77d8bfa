/*
 * Plays a single file by wrapping it in a project of one medium and giving that project's mix to a
 * player of its own. `reproductor_` exists only while a file is being heard, so destroying it is
 * what stops the sound. escuchar() halts the transport, and revisar() gives way when the transport
 * starts again.
 */
#include "app/medios/escucha.hpp"

#include "app/origen/monitor.hpp"
#include "audio/reproductor.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "render/mezcla.hpp"

namespace tovel::app {

EscuchaPrevia::EscuchaPrevia(Transporte& transporte, Mensajes& mensajes)
    : transporte_(transporte), mensajes_(mensajes) {}

// Defined here, where audio::Reproductor is a complete type, as unique_ptr needs in order to
// destroy it.
EscuchaPrevia::~EscuchaPrevia() = default;

void EscuchaPrevia::escuchar(const Ruta& ruta, double desde) {
    detener();
    const auto medio = importar::tipo_de_medio(ruta);
    if (!medio) return mensajes_.error(medio.error());
    // Written as a negated comparison so that a missing duration is refused along with zero; the
    // value can then be read below without another test.
    if (!medio->suena() || !(medio->duracion > 0))
        return mensajes_.error(i18n::t("editor-library-sin-sonido"));
    transporte_.parar();

    ruta_ = ruta;
    duracion_ = *medio->duracion;
    inicio_ = base::Reloj::now();
    reproductor_ = std::make_unique<audio::Reproductor>();
    render::CacheEscena cache(ruta.parent_path());
    // The cache takes the player's rate before the mix is made with it, so that the clips match
    // the output.
    cache.fijar_frecuencia(reproductor_->frecuencia());
    reproductor_->fijar_clips(render::mezcla_del_proyecto(proyecto_de_un_medio(*medio), cache));
    reproductor_->buscar(desde);
    reproductor_->reproducir();
}

void EscuchaPrevia::detener() {
    reproductor_.reset();
}

void EscuchaPrevia::revisar() {
    if (!reproductor_) return;
    // Read before escuchar() destroys this player, so that the new one goes on from the same
    // place.
    const double posicion = reproductor_->posicion();
    if (transporte_.reproduciendo() || posicion >= duracion_) return detener();
    // An output that keeps failing is not reopened in every frame.
    if (base::segundos_desde(inicio_) >= 1 && reproductor_->salida_caida())
        escuchar(Ruta(ruta_), posicion);
}

}  // namespace tovel::app
