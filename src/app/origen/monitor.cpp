/*
 * Opens a single file to be watched and marked apart from the open project, by wrapping it in a
 * small project that `Transporte` plays as its source. The marks choose a stretch of it, and
 * `anadir_a_la_linea` puts that on the timeline as one undo step. Marking and adding need a file
 * to be open here.
 */
#include "app/origen/monitor.hpp"

#include <cmath>

#include "app/comun/medios.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "linea/tiempo.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::app {

using proyecto::Proyecto;

Proyecto proyecto_de_un_medio(const proyecto::Medio& medio, double fps) {
    Proyecto solo = Proyecto::nuevo("origen");
    proyecto::Ajustes& ajustes = solo.ajustes;
    // A size that is not known falls back to a new project's, and 0 or 1 is raised to 2.
    ajustes.ancho = std::max(medio.ancho.value_or(ajustes.ancho), 2U);
    ajustes.alto = std::max(medio.alto.value_or(ajustes.alto), 2U);
    // An empty optional compares as less than 0, so it is not dereferenced and `fps` is used.
    const double tasa = medio.fps > 0 ? *medio.fps : fps;
    // Kept in thousandths: 29.97 becomes 29970/1000. The floor of 1 keeps the rate above zero.
    ajustes.fps = {std::max(base::saturar<uint32_t>(std::round(tasa * 1000)), 1U), 1000};
    // A new project has an empty track for every kind of medium.
    (void)linea::poner_medio(solo, solo.anadir_medio(medio));
    return solo;
}

// The newest mark wins. With the out point at 3, an in point at 5 removes it, and the stretch then
// runs from 5 to the end. `poner_salida` mirrors this.
void MarcasOrigen::poner_entrada(double t) {
    entrada = t;
    if (salida && *salida <= t + proyecto::tolerancia) salida.reset();
}

void MarcasOrigen::poner_salida(double t) {
    salida = t;
    if (entrada && *entrada >= t - proyecto::tolerancia) entrada.reset();
}

// A missing mark stands for that end of the file: in a file of 10 s, an in point at 4 alone gives
// 6 s from 4, and an out point at 7 alone gives 7 s from 0. An in point at the very end leaves no
// length, and so no stretch.
std::optional<linea::TrozoMedio> MarcasOrigen::trozo(double duracion) const {
    const double desde = entrada.value_or(0);
    const double largo = salida.value_or(duracion) - desde;
    if (!alguna() || largo < proyecto::tolerancia) return std::nullopt;
    return linea::TrozoMedio{desde, largo};
}

MonitorOrigen::MonitorOrigen(Sesion& sesion, Transporte& transporte, Mensajes& mensajes,
                             Peticiones& peticiones)
    : sesion_(sesion), transporte_(transporte), mensajes_(mensajes) {
    peticiones.abrir_en_origen.conectar([this](const Ruta& ruta) { abrir(ruta); });
    // `Transporte` drops its source on the same signal, so just the file is forgotten here.
    sesion.al_cambiar_de_proyecto.conectar([this] { archivo_.reset(); });
}

void MonitorOrigen::abrir(const Ruta& ruta) {
    if (transporte_.toma.en_curso) return mensajes_.informar(i18n::t("editor-grabando-ayuda"));
    const Ruta absoluta = proyecto::ruta_de_medio(ruta);
    // The same file, however it is reached, keeps its marks.
    if (archivo_ &&
        (archivo_->ruta == absoluta || plataforma::mismo_archivo(archivo_->ruta, absoluta)))
        return transporte_.mostrar_origen();
    // Read before anything is replaced: on failure the earlier file stays open with its marks.
    const auto medio = importar::tipo_de_medio(absoluta);
    if (!medio) return mensajes_.error(medio.error());

    archivo_ = Archivo{.ruta = absoluta,
                       .nombre = base::sanear_utf8(absoluta.filename().string()),
                       .tipo = medio->tipo,
                       .proyecto = proyecto_de_un_medio(*medio, fps_del_proyecto()),
                       .duracion = linea::largo_de_medio(*medio),
                       .serie = ++aperturas_};
    // A picture has nothing to play.
    transporte_.poner_origen({{archivo_->es_imagen() ? Proyecto() : archivo_->proyecto,
                               absoluta.parent_path(), archivo_->proyecto.ajustes.fps.valor()}});
}

void MonitorOrigen::cerrar() {
    transporte_.poner_origen(std::nullopt);
    archivo_.reset();
}

void MonitorOrigen::marcar_entrada() {
    if (!archivo_->es_imagen()) archivo_->marcas.poner_entrada(transporte_.posicion());
}

void MonitorOrigen::marcar_salida() {
    if (!archivo_->es_imagen()) archivo_->marcas.poner_salida(transporte_.posicion());
}

void MonitorOrigen::anadir_a_la_linea() {
    if (!sesion_.abierta()) return;
    const auto medio = medio_del_proyecto(sesion_, archivo_->ruta);
    if (!medio) return mensajes_.error(medio.error());
    // The timeline's playhead, even while the source is the active view.
    const double donde = transporte_.cursor();
    std::string clip;
    // The media id is taken from the project passed in, which may be newer than the one seen
    // before the call. `clip` is filled by reference and read once `editar` has returned true.
    const auto anadir = [&](Proyecto& proyecto) -> Resultado<> {
        const std::string id = proyecto.anadir_medio(*medio, sesion_.carpeta());
        clip = INTENTAR(linea::anadir_trozo_de_medio(proyecto, id, donde, archivo_->trozo()));
        return {};
    };
    // The reason is already in the status line. The selection waits for success, since it must not
    // name a clip that does not exist.
    if (!sesion_.editar(i18n::t("editor-op-anadir-clip"), anadir)) return;
    sesion_.seleccion = {clip};
    mensajes_.informar(i18n::t(
        "origen-anadido", {{"nombre", archivo_->nombre},
                           {"tiempo", linea::formatear_tiempo(donde, fps_del_proyecto(), true)}}));
}

double MonitorOrigen::fps_del_proyecto() const {
    return (sesion_.abierta() ? sesion_.proyecto().ajustes.fps : proyecto::Fps()).valor();
}

}  // namespace tovel::app
