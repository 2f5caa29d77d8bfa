/*
 * Gives update tests a release to fetch: the constructor makes a key pair, publicar writes a
 * package and its signed manifest, and fuentes points the updater at them. Files are read again at
 * each request, so a test can alter or delete one after publishing and the next request meets the
 * change.
 */
#pragma once

#include "actualizar/distribucion.hpp"
#include "apoyo/apoyo.hpp"
#include "apoyo/servidor.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::apoyo {

/// A release host: it serves the folder "web", with manifests signed by the real minisign.
class Publicacion {
public:
    // -W leaves the secret key without a password, so signing never stops to ask for one.
    Publicacion() { minisign({"-G", "-W", "-p", "clave.pub", "-s", "clave.key"}); }

    void publicar(const std::string& version, const std::string& plataforma,
                  const std::string& contenido, const std::string& nombre = "latest.json") const {
        escribir("web/paquete", contenido);
        const json::Objeto paquete{{"url", servidor.url("/paquete")},
                                   {"archivo", "tovel.paquete"},
                                   {"sha256", base::a_hex(base::sha256(contenido))},
                                   {"bytes", contenido.size()}};
        const json::Valor manifiesto =
            json::Objeto{{"version", version},
                         {"fecha", "2025-03-04T10:00:00Z"},
                         {"notas", "Exporta más rápido."},
                         {"plataformas", json::Objeto{{plataforma, paquete}}}};
        // The manifest is written while the arguments are built, before minisign runs; its
        // signature lands beside it with ".minisig" added.
        minisign(
            {"-S", "-s", "clave.key", "-m", escribir("web/" + nombre, json::a_texto(manifiesto))});
    }

    actualizar::Fuentes fuentes() const {
        return {servidor.url("/latest.json"), "", servidor.url(), leer("clave.pub")};
    }

    ServidorHttp servidor{[web = carpeta() / "web"](const PeticionHttp& peticion) -> RespuestaHttp {
        // The leading slash is dropped because joining an absolute path would discard "web".
        const Ruta ruta = web / peticion.ruta.substr(1);
        if (!std::filesystem::exists(ruta)) return {404};
        const std::string rango = peticion.cabecera("range");
        if (rango.empty()) return {200, leer(ruta)};
        // For "bytes=1000-" the number starts at index 6, and stoul stops at the dash.
        return {206, leer(ruta).substr(std::stoul(rango.substr(6)))};
    }};

private:
    static void minisign(std::vector<std::string> argumentos) {
        const auto fin = bien(plataforma::ejecutar({"minisign", std::move(argumentos)}));
        EXPECT_TRUE(fin.bien()) << fin.errores;
    }
};

}  // namespace tovel::apoyo
