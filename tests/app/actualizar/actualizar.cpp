/*
 * Walks an AppImage install through a whole update using the editor's buttons, against a release
 * published by the test itself. The same offer is skipped, then downloaded with wrong contents,
 * then retried with the right ones and restarted into.
 */
#include "actualizar/publicacion.hpp"
#include "conductor/editor.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using apoyo::carpeta;
using apoyo::Editor;
using apoyo::escribir;
using apoyo::esperar;
using apoyo::leer;

TEST(Actualizar, DeLaAyudaAlReinicio) {
    apoyo::Publicacion web;
    const actualizar::TipoInstalacion tipo{actualizar::TipoInstalacion::AppImage,
                                           carpeta() / "t.AppImage"};
    bien(plataforma::escribir_atomico(tipo.ruta, "viejo", 0750));
    const std::string nuevo = "#!/bin/sh\n: >reiniciado\n";
    web.publicar("99.0.0", actualizar::clave_de_plataforma(tipo), nuevo);
    // Same length as the announced package but different bytes, so a check of the size alone would
    // accept it. The first download has to end in the error title with "viejo" still in place.
    escribir("web/paquete", std::string(nuevo.size(), 'x'));
    Editor editor(
        {.ajustar = [](auto& config) { config.actualizaciones.automaticas = false; },
         .preparar =
             [&](Arranque& arranque) {
                 arranque.actualizar.distribucion = {
                     tipo, {}, web.fuentes(), carpeta() / "d", "", "https://ejemplo.invalid"};
             }});
    editor.clic("version");
    editor.capturar("novedades");
    editor.clic("novedades-entendido");
    editor.clic("app-pestana-ayuda");
    editor.clic("ayuda-buscar-actualizaciones");
    editor.clic("actualizar-saltar");
    EXPECT_EQ(escritorio::Config::cargar().actualizaciones.saltar.value_or(""), "99.0.0");

    // The version was just stored as skipped, yet a search made by hand still offers it.
    editor.clic("ayuda-buscar-actualizaciones");
    editor.clic("actualizar-ver-notas");
    editor.capturar("aviso");
    editor.clic("actualizar-descargar");
    editor.control("actualizar-error-titulo");
    EXPECT_EQ(leer(tipo.ruta), "viejo");

    escribir("web/paquete", nuevo);
    editor.clic("actualizar-reintentar");
    editor.clic("actualizar-reiniciar");
    editor.salir();
    // The new script's only effect is to create this file, which may appear after the editor has
    // quit.
    EXPECT_TRUE(esperar([] { return plataforma::existe("reiniciado"); }));
}

}  // namespace
}  // namespace tovel::app
