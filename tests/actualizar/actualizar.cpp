/*
 * Follows an update from the check to the finished install against a local release host. Most
 * tests publish a release with Publicacion and take the offer that comprobar finds; descargar then
 * fetches it, while managed installs go through comprobar_gestionada and aplicar_pendiente. The
 * order of calls matters, since later steps read the files that earlier ones left under relative
 * paths such as "web", "d" and "p".
 */
#include <zip.h>

#include "actualizar/descarga.hpp"
#include "actualizar/gestionada.hpp"
#include "actualizar/publicacion.hpp"
#include "actualizar/version.hpp"
#include "base/texto.hpp"

namespace tovel::actualizar {
namespace {

using apoyo::bien;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::leer;
using apoyo::nombres_en;
using apoyo::Publicacion;
using apoyo::RespuestaHttp;
using testing::ElementsAre;
using testing::HasSubstr;
using Tipo = TipoInstalacion;

std::string comprimir(const std::map<std::string, std::string>& archivos) {
    zip_t* zip = zip_open("p.zip", ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip reads these buffers at zip_close, and the 0 leaves their ownership here, so the map
    // must outlive that call.
    for (const auto& [nombre, bytes] : archivos)
        zip_file_add(zip, nombre.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_close(zip);
    return leer("p.zip");
}

TEST(Version, Orden) {
    Version anterior;
    // Each version must be above the one before, which exchange hands back while it stores the new
    // one. So 2 comes before 10 as numbers, a number before a letter, and "+2" raises a release
    // instead of being ignored.
    for (const auto texto :
         {"1.0.0-2", "1.0.0-10", "1.0.0-a", "1.0.0-a.1", " v1.0.0 ", "1.0.0+2", "1.10.0"}) {
        const Version version = bien(Version::leer(texto));
        EXPECT_TRUE(std::exchange(anterior, version) < version) << texto;
    }
    for (const auto texto : {"vv1.0.0", "1.0", "01.0.0", "1.0.0-", "1.0.0+a/b"})
        EXPECT_FALSE(Version::leer(texto)) << texto;
}

TEST(Comprobar, SoloOfreceLoFirmadoNuevoYDeSuPlataforma) {
    Publicacion web;
    web.publicar("2.0.0-beta.1", "p", "nuevo");
    const auto buscar = [&](bool beta = true) {
        return comprobar(web.fuentes(), beta, "1.0.0", "p");
    };
    // A beta of 2.0.0 is offered to 1.0.0 but not to 2.0.0. Having nothing to offer is an empty
    // result, not an error.
    EXPECT_EQ(bien(buscar()).value().version, "2.0.0-beta.1");
    EXPECT_FALSE(bien(buscar(false)));
    EXPECT_FALSE(bien(comprobar(web.fuentes(), true, "2.0.0", "p")));
    EXPECT_FALSE(bien(comprobar(web.fuentes(), true, "1.0.0", "otra")));

    // Edited after signing, so the old signature no longer matches. The host reads the folder at
    // each request and needs no new publish.
    escribir("web/latest.json", base::reemplazar(leer("web/latest.json"), "2.0.0", "3.0.0"));
    EXPECT_EQ(error_de(buscar()), "firma inválida");
    bien(plataforma::borrar("web/latest.json.minisig"));
    EXPECT_EQ(error_de(buscar()), "latest.json sin firma");
}

TEST(Comprobar, BetaTomaLaMasNuevaDeLaLista) {
    Publicacion web;
    web.publicar("2.0.0", "p", "nuevo");
    // "@" becomes the host's address. The draft v9.0.0 and the older v1.5.0 point to "/no", which
    // answers 404, so choosing either would fail.
    escribir("web/lista", base::reemplazar(R"([
        {"tag_name": "v9.0.0", "draft": true, "assets": [["latest.json", "@/no"]]},
        {"tag_name": "v2.0.0", "body": "Hola\r\n## Cambios\r\n- uno\r\nTodos los cambios: x",
         "assets": [["latest.json", "@/latest.json"], ["latest.json.minisig", "@/latest.json.minisig"]]},
        {"tag_name": "v1.5.0", "assets": [["latest.json", "@/no"]]}])",
                                           "@", web.servidor.url()));
    Fuentes fuentes = web.fuentes();
    fuentes.publicaciones = web.servidor.url("/lista");
    EXPECT_EQ(bien(comprobar(fuentes, true, "1.0.0", "p")).value().cambios, "- uno");
}

TEST(Comprobar, SinClaveNoSigueHaciaHttp) {
    Publicacion web;
    web.publicar("2.0.0", "p", "nuevo");
    const Fuentes fuentes{web.servidor.url("/salto")};
    web.servidor.responder("/salto", {302, "", {{"Location", "latest.json"}}});
    EXPECT_TRUE(bien(comprobar(fuentes, false, "1.0.0", "p")));
    // The ".invalid" domain never resolves, so the message shows that the address was refused
    // before connecting.
    web.servidor.responder("/salto", {302, "", {{"Location", "http://lejos.invalid/latest.json"}}});
    EXPECT_THAT(error_de(comprobar(fuentes, false, "1.0.0", "p")),
                HasSubstr("solo se admite https"));
}

TEST(Descarga, SeReanudaYRechazaLoAlterado) {
    Publicacion web;
    const std::string contenido = std::string(5000, 'a') + "fin";
    web.publicar("2.0.0", "p", contenido);
    const auto oferta = bien(comprobar(web.fuentes(), false, "1.0.0", "p")).value();
    escribir("d/viejo", "");
    // The answer breaks off after 1000 of the 5003 bytes, and the rest is asked for from there.
    web.servidor.responder("/paquete", {200, contenido, {}, RespuestaHttp::Final::Cortada, 1000});
    EXPECT_EQ(leer(bien(descargar(oferta, "d"))), contenido);
    EXPECT_EQ(web.servidor.peticiones().back().cabecera("range"), "bytes=1000-");
    EXPECT_THAT(nombres_en("d"), ElementsAre("tovel.paquete"));

    // Same length as the package, so only the hash can tell them apart.
    escribir("web/paquete", std::string(contenido.size(), 'x'));
    EXPECT_THAT(error_de(descargar(oferta, "e")), HasSubstr("SHA-256"));
    EXPECT_THAT(nombres_en("e"), ElementsAre());
}

TEST(Descarga, CancelarConservaElParcialYUnoAjenoSeRehace) {
    Publicacion web;
    web.publicar("2.0.0", "p", "nuevo");
    const auto oferta = bien(comprobar(web.fuentes(), false, "1.0.0", "p")).value();
    // These bytes do not begin "nuevo": resuming after them would give "xxevo", whose hash is
    // wrong, so the second download has to start over.
    const Ruta parcial = escribir("d/tovel.paquete.parcial", "xx");
    std::stop_source parada;
    parada.request_stop();
    EXPECT_EQ(error_de(descargar(oferta, "d", {}, parada.get_token())), "cancelada");
    EXPECT_EQ(leer(parcial), "xx");
    EXPECT_EQ(leer(bien(descargar(oferta, "d"))), "nuevo");
}

TEST(Instalar, UnFalloEnCualquierPasoDejaElProgramaComoEstaba) {
    escribir("p/tovel-app.exe", "viejo");
    escribir("p/z/mio", "");
    // Held as bytes, since each comprimir call overwrites "p.zip". The last archive has a file "z"
    // where the program has a non-empty folder, so it fails while installing.
    const std::pair<std::string, std::string> casos[] = {
        {"no es un zip", "zip: "},
        {comprimir({{"tovel-app.exe", "nuevo"}, {"../fuera", ""}}), "ruta no permitida"},
        {comprimir({{"a", ""}, {"b", ""}}), "no trae tovel-app.exe"},
        {comprimir({{"a", ""}, {"tovel-app.exe", "nuevo"}, {"z", ""}}), "instalar: "}};
    for (const auto& [zip, motivo] : casos) {
        EXPECT_THAT(error_de(instalar(escribir("p.zip", zip), {Tipo::Portable, "p"})),
                    HasSubstr(motivo));
        EXPECT_THAT(nombres_en("p"), ElementsAre("tovel-app.exe", "z"));
        EXPECT_EQ(leer("p/tovel-app.exe"), "viejo");
    }
}

TEST(Instalar, SoloLimpiaSusPropiosRestos) {
    for (const Ruta nombre : {"t", ".t.nuevo", ".x.nuevo", "fotos.old2023/a", "t.old1734567890"})
        escribir("p" / nombre, "");
    // As an AppImage only ".t.nuevo" goes; as a portable folder, the name with ten digits after
    // ".old" goes, but not the one with four.
    limpiar_restos({Tipo::AppImage, "p/t"});
    EXPECT_THAT(nombres_en("p"), ElementsAre(".x.nuevo", "fotos.old2023", "t", "t.old1734567890"));
    limpiar_restos({Tipo::Portable, "p"});
    EXPECT_THAT(nombres_en("p"), ElementsAre(".x.nuevo", "fotos.old2023", "t"));
}

TEST(Gestionada, DescargaEsperaYSeAplicaAlArrancar) {
    Publicacion web;
    const Ruta programa = escribir("p/tovel-app", "viejo");
    bien(plataforma::crear_carpetas("p/.gestionada"));
    // The packaged program is a script that writes its arguments to "gancho", which proves that
    // the new copy ran.
    web.publicar("2.0.0", prefijo_de_plataforma(este_sistema) + "-gestionada",
                 comprimir({{"t/tovel-app", "#!/bin/sh\necho \"$*\" >gancho"}}), "win.json");
    const auto buscar = [&](auto actual) {
        return bien(comprobar_gestionada("p", web.fuentes(), false, actual)).cual;
    };
    EXPECT_EQ(buscar("2.0.0"), EstadoGestionada::Nada);
    EXPECT_EQ(buscar("1.0.0"), EstadoGestionada::Descargada);
    // The same question gets another answer because the call before left its download waiting.
    EXPECT_EQ(buscar("1.0.0"), EstadoGestionada::Pendiente);
    EXPECT_TRUE(bien(aplicar_pendiente(programa.parent_path())));
    EXPECT_EQ(leer("gancho"), "--gancho actualizar\n");
    EXPECT_FALSE(bien(aplicar_pendiente(programa.parent_path())));
}

}  // namespace
}  // namespace tovel::actualizar
