/*
 * Acts as the style store: it builds installable packages, lists them in a catalogue and serves
 * them to a signed-in client. ofrecer makes the package, hosts it through alojar and registers
 * both the catalogue entry and the download record, keyed by the path that will ask for it. A
 * client signs in, reads the catalogue, asks for the record and then fetches the file from the
 * address in it, this time without its token.
 */
#include "servicios/tienda.hpp"

#include <zip.h>

#include "apoyo/apoyo.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/azar.hpp"

namespace tovel::servicios {
namespace {

using apoyo::con_json;
using json::Objeto;

const tienda::Usuario usuaria = {Tienda::email, "Ana"};

std::string paquete_de(const tienda::EstiloNube& estilo) {
    const auto documento = json::a_texto(json::Valor(Objeto{{"formato", "tovel-estilo"},
                                                            {"version", 1},
                                                            {"id", estilo.id},
                                                            {"nombre", estilo.nombre},
                                                            {"revision", estilo.revision}}));
    const auto carpeta = apoyo::bien(plataforma::CarpetaTemporal::crear("paquete-"));
    const Ruta archivo = carpeta.ruta() / "paquete.zip";
    zip_t* zip = zip_open(archivo.c_str(), ZIP_CREATE, nullptr);
    // The source only points to the bytes of documento, which libzip reads when zip_close writes
    // the archive. documento must therefore outlive that call, and the file can be read only after
    // it.
    zip_file_add(zip, "estilo.json", zip_source_buffer(zip, documento.data(), documento.size(), 0),
                 0);
    zip_close(zip);
    return apoyo::leer(archivo);
}

}  // namespace

Tienda::Tienda() : servidor_([this](const auto& peticion) { return atender(peticion); }) {}

void Tienda::ofrecer(tienda::EstiloNube estilo) {
    const auto paquete = paquete_de(estilo);
    const auto resumen = base::a_hex(base::sha256(paquete));
    // The size in the catalogue comes from the real package and replaces the one the caller gave.
    estilo.tamano = static_cast<int64_t>(paquete.size());
    // Naming the file by its digest gives a new revision a new address, since the revision is part
    // of the package; the older file is still served. alojar enters a_solas itself, so it is
    // called before the block below and not within it.
    const tienda::Descarga descarga{alojar(resumen + ".zip", paquete), resumen, estilo.tamano,
                                    estilo.revision};
    servidor_.a_solas([&] {
        descargas_[fmt::format("/api/v1/estilos/{}/descarga", estilo.id)] = descarga;
        // A style with a known id is replaced in its place in the list; a new one goes to the end.
        auto* anterior = base::buscar(catalogo_.estilos, estilo.id, &tienda::EstiloNube::id);
        (anterior ? *anterior : catalogo_.estilos.emplace_back()) = estilo;
    });
}

std::string Tienda::alojar(const std::string& nombre, std::string contenido) {
    servidor_.a_solas([&] { archivos_["/archivos/" + nombre] = std::move(contenido); });
    return servidor_.url("/archivos/" + nombre);
}

apoyo::RespuestaHttp Tienda::iniciar_sesion(const apoyo::PeticionHttp& peticion) {
    EXPECT_EQ(peticion.cabecera("content-type"), "application/json; charset=utf-8");
    const auto pedido = json::leer(peticion.cuerpo);
    // The whole object is compared, so a missing or extra field is refused too. The password
    // begins and ends with a space, so a client that trims it gets 401.
    if (!pedido || *pedido != json::Valor(Objeto{{"email", email}, {"clave", clave}})) {
        return con_json(Objeto{{"error", "correo o clave incorrectos"}}, 401);
    }
    const auto token = base::a_hex(plataforma::bytes_al_azar(16));
    // Stored with its "Bearer " prefix, so atender can look up the header as it comes.
    sesiones_.insert("Bearer " + token);
    return con_json(json::a_valor(tienda::SesionCreada{token, usuaria}));
}

apoyo::RespuestaHttp Tienda::atender(const apoyo::PeticionHttp& peticion) {
    const auto firma = peticion.metodo + ' ' + peticion.ruta;
    const auto autorizacion = peticion.cabecera("authorization");
    const auto no_existe = con_json(Objeto{{"error", "no existe"}}, 404);
    // Comes before the session check, because files are served without a token.
    if (firma.starts_with("GET /archivos/")) {
        EXPECT_EQ(autorizacion, "") << "a token was sent for a file";
        const auto* archivo = base::buscar(archivos_, peticion.ruta);
        return archivo ? apoyo::RespuestaHttp{200, *archivo} : no_existe;
    }
    if (firma == "POST /api/v1/cuentas/login") return iniciar_sesion(peticion);
    const bool es_catalogo = firma == "GET /api/v1/estilos";
    // The catalogue is open to a request with no header at all, but a token that is unknown or
    // signed out gets 401 even there.
    if (!sesiones_.contains(autorizacion) && !(es_catalogo && autorizacion.empty())) {
        return con_json(Objeto{{"error", "sin sesión"}}, 401);
    }
    if (es_catalogo) return con_json(json::a_valor(catalogo_));
    if (firma == "GET /api/v1/cuentas/yo") return con_json(json::a_valor(usuaria));
    if (firma == "POST /api/v1/cuentas/logout") {
        sesiones_.erase(autorizacion);
        return {204};
    }
    EXPECT_THAT(firma, testing::MatchesRegex("GET /api/v1/estilos/.+/descarga"));
    // A style that was never offered has a well-formed path, so it gets 404 without failing the
    // test.
    const auto* descarga = base::buscar(descargas_, peticion.ruta);
    return descarga ? con_json(json::a_valor(*descarga)) : no_existe;
}

}  // namespace tovel::servicios
