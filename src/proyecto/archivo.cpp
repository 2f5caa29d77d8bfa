/*
 * Turns projects into file bytes and back, and guards the file while programs share it. Loading
 * reads a bounded number of bytes, then checks encoding, JSON, format, version and limits in that
 * order; saving builds all the bytes before the disk is touched. The lock functions poll a
 * folder's lock until a deadline and announce a long wait once, through the current thread's own
 * notice when it has one, else through the one shared by the process.
 */
#include "proyecto/archivo.hpp"

#include <thread>
#include <utility>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/copias.hpp"
#include "proyecto/limites.hpp"

namespace tovel::proyecto {
namespace {

constexpr uint32_t version_maxima = 1;
constexpr std::array<std::string_view, 3> formatos{"tovel-proyecto", "quendril-proyecto",
                                                   "lusmarit-proyecto"};
// Compared with names already in lower case, so these must be too. None is the end of another, so
// their order does not matter.
constexpr std::array<std::string_view, 4> terminaciones{".quendril.json", ".tovel.json",
                                                        ".quendril", ".tovel"};

/// The length of the project ending of a file name; 0 when it has none.
size_t largo_de_terminacion(std::string_view minusculas) {
    for (const auto terminacion : terminaciones) {
        if (minusculas.ends_with(terminacion)) return terminacion.size();
    }
    return 0;
}

}  // namespace

Resultado<Proyecto> de_bytes(std::string_view bytes, const Ruta& ruta) {
    if (!base::es_utf8(bytes)) return fallo("{}: stream did not contain valid UTF-8", ruta);
    auto proyecto = json::leer<Proyecto>(bytes);
    if (!proyecto) return fallo("{}: {}", ruta, proyecto.error());
    if (!es_formato_proyecto(proyecto->formato)) {
        return fallo("{}: no es un proyecto de tovel (formato «{}»)", ruta, proyecto->formato);
    }
    if (proyecto->version > version_maxima) {
        return fallo("{}: versión {} del formato; esta app entiende hasta la {}", ruta,
                     proyecto->version, version_maxima);
    }
    // Only what cannot be held safely; a value that an edit would refuse is validation's.
    if (const auto sostenible = limites::exigir_sostenible(*proyecto); !sostenible) {
        return fallo("{}: {}", ruta, sostenible.error());
    }
    return proyecto;
}

Resultado<std::string> a_bytes(const Proyecto& proyecto) {
    return INTENTAR(json::a_texto_fiel(proyecto)) + '\n';
}

Resultado<std::string> leer_bytes_proyecto(const Ruta& ruta, bool* falta) {
    auto bytes = plataforma::leer_bytes(ruta, tamano_maximo_proyecto);
    // Written on success as well, which clears whatever the caller's flag held before.
    if (falta) *falta = !bytes && bytes.error().no_existe();
    if (bytes) return std::move(*bytes);
    if (bytes.error().codigo == std::errc::file_too_large) {
        // The shift turns bytes into MiB: 64 << 20 is shown as 64.
        return fallo("{}: pasa de {} MiB: no es un proyecto", ruta, tamano_maximo_proyecto >> 20);
    }
    return fallo(bytes.error().texto());
}

Resultado<ProyectoLeido> cargar_con_bytes(const Ruta& ruta) {
    auto bytes = INTENTAR(leer_bytes_proyecto(ruta));
    auto proyecto = INTENTAR(de_bytes(bytes, ruta));
    return ProyectoLeido{std::move(proyecto), std::move(bytes)};
}

Resultado<std::string> guardar_con_bytes(const Proyecto& proyecto, const Ruta& ruta) {
    // A project that cannot be turned into bytes returns here, before the file already at `ruta`
    // is touched.
    auto bytes = INTENTAR(a_bytes(proyecto));
    INTENTAR(plataforma::escribir_atomico(ruta, bytes));
    return bytes;
}

Resultado<bool> guardar_nuevo(const Proyecto& proyecto, const Ruta& ruta) {
    const std::string bytes = INTENTAR(a_bytes(proyecto));
    auto escritura = INTENTAR(plataforma::EscrituraAtomica::empezar(ruta));
    INTENTAR(escritura.escribir(bytes));
    const auto puesta = escritura.confirmar_sin_reemplazar();
    // Only a name already taken counts as the ordinary answer false; other failures to put the
    // file in place are errors.
    if (!puesta && !puesta.error().ya_existe()) return fallo(puesta.error().texto());
    if (!puesta) return false;
    // A file that was deleted may have left its history: this project must not reach back to it.
    if (auto aparte = copias::empezar_de_nuevo(ruta); !aparte) {
        (void)plataforma::borrar(ruta);
        return fallo(aparte.error());
    }
    return true;
}

Resultado<Proyecto> Proyecto::cargar(const Ruta& ruta) {
    return INTENTAR(cargar_con_bytes(ruta)).proyecto;
}

Resultado<> Proyecto::guardar(const Ruta& ruta) const {
    INTENTAR(guardar_con_bytes(*this, ruta));
    return {};
}

bool Proyecto::usa_archivo(const Ruta& carpeta, const Ruta& archivo) const {
    return std::ranges::any_of(medios, [&](const auto& medio) {
        // With `/`, an absolute media path replaces `carpeta`, while a relative one is taken from
        // it.
        return plataforma::mismo_archivo(carpeta / medio.second.ruta, archivo);
    });
}

bool es_formato_proyecto(std::string_view formato) {
    return base::contiene(formatos, formato);
}

bool es_archivo_proyecto(const Ruta& ruta) {
    return largo_de_terminacion(base::minusculas_ascii(ruta.filename().string())) > 0;
}

std::string nombre_desde_archivo(const Ruta& ruta) {
    const std::string nombre = base::sanear_utf8(ruta.filename().string());
    if (nombre == "..") return {};
    const std::string minusculas = base::minusculas_ascii(nombre);
    constexpr std::string_view generica = ".json";
    // Lower-casing ASCII keeps the byte count, so a length measured on the lowered copy can be cut
    // from the original: "Demo.JSON" has 9 bytes, loses 5 and gives "Demo". A name that is nothing
    // but an ending gives an empty text.
    size_t sobra = largo_de_terminacion(minusculas);
    if (sobra == 0 && minusculas.ends_with(generica)) sobra = generica.size();
    return nombre.substr(0, nombre.size() - sobra);
}

namespace {

std::string segundos_de(std::chrono::milliseconds espera) {
    return i18n::numero(std::chrono::duration<double>(espera).count());
}

AvisoDeEspera& aviso_de_espera() {
    static AvisoDeEspera aviso;
    return aviso;
}

// Points into a living `AvisoDeEsperaDurante` of this thread; null means that the shared notice
// applies.
thread_local const AvisoDeEspera* aviso_del_hilo = nullptr;

void avisar(const std::string& texto) {
    // The thread's notice wins even when it is empty, which silences its waits instead of falling
    // back to the shared one.
    const AvisoDeEspera& aviso = aviso_del_hilo ? *aviso_del_hilo : aviso_de_espera();
    if (aviso) aviso(texto);
}

void avisar_espera(const Ruta& archivo_proyecto, std::chrono::milliseconds espera) {
    avisar(i18n::t("archivo-proyecto-esperando",
                   {{"ruta", archivo_proyecto}, {"segundos", segundos_de(espera)}}));
}

}  // namespace

void avisar_esperas(AvisoDeEspera aviso) {
    aviso_de_espera() = std::move(aviso);
}

// `aviso_` is declared before `anterior_`, so it is built by the time its address is published.
// That address is also why the object cannot be copied. Nested objects form a chain through
// `anterior_`, and must be destroyed in reverse order on the thread that made them.
AvisoDeEsperaDurante::AvisoDeEsperaDurante(AvisoDeEspera aviso)
    : aviso_(std::move(aviso)), anterior_(std::exchange(aviso_del_hilo, &aviso_)) {}

AvisoDeEsperaDurante::~AvisoDeEsperaDurante() {
    aviso_del_hilo = anterior_;
}

// Probes every 2 ms or so instead of blocking, so that it can speak and give up in between. With
// `espera` at 60 s the notice comes after 1 s and the failure after 60; with 500 ms it fails
// without a notice. The probe comes before the deadline check, so even a wait of 0 tries once.
Resultado<plataforma::Bloqueo> tomar_avisando(const Ruta& carpeta,
                                              std::chrono::milliseconds espera) {
    const auto ahora = base::Reloj::now();
    const auto aviso_en = ahora + momento_de_espera;
    const auto limite = ahora + espera;
    bool avisado = false;
    for (;;) {
        // An error in probing is returned to the caller here, unlike in `Cerrojo::tomar`; an empty
        // result only means that the lock is held elsewhere.
        auto bloqueo = INTENTAR(plataforma::Bloqueo::probar(carpeta));
        if (bloqueo) return std::move(*bloqueo);
        if (!avisado && base::Reloj::now() >= aviso_en) {
            avisado = true;
            avisar(i18n::t("archivo-carpeta-esperando", {{"ruta", carpeta}}));
        }
        if (base::Reloj::now() >= limite) {
            return fallo(i18n::t("archivo-carpeta-ocupada",
                                 {{"ruta", carpeta}, {"segundos", segundos_de(espera)}}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The folder's lock and not the file's, because saving replaces the file, while its holder may
// still have undo copies to tidy.
Resultado<Cerrojo> Cerrojo::tomar(const Ruta& archivo_proyecto, std::chrono::milliseconds espera) {
    // Links are followed before the folder is taken, so a project reached through a link locks the
    // folder of the real file, as its other writers do.
    const Ruta carpeta = plataforma::carpeta_de(plataforma::resuelta(archivo_proyecto));
    const auto ahora = base::Reloj::now();
    const auto limite = ahora + espera;
    std::optional aviso_en = ahora + momento_de_espera;
    for (;;) {
        auto bloqueo = plataforma::Bloqueo::probar(carpeta);
        // An empty lock still counts as success, so the caller goes on with no exclusion against
        // other writers.
        if (!bloqueo) return Cerrojo(std::nullopt);
        if (*bloqueo) return Cerrojo(std::move(*bloqueo));
        if (aviso_en && base::Reloj::now() >= *aviso_en) {
            // Emptied after the first notice, so later rounds do not repeat it.
            aviso_en.reset();
            avisar_espera(archivo_proyecto, espera);
        }
        if (base::Reloj::now() >= limite) {
            return fallo(i18n::t("archivo-proyecto-ocupado",
                                 {{"ruta", archivo_proyecto}, {"segundos", segundos_de(espera)}}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace tovel::proyecto
