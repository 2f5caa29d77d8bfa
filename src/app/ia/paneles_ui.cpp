/*
 * Connects notes and the tray to the editor through shortcuts, toggle buttons, a side column,
 * timeline marks and a draft window, which share notas_ and bandeja_. empezar_cuadro refreshes the
 * tray and handles keys, while the other methods draw. The buttons flip the flags in vista_, and
 * columna reads them to choose its panels. Keys, buttons, marks and the draft window do nothing
 * while the AI mode is off.
 */
#include "app/ia/bandeja/vistas.hpp"
#include "app/ia/notas/vistas.hpp"
#include "app/ia/paneles.hpp"
#include "base/utiles.hpp"
#include "ui/ui.hpp"

namespace tovel::app::ia {
namespace {

using enum tema::Accion;

/// Its name stays the same whatever the count.
ui::Rotulo con_cuenta(std::string_view clave, std::string_view clave_con_cuenta, size_t n) {
    return {n == 0 ? i18n::t(clave) : i18n::t(clave_con_cuenta, {{"n", n}}), clave};
}

}  // namespace

// The lambda holds a reference to graficos, which must therefore outlive notas_, and asks for the
// motor at each call instead of keeping the one present at construction.
Paneles::Paneles(Servicios& servicios, VistaEditor& vista)
    : servicios_(servicios),
      vista_(vista),
      notas_({servicios.sesion, servicios.transporte, servicios.cola, servicios.config,
              servicios.modo_ia, servicios.mensajes, servicios.peticiones,
              [&graficos = servicios.graficos] { return graficos.motor(); }}),
      bandeja_(servicios.sesion, servicios.trabajos, servicios.mensajes) {}

void Paneles::empezar_cuadro() {
    if (!servicios_.modo_ia.activo()) return;
    bandeja_.refrescar();
    if (!servicios_.transporte.en_origen()) atender_teclas();
}

void Paneles::atender_teclas() {
    const auto& teclas = ui::teclas_de_atajo();
    const auto pulsadas =
        servicios_.tema.atajos().acciones_pulsadas(teclas, {nota, entrada, salida}, true);
    // At most one branch runs per frame. If nota and entrada arrive together, the note starts and
    // no entry is marked; Escape counts only when none of the three actions was pressed.
    if (base::contiene(pulsadas, nota)) {
        notas_.empezar_nota();
    } else if (base::contiene(pulsadas, salida)) {
        notas_.empezar_nota(true);
    } else if (base::contiene(pulsadas, entrada)) {
        notas_.marcar_entrada();
    } else if (base::buscar(teclas, ui::Tecla::Escape, &tema::EventoTecla::tecla)) {
        notas_.descartar_tramo();
    }
}

void Paneles::botones() {
    if (!servicios_.modo_ia.activo()) return;
    const auto& atajos = servicios_.tema.atajos();
    if (ui::boton(ui::t("notas-boton-nota"))
            .ayuda(ui::t("notas-boton-nota-ayuda", {{"nota", atajos.texto_de(nota)},
                                                    {"entrada", atajos.texto_de(entrada)},
                                                    {"salida", atajos.texto_de(salida)}}))) {
        notas_.empezar_nota();
    }
    // Only pending and running notes count: two pending, one running and four in other states show
    // 3. At zero, con_cuenta uses the text without a number.
    const auto abiertas = std::ranges::count_if(notas_.notas_del_proyecto(), [](const auto* una) {
        return una->estado == cola::EstadoNota::Pendiente ||
               una->estado == cola::EstadoNota::EnCurso;
    });
    ui::conmutador(
        con_cuenta("notas-boton-notas", "notas-boton-notas-n", static_cast<size_t>(abiertas)),
        vista_.notas)
        .ayuda(ui::t("notas-boton-notas-ayuda"));
    ui::conmutador(
        con_cuenta("notas-boton-bandeja", "notas-boton-bandeja-n", bandeja_.entradas().size()),
        vista_.bandeja)
        .ayuda(ui::t("notas-boton-bandeja-ayuda"));
}

void Paneles::columna() {
    // Read before either panel is drawn, so the separator follows the flags as they stood on
    // entry.
    const bool ambos = vista_.bandeja && vista_.notas;
    // One scroll area for both: the column is often too short to give each its own.
    ui::desplazable("columna_ia", [&] {
        if (vista_.bandeja) panel_de_bandeja(bandeja_, servicios_.ajustes, vista_.bandeja);
        if (ambos) ui::separador();
        if (vista_.notas)
            panel_de_notas(notas_, servicios_.adjuntos, servicios_.ajustes, vista_.notas);
    });
}

void Paneles::marcas(const linea::DisposicionLinea& disposicion) {
    if (servicios_.modo_ia.activo()) marcas_de_notas(notas_, disposicion);
}

void Paneles::ventana(const ui::Rect& centro) {
    if (servicios_.modo_ia.activo()) ventana_de_borrador(notas_, servicios_.adjuntos, centro);
}

bool Paneles::soltar_archivos(const std::vector<Ruta>& rutas) {
    // False tells the caller that there was no draft to take the files.
    if (!notas_.borrador) return false;
    notas_.borrador->anadir_rutas(rutas);
    notas_.borrador->pedir_foco = true;
    return true;
}

}  // namespace tovel::app::ia
