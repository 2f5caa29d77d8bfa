#include "app/voz/limpieza.hpp"

#include "app/voz/proceso.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/consultas.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::app {
namespace {

using proyecto::Proyecto;
using proyecto::Tramo;

/// What is heard on each side of a cut.
constexpr double contexto = 1.5;

voz::ProgresoAnalisis informar_a(Encargo& encargo) {
    return {.silencios =
                [&](float fraccion) {
                    encargo.informar(fraccion, i18n::t("limpiar-buscando-silencios"));
                },
            .transcripcion =
                [&](voz::Etapa etapa, float fraccion) {
                    constexpr std::array etapas{"descarga", "lectura", "transcripcion"};
                    encargo.informar(fraccion,
                                     i18n::t("limpiar-etapa",
                                             {{"etapa", etapas.at(std::to_underlying(etapa))}}));
                },
            .palabras = [&] { encargo.informar(1, i18n::t("limpiar-buscando-muletillas")); }};
}

/// The seconds removed.
Resultado<double> cortar(Proyecto& proyecto, const Ruta& carpeta,
                         const RevisionLimpieza& revision) {
    // Locked tracks are not cut: with the voice on one, everything else would lose step with it.
    if (const proyecto::Clip* clip = proyecto.clip(revision.clip)) {
        INTENTAR(proyecto::edicion::comprobar_hueco(*proyecto.pista_de(clip->id), clip->inicio,
                                                    clip->fin(), clip->id));
    }
    const auto medio = proyecto.medios.find(revision.medio);
    if (revision.transcripcion && medio != proyecto.medios.end() && !medio->second.transcripcion) {
        medio->second.transcripcion = proyecto::ruta_relativa(*revision.transcripcion, carpeta);
    }
    return proyecto::edicion::quitar_tramos(proyecto, revision.cortes());
}

}  // namespace

std::string texto_segundos(double segundos) {
    return i18n::t("limpiar-segundos", {{"s", i18n::decimal(segundos, 1)}});
}

void RevisionLimpieza::situar(const Proyecto& proyecto) {
    std::vector<Tramo> en_archivo;
    for (Entrada& entrada : entradas) {
        en_archivo.push_back({entrada.propuesta.t0, entrada.propuesta.t1});
        entrada.en_linea.reset();
    }
    for (const auto& trozo : proyecto.tramos_en_linea(medio, en_archivo, clip)) {
        entradas[trozo.indice].en_linea = Tramo{trozo.desde, trozo.hasta};
    }
}

bool RevisionLimpieza::es_de(const proyecto::Clip& otro) const {
    const auto* contenido = otro.contenido.medio();
    return otro.id == clip && contenido && contenido->medio == medio;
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
    for (const Tramo& tramo : proyecto::edicion::normalizar_tramos(cortes()))
        segundos += tramo.duracion();
    return segundos;
}

Limpieza::Limpieza(Sesion& sesion, Trabajos& trabajos, Transporte& transporte, Mensajes& mensajes)
    : sesion_(sesion), trabajos_(trabajos), transporte_(transporte), mensajes_(mensajes) {
    sesion.al_cambiar_de_proyecto.conectar([this] {
        trabajo_ = {};
        cerrar();
    });
}

void Limpieza::avanzar() {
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
    !clip || (revision_ && revision_->clip == clip->id) ? cerrar() : analizar(clip->id);
}

void Limpieza::analizar(const std::string& clip) {
    const auto audio =
        sesion_.abierta() && !analizando() ? sesion_.ruta_de_clip(clip) : std::nullopt;
    if (!audio) return;
    cerrar();
    const RevisionLimpieza revision{
        .clip = clip, .medio = sesion_.proyecto().clip(clip)->contenido.medio()->medio};
    trabajo_ = trabajos_.lanzar(
        "tovel-limpieza",
        [audio = *audio, proyecto = sesion_.proyecto(), carpeta = sesion_.carpeta(),
         medio = revision.medio](Encargo& encargo) {
            return voz::analizar_toma(audio, voz::transcripcion_enlazada(proyecto, carpeta, medio),
                                      {}, informar_a(encargo), encargo.parar());
        },
        [this, revision](const Resultado<voz::ResultadoLimpieza>& resultado) {
            recibir(revision, resultado);
        });
}

Avance Limpieza::avance() const {
    const Avance avance = trabajo_.avance();
    return avance.fraccion ? avance : Avance{0, i18n::t("limpiar-preparando")};
}

void Limpieza::recibir(RevisionLimpieza revision,
                       const Resultado<voz::ResultadoLimpieza>& resultado) {
    if (!resultado)
        return mensajes_.error(i18n::t("limpiar-error-analizar", {{"error", resultado.error()}}));
    for (const voz::Propuesta& propuesta : resultado->propuestas)
        revision.entradas.push_back({propuesta});
    revision.transcripcion = resultado->transcripcion;
    revision.situar(sesion_.proyecto());

    const size_t n = revision.entradas.size();
    std::string texto =
        i18n::t(n > 0 ? "limpiar-propuestas-listas" : "limpiar-nada-en-ese-clip", {{"n", n}});
    if (resultado->falta_transcripcion) texto += " · " + i18n::t("limpiar-sin-transcripcion");
    if (resultado->ruido_cercano) texto += " · " + i18n::t("limpiar-ruido-cercano");
    mensajes_.informar(std::move(texto));
    revision_ = std::move(revision);
}

void Limpieza::cerrar() {
    revision_.reset();
    escucha_.reset();
}

void Limpieza::ir_a(size_t entrada) {
    revision_->escuchando = entrada;
    transporte_.ir_a(revision_->entradas[entrada].en_linea->desde);
}

void Limpieza::escuchar(size_t entrada) {
    revision_->escuchando = entrada;
    escucha_ = {*revision_->entradas[entrada].en_linea};
    transporte_.parar();
    transporte_.ir_a(escucha_->corte.desde - contexto);
    transporte_.alternar();
}

void Limpieza::vigilar_escucha() {
    const auto [corte, saltado] = *escucha_;
    const Tramo tramo = saltado ? Tramo{corte.hasta, corte.hasta + contexto}
                                : Tramo{corte.desde - contexto, corte.desde};
    const double cursor = transporte_.cursor();
    const bool se_fue =
        !transporte_.reproduciendo() || cursor < tramo.desde - .25 || cursor > tramo.hasta + .5;
    if (se_fue) return escucha_.reset();
    if (cursor < tramo.hasta) return;
    if (saltado) {
        escucha_.reset();
        transporte_.parar();
    } else {
        escucha_->saltado = true;
        transporte_.ir_a(corte.hasta);
    }
}

void Limpieza::aplicar() {
    RevisionLimpieza revision = std::move(*revision_);
    cerrar();
    double quitado = 0;
    const bool guardado =
        sesion_.editar(i18n::t("limpiar-titulo"), [&](Proyecto& proyecto) -> Resultado<> {
            revision.situar(proyecto);
            const auto hecho = cortar(proyecto, sesion_.carpeta(), revision);
            if (!hecho) return fallo(i18n::t("limpiar-error", {{"error", hecho.error()}}));
            quitado = *hecho;
            return {};
        });
    if (!guardado) return;
    sesion_.seleccion.clear();
    mensajes_.informar(i18n::t(
        "limpiar-hecho", {{"n", revision.cortes().size()}, {"quitado", texto_segundos(quitado)}}));
}

}  // namespace tovel::app
