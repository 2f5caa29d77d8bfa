#include "importar/sondear.hpp"

#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "medios/imagen.hpp"
#include "medios/info.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::importar {

using proyecto::Medio;
using proyecto::TipoMedio;

namespace {

constexpr std::array extensiones_de_imagen{"png", "jpg", "jpeg", "webp", "gif",
                                           "bmp", "tif", "tiff", "svg"};
constexpr std::array extensiones_de_audio{"mp3", "wav",  "flac", "ogg", "m4a",
                                          "aac", "opus", "wma",  "aiff"};

/// A GIF of one frame also has a length: that frame's, a tenth of a second unless it says
/// otherwise.
bool se_mueve(const medios::InfoMedio& info) {
    const double fps = info.pista_video->fps;
    return info.duracion > 0.05 && (fps <= 0 || info.duracion * fps > 1.5);
}

std::optional<double> si_positivo(double valor) {
    return valor > 0 ? std::optional(valor) : std::nullopt;
}

Medio con_sonido(const Ruta& ruta, const medios::InfoMedio& info) {
    return {.ruta = ruta.string(),
            .tipo = TipoMedio::Audio,
            .duracion = si_positivo(info.duracion),
            .tiene_audio = info.pista_audio.has_value()};
}

Medio con_video(const Ruta& ruta, const medios::InfoMedio& info) {
    const medios::InfoVideo& video = *info.pista_video;
    Medio medio = con_sonido(ruta, info);
    medio.tipo = TipoMedio::Video;
    medio.fps = si_positivo(video.fps);
    medio.ancho = video.ancho;
    medio.alto = video.alto;
    if (video.rotacion % 180 == 90) std::swap(medio.ancho, medio.alto);
    return medio;
}

}  // namespace

Resultado<Medio> tipo_de_medio(const Ruta& ruta) {
    const std::string extension = plataforma::extension_minusculas(ruta);
    const auto info = medios::leer_info(ruta);
    const bool hay_video = info && info->pista_video;

    if (extension == "gif" && hay_video && se_mueve(*info)) {
        return con_video(ruta, *info);
    }
    if (base::contiene(extensiones_de_imagen, extension)) {
        Medio imagen{.ruta = ruta.string(), .tipo = TipoMedio::Imagen};
        if (hay_video) {
            imagen.ancho = info->pista_video->ancho;
            imagen.alto = info->pista_video->alto;
        }
        return imagen;
    }
    if (!info) return fallo("«{}»: {}", ruta, info.error().texto());
    if (base::contiene(extensiones_de_audio, extension)) return con_sonido(ruta, *info);
    if (hay_video) return con_video(ruta, *info);
    if (info->pista_audio) return con_sonido(ruta, *info);
    return fallo("«{}» no tiene video ni audio", ruta);
}

std::optional<FallaMedio> falla_de_medio(const Ruta& ruta, TipoMedio tipo) {
    const auto datos = plataforma::metadatos(ruta);
    if (!datos) return datos.error().no_existe() ? FallaMedio::NoExiste : FallaMedio::NoAbre;
    if (datos->tipo != plataforma::TipoDeEntrada::Archivo) return FallaMedio::NoEsArchivo;
    const auto info = medios::leer_info(ruta);
    if (!info) return FallaMedio::NoAbre;
    const auto& video = info->pista_video;
    // A picture that claims no size, or more pixels than can be decoded, is never drawn.
    const bool abre = tipo == TipoMedio::Audio ? info->pista_audio.has_value()
                      : tipo == TipoMedio::Imagen
                          ? video && medios::cabe_la_imagen(video->ancho, video->alto)
                          : video.has_value();
    return abre ? std::nullopt : std::optional(FallaMedio::NoAbre);
}

std::vector<std::string> medios_que_fallan(const proyecto::Proyecto& p, const Ruta& carpeta) {
    static constexpr std::array claves{"cli-medio-no-existe", "cli-medio-no-es-archivo",
                                       "cli-medio-no-abre"};
    std::vector<std::string> problemas;
    for (const auto& [id, medio] : p.medios) {
        const auto ruta = p.ruta_medio(carpeta, id);
        if (!ruta) continue;
        if (const auto falla = falla_de_medio(*ruta, medio.tipo)) {
            problemas.push_back(
                i18n::t(claves.at(static_cast<size_t>(*falla)), {{"id", id}, {"ruta", *ruta}}));
        } else if (const auto corte = medio.tipo == TipoMedio::Imagen
                                          ? std::nullopt
                                          : medios::buscar_corte(*ruta).value_or(std::nullopt)) {
            // Its header is whole but its samples go on past the end of the file, as a copy that
            // stopped part of the way leaves it: it opens, and its end cannot be shown. Only the
            // file is asked: the length the project noted may be of another file that had the name.
            problemas.push_back(
                i18n::t("cli-medio-cortado",
                        {{"id", id}, {"ruta", *ruta}, {"corte", base::texto_minutos(*corte, 1)}}));
        }
    }
    return problemas;
}

Resultado<Medio> medio_para_proyecto(const Ruta& ruta, const Ruta& carpeta) {
    Medio medio = INTENTAR(tipo_de_medio(proyecto::ruta_de_medio(ruta)));
    medio.ruta = proyecto::ruta_para_proyecto(ruta, carpeta);
    return medio;
}

}  // namespace tovel::importar
