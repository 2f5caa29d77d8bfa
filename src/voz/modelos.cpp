/*
 * Locates, fetches and checks speech model files, with the disk as the only state shared between
 * calls. A download waits for the folder's lock, continues the partial file, compares its size and
 * then its SHA-256, and only then renames it to its final name. That order lets the quick test for
 * a finished download look at the size alone, while the digest is computed again only when a file
 * is suspected of damage.
 */
#include "voz/modelos.hpp"

#include <algorithm>

#include "base/canal.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/texto.hpp"
#include "plataforma/bloqueo.hpp"
#include "plataforma/rutas.hpp"
#include "red/descarga.hpp"

namespace tovel::voz {
namespace {

using namespace std::chrono_literals;

// A file whose stamp cannot be read gets the size of a default `Sello`, so callers compare sizes
// without handling an error.
uint64_t tamano_de(const Ruta& ruta) {
    return plataforma::sello(ruta).value_or(plataforma::Sello{}).bytes;
}

/// Two downloads must not append to the same partial file.
Resultado<plataforma::Bloqueo> esperar_turno(const Ruta& carpeta, std::stop_token parar) {
    // The lock is tried at least once, even if a stop was already requested. An empty result means
    // that another holder has it, and the wait goes on; a real error ends it at once.
    do {
        auto bloqueo = INTENTAR(plataforma::Bloqueo::probar(carpeta));
        if (bloqueo) return std::move(*bloqueo);
    } while (base::dormir(250ms, parar));
    return cancelado();
}

/// Continues the partial file through passing failures, and through a host that falls silent.
Resultado<> completar(const Modelo& modelo, const Ruta& parcial, const Progreso& progreso,
                      std::stop_token parar) {
    red::Cliente cliente({.inactividad = modelo.inactividad, .redirecciones = true});
    const std::string url = fmt::format("{}/{}", modelos::direccion(), modelo.archivo);
    // The pause doubles with `intento`: 250 ms for 0, 500 ms for 1, 1 s for 2.
    const auto hecho =
        red::completar(parcial,
                       {.pedir =
                            [&](const red::Campos& cabeceras) {
                                return cliente.enviar({.url = url, .cabeceras = cabeceras}, parar);
                            },
                        .total = modelo.bytes,
                        .progreso = progreso,
                        .progreso_al_empezar = false,
                        .reintentos = 3,
                        .pausa = [](int intento) { return 250ms * (1 << intento); }},
                       parar);
    // A body that ended short is told by what it left on disk.
    if (hecho || hecho.error().incompleta) return {};
    // A status other than zero means that the server answered; otherwise the error's own text is
    // given.
    if (const uint16_t estado = hecho.error().estado)
        return fallo("el servidor respondió {}", estado);
    return fallo(hecho.error().texto());
}

Resultado<> bajar(const Modelo& modelo, const Progreso& progreso, std::stop_token parar) {
    INTENTAR(plataforma::crear_carpetas(modelos::carpeta()));
    // Held until the function returns, so the partial file is written, checked and renamed under
    // the same lock.
    const auto turno = INTENTAR(esperar_turno(modelos::carpeta(), parar));
    // Another process may have finished the download while this one waited for its turn.
    if (modelo.descargado()) return {};

    const Ruta parcial = modelo.ruta() += ".part";
    INTENTAR(completar(modelo, parcial, progreso, parar));
    // `completar` also returns success for a body that ended short, so this is where it is caught.
    // The partial file stays for the next call to continue.
    if (const uint64_t bytes = tamano_de(parcial); bytes != modelo.bytes) {
        return fallo("se bajaron {} bytes y el modelo tiene {}", bytes, modelo.bytes);
    }
    informar(progreso, modelo.bytes, modelo.bytes);

    if (const auto resumen = INTENTAR(Modelo::verificar(parcial)); resumen != modelo.sha256) {
        // A file of full size with wrong content cannot be mended by continuing it, so the next
        // try must start from nothing.
        INTENTAR(plataforma::borrar(parcial));
        return fallo(
            "el SHA-256 no coincide: la descarga da {} y el modelo es {}; se borró la descarga, "
            "vuelve a intentarlo",
            resumen, modelo.sha256);
    }
    INTENTAR(plataforma::renombrar(parcial, modelo.ruta()));
    return {};
}

}  // namespace

Ruta modelos::carpeta() {
    // A variable that is set but empty counts as unset.
    const std::string elegida = plataforma::variable_de_entorno("TOVEL_MODELOS").value_or("");
    if (!elegida.empty()) return elegida;
    return plataforma::carpeta_datos_locales().value_or(plataforma::carpeta_temporal()) / "tovel" /
           "modelos";
}

// `completar` puts the slash before the file name, so the address needs none at its end.
std::string modelos::direccion() {
    const std::string elegida = plataforma::variable_de_entorno("TOVEL_URL_MODELOS").value_or("");
    return elegida.empty() ? "https://huggingface.co/ggerganov/whisper.cpp/resolve/main" : elegida;
}

Resultado<Modelo> Modelo::por_nombre(std::string_view nombre) {
    const std::string limpio = base::minusculas(base::recortar(nombre));
    // A view into `limpio`, which must outlive it. " GGML-Base.BIN " becomes "ggml-base.bin" and
    // then "base".
    std::string_view corto = limpio;
    while (corto.starts_with("ggml-")) corto.remove_prefix(5);
    while (corto.ends_with(".bin")) corto.remove_suffix(4);

    if (corto == "base") {
        return Modelo{"base", "ggml-base.bin",
                      "60ed5bc3dd14eea856493d334349b405782ddcaf0028d4b5df4088345fba2efe",
                      147'951'465};
    }
    if (corto == "small") {
        return Modelo{"small", "ggml-small.bin",
                      "1be3a9b2063867b937e64e2ec7483364a79917e157fa98c5d94b5c1fffea987b",
                      487'601'967};
    }
    return fallo("no hay un modelo «{}»: usa base o small", nombre);
}

Resultado<std::string> Modelo::verificar(const Ruta& ruta) {
    auto archivo = INTENTAR(plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Leer));
    base::Sha256 sha;
    // Read in pieces of 1 MiB, so that memory use does not grow with the model; a read of zero
    // bytes ends the loop.
    std::vector<char> trozo(1 << 20);
    while (const size_t leidos = INTENTAR(archivo.leer(trozo))) sha.anadir({trozo.data(), leidos});
    return base::a_hex(sha.resumen());
}

Ruta Modelo::ruta() const {
    return modelos::carpeta() / archivo;
}

bool Modelo::descargado() const {
    return tamano_de(ruta()) == bytes;
}

Resultado<bool> Modelo::descartar_si_danado() const {
    // Without a file there is nothing to hash or delete, and the answer is false. A failure to
    // read it is returned as an error, and the file stays.
    if (!plataforma::es_archivo(ruta()) || INTENTAR(verificar(ruta())) == sha256) return false;
    INTENTAR(plataforma::borrar(ruta()));
    return true;
}

Resultado<> Modelo::descargar(const Progreso& progreso, std::stop_token parar) const {
    if (descargado()) return {};
    const auto hecho = bajar(*this, progreso, parar);
    if (hecho) return {};
    // A stop can surface from `bajar` as a size mismatch or a network error, so any failure after
    // a stop request becomes a cancellation. A download that finished first still counts as done.
    if (parar.stop_requested()) return cancelado();
    return fallo("no se pudo descargar el modelo {}: {}", archivo, hecho.error());
}

}  // namespace tovel::voz
