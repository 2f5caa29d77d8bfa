// One file on the library page: its card in the grid, and its sheet.

#include "app/biblioteca/pagina.hpp"
#include "app/comun/vistas.hpp"
#include "base/acortar.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

constexpr float redondeo = 6;
constexpr uint64_t mayor_texto = 400'000;  ///< In bytes.
constexpr size_t caracteres_a_la_vista = 6000;

struct Aspecto {
    const char* clave;
    const char* icono;
    std::optional<escritorio::ClaseMiniatura> clase;
};

const Aspecto& aspecto_de(TipoArchivo tipo) {
    using enum escritorio::ClaseMiniatura;
    static constexpr Aspecto aspectos[] = {
        {"biblioteca-tipo-imagen", "🖼", Imagen}, {"biblioteca-tipo-svg", "◈", Svg},
        {"biblioteca-tipo-video", "🎬", Video},      {"biblioteca-tipo-audio", "🎵", {}},
        {"biblioteca-tipo-fuente", "🔤", {}},        {"biblioteca-tipo-documento", "📄", {}},
        {"biblioteca-tipo-codigo", "⌨", {}},        {"biblioteca-tipo-otro", "📦", {}}};
    return aspectos[static_cast<size_t>(tipo)];
}

std::string tipo_y_tamano(const ElementoBiblioteca& archivo) {
    return i18n::t(aspecto_de(archivo.tipo).clave) + " · " +
           escritorio::texto_tamano(archivo.sello.bytes);
}

/// Led by what the grid is sorted by, when the name does not tell.
std::string pie_de(const ElementoBiblioteca& archivo, OrdenBiblioteca orden) {
    if (orden == OrdenBiblioteca::Tipo)
        return plataforma::extension_minusculas(archivo.ruta) + " · " + archivo.nombre;
    if (orden == OrdenBiblioteca::Peso)
        return escritorio::texto_tamano(archivo.sello.bytes) + " · " + archivo.nombre;
    return archivo.nombre;
}

/// On a dark disc, so that it can be seen over any picture.
void pintar_distintivo(ui::Punto centro, const char* simbolo, ui::Color color) {
    ui::pintar::circulo(centro, 10, ui::rgba(0, 0, 0, 170));
    ui::pintar::texto(centro, ui::ancla::centro, simbolo, {.tamano = 12, .color = color});
}

}  // namespace

void PaginaBiblioteca::tarjeta(const ElementoBiblioteca& archivo) {
    const ui::Respuesta area = ui::area(archivo.nombre, ui::disponible());
    const float lado = area.rect.ancho();
    const ui::Rect cuadro = ui::Rect::en(area.rect.min, {lado, lado});
    ui::pintar::relleno(
        cuadro, ui::mezcla(fondo(), ui::rgba(128, 128, 128), area.encima ? .12F : 0), redondeo);
    const bool grande = std::round(lado * ui::entrada().pixeles_por_punto) > 200;
    if (const auto textura = miniatura(archivo, grande ? 360 : 200)) {
        const ui::Punto tamano = textura->tamano();
        const float escala = std::min((lado - 8) / std::max(tamano.x, tamano.y), 4.F);
        ui::pintar::imagen(*textura,
                           ui::Rect::anclado(cuadro.centro(), tamano * escala, ui::ancla::centro));
    } else {
        ui::pintar::texto(cuadro.centro(), ui::ancla::centro, aspecto_de(archivo.tipo).icono,
                          {.tamano = std::round(lado * .28F), .color = ui::rgba(0x6E, 0x6E, 0x6E)});
    }
    const ui::Rect esquinas = cuadro.ampliado(-16);
    if (archivo.tipo == TipoArchivo::Video)
        pintar_distintivo(esquinas.lugar(ui::ancla::abajo_izquierda), "▶", ui::rgba(255, 255, 255));
    if (archivo.ficha)
        pintar_distintivo(esquinas.lugar(ui::ancla::arriba_derecha), "✦", ui::rgba(255, 138, 61));
    const bool elegido = archivo.ruta == explorador_.archivo_elegido;
    ui::pintar::borde(cuadro, elegido ? ui::paleta().acento : ui::paleta().borde, redondeo,
                      elegido ? 2 : 1);
    const ui::Letra letra = (elegido ? ui::letra::normal() : ui::letra::suave()).de(12);
    ui::pintar::texto(
        {cuadro.min.x + 2, cuadro.max.y + 4}, ui::ancla::arriba_izquierda,
        ui::texto_que_cabe(pie_de(archivo, explorador_.consulta.orden), letra, lado - 4), letra);

    if (area.encima) area.ayuda(archivo.nombre + "\n" + tipo_y_tamano(archivo));
    if (area.clic) explorador_.archivo_elegido = archivo.ruta;
    if (area.doble_clic) abrir(archivo);
    area.menu([&] {
        if (ui::opcion(ui::t("biblioteca-copiar-ruta")))
            ui::copiar_texto(base::sanear_utf8(archivo.ruta.string()));
        if (ui::opcion(ui::t("biblioteca-mostrar-en-carpeta")))
            escritorio::mostrar_en_carpeta(archivo.ruta);
        if (ui::opcion(ui::t("biblioteca-abrir"))) abrir(archivo);
    });
}

void PaginaBiblioteca::ficha(const ElementoBiblioteca& archivo) {
    if (aspecto_de(archivo.tipo).clase) vista_previa(archivo);
    ui::columna({.separacion = 2}, [&] {
        ui::etiqueta({archivo.nombre, "nombre_del_archivo"}, ui::letra::fuerte().de(16));
        ui::etiqueta(archivo.carpeta, ui::letra::nota());
        ui::etiqueta(tipo_y_tamano(archivo), ui::letra::nota());
    });
    ui::espacio(4);
    ui::fila_envuelta([&] { acciones(archivo); });
    if (archivo.ficha) procedencia(*archivo.ficha);
    const bool es_texto =
        archivo.tipo == TipoArchivo::Documento || archivo.tipo == TipoArchivo::Codigo;
    if (es_texto && archivo.sello.bytes < mayor_texto) vista_de_texto(archivo);
}

void PaginaBiblioteca::vista_previa(const ElementoBiblioteca& archivo) {
    // The frame does not depend on the picture, whose arrival would move the buttons below it.
    const float ancho = ui::disponible().ancho();
    const float alto = std::min(std::round(ancho * .75F), 360.F);
    const ui::Rect marco = ui::reservar({ancho, alto});
    ui::pintar::relleno(marco, fondo(), redondeo);
    const auto textura = miniatura(archivo, 720);
    if (!textura) return;
    const ui::Punto pixeles = textura->tamano();
    const ui::Punto tamano = pixeles * std::min({ancho / pixeles.x, alto / pixeles.y, 2.F});
    ui::pintar::imagen(*textura, ui::Rect::anclado(marco.centro(), tamano, ui::ancla::centro),
                       redondeo);
}

void PaginaBiblioteca::acciones(const ElementoBiblioteca& archivo) {
    if (archivo.se_reproduce() &&
        ui::boton(ui::t("biblioteca-nuevo-proyecto"), {.aspecto = ui::Aspecto::Principal})) {
        abrir(archivo);
    }
    if (boton_con_ayuda("biblioteca-adjuntar")) {
        peticiones_.adjuntar_a_pedido(archivo.ruta);
        mensajes_.de_paso(i18n::t("biblioteca-adjuntado"));
    }
    if (ui::boton(ui::t("biblioteca-copiar-ruta")))
        copiar(base::sanear_utf8(archivo.ruta.string()), "biblioteca-ruta-copiada");
    if (ui::boton(ui::t("biblioteca-mostrar-en-carpeta")))
        escritorio::mostrar_en_carpeta(archivo.ruta);
    if (ui::boton(ui::t("biblioteca-abrir"))) escritorio::abrir_archivo(archivo.ruta);
}

void PaginaBiblioteca::procedencia(const FichaGenerada& generada) {
    ui::separador();
    ui::etiqueta(ui::t("biblioteca-generado-ia"), ui::letra::fuerte().en(ui::paleta().acento));
    if (generada.modelo) ui::etiqueta(ui::t("biblioteca-modelo", {{"modelo", *generada.modelo}}));
    if (generada.fecha)
        ui::etiqueta(ui::t("biblioteca-fecha", {{"fecha", *generada.fecha}}), ui::letra::nota());
    if (generada.prompt) {
        ui::etiqueta(ui::t("biblioteca-prompt"), ui::letra::nota());
        std::string prompt = *generada.prompt;
        const float alto = ui::medir_texto(prompt, {}, ui::disponible().ancho() - 32).y;
        ui::campo_texto("prompt", prompt,
                        {.lineas = 2, .alto = std::min(alto + 20, 320.F), .solo_lectura = true});
        if (ui::boton(ui::t("biblioteca-copiar-prompt")))
            copiar(prompt, "biblioteca-prompt-copiado");
    }
    // Anyone may have written the sidecar, so only a web address is opened.
    if (generada.resultado &&
        ui::enlace(ui::t("biblioteca-resultado-original")).ayuda(*generada.resultado)) {
        escritorio::abrir_url(*generada.resultado);
    }
    if (ui::enlace(ui::t("biblioteca-ver-ficha"), ui::letra::pequena()))
        escritorio::abrir_archivo(generada.ruta);
}

void PaginaBiblioteca::vista_de_texto(const ElementoBiblioteca& archivo) {
    const std::string& texto = explorador_.texto_de(archivo);
    ui::separador();
    if (plataforma::extension_minusculas(archivo.ruta) == "md")
        return ver_markdown(texto, archivo.ruta.parent_path(), &miniaturas_);
    // Cut first, so that the characters of a long file are not all counted in every frame.
    const auto inicio = base::primeros_caracteres(texto, caracteres_a_la_vista + 1);
    ui::etiqueta({base::acortar(inicio, caracteres_a_la_vista), "texto_del_archivo"},
                 ui::letra::mono().de(11));
}

void PaginaBiblioteca::abrir(const ElementoBiblioteca& archivo) {
    archivo.se_reproduce() ? peticiones_.abrir_archivo_suelto(archivo.ruta)
                           : escritorio::abrir_archivo(archivo.ruta);
}

void PaginaBiblioteca::copiar(std::string_view texto, std::string_view aviso) {
    ui::copiar_texto(texto);
    mensajes_.de_paso(i18n::t(aviso));
}

std::shared_ptr<ui::Textura> PaginaBiblioteca::miniatura(const ElementoBiblioteca& archivo,
                                                         uint32_t lado) {
    const auto clase = aspecto_de(archivo.tipo).clase;
    return clase ? miniaturas_.pedir({archivo.ruta, *clase, lado, archivo.sello}) : nullptr;
}

ui::Color PaginaBiblioteca::fondo() const {
    return fondo_claro_ ? ui::rgba(0xE1, 0xE1, 0xE1) : ui::rgba(0x1E, 0x1E, 0x1E);
}

}  // namespace tovel::app
