/*
 * Reads, appends to and follows a queue file that holds one JSON record per line. Whole readings
 * go through `recorrer`, which cuts the bytes into lines, and `registro_de` decides which lines
 * count as records. `Seguidor` keeps a byte position and an unfinished line between calls, so that
 * each call reads just what was added. Readers and writers alike run `comprobar_cola` before they
 * open the file.
 */
#include "cola/archivo.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::cola {

using plataforma::Archivo;

namespace {

/// Calls `linea` with each line that is not blank and is UTF-8, trimmed.
template <class Funcion>
void cada_linea(std::string_view bytes, Funcion&& linea) {
    // The views point into `bytes`, so a callback that keeps a line must copy it.
    for (const std::string_view cruda : base::lineas(bytes)) {
        const std::string_view recortada = base::recortar(cruda);
        if (!recortada.empty() && base::es_utf8(recortada)) linea(recortada);
    }
}

std::vector<json::Valor> registros_de(std::string_view bytes) {
    std::vector<json::Valor> registros;
    cada_linea(bytes, [&](std::string_view linea) {
        if (auto registro = registro_de(linea)) registros.push_back(std::move(*registro));
    });
    return registros;
}

/// Reads the queue a piece at a time, handing on each line; only the line being cut stays whole
/// in memory.
template <class Funcion>
Resultado<> recorrer(const Ruta& cola, Funcion&& linea) {
    INTENTAR(comprobar_cola(cola));
    auto abierto = Archivo::abrir(cola, Archivo::Modo::Leer);
    // A queue that does not exist yet reads as an empty one, without error.
    if (!abierto && abierto.error().no_existe()) return {};
    auto archivo = INTENTAR(std::move(abierto));
    if (INTENTAR(archivo.tamano()) > maximo_de_cola) {
        // `maximo_de_cola` is 16 << 20 bytes, so the shift back gives 16 for the message.
        return fallo(
            i18n::t("cola-demasiado-grande", {{"ruta", cola}, {"megas", maximo_de_cola >> 20}}));
    }
    std::string pendiente;
    char bloque[65536];
    while (const size_t bytes = INTENTAR(archivo.leer(bloque))) {
        pendiente.append(bloque, bytes);
        // Cuts after the last line feed: with "ab\ncd" pending, `rfind` gives 2, three bytes are
        // handed on and "cd" waits. With no line feed, `npos` + 1 wraps to 0 and all of it waits.
        // Cutting there also keeps a character split between two blocks from being judged as bad
        // UTF-8.
        const size_t completos = pendiente.rfind('\n') + 1;
        cada_linea(std::string_view(pendiente).substr(0, completos), linea);
        pendiente.erase(0, completos);
    }
    // What remains is a last line without its line feed, which counts here; `Seguidor::nuevos`
    // holds such a line back instead.
    cada_linea(pendiente, linea);
    return {};
}

}  // namespace

Ruta ruta_cola(const Ruta& raiz) {
    return raiz / "cola.jsonl";
}

Resultado<> comprobar_cola(const Ruta& cola) {
    const auto datos = plataforma::metadatos_sin_seguir(cola);
    if (!datos) return {};  // Missing, or unreachable: opening it tells.
    if (datos->tipo == plataforma::TipoDeEntrada::Enlace)
        return fallo(i18n::t("cola-es-enlace", {{"ruta", cola}}));
    if (!datos->propio) return fallo(i18n::t("cola-ajena", {{"ruta", cola}}));
    return {};
}

// Unique keys must be demanded before reading starts. `{"a":1,"a":2}`, `[1]` and `{"a":1} x` all
// give nothing: a repeated key, a value that is not an object, and text left over.
std::optional<json::Valor> registro_de(std::string_view linea) {
    json::Lector lector(linea);
    lector.exigir_claves_unicas();
    json::Valor valor;
    if (!json::leer_json(lector, valor) || !lector.terminar() || !valor.objeto())
        return std::nullopt;
    return valor;
}

Resultado<std::vector<std::string>> leer_lineas(const Ruta& cola) {
    std::vector<std::string> lineas;
    // Copied, since the view is into a buffer that `recorrer` erases as it goes.
    INTENTAR(recorrer(cola, [&](std::string_view linea) { lineas.emplace_back(linea); }));
    return lineas;
}

Resultado<> recorrer_registros(const Ruta& cola,
                               const std::function<void(const json::Valor&)>& registro) {
    return recorrer(cola, [&](std::string_view linea) {
        if (const auto leido = registro_de(linea)) registro(*leido);
    });
}

Resultado<std::vector<json::Valor>> leer_registros(const Ruta& cola) {
    std::vector<json::Valor> registros;
    INTENTAR(recorrer_registros(
        cola, [&](const json::Valor& registro) { registros.push_back(registro); }));
    return registros;
}

// The order matters: the folder must exist before the file can be made, and a link or another
// user's file must be refused before it is opened for appending.
Resultado<> anadir_linea(const Ruta& cola, std::string_view linea) {
    // The first note of a new install makes the data folder, the person's alone.
    INTENTAR(plataforma::crear_carpeta_privada(cola.parent_path()));
    INTENTAR(comprobar_cola(cola));
    // Made here, so that it is the person's alone from the start.
    (void)Archivo::abrir(cola, Archivo::Modo::Anadir, 0600);
    INTENTAR(plataforma::anadir_linea(cola, linea));
    return {};
}

// Relies on `a_texto` giving a single line, because readers take each line as a record of its own.
Resultado<> anadir_registro(const Ruta& cola, const json::Valor& registro) {
    return anadir_linea(cola, json::a_texto(registro));
}

Resultado<Seguidor> Seguidor::abrir(const Ruta& cola) {
    (void)plataforma::crear_carpeta_privada(cola.parent_path());  // Opening reports what matters.
    INTENTAR(comprobar_cola(cola));
    // Append mode creates a missing file and leaves an existing one whole. Its size then becomes
    // the starting position, so earlier lines are not reported.
    const auto archivo = INTENTAR(Archivo::abrir(cola, Archivo::Modo::Anadir, 0600));
    const uint64_t bytes = INTENTAR(archivo.tamano());
    return Seguidor(cola, bytes);
}

Resultado<std::vector<json::Valor>> Seguidor::nuevos() {
    // Repeated on each call, as the file at this path may have been replaced since the last one.
    INTENTAR(comprobar_cola(cola_));
    const auto sello = plataforma::sello(cola_);
    if (!sello) return {};
    if (sello->bytes < leidos_) {
        // Made again, shorter: all of it is new.
        leidos_ = 0;
        // The saved half line belongs to the earlier file and would be glued to the first line of
        // the new one.
        pendiente_.clear();
    }
    if (sello->bytes == leidos_) return {};

    auto abierto = Archivo::abrir(cola_, Archivo::Modo::Leer);
    if (!abierto && abierto.error().no_existe()) return {};  // Removed a moment ago.
    auto archivo = INTENTAR(std::move(abierto));
    INTENTAR(archivo.ir_a(leidos_));
    char bloque[8192];
    while (const size_t bytes = INTENTAR(archivo.leer(bloque))) {
        pendiente_.append(bloque, bytes);
        // Advances together with `pendiente_`, so that a read that fails midway neither loses nor
        // repeats the bytes already taken.
        leidos_ += bytes;
        if (pendiente_.size() > maximo_de_cola) {
            return fallo(i18n::t("cola-demasiado-grande",
                                 {{"ruta", cola_}, {"megas", maximo_de_cola >> 20}}));
        }
    }
    const size_t completos = pendiente_.rfind('\n') + 1;  // 0 when there is no line feed.
    auto registros = registros_de(std::string_view(pendiente_).substr(0, completos));
    // If 30 new bytes end with 12 after the last line feed, the position moves by 30 and those 12
    // wait here for the next call.
    pendiente_.erase(0, completos);
    return registros;
}

}  // namespace tovel::cola
