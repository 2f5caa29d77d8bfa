#include "render/plan.hpp"

#include <algorithm>

namespace tovel::render::escena {
namespace {

using proyecto::CapaVisible;

/// How long before a cut playback gets the next clip's decoder going.
constexpr double antelacion = 1.5;
/// A decoder goes on past a cut that leaves out at most this much of its file. Past a longer one,
/// another gets ready at the next clip, since going on would come late.
constexpr double hueco_encadenado = 1;
/// A cut that lies on a frame is a sum of lengths, and may come out a hair after that frame's time.
/// Looking that much later keeps the frame from showing what was cut away.
constexpr double holgura_tras_el_corte = 1e-6;

std::string clave_de_stinger(const proyecto::Clip& clip, const catalogo::Stinger& stinger) {
    return fmt::format("stinger:{}:{}", clip.id, stinger.video);
}

class Planificador {
public:
    Planificador(const proyecto::Proyecto& proyecto, double t, CacheEscena& cache)
        : proyecto_(proyecto),
          cache_(cache),
          plan_{t, proyecto.ajustes, cache.carpeta(), catalogo::cargar_catalogo(cache.carpeta())} {}

    Plan planear() && {
        const bool reproduciendo = cache_.avanzar(plan_.t);
        for (const CapaVisible& capa : proyecto_.capas_en_tiempo(plan_.t)) {
            const auto* stinger =
                capa.transicion ? stinger_de(*plan_.catalogo, capa.transicion->tipo) : nullptr;
            stinger ? anadir_con_stinger(capa, *stinger) : anadir(capa);
        }
        if (reproduciendo) {
            for (const proyecto::Pista& pista : proyecto_.pistas) anticipar(pista);
        }
        const auto respuestas = cache_.cuadros(pedidos_);
        for (size_t i = 0; i < pedidos_.size(); ++i) {
            if (!pedidos_[i].anticipado)
                guardar(pedidos_[i].clave, pedidos_[i].ruta, respuestas[i]);
        }
        return std::move(plan_);
    }

private:
    void anadir(const CapaVisible& capa) {
        plan_.entradas.push_back({capa});
        // The clip being left asks first, so that it is the one to inherit their decoder.
        if (capa.transicion && capa.transicion->desde) pedir(*capa.transicion->desde);
        pedir(capa);
    }

    // The whole video plays over the transition, and the clips change beneath it at its cut.
    void anadir_con_stinger(CapaVisible capa, const catalogo::Stinger& stinger) {
        const auto transicion = *std::exchange(capa.transicion, std::nullopt);
        const double duracion =
            duracion_de_stinger(stinger, std::max(capa.clip->transicion->duracion, 0.001), cache_);
        const double posicion = transicion.progreso * duracion;
        if (posicion >= std::clamp(stinger.corte.value_or(duracion / 2), 0.0, duracion)) {
            anadir(capa);
        } else if (transicion.desde) {
            anadir(*transicion.desde);
        }
        const std::string clave = clave_de_stinger(*capa.clip, stinger);
        plan_.entradas.push_back({capa, clave});
        pedidos_.push_back({clave, stinger.video, posicion});
    }

    void pedir(const CapaVisible& capa) {
        if (const auto ruta = archivo_de(*capa.clip, proyecto::TipoMedio::Video)) {
            pedidos_.push_back({capa.clip->id, *ruta, capa.tiempo_medio.value_or(0)});
        } else if (const auto imagen = archivo_de(*capa.clip, proyecto::TipoMedio::Imagen)) {
            guardar(capa.clip->id, *imagen, cache_.imagen(*imagen));
        }
    }

    void anticipar(const proyecto::Pista& pista) {
        if (pista.oculta || pista.es_audio()) return;
        const auto clip =
            std::ranges::upper_bound(pista.clips, plan_.t, {}, &proyecto::Clip::inicio);
        if (clip == pista.clips.end() || clip->inicio > plan_.t + antelacion) return;
        if (const auto ruta = archivo_de(*clip, proyecto::TipoMedio::Video)) {
            const double entrada = *clip->tiempo_medio(clip->inicio);
            PedidoDeCuadro* anterior =
                clip == pista.clips.begin() ? nullptr : continuable(*std::prev(clip), *clip);
            if (anterior && anterior->ruta == *ruta) {
                const proyecto::Clip& antes = *std::prev(clip);
                anterior->salto = medios::Salto{*antes.tiempo_medio(antes.fin()), entrada};
                anterior->sigue = clip->id;
            } else {
                pedidos_.push_back({clip->id, *ruta, entrada, true});
            }
        }
        const auto* stinger =
            clip->transicion ? stinger_de(*plan_.catalogo, clip->transicion->tipo) : nullptr;
        if (stinger)
            pedidos_.push_back({clave_de_stinger(*clip, *stinger), stinger->video, 0, true});
    }

    /// The request of the clip on show before a cut, when its decoder can go on to the next clip
    /// by decoding forwards: the next one takes up later in the same file, with no transition.
    PedidoDeCuadro* continuable(const proyecto::Clip& antes, const proyecto::Clip& despues) {
        const auto* medio = antes.contenido.medio();
        const auto* siguiente = despues.contenido.medio();
        if (!medio || !siguiente || despues.transicion || antes.bucle > 0 ||
            !(medio->velocidad > 0) || antes.fin() > despues.inicio + holgura_tras_el_corte ||
            antes.inicio > plan_.t)
            return nullptr;
        const double hueco =
            *despues.tiempo_medio(despues.inicio) - *antes.tiempo_medio(antes.fin());
        if (!(hueco >= 0 && hueco <= hueco_encadenado)) return nullptr;
        const auto pedido = std::ranges::find_if(pedidos_, [&](const PedidoDeCuadro& uno) {
            return uno.clave == antes.id && !uno.anticipado;
        });
        return pedido == pedidos_.end() ? nullptr : &*pedido;
    }

    std::optional<Ruta> archivo_de(const proyecto::Clip& clip, proyecto::TipoMedio tipo) const {
        const proyecto::Medio* medio = proyecto_.medio_de(clip);
        if (!medio || medio->tipo != tipo) return std::nullopt;
        return proyecto_.ruta_medio(plan_.carpeta, clip.contenido.medio()->medio);
    }

    template <class Respuesta>
    void guardar(const std::string& clave, const Ruta& ruta, const Respuesta& respuesta) {
        if (!respuesta) {
            plan_.fallo = respuesta.error();
        } else if (const std::optional<Fotograma>& fotograma = *respuesta) {
            plan_.imagenes[clave] = {ruta, *fotograma};
        }
    }

    const proyecto::Proyecto& proyecto_;
    CacheEscena& cache_;
    Plan plan_;
    std::vector<PedidoDeCuadro> pedidos_;
};

}  // namespace

Plan planear(const proyecto::Proyecto& proyecto, double t, CacheEscena& cache) {
    return Planificador(proyecto, t + holgura_tras_el_corte, cache).planear();
}

double duracion_de_stinger(const catalogo::Stinger& stinger, double en_la_linea,
                           CacheEscena& cache) {
    if (stinger.duracion > 0) return *stinger.duracion;
    return cache.duracion_de(stinger.video).value_or(en_la_linea);
}

const catalogo::Stinger* stinger_de(const catalogo::CatalogoLocal& catalogo,
                                    std::string_view tipo) {
    const catalogo::TransicionCatalogo* transicion = catalogo.buscar_transicion(tipo);
    return transicion && transicion->stinger ? &*transicion->stinger : nullptr;
}

}  // namespace tovel::render::escena
