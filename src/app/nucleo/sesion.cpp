#include "app/nucleo/sesion.hpp"

#include <unordered_set>

#include "base/json/json.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::app {
namespace {

/// Leaving waits longer for another program's lock, for edits whose save failed.
constexpr std::chrono::seconds espera_al_salir{5};

std::string texto_de_recarga_fallida(std::string_view bytes, const Ruta& ruta, std::string error) {
    const auto leido = json::leer<proyecto::Proyecto>(bytes);
    if (leido && !proyecto::es_formato_proyecto(leido->formato))
        return i18n::t("editor-ya-no-es-proyecto");
    if (const std::string prefijo = ruta.string() + ": "; error.starts_with(prefijo))
        error.erase(0, prefijo.size());
    return i18n::t("editor-error-recargar", {{"error", error}});
}

/// Keeps a project beside its file as a project of its own, never over another file: "a.tovel"
/// gives "a.sin-guardar.tovel", then "a.sin-guardar-2.tovel".
Resultado<Ruta> guardar_aparte(const proyecto::Proyecto& proyecto, const Ruta& ruta) {
    const std::string nombre = ruta.filename();
    const std::string sin_terminacion = proyecto::nombre_desde_archivo(ruta);
    // A name that is not UTF-8 is kept whole.
    const size_t corte =
        nombre.starts_with(sin_terminacion) ? sin_terminacion.size() : nombre.size();
    for (int numero = 1;; ++numero) {
        const Ruta copia =
            ruta.parent_path() / fmt::format("{}.sin-guardar{}{}", nombre.substr(0, corte),
                                             numero == 1 ? "" : fmt::format("-{}", numero),
                                             nombre.substr(corte));
        if (INTENTAR(proyecto::guardar_nuevo(proyecto, copia))) return copia;
    }
}

}  // namespace

Sesion::Sesion(Mensajes& mensajes, std::function<void()> despertar)
    : mensajes_(mensajes), despertar_(std::move(despertar)) {}

Resultado<> Sesion::abrir(const Ruta& archivo) {
    const Ruta ruta = plataforma::absoluta(archivo);
    auto leido = proyecto::cargar_con_bytes(ruta);
    if (leido) {
        const bool el_mismo = es(ruta);
        mensajes_.poner({});
        despedir();
        // Leaving may have saved something into this very file, such as a take.
        if (el_mismo) leido = proyecto::cargar_con_bytes(ruta);
    }
    if (!leido) {
        mensajes_.error(leido.error());
        return fallo(leido.error());
    }
    empezar(
        Abierto{ruta, std::move(leido->proyecto), std::move(leido->bytes), proyecto::Historial()});
    return {};
}

void Sesion::cerrar() {
    despedir();
    empezar({});
}

void Sesion::despedir() {
    if (!abierto_) return;
    confirmar_pendientes();
    antes_de_cerrar();
    if (abierto_->sin_guardar) {
        transaccion(
            abierto_->etiqueta_sin_guardar, [] { return Resultado<>(); }, espera_al_salir);
    }
    // What could not reach the file even now goes beside it, or it would go with the window.
    if (abierto_->sin_guardar) {
        const auto copia = poner_aparte();
        mensajes_.error(copia ? i18n::t("editor-sin-guardar-al-salir", {{"ruta", copia->string()}})
                              : i18n::t("editor-error-guardar", {{"error", copia.error()}}));
    }
}

void Sesion::empezar(std::optional<Abierto> nuevo) {
    vigilante_.reset();
    aviso_de_copia_.reset();
    abierto_ = std::move(nuevo);
    borradores_ = {};
    seleccion.clear();
    medio_elegido.reset();
    transicion_elegida.reset();
    ++revision_;
    if (abierto_) {
        // Saves replace the file that a link leads to, so that is the one to watch.
        const Ruta real = plataforma::resuelta(ruta());
        auto vigilante = plataforma::Vigilante::crear(
            real.parent_path(), plataforma::Vigilante::Alcance::Carpeta,
            [this, real](const Ruta& cambiada) {
                if (cambiada != real && cambiada != real.parent_path()) return;
                tocado_ = true;
                if (despertar_) despertar_();
            });
        if (vigilante) vigilante_ = std::move(*vigilante);
        tocado_ = true;  // In case it was written between its loading and now.
    }
    al_cambiar_de_proyecto();
}

bool Sesion::es(const Ruta& archivo) const {
    return abierto_ && plataforma::mismo_archivo(ruta(), archivo);
}

std::optional<Ruta> Sesion::ruta_de_medio(std::string_view medio) const {
    const auto archivo = proyecto().ruta_medio(carpeta(), medio);
    return archivo ? std::optional(plataforma::absoluta(*archivo)) : std::nullopt;
}

std::optional<Ruta> Sesion::ruta_de_clip(std::string_view id) const {
    const proyecto::Clip* clip = proyecto().clip(id);
    return clip && clip->contenido.medio() ? ruta_de_medio(clip->contenido.medio()->medio)
                                           : std::nullopt;
}

Sesion::Disco Sesion::leer_disco(const Resultado<std::string>& bytes) {
    if (!bytes || *bytes == abierto_->bytes) return Disco::Igual;
    auto nuevo = proyecto::de_bytes(*bytes, ruta());
    if (!nuevo) {
        mensajes_.error(texto_de_recarga_fallida(*bytes, ruta(), nuevo.error()));
        return Disco::Ilegible;
    }
    // Edits whose save failed are nowhere else, so they go into a copy before the file's content
    // takes their place. When even that fails they stay, and the other program's file is kept
    // aside before they are saved over it.
    std::optional<Ruta> apartado;
    if (abierto_->sin_guardar) {
        auto copia = poner_aparte();
        if (!copia) {
            mensajes_.error(
                i18n::t("editor-error-apartar-sin-guardar", {{"error", copia.error()}}));
            return Disco::Ajeno;
        }
        apartado = std::move(*copia);
    }
    *abierto_ = {ruta(), std::move(*nuevo), *bytes, proyecto::Historial()};
    borradores_ = {};
    tras_cambiar();
    if (apartado) {
        aviso_de_copia_ = i18n::t("editor-recargado-sin-guardar", {{"ruta", apartado->string()}});
        mensajes_.error(*aviso_de_copia_);
    } else {
        mensajes_.informar(i18n::t("editor-recargado"));
    }
    return Disco::Recargado;
}

void Sesion::revisar() {
    if (tocado_.exchange(false) && abierto_) {
        if (leer_disco(proyecto::leer_bytes_proyecto(ruta())) == Disco::Recargado) al_recargar();
    }
    // The edit that found them tells its own outcome after it, which must not hide this.
    if (aviso_de_copia_) mensajes_.error(*std::exchange(aviso_de_copia_, std::nullopt));
}

/// The copy that holds the project while its file cannot take it: the one written last, while
/// nobody else has changed it, or a new one.
Resultado<Ruta> Sesion::poner_aparte() {
    auto& aparte = abierto_->aparte;
    const std::string bytes = INTENTAR(proyecto::a_bytes(proyecto()));
    if (aparte && plataforma::leer_bytes(aparte->ruta).value_or("") == aparte->bytes) {
        INTENTAR(plataforma::escribir_atomico(aparte->ruta, bytes));
    } else {
        aparte = Aparte{INTENTAR(guardar_aparte(proyecto(), ruta())), ""};
    }
    aparte->bytes = bytes;
    return aparte->ruta;
}

Resultado<> Sesion::guardar(proyecto::Transaccion& transaccion, Disco disco) {
    abierto_->sin_guardar = true;
    // What another program left there, and we cannot read, may be somebody's only copy: it stays
    // as it is, and the edits go beside it.
    if (disco == Disco::Ilegible) {
        const Ruta copia = INTENTAR(poner_aparte());
        return fallo(i18n::t("editor-guardado-aparte", {{"ruta", copia.string()}}));
    }
    if (disco == Disco::Ajeno) INTENTAR(plataforma::apartar_copia(ruta()));
    abierto_->bytes = INTENTAR(transaccion.guardar(proyecto(), abierto_->etiqueta_sin_guardar));
    abierto_->sin_guardar = false;
    abierto_->aparte.reset();
    return {};
}

/// Changes the newest project and saves it, under the lock that every writer takes.
bool Sesion::transaccion(std::string etiqueta, const std::function<Resultado<>()>& cambio,
                         std::chrono::milliseconds espera) {
    if (!abierto_) return false;
    const auto no_guardado = [](const std::string& error) {
        return fallo(i18n::t("editor-error-guardar", {{"error", error}}));
    };
    Disco disco = Disco::Igual;
    const auto hecho = [&]() -> Resultado<> {
        auto abierta = proyecto::Transaccion::empezar(ruta(), espera);
        if (!abierta) return no_guardado(abierta.error());
        disco = leer_disco(abierta->bytes());
        const auto cambiado = cambio();
        tras_cambiar();  // Also after a refusal, which puts a copy in the project's place.
        INTENTAR(cambiado);
        if (!abierto_->sin_guardar || abierto_->etiqueta_sin_guardar.empty()) {
            abierto_->etiqueta_sin_guardar = etiqueta;
        }
        auto guardado = guardar(*abierta, disco);
        // Edits kept beside a file that cannot be read say so in a message of their own.
        if (!guardado && disco != Disco::Ilegible) return no_guardado(guardado.error());
        return guardado;
    }();
    if (disco == Disco::Recargado) al_recargar();
    if (!hecho) mensajes_.error(hecho.error());
    return hecho.has_value();
}

bool Sesion::editar(std::string etiqueta, const Cambio& cambio) {
    return transaccion(etiqueta, [&] {
        const proyecto::Proyecto antes = abierto_->proyecto;
        return abierto_->historial.aplicar(
            std::move(etiqueta), abierto_->proyecto, [&](proyecto::Proyecto& p) -> Resultado<> {
                INTENTAR(cambio(p));
                // The same check as every other program's edits, or the file would hold a
                // project that they all refuse to change.
                return p == antes ? Resultado<>() : proyecto::admitir(p, &antes);
            });
    });
}

void Sesion::paso_de_historial(bool rehacer, std::string_view aviso) {
    if (!abierto_) return;
    confirmar_pendientes();
    if (!(rehacer ? historial().etiqueta_rehacer() : historial().etiqueta_deshacer()))
        return mensajes_.informar(
            i18n::t(rehacer ? "linea-nada-que-rehacer" : "linea-nada-que-deshacer"));
    std::optional<std::string> paso;
    const std::string etiqueta = i18n::t(
        aviso,
        {{"que", *(rehacer ? historial().etiqueta_rehacer() : historial().etiqueta_deshacer())}});
    const bool guardado = transaccion(etiqueta, [&] {
        proyecto::Historial& pasos = abierto_->historial;
        paso = rehacer ? pasos.rehacer(abierto_->proyecto) : pasos.deshacer(abierto_->proyecto);
        return Resultado<>();
    });
    if (guardado && paso) mensajes_.informar(i18n::t(aviso, {{"que", *paso}}));
}

void Sesion::deshacer(std::string_view aviso) {
    paso_de_historial(false, aviso);
}

void Sesion::rehacer(std::string_view aviso) {
    paso_de_historial(true, aviso);
}

void Sesion::tras_cambiar() {
    ++revision_;
    // In one pass over the clips, since the selection may hold the whole timeline.
    const std::unordered_set<std::string_view> elegidos(seleccion.begin(), seleccion.end());
    std::unordered_set<std::string_view> quedan;
    for (const auto& pista : proyecto().pistas) {
        for (const auto& clip : pista.clips) {
            if (elegidos.contains(clip.id)) quedan.insert(clip.id);
        }
    }
    std::erase_if(seleccion, [&](const std::string& id) { return !quedan.contains(id); });
    if (medio_elegido && !proyecto().medio(*medio_elegido)) medio_elegido.reset();
    if (despertar_) despertar_();
}

void Sesion::poner_borrador(Borrador cual, std::optional<proyecto::Proyecto> copia) {
    auto& puesto = borradores_[static_cast<size_t>(cual)];
    if (!puesto && !copia) return;
    puesto = std::move(copia);
    ++revision_de_borradores_;
}

const proyecto::Proyecto* Sesion::borrador(Borrador cual) const {
    const auto& puesto = borradores_[static_cast<size_t>(cual)];
    return puesto ? &*puesto : nullptr;
}

proyecto::Clip* Sesion::clip_de_borrador(Borrador cual, std::string_view clip) {
    auto& puesto = borradores_[static_cast<size_t>(cual)];
    ++revision_de_borradores_;
    return puesto ? puesto->clip(clip) : nullptr;
}

const proyecto::Proyecto& Sesion::proyecto_visible() const {
    for (const auto& copia : borradores_) {
        if (copia) return *copia;
    }
    return proyecto();
}

}  // namespace tovel::app
