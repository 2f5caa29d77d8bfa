/*
 * Receives resumable uploads and what is added to them afterwards. abrir_sesion checks the
 * metadata and hands out a session address; recibir takes the chunks in order, applying the next
 * planned fault to each; estado_de reports the progress and, once all bytes are in, files the
 * result in subidos_. completar_video then finds it by its id to add a thumbnail, playlist or
 * captions. Folders made by atender_carpetas are the ones that abrir_sesion accepts as parents.
 */
#include <regex>

#include "base/codificacion.hpp"
#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "servicios/google.hpp"

namespace tovel::servicios {
namespace {

using apoyo::con_json;
using json::Objeto;
using Final = apoyo::RespuestaHttp::Final;

// Text that does not parse gives a default Valor instead of an error.
json::Valor como_json(std::string_view texto) {
    return json::leer(texto).value_or(json::Valor());
}

/// The groups of `patron` in the whole of `texto`; none when it does not match.
std::vector<std::string> grupos(const std::string& texto, const std::string& patron) {
    std::smatch hallados;
    if (!std::regex_match(texto, hallados, std::regex(patron))) return {};
    // The first entry is the whole match and is skipped. A pattern therefore needs at least one
    // group, or a match would look like a miss.
    return {hallados.begin() + 1, hallados.end()};
}

}  // namespace

Google::Respuesta Google::abrir_sesion(const Peticion& peticion) {
    const auto metadatos = como_json(peticion.cuerpo);
    const auto total = base::leer_entero<uint64_t>(peticion.cabecera("x-upload-content-length"));
    if (peticion.parametro("uploadType") != "resumable" || !total || !metadatos.objeto() ||
        !peticion.cabecera("content-type").starts_with("application/json")) {
        return mal(peticion, "not the start of a resumable upload");
    }
    const auto fecha = metadatos["status"]["publishAt"].texto_o();
    if (fecha != base::recortar(fecha)) return mal(peticion, "an invalid date");
    for (const auto& carpeta : metadatos["parents"].elementos()) {
        if (!carpetas_.contains(carpeta.texto_o())) return mal(peticion, "no such folder");
    }
    const auto id = nuevo_secreto("sesion");
    sesiones_[id] = {.subido = {metadatos, peticion.cabecera("x-upload-content-type")},
                     .total = *total};
    return {200, "", {{"Location", servidor_.url("/upload/sesion?upload_id=" + id)}}};
}

Google::Respuesta Google::recibir(const Peticion& peticion) {
    auto* sesion = base::buscar(sesiones_, peticion.parametro("upload_id"));
    // An expired session stays in the map: the chunk that expires it gets 410, and later requests
    // get 404.
    if (!sesion || sesion->caducada) return error(404, "notFound");
    const auto rango = peticion.cabecera("content-range");
    std::string_view trozo = peticion.cuerpo;
    if (rango == fmt::format("bytes */{}", sesion->total) && trozo.empty())
        return estado_de(*sesion);

    // The end of a range is inclusive. With 262144 bytes kept of 600000, a chunk of 262144 must
    // say "bytes 262144-524287/600000" and gives hasta = 524288; the remaining 75712 bytes reach
    // the total, so they need not be a multiple of grano.
    const uint64_t hasta = sesion->recibido + trozo.size();
    if (rango != fmt::format("bytes {}-{}/{}", sesion->recibido, hasta - 1, sesion->total) ||
        hasta > sesion->total || (hasta < sesion->total && trozo.size() % grano != 0)) {
        return mal(peticion, fmt::format("«{}» does not follow byte {}", rango, sesion->recibido));
    }
    // Counted before the fault is applied, so bytes that are then dropped still show in
    // bytes_recibidos().
    bytes_recibidos_ += trozo.size();
    const Averia averia = averias_.empty() ? Averia::Ninguna : averias_.front();
    // Each accepted chunk uses up one entry, so Ninguna in the list lets one chunk through before
    // the next fault.
    if (!averias_.empty()) averias_.pop_front();
    switch (averia) {
        case Averia::Error503: return error(503, "backendError", servidor_.url(peticion.destino));
        case Averia::Caducada: sesion->caducada = true; return error(410, "gone");
        case Averia::SinAvance: trozo = {}; break;
        case Averia::Corte:
        // Of 262144 bytes, 131072 are kept, and the next chunk must start at byte 131072. Only the
        // size of a chunk has to fit grano, not its offset.
        case Averia::Silencio: trozo = trozo.substr(0, trozo.size() / 2); break;
        default: break;
    }
    // Only the kept bytes are hashed, so the digest of a resumed upload covers each byte once.
    sesion->resumen.anadir(trozo);
    sesion->recibido += trozo.size();
    // Needed even when the answer will be lost, because this call is what files a complete upload.
    // After CorteAlFinal on the last chunk, a status request finds the resource already made.
    auto respuesta = estado_de(*sesion);
    if (averia == Averia::Silencio) respuesta.final = Final::Colgada;
    if (averia == Averia::Corte || averia == Averia::CorteAlFinal) respuesta.final = Final::Cortada;
    return respuesta;
}

Google::Respuesta Google::estado_de(Sesion& sesion) {
    // Without any byte there is no range to give, and recibido - 1 would wrap round.
    if (sesion.recibido == 0) return {308};
    if (sesion.recibido < sesion.total)
        return {308, "", {{"Range", fmt::format("bytes=0-{}", sesion.recibido - 1)}}};
    // An empty recurso marks the first time the upload is seen complete. Later status requests
    // give the same id and add no second resource.
    if (sesion.recurso.empty()) {
        sesion.recurso = fmt::format("r{}", subidos_.size() + 1);
        sesion.subido.sha256 = base::a_hex(sesion.resumen.resumen());
        subidos_[sesion.recurso] = sesion.subido;
    }
    return con_json(Objeto{{"id", sesion.recurso}});
}

Google::Respuesta Google::dar_listas(const Peticion&) {
    // Only the first entry is complete: the second has a number for an id and the third lacks a
    // title, so the client has to cope with both.
    return con_json(
        como_json(R"({"items": [{"id": "PL1", "snippet": {"title": "Clases"}}, {"id": 7},
                                            {"id": "PL2"}]})"));
}

Google::Respuesta Google::completar_video(const Peticion& peticion) {
    // miembro is a pointer to the field of Subido to fill in, so the three kinds of addition share
    // one lookup; a repeated one replaces the value.
    const auto anotar = [&](const std::string& video, auto miembro, std::string valor) {
        auto* subido = base::buscar(subidos_, video);
        if (!subido) return mal(peticion, "no such video");
        subido->*miembro = std::move(valor);
        return con_json(Objeto{});
    };
    const auto tipo = peticion.cabecera("content-type");
    if (peticion.ruta.ends_with("/set")) {
        if (!tipo.starts_with("image/")) return error(400, "invalidImage");
        return anotar(peticion.parametro("videoId"), &Subido::miniatura, peticion.cuerpo);
    }
    if (peticion.ruta.ends_with("/playlistItems")) {
        const auto entrada = como_json(peticion.cuerpo)["snippet"];
        if (!entrada["playlistId"].texto_o().starts_with("PL"))
            return error(404, "playlistNotFound");
        return anotar(entrada["resourceId"]["videoId"].texto_o(), &Subido::lista,
                      entrada["playlistId"].texto_o());
    }
    // The boundary may hold only letters and digits, so it can go into the next pattern without
    // escaping.
    const auto frontera = grupos(tipo, "multipart/related; boundary=([A-Za-z0-9]+)");
    if (frontera.empty()) return mal(peticion, "not multipart");
    // In this regex syntax a dot stops at line ends and [^] does not: the JSON part must be on one
    // line, while the captions may span several.
    const auto partes = grupos(
        peticion.cuerpo, fmt::format("--{0}\r\nContent-Type: application/json.*\r\n\r\n(.*)\r\n"
                                     "--{0}\r\nContent-Type: .+\r\n\r\n([^]*)\r\n--{0}--\r\n",
                                     frontera[0]));
    if (partes.empty()) return mal(peticion, "malformed parts");
    const auto pista = como_json(partes[0])["snippet"];
    return anotar(pista["videoId"].texto_o(), &Subido::subtitulos,
                  pista["language"].texto_o() + ' ' + partes[1]);
}

/// A folder's id is "carpeta:" and its name.
Google::Respuesta Google::atender_carpetas(const Peticion& peticion) {
    if (peticion.metodo == "POST") {
        const auto id = "carpeta:" + como_json(peticion.cuerpo)["name"].texto_o();
        // Making the same folder twice fails the test, so a client has to search for it before
        // creating it.
        if (!carpetas_.insert(id).second) return mal(peticion, "a second folder of one name");
        return con_json(Objeto{{"id", id}});
    }
    const auto nombre =
        grupos(peticion.parametro("q"), R"(mimeType='application/vnd\.google-apps\.folder' and )"
                                        R"(name='((?:[^'\\]|\\['\\])*)' and trashed=false)");
    if (nombre.empty()) return mal(peticion, "an invalid query");
    // Undoes the escapes that the query needs inside its quotes: d\'Ana is looked up as d'Ana.
    const auto id = "carpeta:" + std::regex_replace(nombre[0], std::regex(R"(\\(.))"), "$1");
    json::Lista halladas;
    if (carpetas_.contains(id)) halladas.push_back(Objeto{{"id", id}});
    return con_json(Objeto{{"files", halladas}});
}

}  // namespace tovel::servicios
