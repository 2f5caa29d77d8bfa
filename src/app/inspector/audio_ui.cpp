/*
 * Draws the sound section of the inspector and turns each control into a call on audio_. Dragging
 * or typing goes through cambiar, a live edit heard before it is saved; double clicks, the
 * equalizer reset and muting go through aplicar, which saves at once. While a control is in use it
 * raises sonorizando_, which keeps the live edit open between frames. The buttons for work on the
 * voice first close that edit and then emit a request.
 */
#include "app/cambiar_audio/candidatas.hpp"
#include "app/comun/vistas.hpp"
#include "app/inspector/inspector.hpp"
#include "app/inspector/textos.hpp"

namespace tovel::app {
namespace {

using Cambios = EdicionAudio::Cambios;
using proyecto::Clip;

// Shared by the volume and the equalizer bands, which differ only in their limits.
ui::OpcionesDeNumero decibelios(double minimo, double maximo) {
    return {.minimo = minimo,
            .maximo = maximo,
            .paso = .1,
            .decimales = 1,
            .sufijo = " dB",
            .leer = inspector::leer_numero,
            .ancho = ui::todo};
}

/// The value controls of one clip, each of which changes only its own value.
struct ControlesDeAudio {
    // The references last only while the section is being drawn. clip is the inspected copy, so
    // edits reach the project through its id and not through this field.
    EdicionAudio& edicion;
    const Clip& clip;
    bool& en_uso;

    template <class T>
    void atender(const ui::Respuesta& respuesta, std::optional<T> Cambios::*cual,
                 double valor) const {
        // Accumulates with |= because all the controls share the flag: a plain assignment would
        // let an idle control erase the mark of the one being dragged. It comes before the early
        // return, since a control held still is in use without reporting a change.
        en_uso |= respuesta.editando;
        if (!respuesta) return;
        // Only one optional is filled, so the clip's other values stay untouched by this control.
        Cambios cambios;
        cambios.*cual = static_cast<T>(valor);
        edicion.cambiar(clip.id, cambios);
    }

    /// A double click puts it back to 0.
    ui::Respuesta deslizador(const char* clave, const char* nombre,
                             std::optional<float> Cambios::*cual, double valor,
                             const ui::OpcionesDeNumero& opciones) const {
        // valor is a local copy that the control modifies; nothing reaches the clip until atender
        // or aplicar is called.
        return ui::propiedad(ui::t(clave), [&] {
            const auto respuesta =
                ui::deslizador(nombre, valor, opciones)
                    .ayuda(ui::t(cual == &Cambios::paneo ? "inspector-doble-clic-centro"
                                                         : "inspector-doble-clic-cero"));
            if (!respuesta.doble_clic) return atender(respuesta, cual, valor);
            // Uses aplicar so that the companions also get exactly 0. With the clip at -6 dB and a
            // companion at -3 dB, a live change to 0 would take the companion to 3 dB, because
            // cambiar keeps the distance between them.
            Cambios a_cero;
            a_cero.*cual = 0.F;
            edicion.aplicar(clip.id, a_cero);
        });
    }

    // A fade can last as long as the clip: one of 4 s accepts 0 to 4. The std::max keeps the range
    // from being inverted if the duration is negative. por_cada_valor applies the same ceiling
    // when the value is written.
    void fundido(const char* clave, const char* nombre, std::optional<double> Cambios::*cual,
                 double valor) const {
        ui::propiedad(ui::t(clave), [&] {
            const auto respuesta = ui::numero(nombre, valor,
                                              {.minimo = 0,
                                               .maximo = std::max(clip.duracion, 0.0),
                                               .velocidad = .01,
                                               .decimales = 2,
                                               .sufijo = " s",
                                               .leer = inspector::leer_numero,
                                               .ancho = ui::todo});
            atender(respuesta, cual, valor);
        });
    }

    void fila_volumen() const {
        deslizador("inspector-volumen", "volumen", &Cambios::volumen_db, clip.volumen_db,
                   decibelios(Clip::volumen_minimo_db, Clip::volumen_maximo_db))
            .ayuda(ui::t("inspector-volumen-ayuda"));
        fundido("inspector-fundido-entrada", "fundido_entrada", &Cambios::fade_in, clip.fade_in);
        fundido("inspector-fundido-salida", "fundido_salida", &Cambios::fade_out, clip.fade_out);
    }

    void filas_ecualizador() const {
        ui::extremos(
            [] {
                ui::etiqueta(ui::t("inspector-ecualizador"))
                    .ayuda(ui::t("inspector-ecualizador-ayuda"));
            },
            [&] {
                if (!ui::boton(ui::t("inspector-restablecer-eq"),
                               {.activo = !clip.eq.plano(), .pequeno = true}))
                    return;
                // The three bands travel in one call, so a single undo brings them all back.
                edicion.aplicar(clip.id, {.graves_db = 0.F, .medios_db = 0.F, .agudos_db = 0.F});
            });
        // The limits are symmetric around 0, the value at which a band is flat.
        const auto banda =
            decibelios(-proyecto::Ecualizador::maximo_db, proyecto::Ecualizador::maximo_db);
        deslizador("inspector-graves", "graves", &Cambios::graves_db, clip.eq.graves_db, banda);
        deslizador("inspector-medios", "medios", &Cambios::medios_db, clip.eq.medios_db, banda);
        deslizador("inspector-agudos", "agudos", &Cambios::agudos_db, clip.eq.agudos_db, banda);
    }

    void fila_paneo() const {
        deslizador("inspector-paneo", "paneo", &Cambios::paneo, clip.paneo,
                   {.minimo = -1,
                    .maximo = 1,
                    .paso = .01,
                    .escribir = inspector::texto_paneo,
                    .leer = inspector::leer_paneo,
                    .ancho = ui::todo})
            .ayuda(ui::t("inspector-paneo-ayuda"));
    }
};

}  // namespace

void Inspector::seccion_de_audio(const Inspeccionado& cual) {
    ui::etiqueta(ui::t("inspector-audio"), ui::letra::fuerte());
    // A locked track leaves the controls visible but disabled; the help below stays outside the
    // block.
    ui::habilitado(!cual.bloqueado, [&] {
        const ControlesDeAudio controles{audio_, cual.clip, sonorizando_};
        controles.fila_volumen();
        ui::espacio(4);
        controles.filas_ecualizador();
        ui::espacio(4);
        controles.fila_paneo();
        // The checkbox flips this local copy. The result goes through aplicar because
        // por_cada_valor does not visit silenciado, so a live change would drop it.
        bool silenciado = cual.clip.silenciado;
        if (ui::casilla(ui::t("inspector-silenciar"), silenciado)
                .ayuda(ui::t("inspector-silenciar-ayuda")))
            audio_.aplicar(cual.clip.id, {.silenciado = silenciado});
        ui::espacio(4);
        boton_normalizar(cual.clip.id);
        botones_audio(cual);
    });
    ui::etiqueta(ui::t("inspector-ayuda-audio"), ui::letra::nota());
}

void Inspector::boton_normalizar(const std::string& clip) {
    const auto texto = ui::t("inspector-normalizar",
                             {{"lufs", i18n::decimal(proyecto::edicion::lufs_por_defecto, 0)}});
    // It would measure the sound that is about to be replaced.
    const bool reemplazado = peticiones_.reemplazando_voz(clip);
    // The bar takes the button's place only for the clip being measured. For another clip the
    // button remains, disabled by midiendo until that measurement ends.
    if (const auto progreso = normalizacion_.progreso_de(clip)) {
        ui::fila([&] { ui::barra_de_progreso(progreso, ui::t("inspector-midiendo")); });
    } else if (ui::boton(texto,
                         {.activo = !normalizacion_.midiendo() && !reemplazado, .ancho = ui::todo})
                   .ayuda(ui::t(reemplazado ? "editor-voz-reemplazando"
                                            : "inspector-normalizar-ayuda"))) {
        normalizacion_.normalizar(clip);
    }
    // Independent of the branch above, so a summary can appear under the button or the bar.
    if (const std::string resumen = normalizacion_.resumen_de(clip); !resumen.empty())
        ui::etiqueta(resumen, ui::letra::nota());
}

void Inspector::botones_audio(const Inspeccionado& cual) {
    const auto pedir = [&](const Senal<std::string>& peticion) {
        // Closing first commits the live edit, so whoever receives the request finds the project
        // with the values just set.
        audio_.cerrar();
        peticion(cual.clip.id);
    };
    // Voice processing is offered for exactly one selected clip, either on an audio track or with
    // an audio medium.
    const bool es_voz = sesion_.seleccion.size() == 1 &&
                        (cual.en_pista_de_audio || cual.medio->tipo == proyecto::TipoMedio::Audio);
    ui::fila_envuelta([&] {
        // Outside an unlocked audio track this button is absent, not merely disabled.
        if (cual.en_pista_de_audio && !cual.bloqueado &&
            ui::boton(ui::t("cambiar-audio-boton"))
                .ayuda(ui::t("cambiar-audio-boton-ayuda",
                             {{"atajos", atajos_de_vecino(tema_.atajos())}}))) {
            pedir(peticiones_.cambiar_audio);
        }
        if (es_voz &&
            ui::boton(ui::t("editor-procesar-voz"), {.activo = !peticiones_.procesando_voz()})
                .ayuda(ui::t("inspector-procesar-voz-ayuda"))) {
            pedir(peticiones_.procesar_voz);
        }
        // Its analysis would read the sound that is about to be replaced.
        const bool reemplazado = peticiones_.reemplazando_voz(cual.clip.id);
        if (ui::boton(ui::t("limpiar-boton"),
                      {.activo = !peticiones_.analizando_voz() && !reemplazado})
                .ayuda(ui::t(reemplazado ? "editor-voz-reemplazando" : "limpiar-ayuda")))
            pedir(peticiones_.limpiar_voz);
    });
}

}  // namespace tovel::app
