#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// Files and folders. Nothing here throws. Links are followed unless said.
namespace tovel::plataforma {

struct ErrorArchivo {
    Ruta ruta;
    std::error_code codigo;

    std::string causa() const;  ///< The system's own text.
    std::string texto() const;  ///< "<ruta>: <causa>"
    bool no_existe() const { return codigo == std::errc::no_such_file_or_directory; }
    bool ya_existe() const { return codigo == std::errc::file_exists; }
};

template <class T = void>
using ResultadoArchivo = Resultado<T, ErrorArchivo>;

/// An open file. Child processes do not inherit it.
class Archivo {
public:
    enum class Modo {
        Leer,    ///< A regular file: a pipe or a device is refused rather than waited for.
        Crear,   ///< Fails when anything has that name.
        Anadir,  ///< Creates it when missing; every write goes to the end.
        Editar,  ///< Creates it when missing; keeps what it holds.
    };

    /// `permisos` applies when the file is created.
    static ResultadoArchivo<Archivo> abrir(const Ruta& ruta, Modo modo, unsigned permisos = 0666);

    Archivo(Archivo&& otro) noexcept;
    Archivo& operator=(Archivo&& otro) noexcept;
    ~Archivo();

    /// Fills `destino`; fewer bytes only at the end of the file.
    ResultadoArchivo<size_t> leer(std::span<char> destino);
    ResultadoArchivo<> escribir(std::string_view datos);
    ResultadoArchivo<> ir_a(uint64_t posicion);
    ResultadoArchivo<> truncar(uint64_t bytes);
    ResultadoArchivo<uint64_t> tamano() const;
    /// Returns when what was written is on the disk.
    ResultadoArchivo<> sincronizar();

    const Ruta& ruta() const { return ruta_; }
    intptr_t nativo() const { return nativo_; }

private:
    Archivo(Ruta ruta, intptr_t nativo) : ruta_(std::move(ruta)), nativo_(nativo) {}

    Ruta ruta_;
    intptr_t nativo_;
};

/// What a write does when its target is a symbolic link.
enum class SiEsEnlace {
    Reemplazar,  ///< The link gives way to a regular file; what it points to is never touched.
    Seguir,      ///< The file it points to is replaced, and the link stays. Only for a person's
                 ///< own settings file that they keep linked on purpose.
};

/// The one way to write a file: a unique hidden temporary beside the target, which takes the
/// target's place on `confirmar` and is deleted otherwise. The target keeps its permissions; a
/// target that is a link is replaced by a regular file unless the caller says otherwise, so that a
/// link planted in a folder never sends a write elsewhere. Errors name the target. Starting one
/// deletes, now and then, the temporaries that killed writers left in the same folder, once they
/// are a minute old; a stop request or a crash that ends the program deletes the unfinished ones
/// itself.
class EscrituraAtomica {
public:
    /// The folder must exist. `permisos` overrides the target's own.
    static ResultadoArchivo<EscrituraAtomica> empezar(const Ruta& destino,
                                                      std::optional<unsigned> permisos = {},
                                                      SiEsEnlace enlace = SiEsEnlace::Reemplazar);

    EscrituraAtomica(EscrituraAtomica&& otra) noexcept;
    EscrituraAtomica& operator=(EscrituraAtomica&& otra) noexcept;
    ~EscrituraAtomica();

    ResultadoArchivo<> escribir(std::string_view datos);
    Archivo& archivo() { return archivo_; }
    /// For a library that opens the file itself; it must have closed it by `confirmar`.
    const Ruta& temporal() const { return archivo_.ruta(); }

    ResultadoArchivo<> confirmar();
    /// The same, but fails with `ya_existe` rather than replace anything.
    ResultadoArchivo<> confirmar_sin_reemplazar();

private:
    EscrituraAtomica(Ruta nombrada, Ruta destino, Archivo archivo);
    ResultadoArchivo<> colocar(bool reemplazar);

    Ruta nombrada_;
    Ruta destino_;
    Archivo archivo_;
    std::optional<unsigned> permisos_;
    bool pendiente_ = true;
    int anotada_ = -1;  ///< For a stop or a crash to delete the temporary.
};

/// Whether a name is one that `EscrituraAtomica` gives its temporaries.
bool es_temporal(const Ruta& ruta);

ResultadoArchivo<std::string> leer_bytes(const Ruta& ruta);
/// The same, but a file of more than `maximo` bytes fails with `std::errc::file_too_large` and
/// never takes more memory than that.
ResultadoArchivo<std::string> leer_bytes(const Ruta& ruta, uint64_t maximo);
/// Also fails when the file is not UTF-8.
ResultadoArchivo<std::string> leer_texto(const Ruta& ruta);
ResultadoArchivo<std::string> leer_texto(const Ruta& ruta, uint64_t maximo);
/// Far more than any settings or list file holds: reading or copying more would stop the program
/// that meets it at its start.
inline constexpr uint64_t tamano_maximo_de_ajustes = uint64_t{64} << 20;
ResultadoArchivo<> escribir_atomico(const Ruta& ruta, std::string_view datos,
                                    std::optional<unsigned> permisos = {},
                                    SiEsEnlace enlace = SiEsEnlace::Reemplazar);

/// Appends a line and its line feed in one write, so that lines of several programs never mix.
/// After a last line that was torn, it starts a new one. `permisos` apply when the file is made.
ResultadoArchivo<> anadir_linea(const Ruta& ruta, std::string_view linea, unsigned permisos = 0666);

/// Keeps a copy of a file that could not be understood as "<name>.ilegible[-N]", before something
/// replaces it, and gives the copy's path. When this fails, the caller must not write the file.
/// One too large to copy in a moment is moved there instead, as `apartar` does.
ResultadoArchivo<Ruta> apartar_copia(const Ruta& ruta);
/// Where `apartar_copia` would keep that file's copy now: the first of those names that is free
/// or already holds the same bytes.
Ruta copia_apartada(const Ruta& ruta);
/// Moves a file or anything else that could not be understood to the first free
/// "<name>.ilegible[-N]", so that the person can still get it back and nothing meets it again, and
/// gives its new path.
ResultadoArchivo<Ruta> apartar(const Ruta& ruta);

ResultadoArchivo<> crear_carpetas(const Ruta& ruta);
/// The same, but the folder, when made here, takes at most `permisos` (its parents are made as
/// usual). One that is there already is left as it is.
ResultadoArchivo<> crear_carpeta_con(const Ruta& ruta, unsigned permisos);
/// `crear_carpeta_con` a folder that only this user can enter.
ResultadoArchivo<> crear_carpeta_privada(const Ruta& ruta);
/// `crear_carpetas` for a folder in `raiz`, where a program keeps its own data: `raiz`, when made
/// here, is private, so that what is kept in it is nobody else's to read.
ResultadoArchivo<> crear_carpetas_de_datos(const Ruta& raiz, const Ruta& carpeta);
ResultadoArchivo<> renombrar(const Ruta& origen, const Ruta& destino);
ResultadoArchivo<> renombrar_sin_reemplazar(const Ruta& origen, const Ruta& destino);
/// A file or a link, and a whole tree without following links. What is not there is no error.
ResultadoArchivo<> borrar(const Ruta& ruta);
ResultadoArchivo<> borrar_arbol(const Ruta& ruta);
/// The full paths of a folder's entries, in byte order of their names.
ResultadoArchivo<std::vector<Ruta>> listar(const Ruta& carpeta);

/// What tells that a file has changed.
struct Sello {
    uint64_t bytes = 0;
    int64_t modificado_ns = 0;  ///< Since 1970.

    auto operator<=>(const Sello&) const = default;
};

enum class TipoDeEntrada { Archivo, Carpeta, Enlace, Otro };

struct Metadatos {
    TipoDeEntrada tipo = TipoDeEntrada::Otro;
    Sello sello;
    unsigned permisos = 0;
    bool propio = true;  ///< It belongs to the user that runs this program.
};

ResultadoArchivo<Metadatos> metadatos(const Ruta& ruta);
/// Takes from a file or folder what `permisos` do not allow, and gives it nothing. A link is left
/// as it is.
ResultadoArchivo<> limitar_permisos(const Ruta& ruta, unsigned permisos);
/// What a new file made beside `vecino`, and holding what it holds or is made from, may let
/// others do: no more than `vecino` does. None when `vecino` cannot be looked at.
std::optional<unsigned> permisos_junto_a(const Ruta& vecino);
/// A folder for files that take `permisos` (none: as the umask has it): it lets others no more
/// than they do, and enter it where they may read. Its parents are made as `crear_carpetas` does.
ResultadoArchivo<> crear_carpeta_para(const Ruta& carpeta, std::optional<unsigned> permisos);
ResultadoArchivo<Metadatos> metadatos_sin_seguir(const Ruta& ruta);
std::optional<Sello> sello(const Ruta& ruta);
bool existe(const Ruta& ruta);
bool es_archivo(const Ruta& ruta);
bool es_carpeta(const Ruta& ruta);

/// By file identity; paths that do not exist yet are compared resolved.
bool mismo_archivo(const Ruta& a, const Ruta& b);

/// Whether this user may create and delete files in that folder; the system's refusal otherwise.
ResultadoArchivo<> puede_escribir_en(const Ruta& carpeta);

/// A new folder that only this user can enter, removed with all it holds.
class CarpetaTemporal {
public:
    /// Named "<prefijo>XXXXXX", in the system's temporary folder unless `dentro_de` is given.
    static ResultadoArchivo<CarpetaTemporal> crear(std::string_view prefijo,
                                                   const Ruta& dentro_de = {});

    CarpetaTemporal(CarpetaTemporal&& otra) noexcept : ruta_(std::exchange(otra.ruta_, {})) {}
    ~CarpetaTemporal();

    const Ruta& ruta() const { return ruta_; }

private:
    explicit CarpetaTemporal(Ruta ruta) : ruta_(std::move(ruta)) {}

    Ruta ruta_;
};

}  // namespace tovel::plataforma
