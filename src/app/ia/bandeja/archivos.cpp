/*
 * Lists the files of a folder that are ready to be used, and moves a file into another folder
 * without replacing anything there. The listing passes over what it cannot read, while the move
 * hands its errors to the caller.
 */
#include "app/ia/bandeja/archivos.hpp"

#include <algorithm>

#include "base/texto.hpp"

namespace tovel::app::ia {
namespace {

bool se_lista(const Ruta& archivo) {
    constexpr std::array<std::string_view, 6> finales{".part",     ".partial", ".crdownload",
                                                      ".download", ".tmp",     ".json"};
    // The name is compared in lower case, so "Thumbs.db" and "CLIP.TMP" are left out as well. Only
    // the end counts: "clip.mp4.part" is skipped and "part.mp4" is listed.
    const std::string nombre = base::minusculas_ascii(archivo.filename().string());
    return !nombre.starts_with('.') && !nombre.starts_with('~') && nombre != "thumbs.db" &&
           nombre != "desktop.ini" &&
           std::ranges::none_of(finales, [&](auto final) { return nombre.ends_with(final); });
}

plataforma::ResultadoArchivo<> copiar_y_borrar(const Ruta& archivo, const Ruta& destino) {
    auto origen = INTENTAR(plataforma::Archivo::abrir(archivo, plataforma::Archivo::Modo::Leer));
    auto copia = INTENTAR(plataforma::EscrituraAtomica::empezar(destino));
    std::string bloque(size_t{1} << 20, '\0');
    while (true) {
        const size_t leidos = INTENTAR(origen.leer(bloque));
        if (leidos == 0) break;
        // The last block is usually shorter than the buffer, and the rest of the buffer still
        // holds older bytes.
        INTENTAR(copia.escribir(std::string_view(bloque).substr(0, leidos)));
    }
    // The original is deleted only after the copy stands under its final name, so a failure up to
    // here leaves it in place.
    INTENTAR(copia.confirmar_sin_reemplazar());
    return plataforma::borrar(archivo);
}

}  // namespace

std::vector<EntradaBandeja> archivos_de_carpeta(const Ruta& carpeta) {
    std::vector<EntradaBandeja> entradas;
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
        // Links are not followed, so a link to a file is not listed as a file.
        const auto datos = plataforma::metadatos_sin_seguir(ruta);
        if (datos && datos->tipo == plataforma::TipoDeEntrada::Archivo && se_lista(ruta))
            entradas.push_back({ruta, datos->sello});
    }
    std::ranges::stable_sort(entradas, std::greater(),
                             [](const auto& entrada) { return entrada.sello.modificado_ns; });
    return entradas;
}

plataforma::ResultadoArchivo<Ruta> mover_a_carpeta(const Ruta& archivo, const Ruta& carpeta) {
    Ruta destino = carpeta / archivo.filename();
    // The free name found here can be taken by another program before the move, so the rename and
    // the copy each refuse to replace as well.
    for (int numero = 2; plataforma::metadatos_sin_seguir(destino); ++numero)
        destino = carpeta / fmt::format("{}-{}{}", archivo.stem(), numero, archivo.extension());
    // A rename does not work between disks; after any failure the copy is tried, and its error is
    // the one reported.
    if (!plataforma::renombrar_sin_reemplazar(archivo, destino))
        INTENTAR(copiar_y_borrar(archivo, destino));
    return destino;
}

}  // namespace tovel::app::ia
