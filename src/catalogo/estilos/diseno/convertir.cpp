/*
 * Converts a design package, held in memory as a map from path to bytes, into the files of a
 * catalogue style. convertir_paquete_diseno reads the manifest, tokens, stylesheet and readme,
 * then walks the package once to copy resources and turn component previews into scenes. From what
 * it gathered it writes ESTILO.md and, last, the style record built by estilo_de. Reading is
 * lenient: a missing or malformed JSON file counts as an empty value, so the conversion goes on
 * with fewer details instead of failing.
 */
#include "catalogo/estilos/diseno/convertir.hpp"

#include <algorithm>
#include <ranges>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/estilos/diseno/leeme.hpp"
#include "catalogo/nombres.hpp"

namespace tovel::catalogo {
namespace {

constexpr std::string_view manifiesto_json = "manifest.json";
constexpr std::string_view tokens_json = "tokens.json";
constexpr std::string_view tokens_css = "tokens.css";

constexpr std::string_view aviso_de_referencia =
    "> **Es una referencia, no algo que copiar.** Toma su aspecto, su estructura y su ritmo, y haz "
    "assets propios para el tema de cada video: si la referencia muestra un planeta, el tuyo puede "
    "ser una pelota de béisbol. Nunca uses fotogramas, textos ni personas del video original. "
    "`referencia/` es solo para mirar.\n\n";

// None means that the key is absent, which differs from an empty file. Invalid UTF-8 is replaced
// here, so the texts built from it are fit for JSON and Markdown.
std::optional<std::string> texto_de(const ArchivosPaquete& paquete, std::string_view clave) {
    const std::string* bytes = base::buscar(paquete, clave);
    return bytes ? std::optional(base::sanear_utf8(*bytes)) : std::nullopt;
}

// An absent file and one that does not parse both end as a default Valor, which callers index
// without checking.
json::Valor json_de(const ArchivosPaquete& paquete, std::string_view clave) {
    return json::leer(texto_de(paquete, clave).value_or("")).value_or(json::Valor());
}

// The readme's title wins unless it reduces to the same identifier as the name, in which case it
// adds nothing and the name is made readable instead.
std::string nombre_visible(std::string_view nombre, std::string_view leeme) {
    std::string titulo = leeme::titulo(leeme);
    if (!titulo.empty() && identificador(titulo) != identificador(nombre)) return titulo;
    const std::string con_espacios = nombre_de_id(nombre);
    // Cut by character and not by byte, so an accented first letter is capitalised whole.
    const std::string_view inicial = base::primeros_caracteres(con_espacios, 1);
    return base::mayusculas(inicial) + con_espacios.substr(inicial.size());
}

std::vector<ColorEstilo> paleta_de(const json::Valor& tokens) {
    std::vector<ColorEstilo> paleta;
    for (const json::Valor& token : tokens["color"]["tokens"].elementos()) {
        const std::string hex(base::recortar(token["value"].texto_o()));
        // Only hexadecimal-style values are kept; a token such as "rgb(0, 0, 0)" or a reference to
        // another token is skipped.
        if (hex.starts_with('#'))
            paleta.push_back({token["name"].texto_o(), hex, token["usage"].texto_o()});
    }
    return paleta;
}

std::vector<FuenteEstilo> fuentes_de(const json::Valor& tokens) {
    std::vector<FuenteEstilo> fuentes;
    const json::Objeto* familias = tokens["type"]["families"].objeto();
    if (!familias) return fuentes;
    for (const auto& [clave, valor] : *familias) {
        // Needs a name of its own, because primera is a view into it.
        const std::string lista_css = valor.texto_o();
        const std::string_view primera = base::recortar(base::partir(lista_css, ',').front());
        // The first trim takes the quotes and the second any spaces they enclosed: "'Inter',
        // sans-serif" gives Inter.
        const std::string familia(base::recortar(base::recortar(primera, "'\"")));
        if (familia.empty()) continue;

        std::vector<std::string> usos;
        for (const json::Valor& grupo : tokens["type"]["groups"].elementos()) {
            if (grupo["family"] == clave && grupo["name"].texto())
                usos.push_back(grupo["name"].texto_o());
        }
        // The uses are the names of the type groups that refer to this family's key; with none,
        // the key itself says what the font is for.
        fuentes.push_back({familia, usos.empty() ? clave : base::unir(usos, ", ")});
    }
    return fuentes;
}

// Reads descripcion and paleta from the style, so both must be filled in before the call.
Receta receta_de(const Estilo& estilo) {
    // {objeto} stays literal for the person to replace. The prompt is therefore joined with + and
    // never used as a format string, where fmt would take the braces for an argument.
    std::string prompt = "{objeto}";
    if (!estilo.descripcion.empty())
        prompt += ", con el aspecto de este estilo: " + estilo.descripcion;
    std::vector<std::string> colores;
    // At most the first six colours go into the prompt, each as "name #hex" or the bare hex when
    // unnamed.
    for (const ColorEstilo& color : estilo.paleta | std::views::take(6)) {
        colores.push_back(color.nombre.empty() ? color.hex : color.nombre + " " + color.hex);
    }
    if (!colores.empty()) prompt += fmt::format(" Paleta: {}.", base::unir(colores, ", "));
    return {
        .nombre = "Ilustración del tema",
        .tipo = "imagen",
        .prompt = prompt + " Sin texto ni marcas de agua.",
        .negativo = "fotogramas o personas del video de referencia, texto, logos de otras marcas",
        .notas =
            "Cambia {objeto} por lo que nombra la voz en ese tramo (una pelota de béisbol, un "
            "servidor…). La referencia se imita en el aspecto, nunca en el contenido."};
}

Estilo estilo_de(std::string_view nombre, std::string_view leeme, const json::Valor& tokens) {
    Estilo estilo{.formato = std::string(formato_de_estilo),
                  .id = identificador(nombre),
                  .nombre = nombre_visible(nombre, leeme),
                  .descripcion = leeme::descripcion(leeme),
                  .lienzo = leeme::lienzo(leeme),
                  .paleta = paleta_de(tokens),
                  .fuentes = fuentes_de(tokens),
                  .etiquetas = {"/design"},
                  .revision = "1",
                  .estructura = leeme::estructura(leeme)};
    // The duration is the furthest end among the sections, so it does not depend on their order.
    for (const Tramo& tramo : estilo.estructura)
        estilo.duracion = std::max(estilo.duracion, tramo.hasta);
    estilo.recetas = {receta_de(estilo)};
    return estilo;
}

/// The name in "components/<name>/preview.html".
std::optional<std::string_view> componente_de(std::string_view clave) {
    // Exactly three parts are required, so "components/Boton/preview.html" gives Boton and a
    // preview one folder deeper gives none. The result is a view into clave.
    const auto partes = base::partir(clave, '/');
    if (partes.size() != 3 || partes[0] != "components" || partes[2] != "preview.html")
        return std::nullopt;
    return partes[1];
}

/// A scene is moved away from the stylesheet that it linked, so it takes a copy along.
std::string con_hoja_de_estilo(std::string html, std::string_view css) {
    constexpr std::string_view cabecera = "<head>";
    if (base::recortar(css).empty()) return html;
    const std::string bloque = fmt::format("<style>\n{}\n</style>", css);
    // Lowering only ASCII letters keeps every byte in its place, so an offset found in the copy is
    // valid in html, and <HEAD> is found too.
    const size_t donde = base::minusculas_ascii(html).find(cabecera);
    if (donde == std::string::npos) return bloque + "\n" + html;
    // Right after the opening tag, ahead of the scene's own styles, which thus still win over
    // rules of equal specificity.
    return html.insert(donde + cabecera.size(), bloque);
}

// The two copies are independent: "assets/tipos/Inter.woff2" lands both in
// "referencia/tipos/Inter.woff2" and in "fuentes/Inter.woff2". Fonts lose their folders, so for
// equal file names the last one visited stays.
void llevar_recurso(ArchivosPaquete& nuevo, std::string_view clave, const std::string& bytes) {
    for (const std::string_view prefijo : {"assets/", "api/assets/"}) {
        if (clave.starts_with(prefijo))
            nuevo[fmt::format("referencia/{}", clave.substr(prefijo.size()))] = bytes;
    }
    constexpr std::array<std::string_view, 4> de_fuente = {"ttf", "otf", "woff", "woff2"};
    if (base::contiene(de_fuente, base::minusculas(base::partir(clave, '.').back()))) {
        nuevo[fmt::format("fuentes/{}", base::partir(clave, '/').back())] = bytes;
    }
}

std::string notas_de_componente(std::string_view nombre, const ArchivosPaquete& paquete,
                                const json::Valor& manifiesto) {
    const json::Valor* hallada =
        base::buscar(manifiesto["components"].elementos(), json::Valor(nombre),
                     [](const json::Valor& una) { return una["name"]; });
    // A component that the manifest does not list gets an empty record, and so a heading without
    // group or summary.
    const json::Valor ficha = hallada ? *hallada : json::Valor();
    const std::string* grupo = ficha["group"].texto();
    std::string notas =
        fmt::format("\n### {}{}\n\n", nombre, grupo ? fmt::format(" ({})", *grupo) : "");
    if (const std::string* resumen = ficha["summary"].texto()) notas += *resumen + "\n";

    if (const auto documento = texto_de(paquete, fmt::format("api/components/{}.md", nombre))) {
        auto lineas = base::lineas(*documento);
        // The document's own title goes, as the heading written above already names the component.
        // The prefix test guarantees that there is a first line to erase.
        if (documento->starts_with("# ")) lineas.erase(lineas.begin());
        notas += "\n" + leeme::bajar_titulos(base::recortar(base::unir(lineas, "\n"))) + "\n";
    }
    return notas;
}

/// The text of ESTILO.md.
std::string referencia_md(std::string_view leeme, const ArchivosPaquete& paquete,
                          const json::Valor& manifiesto,
                          std::span<const std::string_view> componentes) {
    std::string notas = std::string(aviso_de_referencia) + leeme::sin_transcripciones(leeme);
    if (const auto tokens = texto_de(paquete, "api/tokens.md")) {
        notas += "\n\n## Tokens\n\n" + leeme::bajar_titulos(*tokens);
    }
    if (!componentes.empty()) {
        notas +=
            "\n\n## Componentes\n\nCada uno tiene su escena en `escenas/<Nombre>.html`, de donde "
            "se copia la composición.\n";
    }
    for (const std::string_view nombre : componentes)
        notas += notas_de_componente(nombre, paquete, manifiesto);
    return notas;
}

}  // namespace

// A package that already carries the catalogue's own style file is not one of these, even with a
// manifest beside it; otherwise either JSON file is enough.
bool es_paquete_de_diseno(const ArchivosPaquete& paquete) {
    return !paquete.contains(archivo_de_estilo) &&
           (paquete.contains(manifiesto_json) || paquete.contains(tokens_json));
}

ArchivosPaquete convertir_paquete_diseno(const ArchivosPaquete& paquete,
                                         std::string_view nombre_de_reserva) {
    const json::Valor manifiesto = json_de(paquete, manifiesto_json);
    const json::Valor tokens = json_de(paquete, tokens_json);
    const std::string css = texto_de(paquete, tokens_css).value_or("");
    const std::string leeme =
        texto_de(paquete, paquete.contains("README.md") ? "README.md" : "readme.md").value_or("");

    ArchivosPaquete nuevo;
    // Views into the keys of paquete, which outlives them; they follow the map's order, and so do
    // the sections of ESTILO.md.
    std::vector<std::string_view> componentes;
    for (const auto& [clave, bytes] : paquete) {
        llevar_recurso(nuevo, clave, bytes);
        if (const auto componente = componente_de(clave)) {
            componentes.push_back(*componente);
            nuevo[fmt::format("escenas/{}.html", *componente)] =
                con_hoja_de_estilo(base::sanear_utf8(bytes), css);
        }
    }
    // emplace would not replace an existing key, but the loop only writes below referencia/,
    // fuentes/ and escenas/, so these top-level names are free.
    if (!css.empty()) nuevo.emplace(tokens_css, css);
    nuevo.emplace("ESTILO.md", referencia_md(leeme, paquete, manifiesto, componentes));

    // The manifest's name comes first, then that of the tokens, then the caller's fallback.
    const std::string nombre =
        manifiesto["name"].texto_o(tokens["name"].texto_o(nombre_de_reserva));
    nuevo.emplace(archivo_de_estilo,
                  json::a_texto(estilo_de(nombre, leeme, tokens), json::Formato::Legible));
    return nuevo;
}

}  // namespace tovel::catalogo
