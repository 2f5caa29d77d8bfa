#include <mutex>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/azar.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/linux/posix.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

constexpr std::string_view sufijo_temporal = ".tovel-tmp";

/// Between creating its temporary and locking it, a writer holds no lock. Nothing that young is
/// swept, whoever holds it.
constexpr std::chrono::minutes edad_de_abandonado{1};
constexpr std::chrono::minutes intervalo_de_barrido{10};

Ruta temporal_para(const Ruta& destino) {
    // Shortened, so that a target whose name has the greatest length still gets a temporary.
    const std::string nombre = destino.filename();
    return destino.parent_path() / fmt::format(".{}.{}{}", base::primeros_caracteres(nombre, 40),
                                               base::a_hex(bytes_al_azar(6)), sufijo_temporal);
}

/// Whether the writer of that temporary is gone: it holds no lock on it, and has not touched it for
/// a while. The descriptor, when so, keeps the lock until the file is deleted.
bool abandonado(const Ruta& temporal, Descriptor& abierto) {
    abierto = Descriptor(open(temporal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat datos {};
    if (!abierto || fstat(*abierto, &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
    const auto tocado =
        std::chrono::system_clock::time_point(std::chrono::seconds(datos.st_mtim.tv_sec) +
                                              std::chrono::nanoseconds(datos.st_mtim.tv_nsec));
    if (std::chrono::system_clock::now() - tocado < edad_de_abandonado) return false;
    if (sin_interrupcion([&] { return flock(*abierto, LOCK_EX | LOCK_NB); }) != 0) return false;
    // It is still the file of that name.
    struct stat nombrado {};
    return lstat(temporal.c_str(), &nombrado) == 0 && nombrado.st_ino == datos.st_ino &&
           nombrado.st_dev == datos.st_dev;
}

/// Whether this process last swept that folder long enough ago. Listing a folder of many thousand
/// files costs more than writing one of them.
bool toca_barrer(const Ruta& carpeta) {
    static std::mutex cerrojo;
    static std::unordered_map<std::string, std::chrono::steady_clock::time_point> barridas;
    const auto ahora = std::chrono::steady_clock::now();
    const std::scoped_lock bloqueo(cerrojo);
    const auto [barrida, primera] = barridas.try_emplace(absoluta(carpeta).string(), ahora);
    if (!primera && ahora - barrida->second < intervalo_de_barrido) return false;
    barrida->second = ahora;
    return true;
}

/// Deletes what killed writers left in that folder. A live writer keeps its temporary locked.
void barrer_abandonados(const Ruta& carpeta) {
    if (!toca_barrer(carpeta)) return;
    const base::Dueno<DIR, closedir> abierta(opendir(carpeta.c_str()));
    if (!abierta) return;
    while (const dirent* entrada = readdir(abierta.get())) {
        const Ruta temporal = carpeta / entrada->d_name;
        Descriptor abierto;
        if (es_temporal(temporal) && abandonado(temporal, abierto)) unlink(temporal.c_str());
    }
}

/// Makes a rename survive a power cut. The file is in place whether or not this works.
void sincronizar_carpeta(const Ruta& carpeta) {
    const Descriptor abierta(open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (abierta) fsync(*abierta);
}

ResultadoArchivo<> a_nombre_de(const Ruta& ruta, const ResultadoArchivo<>& resultado) {
    if (!resultado) return fallo(ErrorArchivo{ruta, resultado.error().codigo});
    return {};
}

}  // namespace

bool es_temporal(const Ruta& ruta) {
    const std::string nombre = ruta.filename();
    return nombre.starts_with('.') && nombre.ends_with(sufijo_temporal);
}

ResultadoArchivo<EscrituraAtomica> EscrituraAtomica::empezar(const Ruta& destino,
                                                             std::optional<unsigned> permisos,
                                                             SiEsEnlace enlace) {
    if (destino.native().contains('\0')) return fallo_de_sistema(destino, EINVAL);
    const auto propio = metadatos_sin_seguir(destino);
    const bool reemplaza_enlace =
        propio && propio->tipo == TipoDeEntrada::Enlace && enlace == SiEsEnlace::Reemplazar;
    // A link that gives way takes nothing from what it points to, not even its mode.
    const auto actual = reemplaza_enlace ? propio : metadatos(destino);
    if (actual && !reemplaza_enlace && actual->tipo != TipoDeEntrada::Archivo) {
        return fallo_de_sistema(destino, actual->tipo == TipoDeEntrada::Carpeta ? EISDIR : EINVAL);
    }
    if (actual && !reemplaza_enlace && !permisos) permisos = actual->permisos;

    const Ruta real =
        actual && !reemplaza_enlace && enlace == SiEsEnlace::Seguir ? resuelta(destino) : destino;
    auto archivo =
        Archivo::abrir(temporal_para(real), Archivo::Modo::Crear, permisos ? 0600 : 0666);
    if (!archivo) return fallo(ErrorArchivo{destino, archivo.error().codigo});
    // Held while it lives, so that nobody takes the temporary for a killed writer's. File systems
    // without locks refuse this, and then nobody sweeps it.
    (void)flock(static_cast<int>(archivo->nativo()), LOCK_EX | LOCK_NB);
    barrer_abandonados(carpeta_de(real));
    // The owner can write it until `confirmar`, since a library may open it again by its name.
    EscrituraAtomica escritura(destino, real, std::move(*archivo));
    escritura.permisos_ = permisos;
    escritura.anotada_ = anotar_pendiente(escritura.temporal());
    return escritura;
}

EscrituraAtomica::EscrituraAtomica(Ruta nombrada, Ruta destino, Archivo archivo)
    : nombrada_(std::move(nombrada)), destino_(std::move(destino)), archivo_(std::move(archivo)) {}

EscrituraAtomica::EscrituraAtomica(EscrituraAtomica&& otra) noexcept
    : nombrada_(std::move(otra.nombrada_)),
      destino_(std::move(otra.destino_)),
      archivo_(std::move(otra.archivo_)),
      permisos_(otra.permisos_),
      pendiente_(std::exchange(otra.pendiente_, false)),
      anotada_(std::exchange(otra.anotada_, -1)) {}

EscrituraAtomica& EscrituraAtomica::operator=(EscrituraAtomica&& otra) noexcept {
    std::swap(nombrada_, otra.nombrada_);
    std::swap(destino_, otra.destino_);
    std::swap(archivo_, otra.archivo_);
    std::swap(permisos_, otra.permisos_);
    std::swap(pendiente_, otra.pendiente_);
    std::swap(anotada_, otra.anotada_);
    return *this;
}

EscrituraAtomica::~EscrituraAtomica() {
    if (pendiente_) (void)borrar(temporal());
    olvidar_pendiente(anotada_);
}

ResultadoArchivo<> EscrituraAtomica::escribir(std::string_view datos) {
    return a_nombre_de(nombrada_, archivo_.escribir(datos));
}

ResultadoArchivo<> EscrituraAtomica::colocar(bool reemplazar) {
    // File systems without permissions refuse this, and lose nothing by it.
    if (permisos_) fchmod(static_cast<int>(archivo_.nativo()), *permisos_);
    INTENTAR(archivo_.sincronizar());
    INTENTAR(reemplazar ? renombrar(temporal(), destino_)
                        : renombrar_sin_reemplazar(temporal(), destino_));
    pendiente_ = false;
    olvidar_pendiente(std::exchange(anotada_, -1));
    sincronizar_carpeta(carpeta_de(destino_));
    return {};
}

ResultadoArchivo<> EscrituraAtomica::confirmar() {
    return a_nombre_de(nombrada_, colocar(true));
}

ResultadoArchivo<> EscrituraAtomica::confirmar_sin_reemplazar() {
    return a_nombre_de(nombrada_, colocar(false));
}

}  // namespace tovel::plataforma
