/*
 * Works on files through POSIX calls and gives failures back as results tied to a path.
 * `Archivo::abrir` admits regular files only, and the object it returns owns the descriptor until
 * it is destroyed or moved from; reading, writing, seeking and flushing all go through that
 * descriptor. `anadir_linea` combines these methods under an advisory lock, while the remaining
 * functions take paths and keep nothing open. Where a link itself matters they use `lstat`,
 * elsewhere `stat`, which follows it.
 */
#include "plataforma/archivos.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plataforma/linux/posix.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

// `Crear` fails when the name exists, even as a dangling link. `Anadir` can read too, because
// `anadir_linea` looks at the last byte. `Editar` keeps the existing contents, since nothing here
// truncates.
int banderas(Archivo::Modo modo) {
    switch (modo) {
        case Archivo::Modo::Leer: return O_RDONLY;
        case Archivo::Modo::Crear: return O_RDWR | O_CREAT | O_EXCL;
        case Archivo::Modo::Anadir: return O_RDWR | O_CREAT | O_APPEND;
        case Archivo::Modo::Editar: return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

int descriptor(const Archivo& archivo) {
    return static_cast<int>(archivo.nativo());
}

Metadatos metadatos_de(const struct stat& datos) {
    // Stays so for pipes, sockets and devices. `Enlace` can only come from `lstat` data.
    TipoDeEntrada tipo = TipoDeEntrada::Otro;
    if (S_ISREG(datos.st_mode)) tipo = TipoDeEntrada::Archivo;
    if (S_ISDIR(datos.st_mode)) tipo = TipoDeEntrada::Carpeta;
    if (S_ISLNK(datos.st_mode)) tipo = TipoDeEntrada::Enlace;
    // Unsigned, so that times before 1970 wrap instead of overflowing, and the cast below restores
    // the sign: -1 s plus 500,000,000 ns gives -500,000,000.
    const auto nanosegundos = static_cast<uint64_t>(datos.st_mtim.tv_sec) * 1'000'000'000 +
                              static_cast<uint64_t>(datos.st_mtim.tv_nsec);
    return {tipo,
            {static_cast<uint64_t>(datos.st_size), static_cast<int64_t>(nanosegundos)},
            datos.st_mode & 07777,
            datos.st_uid == geteuid()};
}

}  // namespace

ResultadoArchivo<Archivo> Archivo::abrir(const Ruta& ruta, Modo modo, unsigned permisos) {
    // `c_str()` would end at the NUL and open a file other than the one named.
    if (ruta.native().contains('\0')) return fallo_de_sistema(ruta, EINVAL);
    // O_NONBLOCK keeps the opening of a pipe from waiting; it means nothing for a regular file.
    Descriptor abierto(sin_interrupcion(
        [&] { return open(ruta.c_str(), banderas(modo) | O_CLOEXEC | O_NONBLOCK, permisos); }));
    struct stat datos {};
    // Asks about the open descriptor and not the path, so the file checked is the one that gets
    // used even if the name changes hands meanwhile.
    if (!abierto || fstat(*abierto, &datos) != 0) return fallo_de_sistema(ruta);
    if (!S_ISREG(datos.st_mode)) {
        return fallo_de_sistema(ruta, S_ISDIR(datos.st_mode) ? EISDIR : EINVAL);
    }
    return Archivo(ruta, abierto.soltar());
}

// The source is left with -1, so its destructor closes nothing.
Archivo::Archivo(Archivo&& otro) noexcept
    : ruta_(std::move(otro.ruta_)), nativo_(std::exchange(otro.nativo_, -1)) {}

// Swapping leaves our former descriptor to `otro`, whose destructor closes it.
Archivo& Archivo::operator=(Archivo&& otro) noexcept {
    std::swap(ruta_, otro.ruta_);
    std::swap(nativo_, otro.nativo_);
    return *this;
}

Archivo::~Archivo() {
    if (nativo_ >= 0) close(descriptor(*this));
}

// Repeats short reads until the buffer is full, so a total below its size means the end of the
// file. A failure midway drops the count, though the position has moved.
ResultadoArchivo<size_t> Archivo::leer(std::span<char> destino) {
    size_t total = 0;
    while (total < destino.size()) {
        const ssize_t leidos = sin_interrupcion([&] {
            return read(descriptor(*this), destino.data() + total, destino.size() - total);
        });
        if (leidos < 0) return fallo_de_sistema(ruta_);
        if (leidos == 0) break;
        total += static_cast<size_t>(leidos);
    }
    return total;
}

// A write may take only part: of 10 bytes, 6 may go first and 4 on the next turn. After a failure,
// the earlier part stays in the file.
ResultadoArchivo<> Archivo::escribir(std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t escritos =
            sin_interrupcion([&] { return write(descriptor(*this), datos.data(), datos.size()); });
        if (escritos < 0) return fallo_de_sistema(ruta_);
        datos.remove_prefix(static_cast<size_t>(escritos));
    }
    return {};
}

// Going past the end is allowed and does not grow the file by itself. In `Anadir` mode the
// position matters to reads only.
ResultadoArchivo<> Archivo::ir_a(uint64_t posicion) {
    if (lseek(descriptor(*this), static_cast<off_t>(posicion), SEEK_SET) < 0) {
        return fallo_de_sistema(ruta_);
    }
    return {};
}

// Also lengthens a shorter file, with zeros, and leaves the position where it was.
ResultadoArchivo<> Archivo::truncar(uint64_t bytes) {
    if (ftruncate(descriptor(*this), static_cast<off_t>(bytes)) != 0)
        return fallo_de_sistema(ruta_);
    return {};
}

ResultadoArchivo<uint64_t> Archivo::tamano() const {
    struct stat datos {};
    if (fstat(descriptor(*this), &datos) != 0) return fallo_de_sistema(ruta_);
    return static_cast<uint64_t>(datos.st_size);
}

// Covers the file, not its entry in the folder.
ResultadoArchivo<> Archivo::sincronizar() {
    // EINVAL is a file system that cannot flush, and has nothing more to offer.
    if (fsync(descriptor(*this)) != 0 && errno != EINVAL) return fallo_de_sistema(ruta_);
    return {};
}

ResultadoArchivo<> anadir_linea(const Ruta& ruta, std::string_view linea, unsigned permisos) {
    auto archivo = INTENTAR(Archivo::abrir(ruta, Archivo::Modo::Anadir, permisos));
    // Without the lock, another program's append in progress would look like a torn line. Appends
    // take a moment: one held for longer is held by something that will not let go.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls because a blocking `flock` has no time limit. Any failure other than `EWOULDBLOCK`
    // leaves the loop, and the line is appended without a lock. The lock goes when `archivo`
    // closes, after the flush.
    while (sin_interrupcion([&] { return flock(descriptor(archivo), LOCK_EX | LOCK_NB); }) != 0 &&
           errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= limite) return fallo_de_sistema(ruta, ETIMEDOUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // This start value makes an empty file need no separator.
    char ultimo = '\n';
    if (const uint64_t tamano = INTENTAR(archivo.tamano()); tamano > 0) {
        INTENTAR(archivo.ir_a(tamano - 1));
        INTENTAR(archivo.leer({&ultimo, 1}));
    }
    // After a torn "abc", this writes a line feed first, so the fragment stays on a line of its
    // own. Built as one string so that it normally goes out in a single write.
    INTENTAR(archivo.escribir(fmt::format("{}{}\n", ultimo == '\n' ? "" : "\n", linea)));
    return archivo.sincronizar();
}

ResultadoArchivo<> renombrar_sin_reemplazar(const Ruta& origen, const Ruta& destino) {
    if (renameat2(AT_FDCWD, origen.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // `EINVAL` is the answer of a file system that does not know the flag; `EEXIST`, for a taken
    // name, is returned here.
    if (errno != EINVAL) return fallo_de_sistema(destino);
    // Some network and removable file systems lack the atomic form.
    if (metadatos_sin_seguir(destino)) return fallo_de_sistema(destino, EEXIST);
    return renombrar(origen, destino);
}

ResultadoArchivo<Metadatos> metadatos(const Ruta& ruta) {
    struct stat datos {};
    if (stat(ruta.c_str(), &datos) != 0) return fallo_de_sistema(ruta);
    return metadatos_de(datos);
}

// Only takes permissions away, never adds any.
ResultadoArchivo<> limitar_permisos(const Ruta& ruta, unsigned permisos) {
    struct stat datos {};
    if (lstat(ruta.c_str(), &datos) != 0) return fallo_de_sistema(ruta);
    // The complement keeps the setuid, setgid and sticky bits: 04755 limited to 0700 gives 04700,
    // and 0400 limited to 0600 stays 0400.
    const mode_t limitados = datos.st_mode & 07777 & (permisos | ~mode_t{0777});
    // `chmod` would follow a link and change its target. Skipping it when nothing changes also
    // spares an error on files of another owner.
    if (S_ISLNK(datos.st_mode) || limitados == (datos.st_mode & 07777)) return {};
    if (chmod(ruta.c_str(), limitados) != 0) return fallo_de_sistema(ruta);
    return {};
}

ResultadoArchivo<Metadatos> metadatos_sin_seguir(const Ruta& ruta) {
    struct stat datos {};
    if (lstat(ruta.c_str(), &datos) != 0) return fallo_de_sistema(ruta);
    return metadatos_de(datos);
}

// Only the last folder gets `permisos`, less the umask. The empty path, parent of a bare name,
// ends the matter at once.
ResultadoArchivo<> crear_carpeta_con(const Ruta& ruta, unsigned permisos) {
    if (ruta.empty()) return {};
    INTENTAR(crear_carpetas(ruta.parent_path()));
    // Losing a race to create it counts as success, and what exists keeps its mode.
    if (mkdir(ruta.c_str(), permisos) == 0 || errno == EEXIST) return {};
    return fallo_de_sistema(ruta);
}

ResultadoArchivo<CarpetaTemporal> CarpetaTemporal::crear(std::string_view prefijo,
                                                         const Ruta& dentro_de) {
    const Ruta madre = dentro_de.empty() ? carpeta_temporal() : dentro_de;
    std::string nombre = madre / fmt::format("{}XXXXXX", prefijo);
    // `mkdtemp` replaces the six X in place, so `nombre` then holds the real name. The folder is
    // open to its owner only.
    if (!mkdtemp(nombre.data())) return fallo_de_sistema(madre);
    return CarpetaTemporal(nombre);
}

ResultadoArchivo<> puede_escribir_en(const Ruta& carpeta) {
    const Ruta donde = carpeta.empty() ? Ruta(".") : carpeta;
    const auto datos = INTENTAR(metadatos(donde));
    if (datos.tipo != TipoDeEntrada::Carpeta) return fallo_de_sistema(donde, ENOTDIR);
    // Adding an entry to a folder takes both write and search permission.
    if (access(donde.c_str(), W_OK | X_OK) != 0) return fallo_de_sistema(donde);
    return {};
}

}  // namespace tovel::plataforma
