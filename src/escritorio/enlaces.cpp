/*
 * Reads links that reach the program and sends files, folders and addresses out to the desktop.
 * `ruta_de_enlace` only parses: it returns a path, an unusable project or nothing, and leaves the
 * opening to its caller. On the way out, `abrir_enlace` chooses between `abrir_archivo` and
 * `abrir_url`, and `abrir_archivo` turns to `mostrar_en_carpeta` for whatever `es_programa`
 * recognises. No state is kept between calls.
 */
#include "escritorio/enlaces.hpp"

#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/escritorio.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::escritorio {
namespace {

constexpr std::string_view extensiones_de_programa[] = {
    "js",  "py",  "sh",  "mjs", "cjs", "ps1", "bat",     "cmd",     "vbs",
    "wsf", "exe", "msi", "lnk", "reg", "jar", "desktop", "appimage"};

/// What follows a prefix written in any letter case.
std::optional<std::string_view> tras(std::string_view prefijo, std::string_view texto) {
    texto = base::recortar(texto);
    if (!base::iguales_ascii(texto.substr(0, prefijo.size()), prefijo)) return std::nullopt;
    return texto.substr(prefijo.size());
}

/// The system would stop reading a path at a NUL, and so open another file than the one checked.
std::string decodificar(std::string_view texto) {
    const std::string bytes = base::decodificar_porcentajes(texto);
    // The NUL is replaced after decoding, because "%00" becomes one only then. The explicit length
    // 1 matters: a view built from the bare literal would be empty.
    return base::sanear_utf8(base::reemplazar(bytes, std::string_view("\0", 1), "\uFFFD"));
}

std::string proyecto_de_consulta(std::string_view consulta) {
    for (const std::string_view par : base::partir(consulta, '&')) {
        const auto partes = base::partir_en_dos(par, "=");
        if (partes && partes->first == "proyecto") {
            // "+" turns into a space before the percent signs are decoded, so an encoded plus
            // survives: "a+b%2Bc" gives "a b+c". The first `proyecto` pair wins.
            return decodificar(base::reemplazar(partes->second, "+", " "));
        }
    }
    return "";
}

bool se_abre_por_enlace(const Ruta& ruta) {
    if (!ruta.is_absolute()) return false;
    if (!plataforma::es_archivo(ruta)) return plataforma::es_carpeta(ruta);
    return proyecto::es_archivo_proyecto(ruta) || es_video(ruta) || es_audio(ruta) ||
           es_imagen(ruta);
}

bool es_programa(const Ruta& ruta) {
    if (plataforma::es_carpeta(ruta)) return false;
    // The resolved path may carry another extension than the one given, so both names are tested.
    for (const Ruta& nombre : {ruta, plataforma::resuelta(ruta)}) {
        if (base::contiene(extensiones_de_programa, plataforma::extension_minusculas(nombre))) {
            return true;
        }
    }
    std::string principio(4, '\0');
    auto archivo = plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Leer);
    if (!archivo || !archivo->leer(principio)) return false;
    // Contents decide when the name did not: "#!" starts a script, and byte 0x7F with "ELF" an
    // executable. The buffer is four bytes long so that the second comparison covers exactly that
    // mark.
    return principio.starts_with("#!") || principio == "\177ELF";
}

}  // namespace

bool es_enlace(std::string_view texto) {
    return texto.contains("://") || tras("tovel:", texto);
}

Enlace ruta_de_enlace(std::string_view texto) {
    if (const auto ruta = tras("file://", texto)) return Ruta(decodificar(*ruta));

    const auto partes = base::partir_en_dos(tras("tovel:", texto).value_or(""), "?");
    if (!partes || !base::iguales_ascii(base::recortar(partes->first, "/"), "abrir")) return {};
    const std::string proyecto = proyecto_de_consulta(partes->second);
    if (proyecto.empty()) return {};
    if (!se_abre_por_enlace(proyecto)) return ProyectoInservible{proyecto};
    return Ruta(proyecto);
}

void mostrar_en_carpeta(const Ruta& ruta) {
    auto hilo = plataforma::lanzar_hilo(
        "tovel-revelar", [ruta](std::stop_token) { (void)plataforma::revelar(ruta); });
    // Destroying the thread object here would join it and make the caller wait. The lambda holds
    // its own copy of `ruta` because it outlives this call.
    if (hilo) hilo->detach();
}

void abrir_archivo(const Ruta& ruta) {
    // Being absolute, it cannot pass for an option or an address.
    const Ruta completa = plataforma::absoluta(ruta);
    if (es_programa(completa)) return mostrar_en_carpeta(completa);
    (void)plataforma::abrir_con_el_sistema(completa.string());
}

void abrir_url(std::string_view texto) {
    if (!tras("http://", texto) && !tras("https://", texto)) return;
    (void)plataforma::abrir_con_el_sistema(std::string(base::recortar(texto)));
}

void abrir_enlace(std::string_view destino, const Ruta& carpeta) {
    const std::string_view sin_ancla = base::recortar(destino.substr(0, destino.find('#')));
    // In "/docs", "guia.pdf#dos" gives "/docs/guia.pdf", while an absolute target replaces the
    // folder. A web address also becomes a path here, but one that does not exist, and so goes on
    // to `abrir_url`.
    const Ruta local = carpeta / decodificar(tras("file://", sin_ancla).value_or(sin_ancla));
    // A bare "#dos" leaves nothing before the anchor; without the first test it would open
    // `carpeta` itself.
    if (!sin_ancla.empty() && local.is_absolute() && plataforma::existe(local)) {
        abrir_archivo(local);
    } else {
        abrir_url(destino);
    }
}

}  // namespace tovel::escritorio
