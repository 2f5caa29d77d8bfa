/*
 * Begins and ends an upload to Google Drive. `pedir_sesion` settles the name and the folder,
 * looking the folder up or creating it first, and opens a resumable session. Once the bytes have
 * arrived, `completar_archivo` takes the id and link from the JSON that the service returned.
 */
#include "base/texto.hpp"
#include "publicar/destinos.hpp"
#include "publicar/envio.hpp"

namespace tovel::publicar {
namespace {

constexpr std::string_view tipo_de_carpeta = "application/vnd.google-apps.folder";

/// The id of the first folder of that name, which is created when there is none.
Intento<std::string> id_de_carpeta(const Acceso& acceso, std::string_view nombre) {
    const auto archivos = acceso.extremos.api + "/drive/v3/files";
    // Backslashes are doubled before quotes are escaped: it's becomes it\'s. In the reverse order
    // the backslash added for the quote would itself be doubled, and the quote would end the
    // string in the query.
    const auto escapado = base::reemplazar(base::reemplazar(nombre, "\\", "\\\\"), "'", "\\'");
    const auto consulta = red::codificar_campo(
        fmt::format("mimeType='{}' and name='{}' and trashed=false", tipo_de_carpeta, escapado));
    const auto halladas = INTENTAR(acceso.api.obtener_json(
        fmt::format("{}?q={}&fields=files(id,name)&spaces=drive", archivos, consulta),
        acceso.token));
    // No match leaves this without a text, and the folder is created below.
    if (const auto* id = halladas["files"][0]["id"].texto()) return *id;

    const auto creada = INTENTAR(
        acceso.api.enviar_json(archivos + "?fields=id", acceso.token,
                               json::Objeto{{"mimeType", tipo_de_carpeta}, {"name", nombre}}));
    if (const auto* id = creada["id"].texto()) return *id;
    return fallar(Error::Formato, "la carpeta creada no trae id");
}

}  // namespace

Intento<std::string> pedir_sesion(const Acceso& acceso, const Registro& registro,
                                  const DatosDrive& datos) {
    json::Objeto metadatos{{"name", base::recortar(datos.nombre)}};
    // With a blank folder no parent is sent, and Drive puts the file in the root of the account.
    if (const auto carpeta = base::recortar(datos.carpeta); !carpeta.empty()) {
        metadatos["parents"] = std::vector{INTENTAR(id_de_carpeta(acceso, carpeta))};
    }
    return crear_sesion(
        acceso.api,
        acceso.extremos.subida + "/drive/v3/files?uploadType=resumable&fields=id,name,webViewLink",
        acceso.token, metadatos, registro.archivo, registro.bytes);
}

Intento<ResultadoSubida> completar_archivo(const json::Valor& creado) {
    const auto* id = creado["id"].texto();
    if (!id) return fallar(Error::Formato, "Drive no devolvió el id del archivo");
    // Used when the answer lacks "webViewLink"; the id is enough to build a working address.
    const auto enlace = fmt::format("https://drive.google.com/file/d/{}/view", *id);
    return ResultadoSubida{creado["webViewLink"].texto_o(enlace), *id};
}

}  // namespace tovel::publicar
