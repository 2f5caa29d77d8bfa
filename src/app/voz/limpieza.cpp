/*
 * Runs the clean-up of a take: it analyses a clip's sound in the background, holds the proposed
 * cuts as a revision, lets each be heard, and applies the accepted ones as one edit. analizar
 * starts the job and recibir turns its result into the revision. avanzar then finds the proposals
 * again whenever the project changes, and steers the preview that escuchar began. Closing drops
 * the revision and the preview together.
 */
#include "app/voz/limpieza.hpp"

#include "app/voz/proceso.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {
namespace {

using proyecto::Proyecto;
using proyecto::Tramo;

/// What is heard on each side of a cut.
constexpr double contexto = 1.5;

/// One bar over the whole analysis, under the name of the stage that runs.
voz::ProgresoAnalisis informar_a(Encargo& encargo) {
    return voz::progreso_del_todo([&encargo](std::string_view etapa, float del_todo) {
        encargo.informar(del_todo, texto_de_etapa(etapa));
    });
}

}  // namespace

// A stage without a text of its own is shown under the name it came with.
std::string texto_de_etapa(std::string_view etapa) {
    if (etapa == "silencios") return i18n::t("limpiar-buscando-silencios");
    if (etapa == "propuestas") return i18n::t("limpiar-buscando-muletillas");
    return i18n::t("limpiar-etapa", {{"etapa", std::string(etapa)}});
}

std::string texto_segundos(double segundos) {
    return i18n::t("limpiar-segundos", {{"s", i18n::decimal(segundos, 1)}});
}

// Looked up in the project as it was analysed, not as it is now. Empty when the clip has no track
// there.
std::string RevisionLimpieza::colocada_en() const {
    const proyecto::Pista* pista = analizado.pista_de(clip);
    return pista ? pista->id : std::string();
}

// An entry without a place gets an empty linea. situar calls this right after clearing the place,
// so its search never starts from an outdated one.
voz::PropuestaEnLinea RevisionLimpieza::colocada(size_t entrada) const {
    return {.propuesta = entradas[entrada].propuesta,
            .indice = entrada,
            .clip = clip,
            .pista = colocada_en(),
            .medio = medio,
            .linea = entradas[entrada].en_linea.value_or(Tramo{})};
}

// An edit may have split what a proposal covers, so its place spans from the first piece to the
// last: 12 to 13 and 13 to 14.5 give 12 to 14.5. When nothing is found the entry has no place, and
// aceptadas and cortes leave it out.
void RevisionLimpieza::situar(const Proyecto& proyecto) {
    for (size_t i = 0; i < entradas.size(); ++i) {
        std::optional<Tramo>& en_linea = entradas[i].en_linea;
        en_linea.reset();
        for (const auto& trozo : voz::hallar_de_nuevo(proyecto, analizado, colocada(i))) {
            const Tramo antes = en_linea.value_or(Tramo{trozo.desde, trozo.hasta});
            en_linea =
                Tramo{std::min(antes.desde, trozo.desde), std::max(antes.hasta, trozo.hasta)};
        }
    }
}

std::vector<voz::PropuestaEnLinea> RevisionLimpieza::aceptadas() const {
    std::vector<voz::PropuestaEnLinea> propuestas;
    for (size_t i = 0; i < entradas.size(); ++i) {
        // Losing its place does not clear aceptada, so a proposal counts again if a later change,
        // such as an undo, brings its stretch back.
        if (entradas[i].aceptada && entradas[i].en_linea) propuestas.push_back(colocada(i));
    }
    return propuestas;
}

bool RevisionLimpieza::es_de(const proyecto::Pista& pista, const proyecto::Clip& otro) const {
    const auto* contenido = otro.contenido.medio();
    return contenido && contenido->medio == medio &&
           voz::sigue_al_analizado(analizado, clip, colocada_en(), otro.id, pista.id);
}

std::vector<Tramo> RevisionLimpieza::cortes() const {
    std::vector<Tramo> tramos;
    for (const Entrada& entrada : entradas) {
        if (entrada.aceptada && entrada.en_linea) tramos.push_back(*entrada.en_linea);
    }
    return tramos;
}

double RevisionLimpieza::total() const {
    double segundos = 0;
    // Normalised first so that overlapping cuts count once: 2 to 4 and 3 to 5 take away 3 s, not
    // 4.
    for (const Tramo& tramo : proyecto::edicion::normalizar_tramos(cortes()))
        segundos += tramo.duracion();
    return segundos;
}

Limpieza::Limpieza(Sesion& sesion, Trabajos& trabajos, Transporte& transporte, Mensajes& mensajes)
    : sesion_(sesion), trabajos_(trabajos), transporte_(transporte), mensajes_(mensajes) {
    sesion.al_cambiar_de_proyecto.conectar([this] {
        // The job and the revision are about the project that was open, so both are let go.
        trabajo_ = {};
        cerrar();
    });
}

void Limpieza::avanzar() {
    // The places are searched for only when the session's revision has moved since the last
    // search, and before the preview is looked at.
    if (revision_ && std::exchange(situada_, sesion_.revision()) != sesion_.revision())
        revision_->situar(sesion_.proyecto());
    if (escucha_) vigilar_escucha();
}

const proyecto::Clip* Limpieza::clip_elegible() const {
    const proyecto::Clip* clip = clip_unico(sesion_);
    const proyecto::Medio* medio = clip ? sesion_.proyecto().medio_de(*clip) : nullptr;
    return medio && medio->suena() ? clip : nullptr;
}

void Limpieza::alternar() {
    const proyecto::Clip* clip = clip_elegible();
    // The same clip again, or none that will do, closes the revision. Another clip replaces it
    // with its own analysis.
    !clip || (revision_ && revision_->clip == clip->id) ? cerrar() : analizar(clip->id);
}

void Limpieza::analizar(const std::string& clip) {
    const auto audio =
        sesion_.abierta() && !analizando() ? sesion_.ruta_de_clip(clip) : std::nullopt;
    // Tested before closing, so a request that cannot start, such as one made during another
    // analysis, leaves the open revision as it is.
    if (!audio) return;
    cerrar();
    // Keeps the project as it is now. The proposals refer to this copy, and situar carries them
    // over to whatever the project has become by the time they are shown.
    const RevisionLimpieza revision{
        .clip = clip,
        .medio = sesion_.proyecto().clip(clip)->contenido.medio()->medio,
        .analizado = sesion_.proyecto()};
    trabajo_ = trabajos_.lanzar(
        "tovel-limpieza",
        [audio = *audio, proyecto = sesion_.proyecto(), archivo = sesion_.ruta(),
         carpeta = sesion_.carpeta(), medio = revision.medio](Encargo& encargo) {
            voz::OpcionesAnalisis opciones;
            opciones.transcripcion->destino = voz::destino_en_proyecto(proyecto, archivo, medio);
            return voz::analizar_toma(audio, voz::transcripcion_enlazada(proyecto, carpeta, medio),
                                      opciones, informar_a(encargo), encargo.parar());
        },
        [this, revision](const Resultado<voz::ResultadoLimpieza>& resultado) {
            recibir(revision, resultado);
        });
}

Avance Limpieza::avance() const {
    const Avance avance = trabajo_.avance();
    // Until the job first reports there is no fraction, so the bar starts at 0 with a text of its
    // own.
    return avance.fraccion ? avance : Avance{0, i18n::t("limpiar-preparando")};
}

void Limpieza::recibir(RevisionLimpieza revision,
                       const Resultado<voz::ResultadoLimpieza>& resultado) {
    if (!resultado)
        return mensajes_.error(i18n::t("limpiar-error-analizar", {{"error", resultado.error()}}));
    for (const voz::Propuesta& propuesta : resultado->propuestas)
        revision.entradas.push_back({propuesta});
    revision.transcripcion = resultado->transcripcion;
    // The project may have been edited during the analysis, so the places come from the current
    // one.
    revision.situar(sesion_.proyecto());

    const size_t n = revision.entradas.size();
    std::string texto =
        i18n::t(n > 0 ? "limpiar-propuestas-listas" : "limpiar-nada-en-ese-clip", {{"n", n}});
    // Moved only now, after its entries were counted for the message.
    revision_ = std::move(revision);
    if (resultado->ruido_cercano) texto += " · " + i18n::t("limpiar-ruido-cercano");
    if (resultado->transcripcion_ilegible) {
        // Shown whole: the person has to learn which file it is, and why.
        return mensajes_.error(texto + " · " +
                               i18n::t("limpiar-transcripcion-ilegible",
                                       {{"error", *resultado->transcripcion_ilegible}}));
    }
    if (resultado->falta_transcripcion) texto += " · " + i18n::t("limpiar-sin-transcripcion");
    mensajes_.informar(std::move(texto));
}

void Limpieza::cerrar() {
    revision_.reset();
    escucha_.reset();
}

// Like escuchar, needs an open revision and an entry that has a place, since both are dereferenced
// unasked.
void Limpieza::ir_a(size_t entrada) {
    revision_->escuchando = entrada;
    transporte_.ir_a(revision_->entradas[entrada].en_linea->desde);
}

void Limpieza::escuchar(size_t entrada) {
    revision_->escuchando = entrada;
    // A copy of the cut, so the preview keeps its bounds even if situar moves or clears the
    // entry's place.
    escucha_ = {*revision_->entradas[entrada].en_linea};
    // Stopped first because alternar flips the state: on a transport already playing it would
    // pause instead.
    transporte_.parar();
    transporte_.ir_a(escucha_->corte.desde - contexto);
    transporte_.alternar();
}

// Plays up to the cut, jumps over it and plays on. For a cut from 10 to 12 it goes from 8.5 to 10,
// then from 12 to 13.5, and stops.
void Limpieza::vigilar_escucha() {
    const auto [corte, saltado] = *escucha_;
    const Tramo tramo = saltado ? Tramo{corte.hasta, corte.hasta + contexto}
                                : Tramo{corte.desde - contexto, corte.desde};
    const double cursor = transporte_.cursor();
    // The margins allow for a cursor that is not read exactly at the edges: before a cut at 10,
    // anything from 8.25 to 10.5 still belongs to the preview. Further off, or paused, the person
    // has taken over, so the preview is dropped and the transport left alone.
    const bool se_fue =
        !transporte_.reproduciendo() || cursor < tramo.desde - .25 || cursor > tramo.hasta + .5;
    if (se_fue) return escucha_.reset();
    if (cursor < tramo.hasta) return;
    if (saltado) {
        escucha_.reset();
        transporte_.parar();
    } else {
        // From the next call on, the cursor is measured against the stretch after the cut.
        escucha_->saltado = true;
        transporte_.ir_a(corte.hasta);
    }
}

void Limpieza::aplicar() {
    // Taken out before closing, which would destroy it. The revision is therefore closed even when
    // the edit fails.
    RevisionLimpieza revision = std::move(*revision_);
    cerrar();
    voz::Enlaces enlaces;
    if (revision.transcripcion) enlaces[revision.medio] = *revision.transcripcion;
    voz::Cortes cortes;
    const bool guardado =
        sesion_.editar(i18n::t("limpiar-titulo"), [&](Proyecto& proyecto) -> Resultado<> {
            // Placed again in the very project that is edited, so that aceptadas gives the places
            // to cut there.
            revision.situar(proyecto);
            const auto hecho = voz::aplicar_propuestas(
                proyecto, revision.analizado, revision.aceptadas(), enlaces, sesion_.carpeta());
            if (!hecho) return fallo(i18n::t("limpiar-error", {{"error", hecho.error()}}));
            cortes = *hecho;
            return {};
        });
    if (!guardado) return;
    // The ids selected before may not name what is left after the cuts.
    sesion_.seleccion.clear();
    mensajes_.informar(i18n::t(
        "limpiar-hecho", {{"n", cortes.propuestas}, {"quitado", texto_segundos(cortes.quitado)}}));
}

}  // namespace tovel::app
