/*
 * Keeps the person's notes on songs in one JSON file and lists the audio files under the libraries
 * with those notes attached. `anotar` is the whole round of a change: lock, read, change, save.
 * `canciones` walks the folders and asks `datos_de` for the notes of each song, and
 * `FiltroMusica::coincide` then tests the songs it gives. Notes are stored and looked up through
 * `clave_cancion`, so a change to that function would orphan the entries already saved.
 */
#include "catalogo/musica.hpp"

#include <algorithm>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/entradas.hpp"
#include "catalogo/nombres.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::catalogo {

JSON_DEFINIR(DatosCancion,
             json::registro("Ficha", json::omitible("favorita", &DatosCancion::favorita),
                            json::omitible("etiquetas", &DatosCancion::etiquetas),
                            json::omitible("descripcion", &DatosCancion::descripcion)))

JSON_DEFINIR(Musica, json::registro("Fichas", json::campo("canciones", &Musica::canciones)))

namespace {

// A library itself is depth 0 and the test is `>`, so songs inside a folder eight levels down are
// listed and a ninth-level folder is not opened.
constexpr int profundidad_maxima = 8;

// Holds references only, so it must not outlive the call to `canciones` that builds it. Every
// level of the recursion appends to the same two lists.
struct Escaneo {
    const Musica& musica;
    std::vector<Cancion>& halladas;
    std::vector<std::string>& problemas;
};

void escanear(const Ruta& carpeta, int profundidad, const Escaneo& escaneo) {
    if (profundidad > profundidad_maxima) return;
    for (const Ruta& ruta : entradas_de(carpeta)) {
        // Links are not followed, so a link to a folder counts as neither folder nor file, and a
        // link back to a parent cannot start a loop.
        const auto datos = plataforma::metadatos_sin_seguir(ruta);
        if (!datos || es_oculta(ruta)) continue;
        const bool carpeta_o_cancion =
            datos->tipo == plataforma::TipoDeEntrada::Carpeta ||
            (datos->tipo == plataforma::TipoDeEntrada::Archivo && es_audio(ruta));
        // The name is checked last, so a bad name is reported only for a folder or a song. A
        // folder refused here is skipped with all it holds.
        if (!carpeta_o_cancion || !nombre_legible(ruta, escaneo.problemas)) continue;
        if (datos->tipo == plataforma::TipoDeEntrada::Carpeta) {
            escanear(ruta, profundidad + 1, escaneo);
        } else {
            escaneo.halladas.push_back({ruta, sin_extension(ruta), escaneo.musica.datos_de(ruta)});
        }
    }
}

}  // namespace

Ruta Musica::ruta() {
    return carpeta_datos() / "musica.json";
}

// A missing file and a damaged one look the same from here; `leer` is the one that tells them
// apart.
Musica Musica::cargar_de(const Ruta& archivo) {
    return plataforma::leer_archivo_json<Musica>(archivo).value_or(Musica());
}

namespace {

MusicaLeida leer_de(const Ruta& archivo) {
    auto leido = plataforma::leer_o_apartar<Musica>(archivo);
    MusicaLeida musica{std::move(leido.valor), std::nullopt};
    if (leido.danado()) {
        musica.aviso = i18n::archivo_danado(archivo, {}, leido.copia, leido.sin_copia);
    }
    return musica;
}

}  // namespace

MusicaLeida Musica::leer() {
    return leer_de(ruta());
}

Resultado<> Musica::guardar_en(const Ruta& archivo) const {
    INTENTAR(plataforma::crear_carpeta_privada(plataforma::carpeta_de(archivo)));
    // The file is parsed only to learn whether it can be read. A damaged one must be copied before
    // the write below replaces it, and a failed copy returns before that write.
    if (plataforma::existe(archivo) && !plataforma::leer_archivo_json<Musica>(archivo)) {
        INTENTAR(plataforma::apartar_copia(archivo));
    }
    // The person's own notes on their music, as private as the folder that holds them.
    INTENTAR(plataforma::escribir_atomico(archivo, INTENTAR(json::a_texto_fiel(*this)), 0600));
    return {};
}

// The lock is taken before reading and held until the return, so two programs that both call this
// cannot overwrite each other's change. `cambiar` runs while it is held.
Resultado<MusicaLeida> Musica::anotar(const Ruta& cancion,
                                      const std::function<void(DatosCancion&)>& cambiar) {
    const Ruta carpeta = plataforma::carpeta_de(ruta());
    INTENTAR(plataforma::crear_carpeta_privada(carpeta));
    const auto bloqueo = INTENTAR(plataforma::Bloqueo::tomar(carpeta));
    MusicaLeida leida = leer();
    // A reference into `leida`, so the list returned at the end is the one just changed and saved.
    Musica& musica = leida.musica;
    DatosCancion datos = musica.datos_de(cancion);
    cambiar(datos);
    musica.poner_datos(cancion, std::move(datos));
    INTENTAR(musica.guardar());
    return leida;
}

DatosCancion Musica::datos_de(const Ruta& cancion) const {
    // Spares every scanned song the path resolution when there are no notes at all.
    if (canciones.empty()) return {};
    const DatosCancion* datos = base::buscar(canciones, clave_cancion(cancion));
    if (!datos) datos = base::buscar(canciones, clave_cancion(plataforma::resuelta(cancion)));
    return datos ? *datos : DatosCancion();
}

void Musica::poner_datos(const Ruta& cancion, DatosCancion datos) {
    const std::string clave = clave_cancion(plataforma::resuelta(cancion));
    // Both keys are cleared. An entry left under the unresolved path would be found first by
    // `datos_de` and hide the new one, and `emplace` would not replace an entry already under
    // `clave`.
    canciones.erase(clave_cancion(cancion));
    canciones.erase(clave);
    if (datos != DatosCancion()) canciones.emplace(clave, std::move(datos));
}

std::vector<EtiquetaEnUso> Musica::todas_las_etiquetas() const {
    std::map<std::string, uint64_t> cuentas;
    for (const auto& [clave, datos] : canciones) {
        for (const std::string& etiqueta : datos.etiquetas) ++cuentas[etiqueta];
    }
    std::vector<EtiquetaEnUso> en_uso;
    for (const auto& [etiqueta, veces] : cuentas) en_uso.push_back({etiqueta, veces});
    // The map gives the tags in alphabetical order and the stable sort keeps it among equals: bajo
    // 1, calma 3, piano 3 becomes calma, piano, bajo.
    std::ranges::stable_sort(en_uso, std::greater(), &EtiquetaEnUso::canciones);
    return en_uso;
}

std::string clave_cancion(const Ruta& ruta) {
    return base::sanear_utf8(plataforma::clave_de_ruta(ruta));
}

std::vector<std::string> partir_etiquetas(std::string_view texto) {
    // Tags are stored in lower case because `coincide` lowers the tag it looks for and compares it
    // whole. "Rock;, rock" gives just "rock": the blank piece and the repeat are dropped.
    const std::string con_comas = base::minusculas(base::reemplazar(texto, ";", ","));
    std::vector<std::string> etiquetas;
    for (const std::string_view trozo : base::partir(con_comas, ',')) {
        const std::string_view etiqueta = base::recortar(trozo);
        if (!etiqueta.empty() && !base::contiene(etiquetas, etiqueta))
            etiquetas.emplace_back(etiqueta);
    }
    return etiquetas;
}

bool es_audio(const Ruta& ruta) {
    return tiene_extension(ruta, {"mp3", "wav", "ogg", "m4a", "aac", "flac", "opus"});
}

std::vector<Cancion> canciones(const std::vector<Ruta>& bibliotecas, const Musica& musica,
                               std::vector<std::string>& problemas) {
    std::vector<Cancion> halladas;
    for (const Ruta& biblioteca : bibliotecas) {
        escanear(biblioteca, 0, {musica, halladas, problemas});
    }
    // Songs with the same name stay in the order they were found, library by library. A file
    // reached from two libraries is listed twice.
    std::ranges::stable_sort(halladas, {},
                             [](const Cancion& una) { return base::minusculas(una.nombre); });
    return halladas;
}

// Every condition set must hold. The tag has to match whole, but search words match anywhere and
// in any order: "cal pia" finds a song tagged piano and calma. A blank search lets everything
// through.
bool FiltroMusica::coincide(const Cancion& cancion) const {
    const DatosCancion& datos = cancion.datos;
    if (favoritas && !datos.favorita) return false;
    if (etiqueta && !base::contiene(datos.etiquetas, base::minusculas(base::recortar(*etiqueta))))
        return false;
    const std::string ficha = base::minusculas(fmt::format("{} {} {} {}", cancion.nombre,
                                                           base::unir(datos.etiquetas, " "),
                                                           datos.descripcion, cancion.ruta));
    const std::string buscado = base::minusculas(buscar);
    return std::ranges::all_of(base::palabras(buscado),
                               [&](std::string_view palabra) { return ficha.contains(palabra); });
}

}  // namespace tovel::catalogo
