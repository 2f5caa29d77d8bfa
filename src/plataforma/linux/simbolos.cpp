// Names for the calls of a stack, from the symbol tables of the ELF files that hold them.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/linux/posix.hpp"
#include "plataforma/pila.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

// A report names the files of its stack, and a later start reads them: these bound what a file
// that is not what it claims can make that start do.
/// Larger than any program or library a person runs.
constexpr uint64_t tamano_maximo_elf = uint64_t{4} << 30;
/// A linked file has a few dozen sections, and one table of each kind.
constexpr uint64_t secciones_maximas = 4096;
/// Symbols read from one table: more than any program has.
constexpr uint64_t simbolos_maximos = uint64_t{1} << 22;
/// Functions kept from one table, which bounds the memory that naming a stack takes.
constexpr size_t funciones_maximas = size_t{1} << 20;
/// Lines of a stack that are named; `backtrace` gives far fewer.
constexpr size_t llamadas_maximas = 256;

/// A whole file mapped for reading, as long as it lives.
class Mapeado {
public:
    Mapeado(const Mapeado&) = delete;
    Mapeado& operator=(const Mapeado&) = delete;
    ~Mapeado() { munmap(const_cast<char*>(bytes_.data()), bytes_.size()); }

    /// None when the file cannot be mapped, or was changed after `hasta` (seconds since 1970).
    static std::unique_ptr<Mapeado> abrir(const Ruta& ruta, std::optional<int64_t> hasta) {
        // Without O_NONBLOCK, a report naming a pipe would stop the start that reads it.
        const Descriptor archivo(sin_interrupcion(
            [&] { return open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }));
        struct stat datos {};
        if (!archivo || fstat(*archivo, &datos) != 0 || !S_ISREG(datos.st_mode) ||
            datos.st_size <= 0 || static_cast<uint64_t>(datos.st_size) > tamano_maximo_elf ||
            (hasta && datos.st_mtim.tv_sec > *hasta)) {
            return nullptr;
        }
        const auto largo = static_cast<size_t>(datos.st_size);
        void* inicio = mmap(nullptr, largo, PROT_READ, MAP_PRIVATE, *archivo, 0);
        if (inicio == MAP_FAILED) return nullptr;
        return std::unique_ptr<Mapeado>(new Mapeado({static_cast<const char*>(inicio), largo}));
    }

    /// A copy of the `T` at `desde`, when the file holds all of it.
    template <class T>
    std::optional<T> leer(uint64_t desde) const {
        if (desde > bytes_.size() || bytes_.size() - desde < sizeof(T)) return std::nullopt;
        T valor;
        std::memcpy(&valor, bytes_.data() + desde, sizeof(T));
        return valor;
    }

    /// The text that ends at the first zero byte from `desde` up to `hasta`.
    std::string_view texto(uint64_t desde, uint64_t hasta) const {
        hasta = std::min<uint64_t>(hasta, bytes_.size());
        if (desde >= hasta) return {};
        const std::string_view zona = bytes_.substr(desde, hasta - desde);
        const size_t fin = zona.find('\0');
        return fin == std::string_view::npos ? std::string_view() : zona.substr(0, fin);
    }

private:
    explicit Mapeado(std::string_view bytes) : bytes_(bytes) {}
    std::string_view bytes_;
};

struct Simbolo {
    std::string nombre;
    uint64_t desde = 0;
};

/// Whether the time given to naming a stack has run out; looked at now and then, since the clock
/// costs more than a symbol.
class Plazo {
public:
    explicit Plazo(std::optional<base::Instante> limite) : limite_(limite) {}

    bool agotado() {
        if (agotado_ || !limite_ || ++vueltas_ % 4096 != 0) return agotado_;
        agotado_ = base::Reloj::now() >= *limite_;
        return agotado_;
    }

private:
    std::optional<base::Instante> limite_;
    uint64_t vueltas_ = 0;
    bool agotado_ = false;
};

/// A function of a symbol table, and its place in it.
struct Funcion {
    uint64_t desde = 0, tamano = 0, orden = 0;
    std::string_view nombre;
};

/// The named functions of the first table of that kind in `elf`, sorted by where they start, so
/// that each call of a stack is found without reading the table again.
std::vector<Funcion> funciones_de(const Mapeado& elf, uint32_t tipo, Plazo& plazo) {
    const auto cabecera = elf.leer<Elf64_Ehdr>(0);
    if (!cabecera || std::memcmp(cabecera->e_ident, ELFMAG, SELFMAG) != 0 ||
        cabecera->e_ident[EI_CLASS] != ELFCLASS64 || cabecera->e_shentsize != sizeof(Elf64_Shdr)) {
        return {};
    }
    const auto seccion = [&](uint64_t indice) -> std::optional<Elf64_Shdr> {
        if (indice >= cabecera->e_shnum) return std::nullopt;
        return elf.leer<Elf64_Shdr>(cabecera->e_shoff + indice * sizeof(Elf64_Shdr));
    };
    // Only the first table of its kind: a file that claims more is not one that ran.
    std::optional<Elf64_Shdr> tabla;
    const uint64_t secciones = std::min<uint64_t>(cabecera->e_shnum, secciones_maximas);
    for (uint64_t i = 0; i < secciones && !tabla; ++i) {
        tabla = seccion(i);
        if (tabla && tabla->sh_type != tipo) tabla.reset();
    }
    const auto nombres = tabla ? seccion(tabla->sh_link) : std::nullopt;
    if (!nombres) return {};
    std::vector<Funcion> funciones;
    const uint64_t simbolos =
        std::min<uint64_t>(tabla->sh_size / sizeof(Elf64_Sym), simbolos_maximos);
    for (uint64_t j = 0; j < simbolos && !plazo.agotado(); ++j) {
        const auto simbolo = elf.leer<Elf64_Sym>(tabla->sh_offset + j * sizeof(Elf64_Sym));
        if (!simbolo) break;
        const auto clase = ELF64_ST_TYPE(simbolo->st_info);
        if ((clase != STT_FUNC && clase != STT_GNU_IFUNC) || simbolo->st_shndx == SHN_UNDEF ||
            simbolo->st_size == 0) {
            continue;
        }
        const auto nombre =
            elf.texto(nombres->sh_offset + simbolo->st_name, nombres->sh_offset + nombres->sh_size);
        // A name with a line's end or another control in it would put lines of its own into the
        // report: no program is linked with one.
        if (nombre.empty() ||
            std::ranges::any_of(nombre, [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
            continue;
        }
        if (funciones.size() == funciones_maximas) break;
        funciones.push_back({simbolo->st_value, simbolo->st_size, j, nombre});
    }
    std::ranges::sort(funciones, {}, [](const Funcion& f) { return std::pair(f.desde, f.orden); });
    return funciones;
}

/// The one that holds `direccion`, the first in its table when several do. Functions hardly ever
/// overlap, so only a few of those that start before the address are looked at.
const Funcion* funcion_en(const std::vector<Funcion>& funciones, uint64_t direccion) {
    constexpr int vecinas = 16;
    auto despues = std::ranges::upper_bound(funciones, direccion, {}, &Funcion::desde);
    const Funcion* hallada = nullptr;
    for (int i = 0; i < vecinas && despues != funciones.begin(); ++i) {
        const Funcion& antes = *--despues;
        if (direccion - antes.desde < antes.tamano && (!hallada || antes.orden < hallada->orden)) {
            hallada = &antes;
        }
    }
    return hallada;
}

/// One file of a stack: mapped, and its functions read once, from its full symbol table and from
/// the one that it exports.
struct ArchivoDePila {
    std::unique_ptr<Mapeado> elf;
    std::optional<std::array<std::vector<Funcion>, 2>> funciones;

    /// The function whose code holds `direccion`, an address of the file as it is linked.
    std::optional<Simbolo> funcion(uint64_t direccion, Plazo& plazo) {
        if (!elf) return std::nullopt;
        if (!funciones) {
            funciones = {funciones_de(*elf, SHT_SYMTAB, plazo),
                         funciones_de(*elf, SHT_DYNSYM, plazo)};
        }
        for (const auto& tabla : *funciones) {
            if (const Funcion* hallada = funcion_en(tabla, direccion))
                return Simbolo{std::string(hallada->nombre), hallada->desde};
        }
        return std::nullopt;
    }

    /// Whether the file is a program linked at a fixed address, whose calls run where it is linked.
    bool fijo() const {
        const auto cabecera = elf ? elf->leer<Elf64_Ehdr>(0) : std::nullopt;
        return cabecera && std::memcmp(cabecera->e_ident, ELFMAG, SELFMAG) == 0 &&
               cabecera->e_type == ET_EXEC;
    }
};

std::string legible(const std::string& nombre) {
    int estado = 0;
    char* claro = abi::__cxa_demangle(nombre.c_str(), nullptr, nullptr, &estado);
    const base::AlSalir liberar([&] { std::free(claro); });
    return estado == 0 && claro ? std::string(claro) : nombre;
}

std::optional<uint64_t> hexadecimal(std::string_view texto) {
    if (!texto.starts_with("0x")) return std::nullopt;
    texto.remove_prefix(2);
    uint64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor, 16);
    if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

/// The files of one stack, each opened when first named.
class Archivos {
public:
    explicit Archivos(std::optional<int64_t> hasta) : hasta_(hasta) {}

    ArchivoDePila& de(std::string_view nombre) {
        auto [lugar, nuevo] = abiertos_.try_emplace(std::string(nombre));
        if (nuevo) lugar->second.elf = Mapeado::abrir(ruta_de(nombre), hasta_);
        return lugar->second;
    }

private:
    /// A report keeps the person's folder as "~".
    static Ruta ruta_de(std::string_view nombre) {
        if (!nombre.starts_with("~/")) return Ruta(nombre);
        return Ruta(carpeta_personal().value_or("~").string() + std::string(nombre.substr(1)));
    }

    std::optional<int64_t> hasta_;
    std::map<std::string, ArchivoDePila, std::less<>> abiertos_;
};

/// A call of a program linked at a fixed address, where `backtrace_symbols` names nothing and
/// writes "file() [0xaddress]", or "file[0xaddress]" from a signal handler: the file's part ends
/// at `fin_del_archivo`, and what follows from `resto` on is kept. The address is then where the
/// program is linked, as the offset is in a position-independent one.
std::string en_lugar_fijo(std::string_view linea, size_t fin_del_archivo, size_t resto,
                          Archivos& archivos, Plazo& plazo) {
    const size_t abre = linea.rfind('['), cierra = linea.rfind(']');
    if (fin_del_archivo == 0 || cierra == std::string_view::npos || cierra < abre) {
        return std::string(linea);
    }
    const auto direccion = hexadecimal(linea.substr(abre + 1, cierra - abre - 1));
    ArchivoDePila& archivo = archivos.de(linea.substr(0, fin_del_archivo));
    // A return address: the call is the byte before.
    const auto funcion = direccion && *direccion > 0 && archivo.fijo()
                             ? archivo.funcion(*direccion - 1, plazo)
                             : std::nullopt;
    if (!funcion) return std::string(linea);
    return fmt::format("{}({}+{:#x}){}", linea.substr(0, fin_del_archivo), legible(funcion->nombre),
                       *direccion - funcion->desde, linea.substr(resto));
}

/// One line as `backtrace_symbols` writes it, "file(symbol+0xoffset) [0xaddress]" (without the
/// space from `backtrace_symbols_fd`), where the offset is from the symbol, or from the file's
/// start when no symbol is named.
std::string con_nombre(std::string_view linea, Archivos& archivos, Plazo& plazo) {
    size_t direccion = linea.rfind('[');
    if (direccion != std::string_view::npos && direccion > 0 && linea[direccion - 1] == ' ') {
        --direccion;
    }
    if (direccion == std::string_view::npos || direccion == 0) return std::string(linea);
    if (linea[direccion - 1] != ')') {
        return en_lugar_fijo(linea, direccion, direccion, archivos, plazo);
    }
    --direccion;
    const size_t abre = linea.substr(0, direccion).rfind('(');
    if (abre == std::string_view::npos) return std::string(linea);
    const std::string_view dentro = linea.substr(abre + 1, direccion - abre - 1);
    if (dentro.empty()) return en_lugar_fijo(linea, abre, direccion + 1, archivos, plazo);
    const size_t mas = dentro.rfind('+');
    const auto desplazamiento =
        hexadecimal(dentro.substr(mas == std::string_view::npos ? 0 : mas + 1));
    if (mas == std::string_view::npos || !desplazamiento) return std::string(linea);

    std::string simbolo(dentro.substr(0, mas));
    uint64_t desde_simbolo = *desplazamiento;
    if (simbolo.empty()) {
        // A return address: the call is the byte before, which may end a function that never
        // returns.
        const auto funcion =
            *desplazamiento > 0
                ? archivos.de(linea.substr(0, abre)).funcion(*desplazamiento - 1, plazo)
                : std::nullopt;
        if (!funcion) return std::string(linea);
        simbolo = funcion->nombre;
        desde_simbolo = *desplazamiento - funcion->desde;
    }
    return fmt::format("{}({}+{:#x}{}", linea.substr(0, abre), legible(simbolo), desde_simbolo,
                       linea.substr(direccion));
}

}  // namespace

std::string con_nombres(std::string_view pila, std::optional<int64_t> hasta,
                        std::optional<base::Instante> limite) {
    Archivos archivos(hasta);
    Plazo plazo(limite);
    std::string nombrada;
    size_t llamadas = 0;
    for (const std::string_view linea : base::lineas(pila)) {
        const bool nombrar = ++llamadas <= llamadas_maximas && !plazo.agotado();
        nombrada += nombrar ? con_nombre(linea, archivos, plazo) : std::string(linea);
        nombrada += '\n';
    }
    return base::sanear_utf8(nombrada);
}

}  // namespace tovel::plataforma
