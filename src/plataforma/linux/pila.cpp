#include "plataforma/pila.hpp"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

constexpr std::array senales_de_caida = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::atomic<const PlantillaDeCaida*> plantilla_puesta = nullptr;
thread_local std::array<char, 64> nombre_en_caida{};
std::atomic<bool> cayendo = false;

/// Writes without allocating: whole, or as far as the file takes it.
void escribir_todo(int archivo, const char* datos, size_t largo) {
    while (largo > 0) {
        const ssize_t escrito = write(archivo, datos, largo);
        if (escrito < 0 && errno == EINTR) continue;
        if (escrito <= 0) return;
        datos += escrito;
        largo -= static_cast<size_t>(escrito);
    }
}

void escribir_texto(int archivo, std::string_view texto) {
    escribir_todo(archivo, texto.data(), texto.size());
}

/// As the inside of a JSON string. Bytes past 0x7f pass as they are.
void escribir_escapado(int archivo, std::string_view texto, std::string_view personal) {
    constexpr std::string_view hex = "0123456789abcdef";
    std::array<char, 512> bloque{};
    size_t lleno = 0;
    const auto poner = [&](std::string_view trozo) {
        if (lleno + trozo.size() > bloque.size()) {
            escribir_todo(archivo, bloque.data(), lleno);
            lleno = 0;
        }
        std::memcpy(bloque.data() + lleno, trozo.data(), trozo.size());
        lleno += trozo.size();
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        if (personal.size() >= 3 && texto.substr(i).starts_with(personal)) {
            poner("~");
            i += personal.size() - 1;
            continue;
        }
        const auto byte = static_cast<unsigned char>(texto[i]);
        if (byte == '"' || byte == '\\') {
            const std::array<char, 2> par{'\\', static_cast<char>(byte)};
            poner({par.data(), par.size()});
        } else if (byte == '\n') {
            poner("\\n");
        } else if (byte < 0x20) {
            const std::array<char, 6> codigo{'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 15]};
            poner({codigo.data(), codigo.size()});
        } else {
            poner({&texto[i], 1});
        }
    }
    escribir_todo(archivo, bloque.data(), lleno);
}

void escribir_numero(int archivo, uint64_t numero) {
    std::array<char, 24> cifras{};
    size_t desde = cifras.size();
    do {
        cifras[--desde] = static_cast<char>('0' + numero % 10);
        numero /= 10;
    } while (numero != 0);
    escribir_todo(archivo, cifras.data() + desde, cifras.size() - desde);
}

std::string_view nombre_de_senal(int senal) {
    switch (senal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        default: return "SIGABRT";
    }
}

/// The report's folder and the data folder that holds it are made private, as every other writer
/// of the data folder makes them; the folders above, as any program would.
void crear_carpetas_en_caida(const std::string& carpeta) {
    std::array<char, 4096> camino{};
    if (carpeta.size() >= camino.size()) return;
    const size_t raiz = carpeta.rfind('/');
    const size_t privadas_desde =
        raiz == std::string::npos || raiz == 0 ? 0 : carpeta.rfind('/', raiz - 1);
    for (size_t i = 1; i <= carpeta.size(); ++i) {
        if (i != carpeta.size() && carpeta[i] != '/') continue;
        std::memcpy(camino.data(), carpeta.data(), i);
        camino[i] = '\0';
        mkdir(camino.data(),
              privadas_desde == std::string::npos || i > privadas_desde ? 0700 : 0777);
    }
}

/// How `backtrace_symbols` names this program: as it was started, which may be a relative path or
/// a bare name found on the PATH. Also its full path, which a later start can open.
struct NombresDelPrograma {
    std::string invocado, ruta;
};

const NombresDelPrograma& nombres_del_programa() {
    static const NombresDelPrograma nombres = [] {
        NombresDelPrograma leidos{.ruta = ruta_del_programa().string()};
        Dl_info datos{};
        if (dladdr(reinterpret_cast<void*>(&escribir_todo), &datos) && datos.dli_fname) {
            leidos.invocado = datos.dli_fname;
        }
        return leidos;
    }();
    return nombres;
}

/// What follows this program's name at the start of a line of the stack, when it is not named
/// there by its full path. It allocates nothing, for a signal handler calls it.
std::optional<std::string_view> tras_el_programa(std::string_view linea) {
    const NombresDelPrograma& programa = nombres_del_programa();
    if (programa.invocado.empty() || programa.invocado.starts_with('/') || programa.ruta.empty() ||
        !linea.starts_with(programa.invocado)) {
        return std::nullopt;
    }
    // "(" where the program is position-independent, "[" where it is linked at a fixed address
    // and written from a signal handler.
    const std::string_view resto = linea.substr(programa.invocado.size());
    if (!resto.starts_with('(') && !resto.starts_with('[')) return std::nullopt;
    return resto;
}

/// The stack as `backtrace_symbols_fd` writes it, read back from a file in memory.
std::string_view pila_en_caida(std::array<char, 32768>& espacio) {
    std::array<void*, 64> direcciones{};
    const int cuantas = backtrace(direcciones.data(), direcciones.size());
    const int memoria = static_cast<int>(syscall(SYS_memfd_create, "pila", 0));
    if (memoria < 0) return {};
    backtrace_symbols_fd(direcciones.data(), cuantas, memoria);
    const ssize_t leido = pread(memoria, espacio.data(), espacio.size(), 0);
    close(memoria);
    return leido > 0 ? std::string_view(espacio.data(), static_cast<size_t>(leido)) : "";
}

void escribir_informe(const PlantillaDeCaida& plantilla, int senal) {
    if (plantilla.escritos && plantilla.escritos->fetch_add(1) >= plantilla.maximo) return;
    crear_carpetas_en_caida(plantilla.carpeta.native());
    std::array<char, 4096> ruta{};
    const std::string& carpeta = plantilla.carpeta.native();
    if (carpeta.size() + plantilla.nombre.size() + 2 > ruta.size()) return;
    std::memcpy(ruta.data(), carpeta.data(), carpeta.size());
    ruta[carpeta.size()] = '/';
    std::memcpy(ruta.data() + carpeta.size() + 1, plantilla.nombre.c_str(),
                plantilla.nombre.size() + 1);
    const int archivo = open(ruta.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (archivo < 0) return;

    timespec ahora{};
    clock_gettime(CLOCK_REALTIME, &ahora);
    const char* nombre = nombre_en_caida.data();
    const bool principal = syscall(SYS_gettid) == getpid();
    static std::array<char, 32768> espacio{};

    escribir_texto(archivo, plantilla.cabeza);
    escribir_numero(archivo, ahora.tv_sec > 0 ? static_cast<uint64_t>(ahora.tv_sec) : 0);
    escribir_texto(archivo, plantilla.tras_cuando);
    escribir_texto(archivo, nombre_de_senal(senal));
    escribir_texto(archivo, " (hilo «");
    escribir_escapado(archivo, *nombre ? nombre : principal ? "main" : "sin nombre", {});
    escribir_texto(archivo, "»)");
    escribir_texto(archivo, plantilla.tras_mensaje);
    for (std::string_view pila = pila_en_caida(espacio); !pila.empty();) {
        const size_t fin = pila.find('\n');
        std::string_view linea = pila.substr(0, fin == std::string_view::npos ? fin : fin + 1);
        pila.remove_prefix(linea.size());
        if (const auto resto = tras_el_programa(linea)) {
            escribir_escapado(archivo, nombres_del_programa().ruta, plantilla.personal);
            linea = *resto;
        }
        escribir_escapado(archivo, linea, plantilla.personal);
    }
    escribir_texto(archivo, plantilla.cola);
    fsync(archivo);
    close(archivo);
}

void al_recibir_caida(int senal) {
    // A crash while writing the report ends the program without a second one.
    if (!cayendo.exchange(true)) {
        if (const PlantillaDeCaida* plantilla = plantilla_puesta.load()) {
            escribir_informe(*plantilla, senal);
        }
        borrar_pendientes();
    }
    morir_por(senal);
}

}  // namespace

std::string pila_de_llamadas() {
    std::array<void*, 64> direcciones{};
    const int cuantas = backtrace(direcciones.data(), direcciones.size());
    char** lineas = backtrace_symbols(direcciones.data(), cuantas);
    const base::AlSalir liberar([&] { std::free(lineas); });
    std::string pila;
    for (int i = 0; lineas && i < cuantas; ++i) {
        const std::string_view linea = lineas[i];
        if (const auto resto = tras_el_programa(linea)) {
            pila.append(nombres_del_programa().ruta).append(*resto);
        } else {
            pila.append(linea);
        }
        pila += '\n';
    }
    return con_nombres(pila);
}

void al_caer(const PlantillaDeCaida* plantilla) {
    static std::once_flag una_vez;
    std::call_once(una_vez, [] {
        // The first call loads what `backtrace` needs, which a handler could not do.
        std::array<void*, 4> direcciones{};
        backtrace(direcciones.data(), direcciones.size());
        nombres_del_programa();
        // Its own stack, so that a thread whose stack ran out still leaves its report.
        static std::array<char, 128 * 1024> pila_propia{};
        stack_t alterna{.ss_sp = pila_propia.data(), .ss_flags = 0, .ss_size = pila_propia.size()};
        sigaltstack(&alterna, nullptr);
        for (const int senal : senales_de_caida) {
            struct sigaction accion {};
            accion.sa_handler = al_recibir_caida;
            sigemptyset(&accion.sa_mask);
            accion.sa_flags = SA_ONSTACK;
            sigaction(senal, &accion, nullptr);
        }
    });
    plantilla_puesta = plantilla;
}

void nombrar_para_caidas(std::string_view nombre) {
    const size_t largo = std::min(nombre.size(), nombre_en_caida.size() - 1);
    std::memcpy(nombre_en_caida.data(), nombre.data(), largo);
    nombre_en_caida[largo] = '\0';
}

}  // namespace tovel::plataforma
