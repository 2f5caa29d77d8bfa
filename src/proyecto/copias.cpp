#include "proyecto/copias.hpp"

#include <algorithm>
#include <functional>

#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::proyecto::copias {
namespace {

constexpr size_t copias_conservadas = 100;
constexpr size_t cifras_minimas = 5;
constexpr std::string_view terminacion = ".json";
/// The digests of the file's bytes that the last step may have left: before and after its save,
/// since it may have been stopped in between.
constexpr std::string_view nombre_del_sello = "guardado.sha256";

std::string resumen(std::string_view bytes) {
    return base::a_hex(base::sha256(bytes));
}

bool es_etiqueta_de_copia(std::string_view etiqueta) {
    if (!base::es_utf8(etiqueta)) return false;
    return std::ranges::all_of(base::a_caracteres(etiqueta),
                               [](char32_t c) { return c == U'_' || base::es_alfanumerico(c); });
}

/// "00012-mover_clip.json" gives 12 and "mover clip"; a name that the history never gives, none.
std::optional<Copia> leer_nombre(const Ruta& ruta) {
    const std::string nombre = ruta.filename().string();
    if (!nombre.ends_with(terminacion)) return std::nullopt;
    const std::string_view raiz(nombre.data(), nombre.size() - terminacion.size());
    const size_t guion = raiz.find('-');
    if (guion == std::string_view::npos || guion < cifras_minimas) return std::nullopt;
    const std::string_view cifras = raiz.substr(0, guion);
    const std::string_view etiqueta = raiz.substr(guion + 1);
    if (!std::ranges::all_of(cifras, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto numero = base::leer_entero<uint64_t>(cifras);
    if (!numero || !es_etiqueta_de_copia(etiqueta)) return std::nullopt;
    return Copia{*numero, ruta, base::reemplazar(etiqueta, "_", " ")};
}

std::string nombre_de_copia(uint64_t numero, std::string_view etiqueta) {
    auto caracteres = base::a_caracteres(etiqueta);
    std::ranges::replace_if(caracteres, std::not_fn(base::es_alfanumerico), U'_');
    return fmt::format("{:0{}}-{}{}", numero, cifras_minimas, base::de_caracteres(caracteres),
                       terminacion);
}

/// Notes that the file holds `antes` or `despues`, before a save that turns one into the other.
Resultado<> sellar(const Ruta& carpeta, std::string_view antes, std::string_view despues,
                   std::optional<unsigned> permisos) {
    INTENTAR(plataforma::escribir_atomico(
        carpeta / nombre_del_sello, resumen(antes) + '\n' + resumen(despues) + '\n', permisos));
    return {};
}

/// Whether `bytes` are what the history's last step left in the file. A history kept before
/// that was noted admits any.
bool sello_admite(const Ruta& carpeta, std::string_view bytes) {
    const auto sello = plataforma::leer_bytes(carpeta / nombre_del_sello);
    if (!sello) return sello.error().no_existe();
    return base::contiene(base::partir(*sello, '\n'), resumen(bytes));
}

/// Whether putting that copy back would leave the file as it is. A step stopped between keeping
/// its copy and saving leaves one that holds the file's bytes; an undo stopped between putting a
/// copy back and removing it, one that holds its project. `actual` is the file's project, when
/// the caller has it.
bool no_deshace_nada(const Copia& copia, std::string_view ahora, const Proyecto* actual) {
    // Every edit asks this of the newest copy, which hardly ever holds the same bytes.
    const auto sello = plataforma::sello(copia.ruta);
    if (!sello || (!actual && sello->bytes != ahora.size())) return false;
    const auto bytes = leer_bytes_proyecto(copia.ruta);
    if (!bytes) return false;
    if (*bytes == ahora) return true;
    if (!actual) return false;
    const auto anterior = de_bytes(*bytes, copia.ruta);
    return anterior && *anterior == *actual;
}

/// Drops the newest copies that would undo nothing, so that undo always undoes a real step and
/// they take no place among those kept. A copy that cannot be removed stays, and ends the walk.
Resultado<> soltar_las_que_no_deshacen(std::vector<Copia>& copias, std::string_view ahora,
                                       const Proyecto* actual) {
    while (!copias.empty() && no_deshace_nada(copias.back(), ahora, actual)) {
        if (auto borrada = plataforma::borrar(copias.back().ruta); !borrada) {
            return fallo(borrada.error().texto());
        }
        copias.pop_back();
    }
    return {};
}

/// The history lets others no more than the project does: the copies kept before it was made
/// private hold what it held, and follow it too.
void seguir_permisos(const Ruta& carpeta, const std::vector<Copia>& copias, unsigned permisos) {
    const unsigned leer = permisos & 0044U;
    (void)plataforma::limitar_permisos(carpeta, 0700U | (permisos & 0066U) | (leer >> 2U));
    for (const Copia& copia : copias) (void)plataforma::limitar_permisos(copia.ruta, permisos);
    (void)plataforma::limitar_permisos(carpeta / nombre_del_sello, permisos);
}

}  // namespace

Ruta carpeta_del_historial(const Ruta& archivo_proyecto) {
    Ruta carpeta = archivo_proyecto;
    return carpeta += ".historial";
}

Resultado<std::vector<Copia>> listar(const Ruta& carpeta) {
    std::vector<Copia> copias;
    const auto entrada = plataforma::metadatos_sin_seguir(carpeta);
    if (!entrada && entrada.error().no_existe()) return copias;
    if (!entrada || entrada->tipo != plataforma::TipoDeEntrada::Carpeta) {
        return fallo(i18n::t("cli-carpeta-historial-invalida", {{"carpeta", carpeta}}));
    }
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>{})) {
        const auto copia = leer_nombre(ruta);
        const auto tipo = plataforma::metadatos_sin_seguir(ruta);
        if (copia && tipo && tipo->tipo == plataforma::TipoDeEntrada::Archivo) {
            copias.push_back(std::move(*copia));
        }
    }
    std::ranges::stable_sort(copias, {}, &Copia::numero);
    return copias;
}

Resultado<std::string> guardar_con_copia(const Proyecto& proyecto, const Ruta& ruta,
                                         std::string_view etiqueta, std::string_view antes) {
    const Ruta carpeta = carpeta_del_historial(ruta);
    auto copias = INTENTAR(listar(carpeta));
    // The file holds another project, or one changed by other means: the copies in the folder
    // lead back to something that was never this file's.
    if (!sello_admite(carpeta, antes)) {
        INTENTAR(empezar_de_nuevo(ruta));
        copias.clear();
    }
    (void)soltar_las_que_no_deshacen(copias, antes, nullptr);
    const auto permisos = plataforma::permisos_junto_a(ruta);
    INTENTAR(plataforma::crear_carpeta_para(carpeta, permisos));
    const std::string despues = INTENTAR(a_bytes(proyecto));
    const uint64_t numero = copias.empty() ? 1 : copias.back().numero + 1;
    const Ruta copia = carpeta / nombre_de_copia(numero, etiqueta);
    const Ruta sello = carpeta / nombre_del_sello;
    const auto sello_previo = plataforma::leer_bytes(sello);
    // What a save that failed leaves in the folder: as it was.
    const auto deshacer_copia = [&] {
        (void)plataforma::borrar(copia);
        (void)(sello_previo ? plataforma::escribir_atomico(sello, *sello_previo)
                            : plataforma::borrar(sello));
    };
    INTENTAR(plataforma::escribir_atomico(copia, antes, permisos));
    if (auto sellado = sellar(carpeta, antes, despues, permisos); !sellado) {
        deshacer_copia();
        return fallo(sellado.error());
    }
    if (auto guardado = plataforma::escribir_atomico(ruta, despues); !guardado) {
        if (plataforma::leer_bytes(ruta).value_or("") == antes) deshacer_copia();
        return fallo(guardado.error().texto());
    }
    for (size_t i = 0; i + copias_conservadas <= copias.size(); ++i) {
        (void)plataforma::borrar(copias[i].ruta);
    }
    if (permisos) seguir_permisos(carpeta, copias, *permisos);
    return despues;
}

Resultado<std::string> deshacer(const Ruta& ruta) {
    const Ruta carpeta = carpeta_del_historial(ruta);
    auto copias = INTENTAR(listar(carpeta));
    if (copias.empty()) return fallo(i18n::t("cli-nada-que-deshacer"));
    const std::string ahora = plataforma::leer_bytes(ruta).value_or("");
    if (!plataforma::existe(ruta)) return fallo(i18n::t("cli-no-existe", {{"ruta", ruta}}));
    if (!sello_admite(carpeta, ahora)) {
        return fallo(i18n::t("cli-deshacer-otro-archivo", {{"ruta", ruta}, {"carpeta", carpeta}}));
    }
    const auto actual = de_bytes(ahora, ruta);
    INTENTAR(soltar_las_que_no_deshacen(copias, ahora, actual ? &*actual : nullptr));
    if (copias.empty()) return fallo(i18n::t("cli-nada-que-deshacer"));
    const Copia& ultima = copias.back();
    const auto anterior = INTENTAR(Proyecto::cargar(ultima.ruta));
    const std::string bytes = INTENTAR(a_bytes(anterior));
    INTENTAR(sellar(carpeta, ahora, bytes, plataforma::permisos_junto_a(ruta)));
    INTENTAR(plataforma::escribir_atomico(ruta, bytes));
    INTENTAR(plataforma::borrar(ultima.ruta));
    return ultima.etiqueta;
}

Resultado<> empezar_de_nuevo(const Ruta& ruta) {
    const Ruta carpeta = carpeta_del_historial(ruta);
    if (!plataforma::metadatos_sin_seguir(carpeta)) return {};
    for (int numero = 1;; ++numero) {
        Ruta aparte = carpeta;
        aparte += numero == 1 ? std::string(".anterior") : fmt::format(".anterior-{}", numero);
        const auto puesta = plataforma::renombrar_sin_reemplazar(carpeta, aparte);
        if (puesta) return {};
        if (!puesta.error().ya_existe()) return fallo(puesta.error().texto());
    }
}

}  // namespace tovel::proyecto::copias
