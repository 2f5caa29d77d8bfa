/*
 * Carries media from outside the project's folder through three steps that share the same
 * `CopiaReunir` entries. Planning gives each outside file one destination and gathers under it the
 * ids that use it. Copying walks those entries in order and keeps the ones in place in `hechas`,
 * and the last step points the project's media at them. The project may change between the first
 * step and the last, so the last one checks each id again before it touches it.
 */
#include "importar/reunir.hpp"

#include <algorithm>
#include <set>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "importar/sondear.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/rutas.hpp"
#include "proyecto/salida.hpp"

namespace tovel::importar {

namespace reunir = proyecto::reunir;

namespace {

/// Read and write at most: the execute and special bits of the original are not carried over.
constexpr unsigned permisos_de_copia = 0666;

// Entries with `ya_estaba` are left out because `copiar_medios` never hands them to the
// `Copiadora`, so the total matches what progress will count. A file whose stamp cannot be read
// adds nothing.
uint64_t bytes_por_copiar(std::span<const CopiaReunir> copias) {
    uint64_t bytes = 0;
    for (const CopiaReunir& copia : copias) {
        if (copia.ya_estaba) continue;
        if (const auto sello = plataforma::sello(copia.origen)) bytes += sello->bytes;
    }
    return bytes;
}

/// The first of "toma.wav", "toma-2.wav"… that is free or holds the same bytes. Names of one plan
/// differ in more than case, since the folder is meant to travel to any file system.
CopiaReunir elegir_destino(const Ruta& origen, const Ruta& carpeta,
                           std::set<std::string>& tomados) {
    // The cleaned name serves both the file on disk and the stored `ruta`, so the two agree;
    // `origen` keeps the name as it was.
    const Ruta nombre = base::sanear_utf8(origen.filename().string());
    for (size_t n = 1;; ++n) {
        const std::string candidato =
            n == 1 ? nombre.string() : fmt::format("{}-{}{}", nombre.stem(), n, nombre.extension());
        // This comes before the look at the disk because names planned earlier are not there yet.
        // With "Toma.wav" planned, another folder's "toma.WAV" is found taken and becomes
        // "toma-2.WAV".
        if (tomados.contains(base::minusculas(candidato))) continue;
        const std::string ruta = fmt::format("{}/{}", carpeta_reunidos, candidato);
        const auto coincidencia = reunir::mismo_contenido(origen, carpeta / ruta);
        // Different bytes move on to the next number, equal bytes mark the entry as `ya_estaba`,
        // and any other answer takes the name as free.
        if (coincidencia == reunir::Coincidencia::Distinto) continue;
        tomados.insert(base::minusculas(candidato));
        // `medios` stays empty here; the caller fills it in.
        return {{}, origen, carpeta / ruta, ruta, coincidencia == reunir::Coincidencia::Igual};
    }
}

// One instance serves a whole run, so that `hechos_` adds up over its files and they share one
// buffer. It keeps a reference to `progreso`, which must outlive it.
class Copiadora {
public:
    Copiadora(uint64_t total, const base::Progreso& progreso, std::stop_token parar)
        : total_(total), progreso_(progreso), parar_(std::move(parar)) {}

    /// False when it was stopped.
    Resultado<bool> copiar(const Ruta& origen, const Ruta& destino) {
        const auto ocupado = [&] { return fallo("{} ya existe", destino); };
        // A dangling link counts, or the copy would be written wherever it points.
        if (plataforma::metadatos_sin_seguir(destino)) return ocupado();
        // The copy goes into the project's own folder, never where a planted link leads.
        INTENTAR(proyecto::comprobar_salida(
            destino, {.entradas = {origen}, .dentro_de = destino.parent_path().parent_path()}));
        // The folder is made only once the checks above have passed, so a refused copy creates
        // nothing.
        INTENTAR(plataforma::crear_carpetas(destino.parent_path()));
        auto entrada =
            INTENTAR(plataforma::Archivo::abrir(origen, plataforma::Archivo::Modo::Leer));
        // A copy made for sharing must not let others read what its owner kept to themselves.
        const auto original = INTENTAR(plataforma::metadatos(origen));
        // An original with 0755 asks for 0644, and one with 0600 stays at 0600.
        auto salida = INTENTAR(
            plataforma::EscrituraAtomica::empezar(destino, original.permisos & permisos_de_copia));
        // A read of 0 bytes ends the loop, so an empty file goes straight to being placed. A stop
        // is looked at after each block, even the last, and returns before the copy is confirmed.
        while (const size_t leidos = INTENTAR(entrada.leer(bloque_))) {
            INTENTAR(salida.escribir({bloque_.data(), leidos}));
            hechos_ += leidos;
            if (progreso_) progreso_(hechos_, total_);
            if (parar_.stop_requested()) return false;
        }
        // Another file may have taken the name during the copy, so placing it refuses to replace
        // as well and gives the same message as the first check.
        const auto colocado = salida.confirmar_sin_reemplazar();
        if (!colocado && colocado.error().ya_existe()) return ocupado();
        INTENTAR(colocado);
        return true;
    }

private:
    // The parentheses ask for 1,048,576 bytes; braces would be read as a list of elements.
    std::vector<char> bloque_ = std::vector<char>(1 << 20);
    uint64_t hechos_ = 0;
    uint64_t total_;
    const base::Progreso& progreso_;
    std::stop_token parar_;
};

}  // namespace

std::string FaltaReunir::texto() const {
    return fmt::format("{}: {}", medio, ruta);
}

// One entry for each copy, in the order of `hechas`: `usar_las_copias` pairs the two lists by
// index.
std::vector<proyecto::Reubicacion> ResultadoReunir::reubicaciones() const {
    std::vector<proyecto::Reubicacion> cambios;
    for (const CopiaReunir& copia : hechas) cambios.push_back({copia.medios, copia.ruta});
    return cambios;
}

void usar_las_copias(proyecto::Proyecto& proyecto, const Ruta& carpeta,
                     const ResultadoReunir& resultado) {
    // The plan built each `origen` from an absolute folder, so the comparison below needs one too.
    const Ruta absoluta = plataforma::absoluta(carpeta);
    std::vector<proyecto::Reubicacion> cambios = resultado.reubicaciones();
    for (size_t i = 0; i < cambios.size(); ++i) {
        // Only ids are removed, never a whole entry, or `cambios[i]` would no longer match
        // `hechas[i]`. If m1 and m3 shared a file and m3 has since been given another, m1 alone is
        // changed.
        std::erase_if(cambios[i].medios, [&](const std::string& id) {
            const auto actual = proyecto.ruta_medio(absoluta, id);
            return !actual || proyecto::ruta_de_medio(*actual) != resultado.hechas[i].origen;
        });
    }
    proyecto.cambiar_rutas_medios(cambios);
}

size_t contar_nuevas(std::span<const CopiaReunir> copias) {
    return std::ranges::count(copias, false, &CopiaReunir::ya_estaba);
}

PlanReunir planificar_reunir(const proyecto::Proyecto& proyecto, const Ruta& archivo_proyecto) {
    const Ruta carpeta = plataforma::absoluta(archivo_proyecto).parent_path();
    PlanReunir plan;
    // Names in lower case, both those reserved just below and those that `elegir_destino` hands
    // out. If m1 is stored as "assets/voz.wav" and that file is missing, an outside "voz.wav" goes
    // to "voz-2.wav".
    std::set<std::string> tomados;
    // A medium that holds a name there while its file is away would come back as another's copy.
    for (const auto& [id, medio] : proyecto.medios) {
        const Ruta ruta = plataforma::absoluta(*proyecto.ruta_medio(carpeta, id));
        if (ruta.parent_path() == carpeta / carpeta_reunidos &&
            !plataforma::metadatos_sin_seguir(ruta))
            tomados.insert(base::minusculas(base::sanear_utf8(ruta.filename().string())));
    }
    for (const auto& [id, medio] : proyecto.medios) {
        const Ruta origen = proyecto::ruta_de_medio(*proyecto.ruta_medio(carpeta, id));
        if (reunir::esta_dentro(origen, carpeta)) continue;
        // Items that use the same file share one copy. The pointer is used at once, since adding
        // to `plan.copias` could move its elements.
        if (auto* prevista = base::buscar(plan.copias, origen, &CopiaReunir::origen)) {
            prevista->medios.push_back(id);
        } else if (const auto falla = falla_de_medio(origen, medio.tipo); !falla) {
            plan.copias.emplace_back(elegir_destino(origen, carpeta, tomados)).medios = {id};
        } else {
            auto& lista = *falla == FallaMedio::NoExiste ? plan.faltan : plan.ajenos;
            lista.push_back({id, origen, *falla});
        }
    }
    plan.bytes = bytes_por_copiar(plan.copias);
    return plan;
}

ResultadoReunir copiar_medios(std::span<const CopiaReunir> copias, const base::Progreso& progreso,
                              std::stop_token parar) {
    Copiadora copiadora(bytes_por_copiar(copias), progreso, std::move(parar));
    ResultadoReunir resultado;
    for (const CopiaReunir& copia : copias) {
        // An entry that was already there counts as done without touching the disk, so it still
        // reaches `hechas` and its media are pointed at it.
        const auto hecha = copia.ya_estaba ? true : copiadora.copiar(copia.origen, copia.destino);
        if (!hecha) resultado.error = hecha.error();
        // A failed copy has no value to read, so the error is ruled out first; a stop is a result
        // that holds false.
        resultado.cancelado = hecha && !*hecha;
        if (resultado.error || resultado.cancelado) break;
        resultado.hechas.push_back(copia);
    }
    return resultado;
}

}  // namespace tovel::importar
