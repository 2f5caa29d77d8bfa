/*
 * Carries out the HTTP exchanges with a source: fetching its list of pieces, downloading their
 * audio and uploading takes. Lists and uploads pass through one function that checks the address
 * before attaching the token, while audio downloads carry none. Bringing a piece's files chains a
 * fresh list, the choice of a free file name and one download per file that is lacking. Network
 * failures and HTTP refusals become `ErrorFuentes`, except for the whole-piece download, which
 * gives text to show.
 */
#include "fuentes/cliente.hpp"

#include <set>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "red/descarga.hpp"

namespace tovel::fuentes {
namespace {

using namespace std::chrono_literals;

// Trouble with a local file is kept apart from the network's, because `es_pasajero` counts every
// `Red` error as worth another try and no `Archivo` one.
std::unexpected<ErrorFuentes> fallo_de_red(const red::Error& error) {
    const bool local = error.causa == red::Error::Causa::Archivo;
    return fallar(local ? ErrorFuentes::Archivo : ErrorFuentes::Red, error.detalle);
}

template <class T>
Intento<T> de_red(Resultado<T, red::Error> resultado) {
    if (resultado) return std::move(*resultado);
    return fallo_de_red(resultado.error());
}

// A body of {"message": "caducado"} gives "caducado" as the detail. When it is not JSON, or has no
// such text, its first 200 characters serve instead.
std::unexpected<ErrorFuentes> rechazo(uint16_t estado, std::string_view cuerpo) {
    const auto mensaje = json::leer(cuerpo).value_or(json::Valor())["message"].texto_o(
        base::primeros_caracteres(cuerpo, 200));
    return fallo(ErrorFuentes{ErrorFuentes::Http, mensaje, estado});
}

Intento<red::Respuesta> enviar_con_token(red::Peticion peticion, std::string_view token,
                                         const red::Ajustes& ajustes, std::stop_token parar) {
    // Checked before the token joins the request, so a refused address ends here with nothing
    // sent.
    if (!red::es_segura(peticion.url)) {
        return fallar(ErrorFuentes::Red, "la dirección debe empezar por https://");
    }
    // The token may come straight from a caller, without the trimming that `guardar_token` does,
    // and a stray line break has no place in a header.
    peticion.cabeceras.push_back(red::portador(base::recortar(token)));
    return de_red(red::Cliente(ajustes).enviar(std::move(peticion), parar));
}

std::string url_con_nombre(std::string_view url, std::string_view nombre) {
    url = url.substr(0, url.find('#'));
    return fmt::format("{}{}name={}", url, url.contains('?') ? '&' : '?',
                       red::codificar_campo(nombre));
}

std::string tipo_de_contenido(std::string_view nombre) {
    constexpr std::pair<std::string_view, const char*> tipos[] = {
        {".wav", "audio/wav"},  {".m4a", "audio/mp4"},   {".mp4", "audio/mp4"},
        {".mp3", "audio/mpeg"}, {".ogg", "audio/ogg"},   {".opus", "audio/ogg"},
        {".aac", "audio/aac"},  {".flac", "audio/flac"}, {".webm", "audio/webm"}};
    for (const auto& [extension, tipo] : tipos) {
        // Only the name's ending is compared, in lower case, so "Toma.WAV" gives "audio/wav".
        if (base::minusculas_ascii(nombre).ends_with(extension)) return tipo;
    }
    return "application/octet-stream";
}

/// The service chooses the name, so it must not be able to choose the folder, nor another's file.
Ruta nombre_limpio(std::string_view nombre) {
    constexpr std::u32string_view prohibidos = U"<>:\"|?*";
    // Keeps what follows the last slash of either kind; with none, npos + 1 wraps to 0 and the
    // whole name stays. "../a:b.wav" ends up as "a_b.wav".
    auto letras = base::a_caracteres(nombre.substr(nombre.find_last_of("/\\") + 1));
    std::ranges::replace_if(
        letras,
        [&](char32_t letra) { return base::es_control(letra) || prohibidos.contains(letra); },
        U'_');
    // Also true of an empty name. "." and ".." would lead to a folder instead of a file.
    const bool solo_puntos = letras.find_first_not_of(U'.') == letras.npos;
    return solo_puntos ? "audio" : base::de_caracteres(letras);
}

struct Destino {
    Ruta ruta;
    // The file at `ruta` is taken to be this audio, so it needs no download.
    bool ya_esta = false;
};

/// A file of that name that is not this audio (a take, or what an earlier clip plays) stays as it
/// is: the audio gets the next numbered name.
Destino destino_de(const Audio& audio, const Ruta& carpeta, std::set<Ruta>& usados) {
    const Ruta limpio = nombre_limpio(audio.nombre);
    for (int n = 1;; ++n) {
        const Ruta nombre =
            n == 1 ? limpio : Ruta(fmt::format("{} ({}){}", limpio.stem(), n, limpio.extension()));
        // `usados` holds the names already tried for this piece, so two of its audio files with
        // the same name get different paths even before either is on disk.
        if (!usados.insert(nombre).second) continue;
        const Ruta ruta = carpeta / nombre;
        const auto datos = plataforma::metadatos_sin_seguir(ruta);
        if (!datos) return {ruta};
        // Size is the only test of sameness; when the list gives none, a regular file of that name
        // is accepted. If "a.wav" exists with another size, "a (2).wav" is tried next. Links are
        // not followed, so one counts as a taken name.
        if (datos->tipo == plataforma::TipoDeEntrada::Archivo &&
            datos->sello.bytes == audio.tamano.value_or(datos->sello.bytes))
            return {ruta, true};
    }
}

}  // namespace

Intento<std::vector<Pieza>> pedir_lista(const std::string& lista, std::string_view token,
                                        std::stop_token parar) {
    auto respuesta =
        INTENTAR(enviar_con_token({.url = lista, .cabeceras = {{"Accept", "application/json"}}},
                                  token, {.redirecciones = true}, parar));
    // Read before the status is looked at, because a refusal takes its message from the body.
    const auto cuerpo = INTENTAR(de_red(respuesta.texto(32 << 20)));
    if (!respuesta.exito()) return rechazo(respuesta.estado(), cuerpo);
    return leer_lista(cuerpo);
}

Intento<std::vector<Pieza>> pedir_lista(const Fuente& fuente,
                                        plataforma::AlmacenCredenciales& almacen,
                                        std::stop_token parar) {
    // Without a saved token this ends as `SinToken`, before any request.
    return pedir_lista(fuente.lista, INTENTAR(exigir_token(almacen, fuente.id)), parar);
}

Intento<uint64_t> descargar_audio(const std::string& url, const Ruta& destino,
                                  const base::Progreso& avance, std::stop_token parar) {
    red::Cliente cliente({.cabeceras = 120s, .inactividad = 120s, .redirecciones = true});
    const auto pedir = [&](const red::Campos& cabeceras) {
        return cliente.enviar({.url = url, .cabeceras = cabeceras}, parar);
    };
    // A list may offer another file under the same address later: each try starts anew.
    const Ruta parcial = Ruta(destino) += ".parte";
    const auto bajado =
        red::completar(parcial, {.pedir = pedir, .progreso = avance, .reanudar = false}, parar);
    if (!bajado) {
        const auto& fallido = bajado.error();
        // A nonzero status means that the server answered and refused; zero leaves a network or
        // local file failure.
        if (fallido.estado != 0) return rechazo(fallido.estado, fallido.cuerpo);
        return fallo_de_red(fallido.error);
    }
    // The partial file lies beside `destino`, so the rename stays within one folder and puts the
    // finished file in place in one step.
    if (const auto puesto = plataforma::renombrar(parcial, destino); !puesto)
        return fallar(ErrorFuentes::Archivo, puesto.error().causa());
    return bajado->bytes;
}

Resultado<std::vector<Ruta>> descargar_pieza(const Fuente& fuente, std::string_view pieza,
                                             plataforma::AlmacenCredenciales& almacen,
                                             const Ruta& carpeta, const base::Progreso& avance,
                                             std::stop_token parar) {
    // The audio addresses used below come from this answer, not from an earlier list.
    const auto piezas = pedir_lista(fuente, almacen, parar);
    if (!piezas) return fallo(texto_error(piezas.error()));
    const auto* buscada = base::buscar(*piezas, pieza, &Pieza::id);
    if (!buscada) return fallo(i18n::t("fuentes-pieza-ya-no-esta"));

    std::vector<Ruta> archivos;
    std::set<Ruta> usados;
    for (const auto& audio : buscada->audio) {
        const auto [destino, ya_esta] = destino_de(audio, carpeta, usados);
        // Noted even when nothing is downloaded, so the result has one path per audio.
        archivos.push_back(destino);
        if (ya_esta) continue;
        const auto bajado = descargar_audio(audio.url, destino, avance, parar);
        // The first failure ends the call. Files already brought stay in the folder, where a later
        // call can recognise them through `destino_de`.
        if (!bajado) return fallo(texto_error(bajado.error()));
    }
    return archivos;
}

Intento<std::string> subir_toma(std::string_view url, std::string_view token, const Ruta& archivo,
                                std::stop_token parar) {
    const auto metadatos = plataforma::metadatos(archivo);
    if (!metadatos) return fallar(ErrorFuentes::Archivo, metadatos.error().texto());
    // A file name need not be valid UTF-8, but it goes into the address as text.
    const auto nombre =
        archivo.has_filename() ? base::sanear_utf8(archivo.filename().string()) : "grabacion.wav";
    // The part to send runs from byte 0 for the size measured above.
    red::Peticion peticion{"POST",
                           url_con_nombre(url, nombre),
                           {{"Content-Type", tipo_de_contenido(nombre)}},
                           red::TramoDeArchivo{archivo, 0, metadatos->sello.bytes}};
    // No redirections: one that turned the POST into a GET would pass for a take delivered.
    auto respuesta = INTENTAR(enviar_con_token(std::move(peticion), token,
                                               {.cabeceras = 600s, .inactividad = 120s}, parar));
    // An unreadable body counts as empty, leaving the status alone to decide: a take that was
    // accepted is not reported as failed.
    auto cuerpo = respuesta.texto().value_or("");
    if (!respuesta.exito()) return rechazo(respuesta.estado(), cuerpo);
    return cuerpo;
}

}  // namespace tovel::fuentes
