/*
 * Keeps the remote sources and what is known of each: the saved list, the pieces last received,
 * the chosen tab and the upload queue. Network work runs in jobs that take copies of what they
 * need, and their callbacks write the results into `estados_` or `mensaje`. Recording and
 * downloading meet in abrir(), which makes or updates the piece's project, notes it in the local
 * list and asks for it to be opened. A download does so only once its audio files have arrived.
 */
#include "app/proyectos/remotas/remotas.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "fuentes/cliente.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app::remotas {

using fuentes::Fuente;
using fuentes::Pieza;

namespace {

constexpr std::chrono::minutes vigencia_de_una_lista{5};

}  // namespace

std::vector<const Pieza*> EstadoFuente::filtradas() const {
    // Trimmed and lowered once for all the titles. A blank search gives every piece. The pointers
    // returned lead into `piezas` and last until that list is replaced.
    const std::string aguja = base::minusculas(base::recortar(buscar));
    std::vector<const Pieza*> halladas;
    for (const Pieza& pieza : piezas) {
        if (aguja.empty() || base::minusculas(pieza.titulo).contains(aguja))
            halladas.push_back(&pieza);
    }
    return halladas;
}

FuentesRemotas::FuentesRemotas(Ruta raiz_de_datos, plataforma::Almacen almacen,
                               proyectos::ListaProyectos& locales, const Sesion& sesion,
                               const escritorio::Config& config, Trabajos& trabajos,
                               const Peticiones& peticiones)
    : raiz_(std::move(raiz_de_datos)),
      almacen_(std::move(almacen)),
      locales_(locales),
      sesion_(sesion),
      config_(config),
      trabajos_(trabajos),
      peticiones_(peticiones),
      fuentes_(fuentes::Fuentes::cargar(raiz_, mensaje)),
      subidas_(raiz_, almacen_, escritorio::convertir_a_m4a) {
    // `mensaje` may already hold a problem from loading the sources, as it is declared before
    // `fuentes_` and so exists by then. That one takes precedence over the queue's notice.
    if (!mensaje) mensaje = subidas_.aviso();
}

std::string FuentesRemotas::id_libre() const {
    // Ids still named by uploads are added as blank sources, so a source that was removed while
    // its uploads remain in the queue keeps its id taken.
    std::vector<Fuente> tomadas = fuentes_;
    for (const fuentes::Subida& subida : subidas_.listar())
        tomadas.emplace_back().id = subida.fuente;
    return fuentes::Fuentes::id_libre(tomadas);
}

fuentes::Intento<> FuentesRemotas::poner(const Fuente& fuente) {
    // Changed in memory first and written afterwards, with its place in the list kept when the id
    // is known. References into `fuentes_` may not survive an addition.
    Fuente* guardada = base::buscar(fuentes_, fuente.id, &Fuente::id);
    (guardada ? *guardada : fuentes_.emplace_back()) = fuente;
    return fuentes::Fuentes::guardar(raiz_, fuentes_);
}

void FuentesRemotas::quitar(const std::string& id) {
    // `id` must not refer to a string inside `fuentes_` or to `elegida_`, because the steps below
    // move or destroy those. The editor passes a copy of its own.
    subidas_.abandonar_fuente(id);
    olvidar_piezas(id);
    if (elegida_ == id) elegida_.reset();
    std::erase_if(fuentes_, [&](const Fuente& fuente) { return fuente.id == id; });
    if (const auto guardadas = fuentes::Fuentes::guardar(raiz_, fuentes_); !guardadas)
        mensaje = fuentes::texto_error(guardadas.error());
}

const Fuente* FuentesRemotas::elegida() const {
    // Null also when the chosen id is no longer in the list. The pointer holds until `fuentes_`
    // next changes.
    return elegida_ ? base::buscar(fuentes_, *elegida_, &Fuente::id) : nullptr;
}

void FuentesRemotas::pedir_lista(const Fuente& fuente) {
    EstadoFuente& suyo = estado(fuente.id);
    // Clearing the error is also what lets mantener_al_dia() resume its requests after a failure,
    // so asking by hand restarts the cycle.
    suyo.error.reset();
    suyo.pendiente = trabajos_.lanzar(
        "tovel-piezas",
        [fuente, almacen = almacen_](Encargo& encargo) -> Resultado<std::vector<Pieza>> {
            auto piezas = fuentes::pedir_lista(fuente, *almacen, encargo.parar());
            if (!piezas) return fallo(fuentes::texto_error(piezas.error()));
            return std::move(*piezas);
        },
        [this, fuente, &suyo](Resultado<std::vector<Pieza>> piezas) {
            // Set for failures too. The pieces from the last good answer stay in place, so a
            // failed request shows its error above the old list.
            suyo.pedida = base::Reloj::now();
            if (!piezas) {
                suyo.error = piezas.error();
                return;
            }
            suyo.piezas = std::move(*piezas);
            // The upload queue is told of each list that arrives, after it has been stored in the
            // state.
            subidas_.anotar_lista(fuente, suyo.piezas);
        });
}

void FuentesRemotas::mantener_al_dia(const Fuente& fuente, base::Instante ahora) {
    const EstadoFuente& suyo = estado(fuente.id);
    // One request at a time, and none after an error, or a source that fails would be asked again
    // on every draw.
    if (suyo.pendiente.activo() || suyo.error) return;
    if (!suyo.pedida || ahora - *suyo.pedida > vigencia_de_una_lista) pedir_lista(fuente);
}

std::vector<PiezaDeFuente> FuentesRemotas::piezas_para_grabar() const {
    std::vector<PiezaDeFuente> halladas;
    for (const Fuente& fuente : fuentes_) {
        // Looks without creating: estado() would add an empty entry for each source whose tab has
        // not been opened.
        const EstadoFuente* suyo = base::buscar(estados_, fuente.id);
        if (!suyo) continue;
        for (const Pieza& pieza : suyo->piezas) {
            if (se_puede_grabar(pieza)) halladas.push_back({fuente, pieza});
        }
    }
    return halladas;
}

bool FuentesRemotas::abrir(const std::string& fuente, const Pieza& pieza,
                           std::span<const Ruta> audios) {
    const auto archivo = crear_para_pieza(config_.carpeta_proyectos, fuente, pieza, audios);
    if (!archivo) {
        mensaje = archivo.error();
        return false;
    }
    locales_.anotar_creado(archivo->parent_path());
    peticiones_.abrir_proyecto(*archivo);
    // Opening is a request that may not have been carried out, so the answer is whether the
    // session now holds this very project. grabar() relies on it to avoid starting a recording in
    // another one.
    return sesion_.es(*archivo);
}

void FuentesRemotas::grabar(const Fuente& fuente, const Pieza& pieza) {
    if (abrir(fuente.id, pieza, {})) peticiones_.abrir_grabacion();
}

void FuentesRemotas::descargar(const Fuente& fuente, const Pieza& pieza) {
    if (descarga_.activo()) return;
    // The path is settled first, so that a piece without a usable name fails before anything is
    // downloaded.
    const auto archivo = archivo_para_pieza(config_.carpeta_proyectos, fuente.id, pieza);
    if (!archivo) {
        mensaje = archivo.error();
        return;
    }
    mensaje.reset();
    titulo_de_la_descarga_ = titulo_de(pieza);
    // The job and its callback take only the piece's id, because a new list may replace the Pieza
    // while the files are coming. al_bajar() looks it up again.
    descarga_ = trabajos_.lanzar(
        "tovel-bajar",
        [fuente, id = pieza.id, almacen = almacen_,
         destino = archivo->parent_path() / "grabaciones"](Encargo& encargo) {
            return fuentes::descargar_pieza(fuente, id, *almacen, destino, {}, encargo.parar());
        },
        [this, fuente = fuente.id, id = pieza.id](const Resultado<std::vector<Ruta>>& audios) {
            if (audios) return al_bajar(fuente, id, *audios);
            mensaje = audios.error();
        });
}

void FuentesRemotas::al_bajar(const std::string& fuente, const std::string& pieza,
                              std::span<const Ruta> audios) {
    // Uses the piece as the current list describes it. If the source was removed meanwhile,
    // estado() yields an empty entry, the search finds nothing and the message says so.
    if (const Pieza* vigente = base::buscar(estado(fuente).piezas, pieza, &Pieza::id)) {
        abrir(fuente, *vigente, audios);
    } else {
        mensaje = i18n::t("fuentes-pieza-ya-no-esta");
    }
}

std::optional<std::string> FuentesRemotas::bajando() const {
    return descarga_.activo() ? std::optional(titulo_de_la_descarga_) : std::nullopt;
}

}  // namespace tovel::app::remotas
