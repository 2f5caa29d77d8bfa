/*
 * Checks the undo history with two short scripted sequences and with long runs of random edits. In
 * the random runs Azar changes the project it holds by reference from inside the callback given to
 * aplicar, so it must be the same project that aplicar receives. An edit that changes something is
 * validated, undone, redone, saved and loaded, and the next step starts from its result. A failed
 * edit is examined inside the callback, before the history can restore anything.
 */
#include "proyecto/historial.hpp"

#include <random>

#include "muestras.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::proyecto {
namespace {

using edicion::agrupar;
using edicion::anadir_clip_al_final;
using edicion::anadir_marcador;
using edicion::anadir_pista;
using edicion::cambiar_audio;
using edicion::cambiar_transform;
using edicion::desagrupar;
using edicion::dividir_clip;
using edicion::dividir_con_grupo;
using edicion::mover_clips;
using edicion::mover_con_grupo;
using edicion::poner_bucle;
using edicion::poner_fundidos;
using edicion::poner_transicion;
using edicion::poner_volumen_clip;
using edicion::quitar_clip;
using edicion::quitar_clips;
using edicion::quitar_marcador;
using edicion::quitar_pista;
using edicion::quitar_pistas_vacias;
using edicion::quitar_tramo;
using edicion::quitar_tramos;
using edicion::recortar_fin;
using edicion::recortar_fin_con_grupo;
using edicion::recortar_inicio;
using edicion::recortar_inicio_con_grupo;
using edicion::reemplazar_medio;

TEST(Historial, KeepsOnlyRealChangesUpToItsLimit) {
    // Room for two steps: after the names 1, 2 and 3 only "a 2" and "a 3" can be undone, so
    // undoing ends at the name "1".
    Historial historial(2);
    Proyecto p;
    const auto llamar = [&](std::string nombre, Resultado<> resultado = {}) {
        return historial.aplicar("a " + nombre, p, [&](Proyecto& abierto) {
            abierto.nombre = nombre;
            // The name has already been overwritten at this point, so for a throw as for a failed
            // result it is aplicar that has to put the project back; p.nombre must read "2" after
            // both.
            if (nombre == "lanza") throw std::runtime_error("roto");
            return resultado;
        });
    };
    for (const char* nombre : {"1", "2", "3"}) bien(llamar(nombre));
    EXPECT_EQ(historial.deshacer(p), "a 3");

    EXPECT_EQ(error_de(llamar("mal", fallo("no"))), "no");
    EXPECT_THROW((void)llamar("lanza"), std::runtime_error);
    EXPECT_EQ(p.nombre, "2");
    // Setting the name the project already has is no change: it adds no step and keeps the redo
    // step, whereas the real change to "4" below discards it.
    bien(llamar("2"));
    EXPECT_EQ(historial.etiqueta_rehacer(), "a 3");

    EXPECT_EQ(historial.deshacer(p), "a 2");
    EXPECT_EQ(historial.deshacer(p), std::nullopt);
    EXPECT_EQ(p.nombre, "1");
    bien(llamar("4"));
    EXPECT_EQ(historial.rehacer(p), std::nullopt);
}

TEST(Historial, NormalisingAndRelinkingAreOneStepEach) {
    Historial pasos;
    Proyecto p = con_medios();
    poner(p, "v1", 0, 1).volumen_db = 3;
    const Reubicacion cambios[] = {{{"voz", "m9", "foto"}, "foto.png"}};
    const auto reunir = [&](Proyecto& q) {
        return Resultado<size_t>(q.cambiar_rutas_medios(cambios));
    };
    const auto nivelar = [](Proyecto& q) { return edicion::normalizar_objetivo(q, "c1", -20); };
    // One of the three ids counts: "voz" gets a new path, "m9" does not exist and "foto" already
    // points at foto.png.
    EXPECT_EQ(bien(pasos.aplicar("Reunir", p, reunir)), 1u);
    // The gain is −14 minus the given level, −14 + 20 = 6; the 3 dB set earlier does not enter
    // into it.
    EXPECT_EQ(bien(pasos.aplicar("Nivel", p, nivelar)), 6);
    EXPECT_EQ(p.clip("c1")->volumen_db, 6);
    EXPECT_EQ(pasos.deshacer(p), "Nivel");
    EXPECT_EQ(pasos.etiqueta_deshacer(), "Reunir");
}

/// Draws edits whose arguments crowd around clip edges, where the tolerance matters, and now and
/// then are not numbers at all.
class Azar {
public:
    Azar(Proyecto& p, unsigned semilla) : p_(p), motor_(semilla) {}

    // The common arguments are drawn before the kind of edit is chosen, in separate statements, so
    // their order in the random sequence is fixed. Adding, removing or reordering a draw changes
    // all that follows it for a given seed.
    Resultado<> editar() {
        const std::string id = clip();
        const std::string otro = clip();
        const std::string donde = pista();
        const std::string medio = uno_de<const char*>({"video", "mudo", "gif", "voz", "foto"});
        const double a = tiempo();
        // Half the time b lies just 1 to 2.5 tolerances after a, or 240 of them, which gives spans
        // at the limit of being empty; otherwise it is drawn on its own and may come before a.
        const double b = hasta(2) ? tiempo() : a + uno_de({1.0, 1.5, 2.5, 240.0}) * tolerancia;
        const bool si = hasta(2);
        const auto valor = static_cast<float>(a / 10);
        // Values 23 to 29 reach the default, so together with case 0 about 8 draws in 30 try to
        // add a clip, which keeps the removals from emptying the project.
        switch (hasta(30)) {
            case 0: return visto(anadir_clip_al_final(p_, donde, clip_en(a, b, medio)));
            case 1: return recortar_fin(p_, id, a);
            case 2: return recortar_inicio(p_, id, a);
            case 3: return recortar_fin_con_grupo(p_, id, a);
            case 4: return recortar_inicio_con_grupo(p_, id, a);
            case 5: return visto(dividir_clip(p_, id, a));
            case 6: return visto(dividir_con_grupo(p_, id, a));
            case 7: return visto(quitar_clip(p_, id, si));
            case 8: return visto(quitar_clips(p_, id, si));
            case 9: return mover_clips(p_, {{id, donde, a}, {otro, pista(), b}});
            case 10: return visto(mover_con_grupo(p_, id, donde, a));
            case 11: return visto(agrupar(p_, {id, otro}));
            case 12: return visto(desagrupar(p_, id));
            case 13: return quitar_tramo(p_, a, b);
            case 14: return visto(quitar_tramos(p_, {{a, b}, {b + 1, b + 1.5}}));
            case 15: return poner_transicion(p_, id, Transicion{"cruzado", b - a});
            case 16: return cambiar_transform(p_, id, {.x = valor, .desenfoque = valor}, valor);
            case 17: return poner_bucle(p_, id, si);
            case 18: return reemplazar_medio(p_, id, medio);
            case 19: return cambiar_audio(p_, id, {.fade_in = b, .graves_db = valor});
            case 20: return si ? poner_volumen_clip(p_, id, valor) : poner_fundidos(p_, id, a, b);
            case 21: return si ? visto(anadir_marcador(p_, {.t = a})) : quitar_marcador(p_, "mk1");
            case 22: return cambiar_pistas(donde);
            default: return visto(p_.anadir_clip(donde, clip_en(a, b, medio)));
        }
    }

private:
    // Drops the value and keeps the error, so that edits with different result types can share one
    // return type.
    static Resultado<> visto(const auto& resultado) {
        return resultado ? Resultado<>() : fallo(resultado.error());
    }

    // Needs n above 0. The engine's output is fixed by the standard and is reduced by plain
    // modulo, so a seed gives the same draws with any standard library.
    size_t hasta(size_t n) { return motor_() % n; }

    template <class T>
    T uno_de(std::initializer_list<T> valores) {
        return valores.begin()[hasta(valores.size())];
    }

    // Relies on there being at least one track, since an empty list would mean a modulo by zero.
    std::string pista() { return p_.pistas[hasta(p_.pistas.size())].id; }

    std::string clip() {
        const auto& clips = p_.pista(pista())->clips;
        return clips.empty() ? "c0" : clips[hasta(clips.size())].id;
    }

    // One draw in 25 is infinite, not a number or −1. Of the others, a quarter, or all when no
    // clip is found, fall between 0 and 19.999 s; the rest lie within two tolerances of a clip's
    // edge, on either side of what the edits accept.
    double tiempo() {
        if (hasta(25) == 0) return uno_de({infinito, -infinito, no_numero, -1.0});
        const Clip* cerca = p_.clip(clip());
        if (!cerca || hasta(4) == 0) return static_cast<double>(hasta(20'000)) / 1000;
        const double borde = hasta(2) ? cerca->inicio : cerca->fin();
        return borde + uno_de({0.0, 0.9, -0.9, 1.0, -1.0, 1.1, -1.1, 2.0, -2.0}) * tolerancia;
    }

    Resultado<> cambiar_pistas(const std::string& id) {
        Pista& elegida = *p_.pista(id);
        // A locked track is always unlocked here, so locks do not pile up until most edits are
        // refused. An unlocked one is locked once in six and removed, if allowed, three times in
        // six.
        switch (elegida.bloqueada ? 0 : hasta(6)) {
            case 0: elegida.bloqueada = !elegida.bloqueada; return {};
            case 1: anadir_pista(p_, elegida.tipo); return {};
            case 2: quitar_pistas_vacias(p_); return {};
            default: return quitar_pista(p_, id);
        }
    }

    Proyecto& p_;
    std::mt19937 motor_;
};

class AlAzar : public testing::TestWithParam<unsigned> {};

TEST_P(AlAzar, EveryEditKeepsTheProjectValidUndoableAndLoadable) {
    Proyecto p = con_medios();
    Historial historial;
    Azar azar(p, GetParam());
    int cambios = 0;
    for (int paso = 0; paso < 1000; ++paso) {
        SCOPED_TRACE(paso);
        const Proyecto antes = p;
        const auto resultado = historial.aplicar("Paso", p, [&](Proyecto&) {
            const auto hecho = azar.editar();
            // Here, before the history puts its copy back.
            EXPECT_TRUE(hecho || p == antes) << error_de(hecho);
            return hecho;
        });
        // An edit may succeed and change nothing, which leaves no step: undoing now would take
        // back an earlier edit and the comparison with antes would fail.
        if (!resultado || p == antes) continue;
        ++cambios;
        ASSERT_THAT(p.validar(), IsEmpty()) << json::a_texto(antes) << '\n' << json::a_texto(p);
        for (const Pista& pista : p.pistas) {
            ASSERT_TRUE(std::ranges::is_sorted(pista.clips, {}, &Clip::inicio));
        }

        const Proyecto despues = p;
        historial.deshacer(p);
        ASSERT_EQ(p, antes);
        // Redoing also brings the project back to the edited state, from which the next step goes
        // on.
        historial.rehacer(p);
        ASSERT_EQ(p, despues);

        const std::string bytes = bien(a_bytes(p));
        const Proyecto cargado = bien(de_bytes(bytes, "p.tovel"));
        ASSERT_EQ(cargado, p);
        // Saving what was loaded must give the same bytes, so opening and saving a project does
        // not alter its file.
        ASSERT_EQ(bien(a_bytes(cargado)), bytes);
    }
    // Without a minimum of real changes, a run in which nearly every edit was refused would skip
    // the checks above and still pass.
    EXPECT_GT(cambios, 150);
}

INSTANTIATE_TEST_SUITE_P(Semillas, AlAzar, testing::Range(0u, 6u));

}  // namespace
}  // namespace tovel::proyecto
