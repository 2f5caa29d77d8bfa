#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/comun/vistas.hpp"
#include "app/editor/pagina.hpp"
#include "base/acortar.hpp"

namespace tovel::app {
namespace {

void abrir_y_nuevo(const Sesion& sesion, const Peticiones& peticiones) {
    if (ui::boton(ui::t("editor-abrir"))) dialogo_abrir_proyecto(peticiones, sesion.carpeta());
    if (ui::boton(ui::t("editor-nuevo"))) peticiones.nuevo_proyecto();
    if (boton_con_ayuda("editor-importar-motor", {.activo = !peticiones.importando_del_motor()}))
        peticiones.importar_del_motor();
}

void deshacer_y_rehacer(Sesion& sesion, const tema::Atajos& atajos) {
    const auto boton = [&](const std::string& clave, const std::optional<std::string>& paso,
                           tema::Accion accion) {
        const ui::Respuesta respuesta = ui::boton(ui::t(clave), {.activo = paso.has_value()});
        if (paso)
            respuesta.ayuda(
                ui::t(clave + "-ayuda", {{"que", *paso}, {"atajo", atajos.texto_primero(accion)}}));
        return respuesta.clic;
    };
    if (boton("editor-deshacer", sesion.historial().etiqueta_deshacer(), tema::Accion::deshacer))
        sesion.deshacer();
    if (boton("editor-rehacer", sesion.historial().etiqueta_rehacer(), tema::Accion::rehacer))
        sesion.rehacer();
}

void conmutador_de_ia(ModoIa& modo) {
    bool activo = modo.activo();
    const char* ayuda = activo ? "notas-modo-ia-ayuda-activo" : "notas-modo-ia-ayuda-inactivo";
    if (ui::conmutador(ui::t("notas-modo-ia"), activo).ayuda(ui::t(ayuda))) modo.poner(activo);
}

/// Where a line of that text may end: after a space or a slash, or anywhere if it has neither.
size_t corte_que_cabe(std::string_view texto, const ui::Letra& letra, float ancho) {
    if (ui::medir_texto(texto, letra).x <= ancho) return texto.size();
    size_t corte = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != ' ' && texto[i] != '/') continue;
        if (ui::medir_texto(texto.substr(0, i + 1), letra).x > ancho) break;
        corte = i + 1;
    }
    if (corte > 0) return corte;
    return ui::texto_que_cabe(texto, letra, ancho).size() - std::string_view("…").size();
}

/// The end of the text that fits after "…": what a message ends with tells most.
std::string final_que_cabe(std::string_view texto, const ui::Letra& letra, float ancho) {
    size_t desde = 0;
    while (desde < texto.size() &&
           ui::medir_texto(fmt::format("…{}", texto.substr(desde)), letra).x > ancho) {
        do ++desde;
        while (desde < texto.size() && (static_cast<unsigned char>(texto[desde]) & 0xC0) == 0x80);
    }
    return desde == 0 ? std::string(texto) : fmt::format("…{}", texto.substr(desde));
}

/// The status line has the room that the bar leaves it, from the start. A message longer than
/// that is shown on two lines of smaller letters, and where even so it does not fit, its middle
/// gives way to "…" and the tooltip has all of it: a message never moves anything, nor takes
/// room from below.
void linea_de_estado(const std::optional<Mensaje>& mensaje) {
    if (!mensaje) return;
    const float ancho = ui::disponible().ancho();
    if (ui::medir_texto(mensaje->texto).x <= ancho) return ver_mensaje(mensaje);
    const ui::Letra letra = ui::letra::pequena().en(mensaje->error ? ui::rojo() : ui::gris());
    const ui::Rect rect = ui::reservar({ancho, ui::alto_de_control()});
    const std::string_view texto = mensaje->texto;
    const size_t corte = std::max<size_t>(corte_que_cabe(texto, letra, ancho), 1);
    const std::string segunda = final_que_cabe(texto.substr(corte), letra, ancho);
    const float alto = ui::medir_texto("Ag", letra).y;
    const ui::Punto arriba{rect.min.x, rect.centro().y - alto};
    ui::pintar::texto(arriba, ui::ancla::arriba_izquierda, std::string(texto.substr(0, corte)),
                      letra);
    ui::pintar::texto(arriba + ui::Punto{0, alto}, ui::ancla::arriba_izquierda, segunda, letra);
    const ui::Respuesta respuesta = ui::area(mensaje->texto, rect);
    if (segunda != texto.substr(corte)) respuesta.ayuda(mensaje->texto);
}

}  // namespace

void PaginaEditor::barra_superior() {
    const auto& mensaje = servicios_.mensajes.estado();
    ui::extremos(
        [&] {
            abrir_y_nuevo(servicios_.sesion, servicios_.peticiones);

            ui::separador();
            const Ruta& ruta = servicios_.sesion.ruta();
            ui::etiqueta(base::acortar(ruta.filename().string(), 32), ui::letra::fuerte())
                .ayuda(ruta.string());

            estilos_.boton_del_proyecto();

            ui::separador();
            deshacer_y_rehacer(servicios_.sesion, servicios_.tema.atajos());
            ui::separador();
            if (ui::conmutador(ui::t("editor-inspector"), vista_.inspector)
                    .ayuda(ui::t("editor-inspector-ayuda"))) {
                servicios_.sesion.confirmar_pendientes();
            }
            conmutador_de_ia(servicios_.modo_ia);

            ia_.botones();

            linea_de_estado(mensaje);
        },
        [&] { salida_.area_de_render(); });
}

void PaginaEditor::barra_de_transporte() {
    ui::fila_envuelta([&] {
        mandos_.dibujar();

        voz_.controles();

        salida_.menu_exportar();

        voz_.comparacion();
    });
}

}  // namespace tovel::app
