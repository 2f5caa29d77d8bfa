#include "proyecto/consultas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/limites.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto {
namespace {

/// Ids gathered on the way through a project, each hashed while its clip is at hand, and the ones
/// that several things share. They are counted afterwards, once the clips are no longer read: the
/// table is open-addressed over one and a half times their number and holds only positions, so it
/// stays within the cache, and a text is compared only when its whole hash matches.
class Repetidos {
public:
    explicit Repetidos(size_t cuantos) {
        textos_.reserve(cuantos);
        hashes_.reserve(cuantos);
    }

    void anadir(std::string_view id) {
        textos_.push_back(id);
        hashes_.push_back(std::hash<std::string_view>{}(id));
    }

    /// One problem for each id that several share: a command names only the first of them.
    void nombrar(std::vector<std::string>& problemas, std::string_view clave) const {
        const std::vector<uint32_t> veces = contar();
        for (size_t i = 0; i < textos_.size(); ++i) {
            if (veces[i] < 2) continue;
            problemas.push_back(i18n::t(clave, {{"id", textos_[i]}, {"veces", veces[i]}}));
        }
    }

private:
    /// For each id, how many share it when it is the first of them, and 0 when it is not.
    std::vector<uint32_t> contar() const {
        const size_t mascara = std::bit_ceil(hashes_.size() + hashes_.size() / 2 + 1) - 1;
        std::vector<uint32_t> tabla(mascara + 1);  // One more than an id's position; 0 is free.
        std::vector<uint32_t> veces(hashes_.size());
        for (uint32_t i = 0; i < hashes_.size(); ++i) {
            const size_t hash = hashes_[i];
            for (size_t lugar = hash & mascara;; lugar = (lugar + 1) & mascara) {
                uint32_t& uno = tabla[lugar];
                if (uno == 0) {
                    uno = i + 1;
                    veces[i] = 1;
                    break;
                }
                if (hashes_[uno - 1] == hash && textos_[uno - 1] == textos_[i]) {
                    ++veces[uno - 1];
                    break;
                }
            }
        }
        return veces;
    }

    std::vector<std::string_view> textos_;  ///< Read only where hashes match, and to name them.
    std::vector<size_t> hashes_;
};

/// Whether the media item of each clip exists, looked up again only when a clip names another
/// item than the one before it, as runs of clips of one take are the rule.
class MediosVistos {
public:
    explicit MediosVistos(const Proyecto& p) : p_(p) {}

    bool existe(std::string_view id) {
        if (!visto_ || id != ultimo_) {
            existe_ = p_.medio(id) != nullptr;
            ultimo_ = id;
            visto_ = true;
        }
        return existe_;
    }

private:
    const Proyecto& p_;
    std::string_view ultimo_;
    bool visto_ = false;
    bool existe_ = false;
};

/// Asks for the memory of the clip a few places after `clip`, so that a long track streams in
/// while the clips before it are checked, rather than each clip stalling on its own. Written with
/// pointers, as g++ 12 drops the request when it is reached through a span.
void pedir_por_adelantado(const Clip* clip, const Clip* fin) {
    constexpr std::ptrdiff_t adelanto = 4;
    constexpr size_t linea = 64;  // The processor's cache line.
    if (fin - clip <= adelanto) return;
    const auto* bytes = reinterpret_cast<const char*>(clip + adelanto);
    for (size_t desde = 0; desde < sizeof(Clip); desde += linea) __builtin_prefetch(bytes + desde);
}

/// What validation finds in one track, its overlaps before the problems of each clip, and the
/// values of its clips outside their ranges, which come later in the list.
void validar_pista(const Pista& pista, MediosVistos& medios, Repetidos& ids,
                   std::vector<std::string>& problemas, std::vector<std::string>& fuera) {
    const auto& clips = pista.clips;
    std::vector<std::string> de_clips;
    for (size_t i = 0; i < clips.size(); ++i) {
        pedir_por_adelantado(&clips[i], clips.data() + clips.size());
        const Clip& clip = clips[i];
        if (i > 0 && reglas::invade(clips[i - 1].fin(), clip.inicio)) {
            problemas.push_back(fmt::format("pista «{}»: «{}» y «{}» se solapan", pista.id,
                                            clips[i - 1].id, clip.id));
        }
        ids.anadir(clip.id);
        if (clip.duracion < tolerancia) {
            de_clips.push_back(fmt::format("clip «{}»: dura {:.3f} s", clip.id, clip.duracion));
        }
        if (const auto* contenido = clip.contenido.medio();
            contenido && !medios.existe(contenido->medio)) {
            de_clips.push_back(
                fmt::format("clip «{}»: no hay un medio «{}»", clip.id, contenido->medio));
        }
        if (auto problema = limites::fuera_de_rango_nombrado(clip)) {
            fuera.push_back(std::move(*problema));
        }
    }
    for (auto& problema : de_clips) problemas.push_back(std::move(problema));
}

CapaVisible capa_de(const Pista& pista, const Clip& clip, double t) {
    return {pista.id, &clip, clip.tiempo_medio(t), clip.transform, clip.opacidad};
}

std::optional<TransicionActiva> transicion_en(const Pista& pista, size_t indice, double t) {
    const Clip& clip = pista.clips[indice];
    if (!clip.transicion || !(t - clip.inicio < clip.transicion->duracion)) return std::nullopt;
    TransicionActiva activa{
        .tipo = clip.transicion->tipo,
        .progreso = static_cast<float>((t - clip.inicio) / clip.transicion->duracion)};
    if (indice > 0 && std::abs(pista.clips[indice - 1].fin() - clip.inicio) <= 2 * tolerancia) {
        activa.desde = std::make_shared<CapaVisible>(capa_de(pista, pista.clips[indice - 1], t));
    }
    return activa;
}

/// The last clip that starts at or before `t`. Spelled out because a file may list its clips in
/// any order, which the standard searches do not allow.
std::optional<size_t> ultimo_empezado(const std::vector<Clip>& clips, double t) {
    size_t bajo = 0;
    for (size_t alto = clips.size(); bajo < alto;) {
        const size_t medio = bajo + (alto - bajo) / 2;
        if (clips[medio].inicio <= t) {
            bajo = medio + 1;
        } else {
            alto = medio;
        }
    }
    return bajo == 0 ? std::nullopt : std::optional(bajo - 1);
}

std::string linea_de_capitulo(const Capitulo& capitulo, bool con_horas) {
    const auto s = base::saturar<uint64_t>(capitulo.t);
    if (!con_horas) return fmt::format("{}:{:02} {}", s / 60, s % 60, capitulo.nombre);
    return fmt::format("{}:{:02}:{:02} {}", s / 3600, s / 60 % 60, s % 60, capitulo.nombre);
}

}  // namespace

std::vector<CapaVisible> Proyecto::capas_en_tiempo(double t) const {
    std::vector<CapaVisible> capas;
    for (const Pista& pista : pistas) {
        if (pista.oculta || pista.es_audio()) continue;
        const auto indice = ultimo_empezado(pista.clips, t);
        if (!indice) continue;
        const Clip& clip = pista.clips[*indice];
        const Medio* archivo = medio_de(clip);
        if (clip.fin() <= t || (archivo && archivo->tipo == TipoMedio::Audio)) continue;
        capas.emplace_back(capa_de(pista, clip, t)).transicion = transicion_en(pista, *indice, t);
    }
    return capas;
}

std::vector<ClipAudible> Proyecto::clips_audibles(double desde, double hasta) const {
    std::vector<ClipAudible> audibles;
    for (const Pista& pista : pistas) {
        if (pista.silenciada || pista.tipo == TipoPista::Superposicion) continue;
        const float ganancia = std::pow(10.0f, pista.volumen_db / 20);
        for (const Clip& clip : pista.clips) {
            if (clip.silenciado || !(clip.inicio < hasta && clip.fin() > desde)) continue;
            if (const Medio* archivo = medio_de(clip); archivo && archivo->suena()) {
                audibles.push_back({pista.id, &clip, clip.contenido.medio()->medio, ganancia});
            }
        }
    }
    return audibles;
}

std::vector<TramoEnLinea> Proyecto::tramos_en_linea(std::string_view medio,
                                                    std::span<const Tramo> tramos,
                                                    std::optional<std::string_view> clip) const {
    std::vector<TramoEnLinea> colocados;
    for (const Pista& pista : pistas) {
        for (const Clip& uno : pista.clips) {
            const auto* contenido = uno.contenido.medio();
            if (!contenido || contenido->medio != medio || (clip && uno.id != *clip)) continue;
            const double entrada = contenido->entrada;
            const double velocidad = contenido->velocidad;
            if (!(velocidad > 0)) continue;
            const double salida = entrada + velocidad * uno.duracion;
            for (size_t i = 0; i < tramos.size(); ++i) {
                const double desde = std::max(entrada, tramos[i].desde);
                const double hasta = std::min(salida, tramos[i].hasta);
                if (hasta - desde <= 1e-6) continue;
                colocados.push_back({uno.id, pista.id, i,
                                     uno.inicio + (desde - entrada) / velocidad,
                                     uno.inicio + (hasta - entrada) / velocidad});
            }
        }
    }
    std::ranges::stable_sort(colocados, [](const TramoEnLinea& a, const TramoEnLinea& b) {
        const auto orden = std::strong_order(a.desde, b.desde);
        return orden != 0 ? orden < 0 : a.indice < b.indice;
    });
    return colocados;
}

Capitulos Proyecto::capitulos(std::string_view titulo_inicial) const {
    std::vector<Capitulo> lista;
    for (const Marcador& marcador : marcadores) {
        const auto titulo = base::recortar(marcador.nombre);
        if (!titulo.empty()) lista.push_back({marcador.t, std::string(titulo)});
    }
    if (lista.empty() || lista.front().t >= 0.5) {
        lista.insert(lista.begin(), {0, std::string(titulo_inicial)});
    }
    lista.front().t = 0;

    const double total = duracion();
    std::vector<AvisoCapitulo> avisos;
    std::vector<std::string> lineas;
    if (lista.size() < 3) avisos.emplace_back(MenosDeTres{lista.size()});
    for (size_t i = 0; i < lista.size(); ++i) {
        const double segundos = (i + 1 < lista.size() ? lista[i + 1].t : total) - lista[i].t;
        if (segundos < 10) avisos.emplace_back(CapituloCorto{lista[i].nombre, segundos});
        lineas.push_back(linea_de_capitulo(lista[i], total >= 3600));
    }
    return {base::unir(lineas, "\n"), std::move(lista), std::move(avisos)};
}

std::vector<std::string> Proyecto::validar() const {
    auto problemas = render ? render->validar() : std::vector<std::string>();
    Repetidos de_marcadores(marcadores.size());
    for (const Marcador& marcador : marcadores) {
        de_marcadores.anadir(marcador.id);
        if (const auto valido = marcador.validar(); !valido) {
            problemas.push_back(fmt::format("marcador «{}»: {}", marcador.id, valido.error()));
        }
    }
    // Each clip is read once, for everything it is checked for: a second pass over many clips
    // would bring every clip back from memory once more.
    size_t clips = 0;
    for (const Pista& pista : pistas) clips += pista.clips.size();
    Repetidos de_pistas(pistas.size()), de_clips(clips);
    MediosVistos vistos(*this);
    std::vector<std::string> fuera;
    for (const Pista& pista : pistas) {
        de_pistas.anadir(pista.id);
        validar_pista(pista, vistos, de_clips, problemas, fuera);
    }
    for (auto& problema : limites::fuera_de_rango_sin_clips(*this)) {
        problemas.push_back(std::move(problema));
    }
    for (auto& problema : fuera) problemas.push_back(std::move(problema));
    de_pistas.nombrar(problemas, "validacion-pista-repetida");
    de_clips.nombrar(problemas, "validacion-clip-repetido");
    de_marcadores.nombrar(problemas, "validacion-marcador-repetido");
    return problemas;
}

Resultado<> Proyecto::exigir_valido() const {
    if (const auto problemas = validar(); !problemas.empty()) {
        return fallo(base::unir(problemas, "; "));
    }
    return {};
}

}  // namespace tovel::proyecto
