/*
 * Unpacks a zip into a staging folder inside the program's own folder, then renames its files into
 * place one at a time. Every completed rename is remembered, so leaving before the confirmation
 * takes them back in reverse order. Old files are not overwritten but set aside under a stamped
 * name and deleted once all is in place. Those that cannot be deleted then are found by their
 * stamp in a later cleanup call.
 */
#include "actualizar/portable.hpp"

#include <ranges>

#include "actualizar/zip.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"

namespace tovel::actualizar {
namespace {

using plataforma::TipoDeEntrada;

constexpr std::string_view carpeta_de_paso = ".actualizacion";
constexpr std::string_view marca_de_viejo = ".old";

// A link counts as a link here, even when it points to a folder. Nothing is returned when the
// metadata cannot be read, as for a missing path.
std::optional<TipoDeEntrada> tipo_de(const Ruta& ruta) {
    const auto datos = plataforma::metadatos_sin_seguir(ruta);
    return datos ? std::optional(datos->tipo) : std::nullopt;
}

std::vector<Ruta> entradas_de(const Ruta& carpeta) {
    return plataforma::listar(carpeta).value_or(std::vector<Ruta>());
}

// Some zips wrap everything in one folder: when `.actualizacion` holds only `tovel-1.2`, the
// result is `.actualizacion/tovel-1.2`. An empty or unlistable folder has zero entries and is
// returned as it is.
Ruta sin_envoltorio(Ruta raiz) {
    for (;;) {
        const auto entradas = entradas_de(raiz);
        if (entradas.size() != 1 || tipo_de(entradas[0]) != TipoDeEntrada::Carpeta) return raiz;
        raiz = entradas[0];
    }
}

/// The moves made so far, which are taken back unless they are confirmed.
class Mudanza {
public:
    Mudanza() = default;
    Mudanza(const Mudanza&) = delete;
    // The order must be reversed: a replaced file has two moves, old one aside and new one in, and
    // the new one has to leave the name before the old one can return to it.
    ~Mudanza() {
        for (const auto& [desde, hasta] : hechas_ | std::views::reverse)
            std::ignore = plataforma::renombrar(hasta, desde);
    }

    /// Every file below `origen` goes to the same place below `destino`.
    plataforma::ResultadoArchivo<> colocar(const Ruta& origen, const Ruta& destino) {
        // Links take this branch too, so they are moved as they are and never walked into.
        if (tipo_de(origen) != TipoDeEntrada::Carpeta) return colocar_archivo(origen, destino);
        INTENTAR(plataforma::crear_carpetas(destino));
        const auto entradas = INTENTAR(plataforma::listar(origen));
        for (const Ruta& entrada : entradas)
            INTENTAR(colocar(entrada, destino / entrada.filename()));
        return {};
    }

    // Emptying the list is what disarms the destructor. A delete may fail, as for a program that
    // is still running on Windows, and limpiar_restos_de_zip picks that file up later.
    void confirmar() {
        hechas_.clear();
        for (const Ruta& ruta : apartadas_) std::ignore = plataforma::borrar(ruta);
    }

private:
    /// The old file is renamed first, since a running program cannot everywhere be replaced.
    plataforma::ResultadoArchivo<> colocar_archivo(const Ruta& origen, const Ruta& objetivo) {
        if (const auto tipo = tipo_de(objetivo); tipo && tipo != TipoDeEntrada::Carpeta) {
            // With a stamp of 1700000000, `tovel.exe` becomes `tovel.old1700000000.exe`.
            // fue_apartado reads this same shape, so the two must change together.
            apartadas_.push_back(objetivo.parent_path() / fmt::format("{}{}{}{}", objetivo.stem(),
                                                                      marca_de_viejo, segundos_,
                                                                      objetivo.extension()));
            INTENTAR(mover(objetivo, apartadas_.back(), objetivo));
        }
        return mover(origen, objetivo, objetivo);
    }

    // `nombrada` is the path an error reports, the final name even when the stamped one was
    // involved. Only a rename that succeeded is recorded, so the undo never reverses one that did
    // not happen.
    plataforma::ResultadoArchivo<> mover(const Ruta& desde, const Ruta& hasta,
                                         const Ruta& nombrada) {
        if (const auto movida = plataforma::renombrar(desde, hasta); !movida)
            return fallo(plataforma::ErrorArchivo{nombrada, movida.error().codigo});
        hechas_.emplace_back(desde, hasta);
        return {};
    }

    // One stamp serves the whole installation. It has to print as ten digits for fue_apartado to
    // recognise it.
    const uint64_t segundos_ = base::ahora_ms() / 1000;
    std::vector<std::pair<Ruta, Ruta>> hechas_;
    std::vector<Ruta> apartadas_;
};

/// A file with a time stamp in its name, beside the one that replaced it.
bool fue_apartado(const Ruta& ruta) {
    constexpr size_t cifras = 10;
    std::string nombre = ruta.filename().string();
    const size_t marca = nombre.rfind(marca_de_viejo);
    if (marca == nombre.npos || tipo_de(ruta) != TipoDeEntrada::Archivo) return false;
    const size_t desde = marca + marca_de_viejo.size();
    // In `tovel.old1700000000.exe` the digits run from 9 to 19, which makes ten. Without an
    // extension the search finds no end, and the length of the name stands in.
    const size_t hasta = std::min(nombre.find_first_not_of("0123456789", desde), nombre.size());
    // Erasing mark and stamp gives the original name, which must exist as a file: an old file
    // without its replacement may be the last copy and is kept.
    return hasta - desde == cifras &&
           plataforma::es_archivo(ruta.parent_path() / nombre.erase(marca, hasta - marca));
}

}  // namespace

Desenlace<> instalar_zip(const Ruta& zip, const Ruta& programa) {
    const Ruta carpeta = programa.parent_path();
    const Ruta temporal = carpeta / carpeta_de_paso;
    // Remains of an interrupted run would otherwise mix with the new files, and extraction expects
    // an empty folder.
    std::ignore = plataforma::borrar_arbol(temporal);
    if (const auto creada = plataforma::crear_carpetas(temporal); !creada)
        return error(Causa::SinPermiso, creada.error().causa(), carpeta.string());
    // `mudanza` is declared later and so destroyed earlier: its undo still finds the staging
    // folder to move files back into, and only then is that folder deleted.
    const base::AlSalir limpiar([&] { std::ignore = plataforma::borrar_arbol(temporal); });

    // An archive that cannot be opened leaves here, apart from the extraction failures below,
    // which all count as Causa::Formato.
    INTENTAR(en_disco(plataforma::Archivo::abrir(zip, plataforma::Archivo::Modo::Leer)));
    if (const auto extraido = extraer_zip(zip, temporal); !extraido)
        return error(Causa::Formato, "zip: " + extraido.error());
    const Ruta raiz = sin_envoltorio(temporal);
    // The program is looked for under the file name it has now, directly in the unwrapped folder
    // and before any installed file is touched.
    const Ruta nuevo = raiz / programa.filename();
    if (!plataforma::es_archivo(nuevo))
        return error(Causa::ZipSinExe, {}, programa.filename().string());
    // A zip made on another system carries no execute bit.
    std::error_code ignorado;
    std::filesystem::permissions(nuevo, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add, ignorado);

    Mudanza mudanza;
    if (const auto colocada = mudanza.colocar(raiz, carpeta); !colocada)
        return error(Causa::Instalar, colocada.error().texto());
    mudanza.confirmar();
    return {};
}

// This must not run while instalar_zip works on the same folder, since it deletes the staging
// folder. Failures are ignored, and a later call tries again.
void limpiar_restos_de_zip(const Ruta& carpeta) {
    std::ignore = plataforma::borrar_arbol(carpeta / carpeta_de_paso);
    for (const Ruta& ruta : entradas_de(carpeta)) {
        if (fue_apartado(ruta)) std::ignore = plataforma::borrar(ruta);
    }
}

}  // namespace tovel::actualizar
