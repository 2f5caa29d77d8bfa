/*
 * Draws the general sections of the settings page: language, theme, audio output, AI mode and
 * notifications. Each one reads the current value, draws its controls and applies a change at
 * once, with no confirm step. The `elegir_` helpers skip a choice that is already in force, and
 * ask for another paint because part of the frame was drawn with the old one.
 */
#include "app/ajustes/secciones.hpp"
#include "app/comun/avisos.hpp"
#include "base/utiles.hpp"
#include "escritorio/enlaces.hpp"
#include "ui/anfitrion.hpp"
#include "ui/ui.hpp"

namespace tovel::app::ajustes {
namespace {

void nota(std::string_view clave) {
    ui::etiqueta(ui::t(clave), ui::letra::nota());
}

void elegir_idioma(Ajustes& ajustes, const std::string& codigo) {
    if (codigo == ajustes->idioma) return;
    // The interface switches first and the choice is saved after. Labels drawn earlier in this
    // frame keep the old language until the repaint.
    i18n::cambiar_idioma(codigo);
    ajustes.poner(&escritorio::Config::idioma, codigo);
    ui::repintar();
}

void elegir_base(tema::TemaVivo& tema, tema::Base base) {
    if (base == tema.base()) return;
    tema.cambiar_base(base);
    // Asks for the rebuilt theme now, so that the repaint already has the new style. Nothing is
    // applied if `revisar` returns false.
    if (tema.revisar()) ui::aplicar_estilo(tema.estilo());
    ui::repintar();
}

void lista_de_salidas(Salidas& salidas) {
    const auto& predeterminada = salidas.predeterminada();
    const ui::Rotulo sistema =
        predeterminada ? ui::t("ajustes-audio-sistema-ahora", {{"nombre", *predeterminada}})
                       : ui::t("ajustes-audio-sistema");
    // A copy, so that a click partway through the list does not move the mark for the rows still
    // to be drawn.
    const std::optional<std::string> elegida = salidas.elegida();
    // True only when an output is chosen, since `conectada` also holds with none. The name can
    // therefore be read below.
    const bool falta = !salidas.conectada();
    const ui::Rotulo actual = falta ? ui::t("ajustes-audio-no-conectada", {{"nombre", *elegida}})
                              : elegida ? ui::Rotulo(*elegida)
                                        : sistema;
    ui::desplegable("salida_audio", actual, 340, [&] {
        // An empty choice means to follow the system's output, whichever it is at the time.
        if (ui::opcion(sistema, {.marcada = !elegida})) salidas.elegir(std::nullopt);
        // A chosen output that is unplugged is not among the names, so it gets a row of its own to
        // keep the choice visible. Clicking it does nothing.
        if (falta) ui::opcion(actual, {.marcada = true});
        for (const std::string& nombre : salidas.nombres()) {
            if (ui::opcion(nombre, {.marcada = nombre == elegida})) salidas.elegir(nombre);
        }
    });
}

}  // namespace

void seccion_idioma(Ajustes& ajustes, const Ruta& carpeta_idiomas) {
    auto opciones = i18n::idiomas();
    // Gives back the code itself when no language has it, so a saved code whose language is gone
    // still has a label. It searches `opciones` by reference and so finds the "auto" entry once
    // that is added below.
    const auto nombre_de = [&](const std::string& codigo) {
        const auto* idioma = base::buscar(opciones, codigo, &i18n::Idioma::codigo);
        return idioma ? idioma->nombre : codigo;
    };
    const std::string sistema = nombre_de(i18n::idioma_del_sistema());
    opciones.insert(opciones.begin(),
                    {"auto", i18n::t("ajustes-idioma-auto", {{"idioma", sistema}})});

    ui::desplegable("idioma", nombre_de(ajustes->idioma), 260, [&] {
        for (const auto& [codigo, nombre] : opciones) {
            if (ui::opcion({nombre, "idioma:" + codigo}, {.marcada = codigo == ajustes->idioma}))
                elegir_idioma(ajustes, codigo);
        }
    });
    ui::fila_envuelta([&] {
        nota("ajustes-idioma-carpeta");
        // The folder may not exist yet, so it is created before it is opened. The result of
        // creating it is ignored.
        if (ui::enlace({carpeta_idiomas.string(), "carpeta_idiomas"},
                       ui::letra::mono().de(ui::estilo().letra_pequena))) {
            (void)plataforma::crear_carpetas(carpeta_idiomas);
            escritorio::abrir_archivo(carpeta_idiomas);
        }
    });
}

void seccion_tema(tema::TemaVivo& tema) {
    ui::fila([&] {
        for (const auto& [base, clave] : {std::pair(tema::Base::oscuro, "ajustes-tema-oscuro"),
                                          {tema::Base::negro, "ajustes-tema-negro"},
                                          {tema::Base::claro, "ajustes-tema-claro"}}) {
            if (ui::pestana(ui::t(clave), base == tema.base())) elegir_base(tema, base);
        }
        ui::separador();
        if (ui::boton(ui::t("ajustes-tema-abrir")).ayuda(tema.ruta().string()))
            escritorio::abrir_archivo(tema.ruta());
    });
    // The top bar has it too, but seldom room for all of it.
    if (tema.mensaje()) ui::etiqueta(*tema.mensaje(), ui::letra::pequena().en(ui::rojo()));
    nota("ajustes-tema-ayuda");
}

void seccion_audio(Salidas& salidas) {
    // Must come first: the list and `conectada` work from the names that it refreshes.
    salidas.al_dia();
    ui::propiedad(ui::t("ajustes-audio-salida"), [&] { lista_de_salidas(salidas); });
    if (!salidas.conectada())
        ui::etiqueta(ui::t("ajustes-audio-falta"), ui::letra::pequena().en(ui::ambar()));
    nota("ajustes-audio-ayuda");
}

void seccion_modo_ia(ModoIa& modo_ia) {
    // The box edits a local value, and `poner` is called just when a click changed it.
    bool activo = modo_ia.activo();
    if (ui::casilla(ui::t("ajustes-modo-ia-activo"), activo)) modo_ia.poner(activo);
    nota("ajustes-modo-ia-ayuda");
}

void seccion_avisos(Ajustes& ajustes, Mensajes& mensajes) {
    escritorio::Avisos avisos = ajustes->avisos;
    ui::casilla(ui::t("ajustes-avisos-notificar"), avisos.notificar);
    ui::casilla(ui::t("ajustes-avisos-sonido"), avisos.sonido);
    // Passed on every frame, changed or not. It stands before the test button, which reads the
    // stored settings and so tries out the boxes as they are now.
    ajustes.poner(&escritorio::Config::avisos, avisos);
    if (ui::boton(ui::t("ajustes-avisos-probar")))
        avisar({.texto = i18n::t("ajustes-avisos-prueba")}, ajustes->avisos, mensajes);
    nota("ajustes-avisos-ayuda");
}

}  // namespace tovel::app::ajustes
