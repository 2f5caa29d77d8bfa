/*
 * Runs one frame of the timeline. The state of the GUI is gathered into one `EntradaLinea`,
 * `Linea` takes it in with `atender`, and the painters then draw from that same `Linea`, over a
 * background that is filled before them. `terminar` closes the frame and gives the caller its
 * result, after which a repaint is asked for if the next frame would differ.
 */
#include "base/utiles.hpp"
#include "linea/dibujo/dibujo.hpp"

namespace tovel::linea {

namespace pintar = ui::pintar;
using dibujo::ancho_de_mandos;
using dibujo::aviso;
using dibujo::ayudas;
using dibujo::cabeceras;
using dibujo::esquina;
using dibujo::filas;
using dibujo::gris;
using dibujo::mandos;
using dibujo::menus;
using dibujo::regla;
using dibujo::senales;
using dibujo::ventana_de_marcador;

namespace {

/// The timeline zooms more gently than the wheel asks for.
constexpr float suavidad_del_zoom = .6F;

// Tries the payload types of the variant from left to right. With nothing dragged `carga` stays as
// it was; the casts to `void` give both branches one type.
template <class... Tipos>
void tomar_carga(std::optional<std::variant<Tipos...>>& carga) {
    ((ui::arrastrado<Tipos>() ? void(carga = *ui::arrastrado<Tipos>()) : void()), ...);
}

EntradaLinea leer_entrada(const Linea& linea, const Entorno& entorno, const Rect& rect) {
    const ui::Entrada& gui = ui::entrada();
    const float mandos = ancho_de_mandos();
    const DisposicionLinea regiones = regiones_de(rect, mandos);
    // A zoom factor of 2 becomes 2^.6, about 1.52, while 1 stays 1, so a frame without zooming
    // changes nothing.
    EntradaLinea entrada{.rect = rect,
                         .mandos = mandos,
                         .tiempo = gui.tiempo,
                         .cursor = entorno.cursor,
                         .reproduciendo = entorno.reproduciendo,
                         .catalogo = entorno.catalogo,
                         .puntero = gui.puntero,
                         .dentro = ui::puntero_en(rect),
                         .origen = gui.origen,
                         .movimiento = gui.movimiento,
                         .rueda = gui.rueda,
                         .zoom = std::pow(gui.zoom, suavidad_del_zoom),
                         .modificadores = gui.modificadores,
                         .regla = ui::area("linea_regla", regiones.regla),
                         .pistas = ui::area("linea_pistas", regiones.pistas),
                         .barra = ui::area("linea_barra", regiones.barra),
                         .acciones = linea.tomar_acciones(entorno.atajos, ui::teclas_de_atajo()),
                         .escape = base::buscar(ui::teclas(), ui::Tecla::Escape,
                                                &tema::EventoTecla::tecla) != nullptr,
                         .soltada = gui.primario.soltado};
    tomar_carga(entrada.carga);
    return entrada;
}

void barra(const Linea& linea) {
    const DisposicionLinea& d = linea.disposicion();
    const ui::Respuesta& respuesta = linea.entrada().barra;
    pintar::relleno({{d.total.min.x, d.barra.min.y}, d.barra.max}, gris(16));
    pintar::relleno(linea.encuadre.pulgar(), gris(respuesta.encima || respuesta.sujeto ? 120 : 78),
                    4);
}

// The first rule that fits wins: a held clip keeps its cursor even when the pointer has left the
// tracks, then comes the blade, then the handle under the pointer. Hovering over a clip's body or
// a locked track sets no cursor.
void forma_del_puntero(const Linea& linea) {
    const EntradaLinea& entrada = linea.entrada();
    if (const Agarre* agarre = linea.agarre())
        return ui::poner_cursor(agarre->zona == Zona::Cuerpo ? ui::Cursor::Mover
                                                             : ui::Cursor::Horizontal);
    if (!entrada.pistas.encima || !entrada.puntero || linea.en_gesto()) return;
    if (linea.cuchilla) return ui::poner_cursor(ui::Cursor::Cruz);
    const auto asa =
        asa_bajo_puntero(linea.proyecto(), linea.disposicion(), *entrada.puntero, false);
    if (asa && !asa->pista->bloqueada && asa->zona != Zona::Cuerpo)
        ui::poner_cursor(asa->zona == Zona::Transicion ? ui::Cursor::Mano : ui::Cursor::Horizontal);
}

}  // namespace

SalidaLinea mostrar_linea(Linea& linea, const Entorno& entorno) {
    const Rect todo = ui::reservar(ui::disponible().tamano());
    pintar::recortado(todo, [&] {
        // Must come before the painters, which read the layout and the input that it leaves in
        // `linea`.
        linea.atender(leer_entrada(linea, entorno, todo));
        // Whatever edits comes first, so that the clips are drawn as the frame leaves them.
        menus(linea, entorno);
        ventana_de_marcador(linea);
        pintar::relleno(todo, gris(22));
        esquina(linea, entorno);
        cabeceras(linea);

        // Rows and signals are confined to the track area, so that a clip scrolled partly out of
        // view doesn't paint over the headers.
        pintar::recortado(linea.disposicion().pistas, [&] {
            filas(linea, entorno);
            senales(linea, entorno);
        });
        barra(linea);
        regla(linea);
        mandos(linea, entorno);
        aviso(linea);
        ayudas(linea, entorno);
        forma_del_puntero(linea);
    });
    const bool cursor_movido = linea.cursor() != entorno.cursor;
    SalidaLinea salida = linea.terminar();
    // Asks for another frame while scrolling, a pending change of view, a cursor that differs from
    // the caller's or an error leaves something to show.
    if (linea.senales().desplazando || linea.encuadre.pendiente() || cursor_movido ||
        salida.noticias.error)
        ui::repintar();
    return salida;
}

}  // namespace tovel::linea
