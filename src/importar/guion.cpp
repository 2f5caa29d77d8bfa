/*
 * Turns the engine's JSON files into one Guion: scenes and music in order of start, and the
 * voice's file. leer_guion reads the scenes first, then the music list if there is one, and looks
 * through the folders for a voice only when that list gave none. An unreadable timeline or music
 * list ends the reading with its error, while a missing number reads as 0 and a piece of music
 * that names no file is left out.
 */
#include "importar/guion.hpp"

#include <algorithm>
#include <limits>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::importar {
namespace {

// A value that gives no number counts as 0, so a scene without "t0" starts at 0.
double numero(const json::Valor& valor) {
    return valor.real().value_or(0);
}

std::optional<Ruta> archivo_en(const Ruta& carpeta, const json::Valor& ruta) {
    if (!ruta.texto() || !plataforma::es_archivo(carpeta / *ruta.texto())) return std::nullopt;
    return carpeta / *ruta.texto();
}

Resultado<std::vector<EscenaMontaje>> leer_escenas(const Montaje& montaje) {
    const auto raiz = INTENTAR(plataforma::leer_archivo_json(montaje.timeline));
    // The timeline may be the list itself or an object that holds it under "escenas".
    const json::Lista* lista = raiz.lista() ? raiz.lista() : raiz["escenas"].lista();
    if (!lista) return fallo(i18n::t("importar-no-es-lista", {{"ruta", montaje.timeline}}));
    if (lista->empty()) return fallo(i18n::t("importar-sin-escenas", {{"ruta", montaje.timeline}}));

    json::Valor estado;
    if (montaje.render_estado) {
        // A state file that cannot be read is no error: the renders can still be found by name in
        // "segs".
        estado = plataforma::leer_archivo_json(*montaje.render_estado).value_or(nullptr);
    }
    std::vector<EscenaMontaje> escenas;
    for (const json::Valor& escena : *lista) {
        // Numbered by the scenes read before it, in file order: the third scene, if it has no id,
        // becomes "e002".
        const std::string id = escena["id"].texto_o(fmt::format("e{:03}", escenas.size()));
        auto render = archivo_en(montaje.video_src, estado["escenas"][id]["archivo"]);
        if (!render) render = archivo_en(montaje.video_src, fmt::format("segs/{}.mp4", id));
        escenas.push_back({id, numero(escena["t0"]), numero(escena["t1"]), std::move(render)});
    }
    // Stable, so scenes with the same t0 stay in file order. Montador needs the order, since it
    // starts no scene before the end of the last one placed.
    std::ranges::stable_sort(escenas, base::MenorTotal(), &EscenaMontaje::t0);
    return escenas;
}

/// Nothing when it names no file.
std::optional<TramoMusica> leer_tramo(const json::Valor& tramo, const json::Valor& pistas,
                                      const Ruta& carpeta) {
    std::string ruta = tramo["ruta"].texto_o();
    std::string nombre = Ruta(ruta).stem().string();
    // An entry named in "pista" wins over the piece's own "ruta". With "pista" set to "intro" and
    // no "nombre" in that entry, the clip is called "Música intro".
    if (const std::string* clave = tramo["pista"].texto()) {
        const json::Valor& pista = pistas[*clave];
        ruta = pista.texto_o(pista["ruta"].texto_o());
        nombre = pista["nombre"].texto_o("Música " + *clave);
    }
    if (ruta.empty()) return std::nullopt;
    const auto positivo = [&](std::string_view clave) {
        return std::max(0.0, numero(tramo[clave]));
    };
    // Converting a double beyond float's range is undefined, so the level is clamped before the
    // cast.
    constexpr double db_maximo = std::numeric_limits<float>::max();
    return TramoMusica{
        .ruta = carpeta / ruta,
        .nombre = std::move(nombre),
        .t0 = numero(tramo["t0"]),
        .t1 = numero(tramo["t1"]),
        .desde = positivo("desde"),
        .fade_in = positivo("fade_in"),
        .fade_out = positivo("fade_out"),
        .db = static_cast<float>(std::clamp(numero(tramo["db"]), -db_maximo, db_maximo))};
}

bool contiene_alguna(std::string_view texto, std::initializer_list<std::string_view> partes) {
    return std::ranges::any_of(partes,
                               [&](std::string_view parte) { return texto.contains(parte); });
}

/// A sound file near the video that is named like a voice; a cleaned one first.
std::optional<Ruta> buscar_voz(const Montaje& montaje) {
    constexpr std::array extensiones{"wav", "m4a", "mp3", "aac", "ogg", "flac"};
    const Ruta& video = montaje.carpeta;
    const Ruta& fuentes = montaje.video_src;
    std::vector<std::pair<bool, Ruta>> candidatas;
    for (const Ruta& carpeta :
         {video, video / "audio", video / "voz", fuentes, fuentes / "audio", fuentes / "data"}) {
        for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
            const std::string nombre = base::minusculas(ruta.filename().string());
            if (base::contiene(extensiones, plataforma::extension_minusculas(ruta)) &&
                contiene_alguna(nombre, {"voz", "voice", "narracion", "narración"}) &&
                plataforma::es_archivo(ruta)) {
                const bool limpia =
                    nombre.ends_with(".voz.wav") || contiene_alguna(nombre, {"limpia", "clean"});
                candidatas.emplace_back(!limpia, ruta);
            }
        }
    }
    if (candidatas.empty()) return std::nullopt;
    // false sorts before true, so a cleaned file wins: "voz_limpia.wav" beats "voz.wav". Among
    // equals the lowest path does, whichever folder was listed first.
    return std::ranges::min(candidatas).second;
}

}  // namespace

Resultado<Guion> leer_guion(const Montaje& montaje) {
    Guion guion;
    guion.escenas = INTENTAR(leer_escenas(montaje));
    if (montaje.musica) {
        const auto lista = INTENTAR(plataforma::leer_archivo_json(*montaje.musica));
        const Ruta carpeta = montaje.musica->parent_path();
        // The first key that names an existing file wins; its path is taken from the music list's
        // folder.
        for (const char* clave : {"voz", "voz_limpia", "voice"}) {
            if (!guion.voz) guion.voz = archivo_en(carpeta, lista[clave]);
        }
        for (const json::Valor& tramo : lista["tramos"].elementos()) {
            auto leido = leer_tramo(tramo, lista["pistas"], carpeta);
            if (leido) guion.musica.push_back(std::move(*leido));
        }
        std::ranges::stable_sort(guion.musica, base::MenorTotal(), &TramoMusica::t0);
    }
    if (!guion.voz) guion.voz = buscar_voz(montaje);
    return guion;
}

}  // namespace tovel::importar
