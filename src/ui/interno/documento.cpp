/*
 * Turns Markdown into a tree of `Bloque`: md4c parses and calls back, and `Constructor` builds. It
 * keeps two stacks, the blocks still open and the styles of the spans in force; text joins the top
 * block with the top style, and a block that closes moves into its parent's `hijos`. Both stacks
 * rely on md4c pairing each enter with a leave.
 */
#include "ui/interno/documento.hpp"

#include <map>

#include <md4c.h>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::ui::interno {
namespace {

using Tipo = Bloque::Tipo;

// Counts the root too: the root, md4c's document block and 22 levels inside it.
constexpr size_t profundidad_maxima = 24;

// The attribute's text need not end in a zero, so its size marks the end.
std::string texto_de(const MD_ATTRIBUTE& atributo) {
    return {atributo.text, atributo.text + atributo.size};
}

// An entity that is not recognised comes back as it was written, with its `&` and `;`.
std::string entidad(std::string_view escrita) {
    static const std::map<std::string_view, char32_t> conocidas = {
        {"amp", '&'},  {"lt", '<'},         {"gt", '>'},
        {"quot", '"'}, {"nbsp", U'\u00A0'}, {"mdash", U'—'}};
    const std::string_view nombre = base::recortar(escrita, "&;");
    std::optional<uint32_t> caracter;
    if (const char32_t* conocida = base::buscar(conocidas, nombre)) caracter = *conocida;
    if (nombre.starts_with('#')) caracter = base::leer_entero<uint32_t>(nombre.substr(1));
    // Must follow the decimal attempt, since `#x41` starts with `#` too; read in base 16 it gives
    // 65, an "A".
    if (nombre.starts_with("#x")) caracter = base::leer_entero<uint32_t>(nombre.substr(2), 16);
    return caracter ? base::de_caracteres(std::u32string(1, *caracter)) : std::string(escrita);
}

struct Constructor {
    // The first is the root, which no callback opens or closes, so a closing block has a parent to
    // go to.
    std::vector<Bloque> abiertos{1};
    std::vector<Tramo> estilos{1};
    size_t demasiado_hondos = 0;  ///< Their content goes to the deepest block that is kept.

    void abrir_bloque(MD_BLOCKTYPE tipo, const void* detalle) {
        // A block past the limit is only counted, because its leave will still arrive. With 24
        // open, two deeper ones raise the count to 2, and the next two leaves lower it without
        // closing a kept block.
        if (abiertos.size() == profundidad_maxima) {
            ++demasiado_hondos;
            return;
        }
        Bloque nuevo;
        switch (tipo) {
            case MD_BLOCK_H:
                nuevo = {Tipo::Titulo, static_cast<const MD_BLOCK_H_DETAIL*>(detalle)->level};
                break;
            case MD_BLOCK_OL:
                // A start of 0 becomes 1, because `marca` reads 0 as a list without numbers.
                nuevo.nivel = std::max(static_cast<const MD_BLOCK_OL_DETAIL*>(detalle)->start, 1U);
                break;
            case MD_BLOCK_LI:
                // `marca` needs the list at the top of `abiertos`, so it must run before this item
                // is pushed.
                nuevo = {Tipo::Elemento, 0,
                         marca(*static_cast<const MD_BLOCK_LI_DETAIL*>(detalle))};
                break;
            case MD_BLOCK_HR: nuevo.tipo = Tipo::Regla; break;
            case MD_BLOCK_QUOTE: nuevo.tipo = Tipo::Cita; break;
            case MD_BLOCK_CODE: nuevo.tipo = Tipo::Codigo; break;
            case MD_BLOCK_TR: nuevo.tipo = Tipo::Fila; break;
            case MD_BLOCK_TH: nuevo.tipo = Tipo::Cabecera; break;
            default: break;
        }
        abiertos.push_back(std::move(nuevo));
    }

    // Takes the number from the enclosing list and advances it there: a list that starts at 3
    // marks "3.", "4." and ends with 5 in its `nivel`. A task's box uses up no number.
    std::string marca(const MD_BLOCK_LI_DETAIL& elemento) {
        if (elemento.is_task) return elemento.task_mark == ' ' ? "☐" : "☑";
        unsigned& numero = abiertos.back().nivel;
        return numero > 0 ? std::to_string(numero++) + '.' : "•";
    }

    void cerrar_bloque() {
        if (demasiado_hondos > 0) {
            --demasiado_hondos;
            return;
        }
        Bloque hecho = std::move(abiertos.back());
        abiertos.pop_back();
        abiertos.back().hijos.push_back(std::move(hecho));
    }

    // Starts from a copy of the enclosing style, so nested spans add up: strong inside emphasis is
    // both. Span types not named here are pushed as well, since leaving a span pops one whatever
    // its type.
    void abrir_tramo(MD_SPANTYPE tipo, const void* detalle) {
        Tramo estilo = estilos.back();
        estilo.negrita |= tipo == MD_SPAN_STRONG;
        estilo.cursiva |= tipo == MD_SPAN_EM;
        estilo.codigo |= tipo == MD_SPAN_CODE;
        estilo.tachado |= tipo == MD_SPAN_DEL;
        if (tipo == MD_SPAN_A)
            estilo.enlace = texto_de(static_cast<const MD_SPAN_A_DETAIL*>(detalle)->href);
        if (tipo == MD_SPAN_IMG) {
            // The image gets its piece now, so that it is there even if no alternative text
            // follows.
            estilo.imagen = texto_de(static_cast<const MD_SPAN_IMG_DETAIL*>(detalle)->src);
            abiertos.back().tramos.push_back(estilo);
        }
        estilos.push_back(std::move(estilo));
    }

    void texto(MD_TEXTTYPE tipo, std::string_view escrito) {
        auto& tramos = abiertos.back().tramos;
        // Text normally starts a piece of its own, but inside an image it is appended to the
        // image's piece: the "a", "&" and "b" of an alternative text `a&amp;b` end up together.
        if (estilos.back().imagen.empty() || tramos.empty()) tramos.push_back(estilos.back());
        tramos.back().texto += tipo == MD_TEXT_SOFTBR   ? " "
                               : tipo == MD_TEXT_ENTITY ? entidad(escrito)
                                                        : std::string(escrito);
    }
};

Constructor& de(void* datos) {
    return *static_cast<Constructor*>(datos);
}

}  // namespace

// The callbacks give 0 through the comma operator, since any other value would make md4c stop. Raw
// HTML is read as plain text.
Bloque leer_markdown(std::string_view texto) {
    const MD_PARSER lector{
        .flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML,
        .enter_block = [](MD_BLOCKTYPE tipo, void* detalle,
                          void* datos) { return de(datos).abrir_bloque(tipo, detalle), 0; },
        .leave_block = [](MD_BLOCKTYPE, void*,
                          void* datos) { return de(datos).cerrar_bloque(), 0; },
        .enter_span = [](MD_SPANTYPE tipo, void* detalle,
                         void* datos) { return de(datos).abrir_tramo(tipo, detalle), 0; },
        .leave_span = [](MD_SPANTYPE, void*,
                         void* datos) { return de(datos).estilos.pop_back(), 0; },
        .text =
            [](MD_TEXTTYPE tipo, const MD_CHAR* inicio, MD_SIZE largo, void* datos) {
                return de(datos).texto(tipo, {inicio, largo}), 0;
            }};
    Constructor constructor;
    md_parse(texto.data(), static_cast<MD_SIZE>(texto.size()), &lector, &constructor);
    // Only the root is left at the front; the content lies one level down, in the document block
    // that is its child.
    return std::move(constructor.abiertos.front());
}

}  // namespace tovel::ui::interno
