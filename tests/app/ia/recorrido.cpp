#include "montaje.hpp"

namespace tovel::app::ia {
namespace {

/// Opens every page, panel and window in the smallest window that the editor is made for, in the
/// language and the theme that the other tests use least. Each must be there and within reach;
/// with CAPTURAS set, each is also kept as a picture to look at.
TEST(Recorrido, EveryPageAndWindowOpensInASmallLightEnglishWindow) {
    auto opciones = con_ia();
    opciones.idioma = "en";
    opciones.tema = tema::Base::claro;
    opciones.tamano = {1280, 720};
    apoyo::Editor editor(opciones);
    const auto abrir = [&](std::string_view control, std::string_view captura) {
        editor.clic(control);
        editor.capturar(captura);
    };
    for (const char* pagina : {"app-pestana-proyectos", "app-pestana-biblioteca",
                               "app-pestana-skills", "app-pestana-ajustes", "app-pestana-ayuda"})
        abrir(pagina, pagina);
    abrir("app-nuevo", "proyectos-nuevo");
    editor.clic("proyectos-cancelar");
    abrir("app-conectar-agente", "agente");
    editor.clic("agente-titulo_cerrar");
    abrir("version", "novedades");
    editor.clic("novedades-entendido");

    abrir("app-pestana-editor-de", "editor");
    for (const char* pestana :
         {"editor-pestana-library", "editor-pestana-efectos", "editor-pestana-titulos",
          "editor-pestana-estilos", "editor-medios"})
        abrir(pestana, pestana);
    abrir("transcripcion-boton", "transcripcion");
    editor.clic("transcripcion-boton");
    abrir("teleprompter-boton", "teleprompter");
    editor.clic("teleprompter-boton");
    abrir("ajustes_render", "ajustes-render");
    editor.clic("editor-cancelar");
    abrir("publicar-boton", "publicar");
    editor.clic("publicar-titulo_cerrar");
    abrir("editor-reunir", "reunir");
    editor.tecla("Escape");
    abrir("notas-boton-nota", "nota");
    editor.clic("notas-cancelar");

    editor.sesion().seleccion = {editor.guardado().pista("v1")->clips.at(0).id};
    editor.control("inspector-titulo");
    editor.capturar("inspector");
}

}  // namespace
}  // namespace tovel::app::ia
