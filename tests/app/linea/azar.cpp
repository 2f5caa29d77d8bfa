// A monkey at the editor: random gestures and keys, interrupted by undos and by other programs.
// The seed is GoogleTest's, so `--gtest_shuffle --gtest_repeat=50` tries many, and prints each one
// for `--gtest_random_seed` to run again.

#include <random>

#include "apoyo/medios.hpp"
#include "base/utiles.hpp"
#include "conductor/editor.hpp"
#include "importar/sondear.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {
namespace {

using apoyo::bien;
using proyecto::Clip;
using proyecto::Proyecto;
using ui::Punto;
namespace edicion = proyecto::edicion;

// Nothing here is random, so a seed changes the gestures and not their starting point. The project
// mixes what edits treat differently: a group across two tracks, a transition, gaps, a silent
// video, a text, an image and a marker.
Proyecto proyecto_al_azar() {
    Proyecto p = Proyecto::nuevo("Demo");
    p.ajustes.ancho = 128;
    p.ajustes.alto = 72;
    const auto medio = [&](const Ruta& archivo) {
        return p.anadir_medio(bien(importar::medio_para_proyecto(archivo, apoyo::carpeta())));
    };
    // Hands back the id of the new clip, which the group and the transition below need to name it.
    const auto poner = [&](const char* pista, double inicio, Clip clip) {
        clip.inicio = inicio;
        return bien(p.anadir_clip(pista, clip));
    };
    const std::string toma = medio(apoyo::crear_video("toma.mp4", {.segundos = 6, .tono = 440}));
    const std::string voz = medio(apoyo::crear_tono("voz.wav", 6));
    // No clip plays this one. It is there as a medium to drag in or pick, and mandos admits
    // controls by its name.
    medio(apoyo::crear_tono("musica.wav", 2, 220));
    bien(edicion::agrupar(p, {poner("v1", 0, Clip::de_medio(toma, 0, 3)),
                              poner("a1", 0, Clip::de_medio(voz, 0, 3))}));
    // The second clip starts at 3, where the first ends, and goes on from second 3 of the same
    // take, so the two touch as the transition needs.
    bien(edicion::poner_transicion(p, poner("v1", 3, Clip::de_medio(toma, 3, 3)),
                                   proyecto::Transicion{"cruzado", 1}));
    poner("v1", 7, Clip::de_medio(medio(apoyo::crear_video("mudo.mp4")), 0, 1));
    poner("a1", 4, Clip::de_medio(voz, 1, 5));
    poner("s1", 1, Clip::de_texto("Rótulo", 3));
    poner("s1", 5, Clip::de_medio(medio(apoyo::crear_imagen("logo.png", "red")), 0, 4));
    bien(edicion::anadir_marcador(p, {.t = 2}));
    return p;
}

// One is drawn with equal chance per entry, so Ctrl+Z and Escape, listed twice among 28, come up
// once in 14 draws.
constexpr const char* teclas[] = {
    "S",      "B",       "Delete",   "Shift+Delete", "Ctrl+Z",   "Ctrl+Z",       "Ctrl+Y",
    "M",      "Shift+Z", "Shift+Up", "Shift+Down",   "Ctrl+G",   "Ctrl+Shift+G", "Space",
    "J",      "K",       "L",        "Alt+Up",       "Alt+Down", "Home",         "End",
    "Escape", "Escape",  "Enter",    "Tab",          "Left",     "Down",         "I"};

/// How the controls that it may press begin. The others start programs, exports or takes.
constexpr std::string_view mandos[] = {"linea",
                                       "inspector",
                                       "cambiar-audio",
                                       "buscar_audio",
                                       "musica.wav",
                                       "cruzado",
                                       "marcador_",
                                       "posicion_",
                                       "escala",
                                       "rotacion",
                                       "opacidad",
                                       "recorte_",
                                       "desenfoque",
                                       "ajuste",
                                       "volumen",
                                       "fundido_",
                                       "graves",
                                       "paneo",
                                       "reproducir",
                                       "al_principio",
                                       "editor_riel",
                                       "editor-inspector",
                                       "editor-deshacer",
                                       "editor-rehacer",
                                       "editor-medios",
                                       "editor-pestana-efectos",
                                       "editor-pestana-titulos",
                                       "editor-zoom"};

// Compares beginnings, so "linea" lets through linea-dividir and the menu entries alike. A new
// control whose name starts with one of these is pressed from then on.
bool es_mando(const apoyo::Conductor::Control& control) {
    return control.pulsable && std::ranges::any_of(mandos, [&](std::string_view prefijo) {
               return control.nombre.starts_with(prefijo);
           });
}

// Plays one random gesture per call of jugar() and keeps, beside the editor, what the files should
// hold: leido_ and sin_pasos_ for the open project, cerrado_ and its bytes for the other. The
// random choices come from dados_, so a seed settles them.
class Mono {
public:
    explicit Mono(unsigned semilla) : dados_(semilla) {
        editor_.servicios().modo_ia.poner(semilla % 3 == 0);
        // After a reload, undo goes back no further than what the other program wrote, so the
        // expected end of the undo chain moves there. editar_desde_fuera() must have filled leido_
        // by then.
        sesion().al_recargar.conectar([this] { sin_pasos_ = leido_; });
        // Another project brings its own history, which begins at the project as opened. The
        // signal is ignored while none is open, as there is nothing to copy then.
        sesion().al_cambiar_de_proyecto.conectar([this] {
            if (sesion().abierta()) sin_pasos_ = sesion().proyecto();
        });
    }
    ~Mono() { editor_.salir(); }

    // Cases 0 to 11 are gestures, and 12 and 13 fall to the default. Drags along the timeline have
    // two cases of the 14, so they are twice as likely as a plain click.
    void jugar() {
        switch (hasta(14)) {
            case 0: return editor_.clic_en(en_linea());
            case 1:
            case 2: return arrastrar(en_linea(), en_linea());
            case 3: return arrastrar(en_lienzo(), en_lienzo());
            case 4: return arrastrar(en_lateral(), en_linea());
            case 5: return editor_.doble_clic_en(hasta(2) ? en_linea() : en_lateral());
            case 6:
                // The secondary click may open a menu, and the next click goes to a control whose
                // name starts with linea-m. If none is in view, en_control() sends it to the
                // preview instead.
                editor_.clic_secundario_en(en_linea());
                return editor_.clic_en(en_mando("linea-m"));
            case 7: return editor_.clic_en(en_mando());
            case 8: return editor_.clic_en(en_inspector());
            case 9: return arrastrar(en_inspector(), en_lienzo());
            case 10:
                editor_.clic_en(en_inspector());
                // Besides a plain number: a decimal comma, a value far out of range, one that is
                // not a number and a letter. What follows is random too, so the field may be left
                // by a key, a change of page or an edit from outside.
                editor_.teclear(uno_de(std::array{"7", "-0,5", "1e30", "nan", "ñ"}));
                return interrumpir();
            case 11:
                editor_.mover(hasta(2) ? en_linea() : en_lienzo());
                return con_modificadores([&] { editor_.rueda(entre(-8, 8)); });
            default: return interrumpir();
        }
    }

    // Holds after each play: the open project serialises to the very bytes of its file, the file
    // validates, the closed project's file is untouched and the selection names no clip that is
    // gone. An ASSERT leaves just this method; the loop in the test sees the failure and stops.
    void comprobar_guardado() {
        ASSERT_EQ(bien(proyecto::a_bytes(sesion().proyecto())), apoyo::leer(sesion().ruta()));
        ASSERT_THAT(editor_.guardado().validar(), testing::IsEmpty());
        ASSERT_EQ(apoyo::leer(cerrado_), bytes_del_cerrado_);
        for (const std::string& id : sesion().seleccion) ASSERT_TRUE(sesion().proyecto().clip(id));
    }

    void comprobar_que_todo_se_deshace() {
        // Edits still pending are settled first, or the walk back through the history would start
        // without them. Undoing then has to end at sin_pasos_, byte for byte.
        sesion().confirmar_pendientes();
        while (sesion().historial().etiqueta_deshacer()) sesion().deshacer();
        EXPECT_EQ(apoyo::leer(sesion().ruta()), bien(proyecto::a_bytes(sin_pasos_)));
    }

private:
    Sesion& sesion() { return editor_.sesion(); }
    // From 0 to tope - 1, so hasta(2) is a coin toss and !hasta(5) holds one time in five. tope
    // must not be 0, which is why lists that may be empty are checked before uno_de().
    size_t hasta(size_t tope) { return dados_() % tope; }
    // Moves in thousandths and stops short of b: entre(0, 1) gives at most .999, and entre(-8, 8)
    // at most 7.984.
    float entre(float a, float b) { return a + (b - a) * static_cast<float>(hasta(1000)) / 1000; }
    template <class Lista>
    std::ranges::range_value_t<Lista> uno_de(const Lista& lista) {
        return lista[hasta(std::size(lista))];
    }
    Punto en(const ui::Rect& rect) { return rect.lugar({entre(0, 1), entre(0, 1)}); }

    Punto en_lienzo() { return en(editor_.app().editor().visor().encuadre().panel()); }

    /// Mostly on clips, and often on their edges and handles.
    Punto en_linea() {
        const linea::DisposicionLinea& d = editor_.app().editor().linea().disposicion();
        const proyecto::Pista pista = uno_de(sesion().proyecto().pistas);
        const linea::FilaPista* fila = d.fila_de_pista(pista.id);
        // A track without a row or without clips offers no box to aim at. One time in four the
        // point falls anywhere in the timeline, its ruler and headers included.
        if (!fila || pista.clips.empty() || hasta(4) == 0) return en(d.total);
        const ui::Rect caja = d.caja(*fila, uno_de(pista.clips));
        // Half of the horizontal choices, .01 and .99, are at the clip's ends, where a drag trims,
        // and the other half in its body.
        const Punto punto =
            caja.lugar({uno_de(std::array{.01F, .99F, .3F, .6F}), uno_de(std::array{.08F, .6F})});
        // A clip may reach beyond the part of the tracks on show. A point out there would land on
        // another panel, so it is replaced by one inside.
        return d.pistas.contiene(punto) ? punto : en(d.pistas);
    }

    // Picks among the controls that can be seen and that admite accepts, and aims at the centre of
    // the visible part, since the middle of a half-hidden control may be covered.
    Punto en_control(auto admite) {
        std::vector<ui::Rect> sitios;
        for (const auto& control : editor_.controles()) {
            if (!control.visible.vacio() && admite(control)) sitios.push_back(control.visible);
        }
        return sitios.empty() ? en_lienzo() : uno_de(sitios).centro();
    }

    Punto en_mando(std::string_view prefijo = {}) {
        return en_control([&](const auto& control) {
            return es_mando(control) && control.nombre.starts_with(prefijo);
        });
    }

    Punto en_inspector() {
        // With nothing selected there may be few properties to press, so it first clicks on the
        // timeline. That click can miss the clips too.
        if (sesion().seleccion.empty()) editor_.clic_en(en_linea());
        const ui::Rect imagen = editor_.app().editor().visor().encuadre().panel();
        return en_control([&](const auto& control) {
            // Told by its place and not by its names: to the right of the preview and starting
            // above its lower edge.
            return es_mando(control) && control.rect.min.x > imagen.max.x &&
                   control.rect.min.y < imagen.max.y;
        });
    }

    /// The media, titles and transitions of the side panel.
    Punto en_lateral() {
        return en_control([](const auto& control) {
            // The panel is at the left, within 300 points, and the height of more than 40 sets its
            // cards apart from ordinary buttons.
            return control.pulsable && control.rect.max.x < 300 && control.rect.alto() > 40;
        });
    }

    void con_modificadores(auto gesto) {
        // Each is held one time in five, apart from the others, so about half of the gestures (.8
        // cubed is .51) go without modifiers. They are let go afterwards so that the next gesture
        // starts clean.
        editor_.modificadores({.ctrl = !hasta(5), .alt = !hasta(5), .mayus = !hasta(5)});
        gesto();
        editor_.modificadores({});
    }

    void arrastrar(Punto desde, Punto hacia) {
        con_modificadores([&] {
            editor_.mover(desde);
            editor_.pulsar();
            editor_.mover((desde + hacia) * .5F);
            // Half of the drags are interrupted with the button still down, when the dragged clip
            // may be undone, removed or left behind in another project.
            if (hasta(2)) interrumpir();
            editor_.mover(hacia);
            editor_.soltar();
        });
    }

    void interrumpir() {
        // Of twelve, two are edits from outside, one changes project, two visit another view and
        // the seven left press a key.
        switch (hasta(12)) {
            case 0:
            case 1: return editar_desde_fuera();
            case 2: return cambiar_de_proyecto();
            case 3: return con_otra_vista("Ctrl+3", "Ctrl+5");
            case 4: return con_otra_vista("F11", "F11");
            default: return editor_.tecla(uno_de(teclas));
        }
    }

    void con_otra_vista(const char* ida, const char* vuelta) {
        editor_.tecla(ida);
        editor_.tecla(uno_de(std::array{"Space", "Left", "Delete"}));
        editor_.tecla(vuelta);
    }

    /// A refused edit is as good as any other.
    void editar_desde_fuera() {
        // Starts from the file, as another program would, and not from the session's copy. pista
        // is a copy as well, hence the search by id in p when its lock is changed.
        Proyecto p = editor_.guardado();
        const proyecto::Pista pista = uno_de(p.pistas);
        // With nothing selected it names c1, which may be gone by now. The edit is then refused
        // and the file is saved as it was.
        const std::string clip = sesion().seleccion.empty() ? "c1" : sesion().seleccion.front();
        switch (hasta(5)) {
            case 0: (void)edicion::quitar_clips(p, clip, false); break;
            case 1: (void)edicion::poner_transicion(p, clip, std::nullopt); break;
            case 2: p.pista(pista.id)->bloqueada = !pista.bloqueada; break;
            case 3: (void)edicion::quitar_tramo(p, 1, 2); break;
            default: p = inicial_;
        }
        bien(p.guardar(sesion().ruta()));
        // Has to come before the lines below, which let the session reload: its signal copies
        // leido_ into sin_pasos_.
        leido_ = editor_.guardado();
        // Sometimes a live edit finds the change before the watcher has told of it.
        if (hasta(2)) sesion().confirmar_pendientes();
        ASSERT_TRUE(editor_.esperar([&] { return sesion().proyecto() == editor_.guardado(); }));
    }

    /// What was under way must not reach the other project, whose ids are the same.
    void cambiar_de_proyecto() {
        // Kept apart because bytes_del_cerrado_ is about to describe the project that closes now.
        // The exchange asks for the closed file and leaves the open one's path in cerrado_.
        const std::string intacto = bytes_del_cerrado_;
        editor_.servicios().peticiones.abrir_proyecto(std::exchange(cerrado_, sesion().ruta()));
        // Read before the frames that make the change, so a late write to the project being left
        // shows up as a difference in comprobar_guardado().
        bytes_del_cerrado_ = apoyo::leer(cerrado_);
        editor_.cuadros(2);
        EXPECT_EQ(apoyo::leer(sesion().ruta()), intacto);
    }

    Ruta guardar_como(const char* nombre) const {
        bien(inicial_.guardar(nombre));
        return apoyo::carpeta() / nombre;
    }

    std::mt19937 dados_;
    // The order of these members matters. inicial_ comes before those that copy or save it, and
    // editor_ comes last: it opens a file that must already be written, and it is destroyed before
    // the fields that its signals write to.
    const Proyecto inicial_ = proyecto_al_azar();
    Proyecto leido_;                 ///< What another program wrote last.
    Proyecto sin_pasos_ = inicial_;  ///< Where the undo history begins.
    Ruta cerrado_ = guardar_como("otro.tovel");
    std::string bytes_del_cerrado_ = apoyo::leer(cerrado_);
    apoyo::Editor editor_{{.abrir = guardar_como("demo.tovel").string()}};
};

TEST(Azar, WhateverIsDoneTheFileIsValidAndIsTheOpenProject) {
    // Without shuffling the seed is 1, so an ordinary run plays the same game each time.
    Mono mono(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    // Stops at the first failed play, whose number the trace gives, instead of piling up failures
    // that follow from it.
    for (int jugada = 0; jugada < 80 && !HasFailure(); ++jugada) {
        SCOPED_TRACE(jugada);
        mono.jugar();
        mono.comprobar_guardado();
    }
    mono.comprobar_que_todo_se_deshace();
}

}  // namespace
}  // namespace tovel::app
