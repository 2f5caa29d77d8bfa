/*
 * Turns the image fields of a project's template clips into file paths, tests each file, and words
 * the result for the user. The check of a whole project resolves each value first against the
 * project's folder and then the template's, and passes the path to the single-file test. That test
 * knows only the path, so the project check adds the clip and field ids afterwards.
 */
#include "render/imagenes_de_campos.hpp"

#include <array>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "medios/imagen.hpp"
#include "medios/info.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::render {

Ruta ruta_de_imagen_de_campo(std::string_view valor, const Ruta& carpeta_proyecto,
                             const std::optional<Ruta>& carpeta_plantilla) {
    // An absolute `valor` replaces the folder on the left of `/`, so both candidates are then the
    // same path.
    const Ruta propia = carpeta_proyecto / valor;
    // When neither copy exists the template's path is returned, and that is the one the message
    // names.
    if (plataforma::existe(propia) || !carpeta_plantilla) return propia;
    return *carpeta_plantilla / valor;
}

std::optional<ImagenDeCampoMala> falta_de_imagen(const Ruta& ruta) {
    // The clip and field ids stay empty here, and the size stays 0 except for `Demasiado`.
    const auto mala = [&](FaltaDeImagen falta, uint32_t ancho = 0, uint32_t alto = 0) {
        return ImagenDeCampoMala{.ruta = ruta, .falta = falta, .ancho = ancho, .alto = alto};
    };
    if (!plataforma::existe(ruta)) return mala(FaltaDeImagen::NoExiste);
    // A device or a pipe would be read for ever.
    if (!plataforma::es_archivo(ruta)) return mala(FaltaDeImagen::NoEsArchivo);
    const auto info = medios::leer_info(ruta);
    // An unreadable file, one with no video track and one with a zero side all count as not being
    // a picture.
    if (!info || !info->pista_video || info->pista_video->ancho == 0 ||
        info->pista_video->alto == 0) {
        return mala(FaltaDeImagen::NoEsImagen);
    }
    const auto& video = *info->pista_video;
    if (!medios::cabe_la_imagen(video.ancho, video.alto)) {
        return mala(FaltaDeImagen::Demasiado, video.ancho, video.alto);
    }
    return std::nullopt;
}

std::vector<ImagenDeCampoMala> imagenes_de_campos_malas(const proyecto::Proyecto& proyecto,
                                                        const Ruta& carpeta,
                                                        const catalogo::CatalogoLocal& catalogo) {
    std::vector<ImagenDeCampoMala> malas;
    for (const proyecto::Pista& pista : proyecto.pistas) {
        for (const proyecto::Clip& clip : pista.clips) {
            const auto* usada = clip.contenido.plantilla();
            const auto* plantilla = usada ? catalogo.buscar_plantilla(usada->plantilla) : nullptr;
            if (!plantilla) continue;
            const catalogo::ValoresCampos valores = plantilla->valores_campos(usada->campos);
            for (const catalogo::Campo& campo : plantilla->campos) {
                // A field with no value, or one that is empty once trimmed, asks for no picture
                // and is not reported.
                const auto valor = valores.find(campo.id);
                if (campo.tipo != catalogo::TipoCampo::Imagen || valor == valores.end() ||
                    base::recortar(valor->second).empty()) {
                    continue;
                }
                const Ruta ruta = ruta_de_imagen_de_campo(base::recortar(valor->second), carpeta,
                                                          plantilla->carpeta);
                if (auto mala = falta_de_imagen(ruta)) {
                    mala->clip = clip.id;
                    mala->campo = campo.id;
                    malas.push_back(std::move(*mala));
                }
            }
        }
    }
    return malas;
}

std::string texto_de(const ImagenDeCampoMala& mala) {
    constexpr std::array<const char*, 4> claves{
        "cli-imagen-campo-no-existe", "cli-imagen-campo-no-es-archivo",
        "cli-imagen-campo-no-es-imagen", "cli-imagen-campo-demasiado"};
    // The value of `falta` indexes the keys, so they must keep the order of `FaltaDeImagen`:
    // `NoEsImagen` is 2 and takes the third. With an enumerator added but no key, `at` throws.
    return i18n::t(claves.at(static_cast<size_t>(mala.falta)), {{"clip", mala.clip},
                                                                {"campo", mala.campo},
                                                                {"ruta", mala.ruta},
                                                                {"ancho", mala.ancho},
                                                                {"alto", mala.alto}});
}

}  // namespace tovel::render
