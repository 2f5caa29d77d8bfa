/*
 * Draws a Markdown text as nested boxes of the interface. The parsed text is kept in a small
 * cache, and a drawing object made for the call walks its tree of blocks. Block kinds differ in
 * the row, column or card they open, and apart from rules and code they end in one shared routine
 * that draws spans and then recurses into children. Spans come out as pictures, line breaks or
 * single words. A clicked word leaves its link's target in the object, and it is handed back once
 * the whole tree is drawn.
 */
#include "ui/markdown.hpp"

#include <map>

#include "base/hash.hpp"
#include "ui/interno/documento.hpp"
#include "ui/interno/estado.hpp"

namespace tovel::ui {
namespace {

using interno::Bloque;
using interno::Tramo;
using ImagenDe = std::function<std::shared_ptr<Textura>(const std::string&)>;

// The reference points into the cache, so it holds until a later call clears it. A seventeenth
// distinct text empties the whole map before it is stored.
const Bloque& documento_de(std::string_view texto) {
    constexpr size_t cuantos_guardar = 16;
    static std::map<uint64_t, Bloque> leidos;
    const uint64_t clave = base::Fnv1a().bytes(texto).valor();
    if (const Bloque* leido = base::buscar(leidos, clave)) return *leido;
    if (leidos.size() >= cuantos_guardar) leidos.clear();
    return leidos[clave] = interno::leer_markdown(texto);
}

class Vista {
public:
    explicit Vista(const ImagenDe& imagen_de) : imagen_de_(imagen_de) {}

    void bloque(const Bloque& uno) {
        switch (uno.tipo) {
            case Bloque::Tipo::Parrafo: return contenido(uno, {});
            case Bloque::Tipo::Cabecera: return contenido(uno, letra::fuerte());
            case Bloque::Tipo::Titulo: return titulo(uno);
            case Bloque::Tipo::Regla: return separador();
            case Bloque::Tipo::Cita: return cita(uno);
            case Bloque::Tipo::Codigo: return codigo(uno);
            case Bloque::Tipo::Elemento: return elemento(uno);
            case Bloque::Tipo::Fila: return fila_de_tabla(uno);
        }
    }

    std::optional<std::string> pulsado;

private:
    void contenido(const Bloque& uno, const Letra& letra) {
        if (!uno.tramos.empty()) {
            // No gap between items, since each word brings its own trailing space.
            fila_envuelta({.separacion = 0}, [&] {
                interno::caja().alto_de_linea = medir_texto({}, letra).y + 3;
                for (const Tramo& tramo : uno.tramos) this->tramo(tramo, letra);
            });
        }
        for (const Bloque& hijo : uno.hijos) bloque(hijo);
    }

    void titulo(const Bloque& uno) {
        constexpr float escalas[] = {1.5F, 1.25F, 1.1F};
        espacio(4);
        // Levels count from 1, as they index the table less one. With a base letter of 16, level 2
        // gives 16 * 1.25 = 20, and level 4 or deeper stays at 16.
        contenido(uno, letra::fuerte().de(estilo().letra *
                                          (uno.nivel <= 3 ? escalas[uno.nivel - 1] : 1)));
    }

    void cita(const Bloque& uno) {
        const Rect rect = columna([&] { sangrado([&] { contenido(uno, {}); }); });
        // The bar comes after the content because its height is known only from the finished
        // column.
        pintar::relleno(Rect::en(rect.min + Punto{4, 0}, {3, rect.alto()}), paleta().borde, 1);
    }

    static void codigo(const Bloque& uno) {
        std::string texto;
        for (const Tramo& tramo : uno.tramos) texto += tramo.texto;
        // Drops a single final newline, which would otherwise add an empty line to the card.
        if (texto.ends_with('\n')) texto.pop_back();
        tarjeta("codigo", {}, [&] { etiqueta(texto, letra::mono()); });
    }

    void elemento(const Bloque& uno) {
        fila({.separacion = 0}, [&] {
            interno::caja().alto_de_linea = 0;
            // As tall as a line of the default letter in contenido(), so the marker lines up with
            // the first line beside it. Markers end 6 short of the gap's right edge, whatever
            // their width.
            const Rect hueco = reservar({24, medir_texto({}).y + 3});
            pintar::texto(hueco.lugar(ancla::derecha) - Punto{6, 0}, ancla::derecha, uno.marca,
                          letra::suave());
            columna([&] { contenido(uno, {}); });
        });
    }

    void fila_de_tabla(const Bloque& uno) {
        // Equal shares: 600 for three cells gives 200 each. A row without cells divides by 1
        // instead of 0.
        const float ancho =
            disponible().ancho() / static_cast<float>(std::max<size_t>(uno.hijos.size(), 1));
        fila([&] {
            interno::caja().alto_de_linea = 0;
            for (const Bloque& celda : uno.hijos) {
                columna({.ancho = std::max(ancho - estilo().separacion.x, 1.F)},
                        [&] { bloque(celda); });
            }
        });
        separador();
    }

    void tramo(const Tramo& uno, Letra letra) {
        // With no address, no supplier or no picture from it, the span falls through and its text
        // is drawn.
        if (const auto textura =
                !uno.imagen.empty() && imagen_de_ ? imagen_de_(uno.imagen) : nullptr) {
            // Shrinks to the width at hand but never enlarges: 800 wide in a space of 400 is
            // halved.
            imagen(*textura, textura->tamano() *
                                 std::min(interno::ancho_maximo() / textura->tamano().x, 1.F));
            return;
        }
        // Fills the rest of the line, so that the next word wraps.
        if (uno.texto == "\n") return espacio(disponible().ancho());
        letra.negrita |= uno.negrita;
        letra.cursiva |= uno.cursiva;
        if (uno.codigo) letra = letra::mono();
        // Word by word, so that a line can break inside a span.
        for (size_t inicio = 0; inicio < uno.texto.size();) {
            // When no space is left, find gives npos and the minimum turns it into the last index.
            // "ab cd" is cut at 3 and then at 5, into "ab " and "cd".
            const size_t fin = std::min(uno.texto.find(' ', inicio), uno.texto.size() - 1) + 1;
            palabra(uno, std::string_view(uno.texto).substr(inicio, fin - inicio), letra);
            inicio = fin;
        }
    }

    void palabra(const Tramo& uno, std::string_view texto, const Letra& letra) {
        const Respuesta respuesta =
            uno.enlace.empty() ? etiqueta(texto, letra) : enlace(texto, letra).ayuda(uno.enlace);
        if (respuesta.clic) pulsado = uno.enlace;
        if (uno.codigo) pintar::relleno(respuesta.rect, atenuado(paleta().texto, .08F));
        if (uno.tachado) {
            pintar::linea(respuesta.rect.lugar(ancla::izquierda),
                          respuesta.rect.lugar(ancla::derecha), paleta().texto);
        }
    }

    // Held by reference, so the function must outlive the view; markdown() keeps both within one
    // call.
    const ImagenDe& imagen_de_;
};

}  // namespace

std::optional<std::string> markdown(std::string_view texto, const ImagenDe& imagen_de) {
    Vista vista(imagen_de);
    columna([&] { vista.bloque(documento_de(texto)); });
    return vista.pulsado;
}

}  // namespace tovel::ui
