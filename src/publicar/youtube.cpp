/*
 * Makes the YouTube requests that surround the sending of a video. `pedir_sesion` comes first and
 * opens a resumable session with the video's metadata; once the video exists, `completar_video`
 * takes the service's answer and adds the thumbnail, the playlist entry and the captions that were
 * asked for. By then the video is already up, so a failed extra becomes a notice in the result,
 * not an error.
 */
#include <algorithm>

#include "base/codificacion.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/azar.hpp"
#include "publicar/destinos.hpp"
#include "publicar/envio.hpp"
#include "publicar/metadatos.hpp"

namespace tovel::publicar {
namespace {

using json::Objeto;

json::Valor metadatos_de_video(const DatosYouTube& datos) {
    json::Lista etiquetas;
    // Tags are trimmed and blank ones dropped: " gato " and "  " leave just "gato".
    for (const auto& etiqueta : datos.etiquetas) {
        if (const auto limpia = base::recortar(etiqueta); !limpia.empty())
            etiquetas.emplace_back(limpia);
    }
    Objeto resumen{{"title", base::recortar(datos.titulo)},
                   {"description", datos.descripcion},
                   {"tags", etiquetas},
                   {"categoryId", datos.categoria}};
    // One language serves for both the texts and the audio; without it neither key is sent.
    if (datos.idioma) resumen["defaultLanguage"] = resumen["defaultAudioLanguage"] = *datos.idioma;

    // Starts as private, so `Privado` and `Programado` need not set it.
    Objeto estado{{"selfDeclaredMadeForKids", datos.para_ninos}, {"privacyStatus", "private"}};
    switch (datos.visibilidad.tipo) {
        using enum Visibilidad::Tipo;
        case Privado: break;
        case NoListado: estado["privacyStatus"] = "unlisted"; break;
        case Publico: estado["privacyStatus"] = "public"; break;
        // The status stays "private": YouTube accepts `publishAt` only on a private video, and
        // makes it public at that time.
        case Programado: estado["publishAt"] = base::recortar(datos.visibilidad.fecha); break;
    }
    return Objeto{{"snippet", resumen}, {"status", estado}};
}

// For uploads with a body of any type, sent to the upload address; `cuerpo` is held whole in
// memory.
Intento<json::Valor> subir(const Acceso& acceso, std::string_view ruta, std::string_view tipo,
                           std::string cuerpo) {
    return acceso.api.pedir_json(
        {"POST",
         acceso.extremos.subida + std::string(ruta),
         {red::portador(acceso.token), {"Content-Type", std::string(tipo)}},
         std::move(cuerpo)});
}

// `datos.miniatura` must have a value, as `completar_video` checks. If the image cannot be read,
// nothing is sent.
Intento<json::Valor> poner_miniatura(const Acceso& acceso, const DatosYouTube& datos,
                                     const std::string& video) {
    auto imagen = INTENTAR(de_archivo(plataforma::leer_bytes(*datos.miniatura)));
    return subir(acceso, "/youtube/v3/thumbnails/set?videoId=" + red::codificar_campo(video),
                 tipo_mime(*datos.miniatura), std::move(imagen));
}

// Sends plain JSON, so it goes to the `api` address and not through `subir`. `datos.lista` must
// have a value.
Intento<json::Valor> anadir_a_lista(const Acceso& acceso, const DatosYouTube& datos,
                                    const std::string& video) {
    const Objeto entrada{{"playlistId", *datos.lista},
                         {"resourceId", Objeto{{"kind", "youtube#video"}, {"videoId", video}}}};
    return acceso.api.enviar_json(acceso.extremos.api + "/youtube/v3/playlistItems?part=snippet",
                                  acceso.token, Objeto{{"snippet", entrada}});
}

Intento<json::Valor> poner_subtitulos(const Acceso& acceso, const DatosYouTube& datos,
                                      const std::string& video) {
    const auto& [archivo, idioma] = *datos.subtitulos;
    const auto contenido = INTENTAR(de_archivo(plataforma::leer_bytes(archivo)));
    const Objeto pista{{"language", idioma}, {"name", ""}, {"videoId", video}};
    // Twelve bytes give 16 base64 characters with no padding. The boundary must not appear inside
    // the captions, and the random part makes that practically impossible.
    auto frontera = "tovel" + base::a_base64_url(plataforma::bytes_al_azar(12));
    // Leaves just letters and digits, so the boundary can go unquoted in the header.
    std::ranges::replace_if(
        frontera, [](char letra) { return letra == '-' || letra == '_'; }, 'x');
    // Two parts, the JSON description and then the file, each opened by the boundary after two
    // hyphens; the last one also ends in two, which closes the body. Line ends must be CRLF, and
    // the blank line separates headers from content.
    auto cuerpo = fmt::format(
        "--{0}\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n{1}\r\n"
        "--{0}\r\nContent-Type: {2}\r\n\r\n{3}\r\n--{0}--\r\n",
        frontera, json::a_texto(json::Valor(Objeto{{"snippet", pista}})), tipo_mime(archivo),
        contenido);
    return subir(acceso, "/youtube/v3/captions?part=snippet&uploadType=multipart",
                 "multipart/related; boundary=" + frontera, std::move(cuerpo));
}

}  // namespace

// The `part` in the address must name the objects that `metadatos_de_video` builds, `snippet` and
// `status`. The size is the one recorded when the upload was prepared.
Intento<std::string> pedir_sesion(const Acceso& acceso, const Registro& registro,
                                  const DatosYouTube& datos) {
    return crear_sesion(
        acceso.api,
        acceso.extremos.subida + "/youtube/v3/videos?uploadType=resumable&part=snippet,status",
        acceso.token, metadatos_de_video(datos), registro.archivo, registro.bytes);
}

// `acceso` may hold an error, because the video exists even if no token could be had. Each extra
// asked for then gives a notice with that error.
Intento<ResultadoSubida> completar_video(const Intento<Acceso>& acceso, const DatosYouTube& datos,
                                         const json::Valor& creado) {
    const auto* video = creado["id"].texto();
    // The one case that fails: without the id there is neither a link nor anything to attach the
    // extras to.
    if (!video) return fallar(Error::Formato, "YouTube no devolvió el id del video");
    ResultadoSubida resultado{"https://youtu.be/" + *video, *video};
    const auto dar = [&](Paso paso, auto hacer) {
        const auto hecho = acceso ? hacer(*acceso, datos, *video) : fallo(acceso.error());
        if (!hecho) resultado.avisos.push_back({paso, hecho.error()});
    };
    // These checks are what allow the functions to dereference their optional fields. The steps
    // are independent: if the thumbnail fails, the playlist and the captions are still tried.
    if (datos.miniatura) dar(Paso::Miniatura, poner_miniatura);
    if (datos.lista) dar(Paso::Lista, anadir_a_lista);
    if (datos.subtitulos) dar(Paso::Subtitulos, poner_subtitulos);
    return resultado;
}

}  // namespace tovel::publicar
