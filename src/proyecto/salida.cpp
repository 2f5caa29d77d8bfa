#include "proyecto/salida.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/estado.hpp"
#include "proyecto/hechos_aqui.hpp"
#include "proyecto/rutas.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::proyecto {
namespace {

using plataforma::TipoDeEntrada;

/// Enough of a project file to hold its `formato`, which the writer puts first.
constexpr size_t bytes_de_cabecera = 512;

/// Whether a file begins as a project file does, whatever its name: a hard link or a copy of one
/// under a name without the project ending.
bool parece_proyecto(const Ruta& ruta) {
    auto archivo = plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Leer);
    if (!archivo) return false;
    std::array<char, bytes_de_cabecera> bytes{};
    const auto leidos = archivo->leer(bytes);
    if (!leidos) return false;
    std::string_view resto = base::recortar(std::string_view(bytes.data(), *leidos));
    if (!resto.starts_with('{')) return false;
    constexpr std::string_view clave = "\"formato\"";
    const size_t en = resto.find(clave);
    if (en == std::string_view::npos) return false;
    resto = base::recortar(resto.substr(en + clave.size()));
    if (!resto.starts_with(':')) return false;
    resto = base::recortar(resto.substr(1));
    if (!resto.starts_with('"')) return false;
    resto.remove_prefix(1);
    const size_t fin = resto.find('"');
    return fin != std::string_view::npos && es_formato_proyecto(resto.substr(0, fin));
}

bool es_otro_proyecto(const Ruta& salida) {
    if (!plataforma::es_archivo(salida)) return false;
    return es_archivo_proyecto(salida) || es_archivo_proyecto(plataforma::resuelta(salida)) ||
           parece_proyecto(salida);
}

/// The media of the project and the files beside them that the project or the media link to.
std::vector<Ruta> archivos_usados(const Proyecto& proyecto, const Ruta& carpeta) {
    std::vector<Ruta> usados;
    const auto si_existe = [&](Ruta ruta) {
        if (plataforma::existe(ruta)) usados.push_back(std::move(ruta));
    };
    for (const auto& [id, medio] : proyecto.medios) {
        const Ruta ruta = carpeta / medio.ruta;
        usados.push_back(ruta);
        if (medio.transcripcion) usados.push_back(carpeta / *medio.transcripcion);
        si_existe(transcripcion::ruta_junto_a(ruta));
        // A recorded take keeps its sheet beside it, under the same name.
        if (plataforma::extension_minusculas(ruta) == "wav")
            si_existe(Ruta(ruta).replace_extension("json"));
    }
    return usados;
}

bool es_una_de(const Ruta& salida, std::span<const Ruta> rutas) {
    return std::ranges::any_of(
        rutas, [&](const Ruta& ruta) { return plataforma::mismo_archivo(salida, ruta); });
}

/// A permitted file is exempt under its own name only: a medium that another name links to it
/// is still protected.
bool exenta(const Ruta& usada, std::span<const Ruta> permitidas) {
    return std::ranges::any_of(permitidas, [&](const Ruta& permitida) {
        return usada.filename() == permitida.filename() &&
               plataforma::mismo_archivo(usada, permitida);
    });
}

/// The undo history that holds `ruta`: a folder "<project file>.historial" beside its file, or one
/// put aside as "….historial.anterior-2". Everything in it is the project's own.
std::optional<Ruta> historial_que_la_tiene(const Ruta& ruta) {
    constexpr std::string_view sufijo = ".historial";
    for (Ruta carpeta = ruta.parent_path(); carpeta.has_relative_path();
         carpeta = carpeta.parent_path()) {
        const std::string nombre = carpeta.filename().string();
        const size_t en = nombre.rfind(sufijo);
        if (en == std::string::npos || en == 0) continue;
        const std::string_view resto = std::string_view(nombre).substr(en + sufijo.size());
        if (!resto.empty() && !resto.starts_with(".anterior")) continue;
        if (plataforma::es_archivo(carpeta.parent_path() / nombre.substr(0, en))) return carpeta;
    }
    return std::nullopt;
}

/// The folder of the nearest project file in `carpeta` or above it, as written; none without one.
Ruta carpeta_de_proyecto_que_la_tiene(const Ruta& carpeta) {
    for (Ruta arriba = plataforma::absoluta(carpeta); arriba.has_relative_path();
         arriba = arriba.parent_path()) {
        const auto entradas = plataforma::listar(arriba);
        if (!entradas) continue;
        const bool tiene = std::ranges::any_of(*entradas, [](const Ruta& entrada) {
            return es_archivo_proyecto(entrada) && plataforma::es_archivo(entrada);
        });
        if (tiene) return arriba;
    }
    return {};
}

/// The folder that the output must not leave once links are followed: the caller's, or the
/// project's for a path named inside it, so that a link planted there never takes a write away.
Ruta carpeta_obligada(const Ruta& salida, const ContextoSalida& contexto) {
    if (!contexto.dentro_de.empty() || contexto.archivo_proyecto.empty()) {
        return contexto.dentro_de;
    }
    const Ruta carpeta = plataforma::absoluta(contexto.archivo_proyecto).parent_path();
    return plataforma::esta_dentro(plataforma::absoluta(salida), carpeta) ? carpeta : Ruta();
}

/// The nearest folder of `salida` that exists, which is where any missing ones would be made.
Ruta carpeta_existente(const Ruta& salida) {
    Ruta carpeta = plataforma::absoluta(salida).parent_path();
    while (carpeta.has_relative_path() && !plataforma::existe(carpeta))
        carpeta = carpeta.parent_path();
    return carpeta;
}

Resultado<> comprobar_lugar(const Ruta& salida) {
    const auto propio = plataforma::metadatos_sin_seguir(salida);
    const bool no_es_archivo =
        !salida.has_filename() ||
        (propio && propio->tipo != TipoDeEntrada::Archivo && propio->tipo != TipoDeEntrada::Enlace);
    if (no_es_archivo) return fallo(i18n::t("salida-no-es-archivo", {{"ruta", salida}}));
    const Ruta carpeta = carpeta_existente(salida);
    if (const auto puede = plataforma::puede_escribir_en(carpeta); !puede) {
        return fallo(i18n::t("salida-carpeta-sin-permiso",
                             {{"carpeta", carpeta}, {"error", puede.error().causa()}}));
    }
    return {};
}

}  // namespace

Resultado<> comprobar_salida(const Ruta& salida, const ContextoSalida& contexto) {
    if (salida.empty()) return fallo(i18n::t("salida-sin-nombre"));
    if (es_una_de(salida, contexto.entradas))
        return fallo(i18n::t("salida-pisa-entrada", {{"ruta", salida}}));
    bool usada = !contexto.archivo_proyecto.empty() &&
                 plataforma::mismo_archivo(salida, contexto.archivo_proyecto);
    if (!usada && contexto.proyecto) {
        const Ruta carpeta = plataforma::absoluta(contexto.archivo_proyecto).parent_path();
        usada = std::ranges::any_of(archivos_usados(*contexto.proyecto, carpeta),
                                    [&](const Ruta& archivo) {
                                        return plataforma::mismo_archivo(salida, archivo) &&
                                               !exenta(archivo, contexto.permitidas);
                                    });
    }
    if (usada) return fallo(i18n::t(contexto.clave_usado, {{"ruta", salida}}));
    if (es_otro_proyecto(salida))
        return fallo(i18n::t("salida-pisa-otro-proyecto", {{"ruta", salida}}));
    INTENTAR(comprobar_fuera_del_historial(salida));
    // Resolved as the system does: a ".." after a link leaves from where the link leads.
    const Ruta llegada = plataforma::resuelta(plataforma::carpeta_de(salida)) / salida.filename();
    if (const Ruta carpeta = carpeta_obligada(salida, contexto); !carpeta.empty()) {
        if (!plataforma::esta_dentro(llegada, plataforma::resuelta(carpeta))) {
            return fallo(
                i18n::t("salida-fuera-de-carpeta", {{"ruta", salida}, {"carpeta", carpeta}}));
        }
    }
    return comprobar_lugar(salida);
}

Resultado<> comprobar_fuera_del_historial(const Ruta& ruta) {
    const Ruta llegada = plataforma::resuelta(plataforma::carpeta_de(ruta)) / ruta.filename();
    auto historial = historial_que_la_tiene(plataforma::absoluta(ruta));
    if (!historial) historial = historial_que_la_tiene(llegada);
    if (historial) {
        return fallo(i18n::t("salida-en-historial", {{"ruta", ruta}, {"carpeta", *historial}}));
    }
    return {};
}

Resultado<> comprobar_carpeta_de_salida(const Ruta& carpeta) {
    if (carpeta.empty()) return fallo(i18n::t("salida-sin-nombre"));
    // Looked for from a file that would go into it, as written and once links are followed.
    auto historial = historial_que_la_tiene(plataforma::absoluta(carpeta) / "");
    if (!historial) historial = historial_que_la_tiene(plataforma::resuelta(carpeta) / "");
    if (historial) {
        return fallo(i18n::t("salida-en-historial", {{"ruta", carpeta}, {"carpeta", *historial}}));
    }
    const Ruta propia = carpeta_de_proyecto_que_la_tiene(carpeta);
    if (propia.empty()) return {};
    const Ruta llegada = plataforma::resuelta(carpeta);
    const Ruta suya = plataforma::resuelta(propia);
    if (llegada != suya && !plataforma::esta_dentro(llegada, suya)) {
        return fallo(i18n::t("salida-fuera-de-carpeta", {{"ruta", carpeta}, {"carpeta", propia}}));
    }
    return {};
}

namespace {

/// What the umask takes from the files that this process creates, asked without setting it, which
/// another thread could see meanwhile.
unsigned mascara_de_creacion() {
    const auto estado = plataforma::leer_bytes("/proc/self/status");
    const size_t en = estado ? estado->find("\nUmask:\t") : std::string::npos;
    if (en == std::string::npos) return 022U;
    return static_cast<unsigned>(std::strtoul(estado->c_str() + en + 8, nullptr, 8)) & 0777U;
}

}  // namespace

std::optional<unsigned> permisos_de_salida(const Ruta& salida, const ContextoSalida& contexto) {
    if (plataforma::metadatos_sin_seguir(salida)) return std::nullopt;
    std::optional<unsigned> permisos;
    const auto limitar = [&](const Ruta& fuente) {
        if (fuente.empty()) return;
        if (const auto suyos = plataforma::permisos_junto_a(fuente))
            permisos = permisos.value_or(0666U) & *suyos;
    };
    limitar(contexto.archivo_proyecto);
    for (const Ruta& entrada : contexto.entradas) limitar(entrada);
    // Never more open than the file would be made anyway.
    if (permisos) *permisos &= ~mascara_de_creacion();
    return permisos;
}

Resultado<> escribir_salida(const Ruta& salida, std::string_view datos,
                            const ContextoSalida& contexto) {
    INTENTAR(comprobar_salida(salida, contexto));
    const auto escrito =
        plataforma::escribir_atomico(salida, datos, permisos_de_salida(salida, contexto));
    if (!escrito) return fallo(escrito.error().texto());
    return {};
}

Resultado<> comprobar_salida_guardada(const Ruta& salida, const Ruta& archivo_proyecto,
                                      const Ruta& raiz, bool carpeta_elegida) {
    const Ruta absoluta = plataforma::absoluta(salida);
    const auto hechos = renders::leer_de_proyecto(raiz, plataforma::absoluta(archivo_proyecto),
                                                  std::numeric_limits<size_t>::max());
    const auto alguna_vez = [&](const auto& ahi) {
        return std::ranges::any_of(hechos, [&](const RenderHecho& hecho) {
            return hecho.resultado == "hecho" && ahi(hecho.salida);
        });
    };
    if (plataforma::metadatos_sin_seguir(salida) &&
        !alguna_vez([&](const Ruta& hecha) { return misma_ruta(hecha, absoluta); })) {
        return fallo(i18n::t("salida-guardada-pisaria", {{"ruta", salida}}));
    }
    // The folder as the write reaches it: links on the way there lead wherever they point. One
    // elsewhere is the person's choice once this project has been rendered there.
    const Ruta carpeta = absoluta.parent_path();
    const Ruta llegada = plataforma::resuelta(carpeta);
    const Ruta propia = plataforma::resuelta(plataforma::absoluta(archivo_proyecto).parent_path());
    const bool suya = carpeta_elegida || llegada == propia ||
                      plataforma::esta_dentro(llegada, propia) ||
                      hechos_aqui::carpeta_elegida(raiz, archivo_proyecto, carpeta) ||
                      alguna_vez([&](const Ruta& hecha) {
                          return plataforma::resuelta(hecha.parent_path()) == llegada;
                      });
    if (!suya) return fallo(i18n::t("salida-guardada-carpeta", {{"carpeta", carpeta}}));
    return {};
}

}  // namespace tovel::proyecto
