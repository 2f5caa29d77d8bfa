/*
 * Does the work of a frame that is not drawing: it takes in what arrived from outside, lets the
 * services and the editor advance, publishes the program's state, and then answers dropped files
 * and keys. logica() fixes the order of these steps, and the other methods are steps of it. The
 * clock used is ui::entrada().tiempo.
 */
#include "app/app.hpp"
#include "app/comun/avisos.hpp"
#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "ui/anfitrion.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

void avisar_de_la_cola(cola::Cola& cola, const escritorio::Avisos& ajustes, Mensajes& mensajes) {
    // The queue is read again before its notices are taken, so that those the reading brings go
    // out in this same call.
    cola.releer();
    for (const cola::AvisoCola& aviso : cola.tomar_avisos())
        avisar({aviso.texto, aviso.proyecto}, ajustes, mensajes);
}

}  // namespace

void App::logica() {
    atender_instancia();
    avisar_de_la_cola(servicios_.cola, servicios_.config.avisos, servicios_.mensajes);
    servicios_.trabajos.entregar();
    servicios_.graficos.miniaturas.recibir();
    servicios_.sesion.revisar();
    editor_.logica();
    // Published after the session and the editor have advanced, so the state is this frame's. What
    // the drop and the keys below change goes out with the next call.
    publicar_estado();
    revisar_tema();
    // Comes before the drop is handled, because soltar_archivos() may offer the files to these
    // same attachments.
    servicios_.adjuntos.empezar_cuadro();
    if (!ui::entrada().archivos_soltados.empty()) soltar_archivos(ui::entrada().archivos_soltados);
    atender_teclas();

    servicios_.biblioteca.recibir();

    proyectos_.logica(pagina_ == Pagina::Proyectos);

    actualizador_.revisar(ui::entrada().tiempo);
}

void App::atender_instancia() {
    for (const auto& peticion : instancia_.tomar_pendientes()) {
        ui::traer_al_frente();
        // An empty request only brings the window to the front.
        if (peticion) abrir_peticion(*peticion);
    }
}

void App::publicar_estado() {
    const Sesion& sesion = servicios_.sesion;
    const Transporte& transporte = servicios_.transporte;
    // Gathered before the shared state is changed, so that the callback only has to move the tasks
    // in.
    auto tareas = editor_.tareas();
    estado_vivo_.cambiar([&](proyecto::EstadoPrograma& estado) {
        estado.tareas = std::move(tareas);
        // Both are emptied first, so a closed project leaves nothing of itself behind. The cursor
        // is rounded to thousandths: 12.34567 becomes 12.346.
        estado.proyecto.reset();
        estado.editor.reset();
        if (!sesion.abierta()) return;
        estado.proyecto = sesion.ruta();
        estado.editor = {std::round(transporte.cursor() * 1000) / 1000, transporte.reproduciendo(),
                         transporte.toma.en_curso, sesion.seleccion};
    });
}

void App::revisar_tema() {
    const double ahora = ui::entrada().tiempo;
    const auto segundo = base::saturar<uint64_t>(ahora);
    // The exchange runs in every call, so the theme is looked at only when the second changes. At
    // 12.3 the first call stores 12 and checks, later calls within that second do nothing, and a
    // repaint is asked for in 0.7, when second 13 begins.
    if (std::exchange(segundo_tema_, segundo) != segundo && servicios_.tema.revisar()) {
        ui::aplicar_estilo(servicios_.tema.estilo());
    }
    ui::repintar_en(static_cast<double>(segundo + 1) - ahora);
}

void App::atender_teclas() {
    if (base::buscar(ui::teclas(), ui::Tecla::F11, &tema::EventoTecla::tecla))
        editor_.alternar_pantalla_completa();

    using enum tema::Accion;
    const auto pulsadas = servicios_.tema.atajos().acciones_pulsadas(
        ui::teclas(), {ir_proyectos, ir_biblioteca, ir_skills, ir_editor, ir_ajustes, ir_ayuda},
        true);
    // A new page needs its action in both lists: one left out above is never asked for, and one
    // left out here leads nowhere.
    for (const auto& [accion, pagina] : {std::pair(ir_proyectos, Pagina::Proyectos),
                                         {ir_biblioteca, Pagina::Biblioteca},
                                         {ir_skills, Pagina::Skills},
                                         {ir_editor, Pagina::Editor},
                                         {ir_ajustes, Pagina::Ajustes},
                                         {ir_ayuda, Pagina::Ayuda}}) {
        if (base::contiene(pulsadas, accion)) ir_a(pagina);
    }
}

}  // namespace tovel::app
