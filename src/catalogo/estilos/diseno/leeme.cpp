/*
 * Pulls facts about a style out of README text: title, first paragraph, canvas shape, timed
 * sections, and two rewritten copies of the Markdown. The public functions don't call one another
 * and share no state. Each takes the whole text, splits it into lines and builds strings of its
 * own to return, so a result does not depend on the input staying alive. Inside, lines and table
 * cells are views into that input. Nothing here reports an error: what is not found comes back
 * empty.
 */
#include "catalogo/estilos/diseno/leeme.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"

namespace tovel::catalogo::leeme {
namespace {

using Textos = std::vector<std::string_view>;
// Stands for a column that the table lacks. It is larger than any index, so the bounds check in
// `tramos_de` turns it into an empty cell. `find_first_not_of` returns the same value, which
// `sin_transcripciones` relies on.
constexpr size_t ninguna = std::string_view::npos;

/// Without emphasis, code marks and link targets.
std::string texto_plano(std::string_view markdown) {
    // Takes the text up to `cierre` and drops that character too. Without a `cierre` it takes all
    // that is left, so an unclosed bracket still ends the loop below.
    const auto hasta = [&](char cierre) {
        const std::string_view dentro = markdown.substr(0, markdown.find(cierre));
        markdown.remove_prefix(std::min(dentro.size() + 1, markdown.size()));
        return dentro;
    };
    std::string plano;
    // Each round keeps the text before a link and its label, then throws the target away: "Ver [la
    // guía](g.md) ya" becomes "Ver la guía ya". Brackets with no "(" right after them lose only
    // the brackets.
    while (!markdown.empty()) {
        plano += hasta('[');
        plano += hasta(']');
        if (markdown.starts_with('(')) hasta(')');
    }
    std::erase_if(plano, [](char letra) { return letra == '*' || letra == '`'; });
    return plano;
}

// Trims after the marks are gone, since they can hide spaces: "** Neón **" gives "Neón".
std::string plano_y_recortado(std::string_view markdown) {
    return std::string(base::recortar(texto_plano(markdown)));
}

// Only the views shrink; they still point into the caller's text, which must outlive them.
Textos recortados(Textos textos) {
    for (std::string_view& texto : textos) texto = base::recortar(texto);
    return textos;
}

// The outer bars go first, or splitting would add an empty cell at each end and shift the column
// numbers: "| a | b |" gives "a" and "b".
Textos celdas(std::string_view fila) {
    return recortados(base::partir(base::recortar(fila, "|"), '|'));
}

bool es_fila(std::string_view linea) {
    return linea.starts_with('|');
}

/// "1:30", "12.5 s".
std::optional<double> segundos_de_texto(std::string_view texto) {
    texto = base::recortar(texto);
    while (texto.ends_with('s') || texto.ends_with('S')) texto.remove_suffix(1);
    // Without a colon the minutes are 0 and the whole text is seconds. "1:30" gives 1 * 60 + 30 =
    // 90, and "12.5 s" gives 12.5. If either part is not a number there is no time at all.
    const auto partes = base::partir_en_dos(texto, ":");
    const auto minutos = partes ? base::leer_real(base::recortar(partes->first)) : 0.0;
    const auto segundos = base::leer_real(base::recortar(partes ? partes->second : texto));
    if (!minutos || !segundos) return std::nullopt;
    const double total = *minutos * 60 + *segundos;
    // Minutes that are finite can still overflow once multiplied by 60.
    return std::isfinite(total) ? std::optional(total) : std::nullopt;
}

// Positions of the cells in a row, from 0, or `ninguna`.
struct Columnas {
    size_t nombre;
    size_t tiempo;
    size_t pantalla;
};

Columnas columnas_de(std::string_view cabecera) {
    const Textos titulos = celdas(cabecera);
    // Goes header by header, so the leftmost one that contains any of the words wins, whatever the
    // order of the words. "| Tiempo | Sección | Visual |" gives nombre 1, tiempo 0 and pantalla 2.
    // Parts of words count too, so "Segundos" matches "segundo".
    const auto con = [&](std::initializer_list<std::string_view> palabras) {
        for (size_t i = 0; i < titulos.size(); ++i) {
            const std::string titulo = base::minusculas(texto_plano(titulos[i]));
            if (std::ranges::any_of(palabras, [&](auto una) { return titulo.contains(una); }))
                return i;
        }
        return ninguna;
    };
    return {con({"tramo", "sección", "seccion", "parte", "bloque", "section", "segment", "beat"}),
            con({"tiempo", "time", "segundo"}),
            con({"pantalla", "qué pasa", "que pasa", "visual", "what", "muestra"})};
}

std::vector<Tramo> tramos_de(std::span<const std::string_view> filas, const Columnas& columnas) {
    std::vector<Tramo> tramos;
    for (const std::string_view fila : filas) {
        const Textos suyas = celdas(fila);
        // A row may have fewer cells than the header; the cells it lacks read as empty.
        const auto celda = [&](size_t i) { return i < suyas.size() ? suyas[i] : ""; };
        // True for the line under the header, such as "|---|:--:|", whose cells hold nothing but
        // dashes, colons and spaces.
        const bool separa = std::ranges::all_of(
            suyas, [](std::string_view una) { return base::recortar(una, " -:").empty(); });
        Tramo tramo{.nombre = plano_y_recortado(celda(columnas.nombre)),
                    .que = plano_y_recortado(celda(columnas.pantalla))};
        if (separa || tramo.nombre.empty()) continue;

        // Ranges are often typed with a long dash, so the dashes are made alike before the split.
        // "0:05–0:12" gives desde 5 and hasta 12; "0:05" alone leaves hasta unset. A time that
        // can't be read leaves its field unset but keeps the row.
        const std::string tiempo =
            base::reemplazar(base::reemplazar(celda(columnas.tiempo), "–", "-"), "—", "-");
        const auto extremos = base::partir_en_dos(tiempo, "-");
        tramo.desde = segundos_de_texto(extremos ? extremos->first : tiempo);
        if (extremos) tramo.hasta = segundos_de_texto(extremos->second);
        tramos.push_back(std::move(tramo));
    }
    return tramos;
}

/// Whether `patron`, spaces aside, starts `texto` and no digit follows it.
bool empieza_con_forma(std::string_view texto, std::string_view patron) {
    // Spaces are skipped before each character of the pattern, so "1080 x 1920" matches
    // "1080x1920".
    for (const char letra : patron) {
        while (texto.starts_with(' ')) texto.remove_prefix(1);
        if (!texto.starts_with(letra)) return false;
        texto.remove_prefix(1);
    }
    return texto.empty() || !base::es_digito(static_cast<unsigned char>(texto.front()));
}

}  // namespace

std::string titulo(std::string_view leeme) {
    for (const std::string_view linea : base::lineas(leeme)) {
        // The space after the mark keeps "## " and deeper headings from matching.
        if (linea.starts_with("# ")) return plano_y_recortado(linea.substr(2));
    }
    return {};
}

std::string descripcion(std::string_view leeme) {
    constexpr size_t largo_maximo = 400;
    // A heading, list, quote, table row or code fence is not prose, and neither is a blank line.
    // The first such line after the paragraph has begun also ends it.
    const auto es_prosa = [](std::string_view linea) {
        return !linea.empty() && !std::string_view("#*->|").contains(linea.front()) &&
               !linea.starts_with("```");
    };
    const Textos lineas = recortados(base::lineas(leeme));
    const auto inicio = std::ranges::find_if(lineas, es_prosa);
    const auto fin = std::find_if_not(inicio, lineas.end(), es_prosa);
    // The lines are joined before the marks are removed, so a link that is broken over two lines
    // is still recognised. With no prose at all the range is empty, and so is the result.
    const std::string parrafo = texto_plano(base::unir(std::span(inicio, fin), " "));
    const std::string_view cabe = base::primeros_caracteres(parrafo, largo_maximo);
    // `cabe` is a prefix of the paragraph, so equal sizes mean that nothing was cut. The ellipsis
    // comes on top of the 400.
    return cabe.size() == parrafo.size() ? parrafo : std::string(cabe) + "…";
}

std::optional<std::string> lienzo(std::string_view leeme) {
    static constexpr std::pair<std::string_view, std::string_view> formas[] = {
        {"9:16", "9:16"},      {"1080x1920", "9:16"}, {"16:9", "16:9"},
        {"1920x1080", "16:9"}, {"1080x1080", "1:1"},  {"1:1", "1:1"}};
    // Lower case and a plain "x" let one pattern match "1080X1920" and "1080×1920" alike.
    const std::string texto = base::reemplazar(base::minusculas(leeme), "×", "x");
    const auto digito_en = [&](size_t i) {
        return base::es_digito(static_cast<unsigned char>(texto[i]));
    };
    // A match that touches another digit is part of something else, such as the time 1:15.
    for (size_t i = 0; i < texto.size(); ++i) {
        if (!digito_en(i) || (i > 0 && digito_en(i - 1))) continue;
        for (const auto& [patron, forma] : formas) {
            if (empieza_con_forma(std::string_view(texto).substr(i), patron))
                return std::string(forma);
        }
    }
    return std::nullopt;
}

std::vector<Tramo> estructura(std::string_view leeme) {
    const Textos lineas = recortados(base::lineas(leeme));
    // A table is a run of neighbouring lines that start with a bar, and its first line is taken as
    // the header. Tables without both needed columns are passed over; the column of what is on
    // screen may be missing.
    for (auto tabla = std::ranges::find_if(lineas, es_fila); tabla != lineas.end();) {
        const auto fin = std::find_if_not(tabla, lineas.end(), es_fila);
        const Columnas columnas = columnas_de(*tabla);
        if (columnas.nombre != ninguna && columnas.tiempo != ninguna) {
            // The first table that fits decides, even if none of its rows yields a section. The
            // header itself is left out here.
            return tramos_de(std::span(tabla + 1, fin), columnas);
        }
        tabla = std::find_if(fin, lineas.end(), es_fila);
    }
    return {};
}

std::string sin_transcripciones(std::string_view leeme) {
    Textos quedan;
    size_t nivel_omitido = 0;
    for (const std::string_view linea : base::lineas(leeme)) {
        // The number of leading "#" is the heading's level. It is `ninguna` for a line that is
        // empty or all "#", which must be ruled out before `linea[nivel]` is read.
        const size_t nivel = linea.find_first_not_of('#');
        const bool es_titulo = nivel > 0 && nivel != ninguna && linea[nivel] == ' ';
        // While a section is being left out, only a heading of its level or a higher one is looked
        // at. After "## Transcripción", "### Minuto 1" stays out too, and "## Colores" brings the
        // text back. 0 means that lines are kept.
        if (es_titulo && (nivel_omitido == 0 || nivel <= nivel_omitido)) {
            nivel_omitido = base::minusculas(linea).contains("transcrip") ? nivel : 0;
        }
        if (nivel_omitido == 0) quedan.push_back(linea);
    }
    return base::unir(quedan, "\n");
}

// Adding two marks in front is enough: "# Uso" becomes "### Uso", and the order of levels stays
// the same.
std::string bajar_titulos(std::string_view markdown) {
    std::vector<std::string> lineas;
    for (const std::string_view linea : base::lineas(markdown)) {
        lineas.push_back(fmt::format("{}{}", linea.starts_with('#') ? "##" : "", linea));
    }
    return base::unir(lineas, "\n");
}

}  // namespace tovel::catalogo::leeme
