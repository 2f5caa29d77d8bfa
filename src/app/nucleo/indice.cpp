/*
 * Walks the library folders on disk and builds a searchable index of their files.
 * `escanear_biblioteca` hands each root to `recorrer`, which enters subfolders as it meets them
 * and carries a label such as "Fotos/2024" down with it. Once a folder is listed, its JSON
 * sidecars are paired with the files they describe, and only then do the remaining files go into
 * the index. One `IndiceBiblioteca` is filled by reference throughout and sorted at the end.
 */
#include "app/nucleo/indice.hpp"

#include <set>

#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

using Nombres = std::initializer_list<std::string_view>;

/// The first text that is not empty under one of the keys: at this level, or else depth first.
std::optional<std::string> buscar_texto_json(const json::Valor& valor, Nombres claves) {
    if (const json::Objeto* objeto = valor.objeto()) {
        // The order of the keys is a preference, and this level is tried in full before any
        // member: an outer "url" wins over a nested "result_url".
        for (const std::string_view clave : claves) {
            if (std::string texto = valor[clave].texto_o(); !texto.empty()) return texto;
        }
        for (const auto& [clave, miembro] : *objeto) {
            if (auto texto = buscar_texto_json(miembro, claves)) return texto;
        }
    }
    for (const json::Valor& elemento : valor.elementos()) {
        if (auto texto = buscar_texto_json(elemento, claves)) return texto;
    }
    return std::nullopt;
}

FichaGenerada leer_ficha(const Ruta& ruta) {
    // A file that cannot be read or parsed falls back to a default value instead of failing, so
    // its record still carries the path.
    const auto valor =
        json::leer<json::Valor>(plataforma::leer_texto(ruta).value_or("")).value_or(json::Valor());
    return {
        .ruta = ruta,
        .prompt = buscar_texto_json(valor, {"prompt", "prompt_text", "text_prompt"}),
        .modelo = buscar_texto_json(valor, {"display_name", "modelo", "model", "job_type"}),
        .fecha = buscar_texto_json(valor, {"created_at", "fecha", "date"}),
        .resultado = buscar_texto_json(valor, {"result_url", "url", "min_result_url"}),
    };
}

std::string nombre_de(const Ruta& ruta) {
    return base::sanear_utf8(ruta.filename().string());
}

bool es_json(const Ruta& ruta) {
    return plataforma::extension_minusculas(ruta) == "json";
}

/// Gives each of one folder's files its sidecar, and takes the sidecars off the list.
void emparejar_fichas(std::vector<ElementoBiblioteca>& archivos) {
    // Keyed by stem, so foto.json serves both foto.png and foto.jpg. Of two JSON files with one
    // stem, the later listed wins and the other stays in the list.
    std::map<Ruta, Ruta> por_raiz;
    for (const auto& archivo : archivos) {
        if (es_json(archivo.ruta)) por_raiz[archivo.ruta.stem()] = archivo.ruta;
    }
    std::set<Ruta> fichas;
    for (auto& archivo : archivos) {
        const Ruta* ficha = base::buscar(por_raiz, archivo.ruta.stem());
        // Without the second test a JSON file would find itself in the map and be dropped as its
        // own sidecar; one with no partner stays listed.
        if (!ficha || es_json(archivo.ruta)) continue;
        archivo.ficha = leer_ficha(*ficha);
        fichas.insert(*ficha);
    }
    std::erase_if(archivos, [&](const auto& archivo) { return fichas.contains(archivo.ruta); });
}

void anotar(ElementoBiblioteca archivo, IndiceBiblioteca& indice) {
    std::string texto = archivo.nombre + " " + archivo.carpeta;
    if (archivo.ficha && archivo.ficha->prompt) texto += " " + *archivo.ficha->prompt;
    archivo.texto_busqueda = base::minusculas(texto);
    if (base::iguales_ascii(archivo.nombre, "readme.md"))
        indice.readmes[archivo.carpeta] = archivo.ruta;
    indice.elementos.push_back(std::move(archivo));
}

/// Gives the number of files that it listed.
size_t recorrer(const Ruta& carpeta, const std::string& etiqueta, IndiceBiblioteca& indice,
                const std::stop_token& parar) {
    size_t cuantos = 0;
    std::vector<ElementoBiblioteca> archivos;
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
        // Stopping ends the listing only: what was gathered so far is still paired, entered and
        // counted below.
        if (parar.stop_requested()) break;
        const auto datos = plataforma::metadatos_sin_seguir(ruta);
        if (!datos || es_nombre_ignorado(ruta.filename())) continue;
        if (datos->tipo == plataforma::TipoDeEntrada::Carpeta) {
            cuantos += recorrer(ruta, etiqueta + "/" + nombre_de(ruta), indice, parar);
        } else if (datos->tipo == plataforma::TipoDeEntrada::Archivo) {
            archivos.push_back({.ruta = ruta,
                                .nombre = nombre_de(ruta),
                                .carpeta = etiqueta,
                                .tipo = tipo_de_archivo(ruta),
                                .sello = datos->sello});
        }
    }
    emparejar_fichas(archivos);
    for (auto& archivo : archivos) anotar(std::move(archivo), indice);
    // Counted after pairing, so sidecars are left out: three pictures, one with a sidecar, and a
    // subfolder of two give 2 + 3 = 5.
    cuantos += archivos.size();
    // Adds instead of assigning, since two roots with the same last name share a label. An empty
    // folder gets its entry too, with 0.
    indice.carpetas[etiqueta] += cuantos;
    return cuantos;
}

}  // namespace

TipoArchivo tipo_de_archivo(const Ruta& ruta) {
    const std::string extension = plataforma::extension_minusculas(ruta);
    const auto es = [&](Nombres extensiones) { return base::contiene(extensiones, extension); };
    if (es({"png", "jpg", "jpeg", "gif", "bmp", "webp"})) return TipoArchivo::Imagen;
    if (es({"svg"})) return TipoArchivo::Svg;
    if (es({"ttf", "otf", "woff", "woff2"})) return TipoArchivo::Fuente;
    if (es({"md", "txt", "pdf", "csv", "json"})) return TipoArchivo::Documento;
    // Before video, which also has a "ts".
    if (es({"py", "js", "ts", "sh", "mjs", "css", "ps1", "html"})) return TipoArchivo::Codigo;
    if (escritorio::es_video(ruta)) return TipoArchivo::Video;
    return escritorio::es_audio(ruta) ? TipoArchivo::Audio : TipoArchivo::Otro;
}

bool OrdenDeCarpetas::operator()(std::string_view a, std::string_view b) const {
    // With plain bytes a space sorts before the slash, and "a b" would come between "a" and "a/b".
    // Unsigned bytes keep non-ASCII letters after ASCII ones.
    const auto peso = [](unsigned char byte) { return byte == '/' ? 0 : byte; };
    return std::ranges::lexicographical_compare(a, b, {}, peso, peso);
}

bool es_subcarpeta(std::string_view carpeta, std::string_view antecesora) {
    // "Fotos2" starts with "Fotos" but is no descendant; the slash test rejects it, and also the
    // label itself, whose remainder is empty.
    return carpeta.starts_with(antecesora) && carpeta.substr(antecesora.size()).starts_with('/');
}

bool es_nombre_ignorado(const Ruta& nombre) {
    return nombre.native() == "__pycache__" || nombre.native() == "node_modules";
}

IndiceBiblioteca escanear_biblioteca(std::span<const Ruta> raices, std::stop_token parar) {
    const auto inicio = base::Reloj::now();
    IndiceBiblioteca indice;
    for (const Ruta& dada : raices) {
        const Ruta raiz = plataforma::absoluta(dada);
        if (!plataforma::es_carpeta(raiz)) continue;
        indice.hay_carpeta = true;
        recorrer(raiz, nombre_de(raiz), indice, parar);
    }
    // Compares plain strings, unlike `carpetas`: "a b" comes before "a/b" here. Files of equal
    // label and name, from roots that share a label, keep their scan order.
    std::ranges::stable_sort(indice.elementos, {}, [](const ElementoBiblioteca& elemento) {
        return std::tie(elemento.carpeta, elemento.nombre);
    });
    indice.ms = base::saturar<uint64_t>(base::segundos_desde(inicio) * 1000);
    return indice;
}

}  // namespace tovel::app
