#include <algorithm>
#include <filesystem>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "base/texto.hpp"
#include "e2e/terminal.hpp"
#include "proyecto/transcripcion.hpp"

// The clean-up of a long take whose noise changes: the Spanish takes, clean and noisy as recorded,
// joined one after another and processed as a person would. The recogniser hears it in windows
// of half a minute, which the takes' ends do not match.
namespace tovel::e2e {
namespace {

using apoyo::bien;
using apoyo::Pieza;

constexpr double minutos = 10;

struct Tramo {
    apoyo::Toma toma;
    bool ruidosa = false;
    double desde = 0;
    double hasta = 0;
    /// The word error rate against every phrase of the take that it must stay under.
    double error_maximo = 0;
};

TEST(TomaLarga, EveryStretchIsHeardAndItsPlantedCutsProposedAsInTheTakesAlone) {
    const auto consejos = apoyo::leer_toma("es-consejos");
    TOVEL_O_SALTAR(consejos);
    const auto plantas = apoyo::leer_toma("es-plantas");
    TOVEL_O_SALTAR(plantas);
    const auto modelo = apoyo::usar_modelo_entrenado();
    TOVEL_O_SALTAR(modelo);

    // In turn until ten minutes: a clean stretch of each, then a noisy one of each.
    std::vector<Tramo> tramos;
    std::vector<float> muestras;
    std::vector<apoyo::Toma> tomas;
    std::vector<double> duraciones;
    for (size_t i = 0; muestras.size() < minutos * 60 * 48000; ++i) {
        const bool ruidosa = (i / 2) % 2 == 1;
        // A stretch half unheard reads worse than any but the noisy es-plantas alone (0.84).
        Tramo tramo = i % 2 == 0 ? Tramo{*consejos, ruidosa, 0, 0, 0.55}
                                 : Tramo{*plantas, ruidosa, 0, 0, ruidosa ? 0.9 : 0.55};
        const auto trozo =
            apoyo::muestras_de(ruidosa ? tramo.toma.ruidosa : tramo.toma.limpia, 48000, 1);
        tramo.desde = static_cast<double>(muestras.size()) / 48000;
        muestras.insert(muestras.end(), trozo.begin(), trozo.end());
        tramo.hasta = static_cast<double>(muestras.size()) / 48000;
        tomas.push_back(tramo.toma);
        duraciones.push_back(tramo.hasta - tramo.desde);
        tramos.push_back(std::move(tramo));
    }
    const apoyo::Toma unida = apoyo::unir_tomas(tomas, duraciones);
    std::filesystem::create_directories("p");
    apoyo::crear_audio("p/unida.wav", muestras, 48000, 1);
    texto({"voz", "procesar", "p/unida.wav", "--salida", "p/toma.wav"});
    texto({"nuevo", "p/p.tovel", "--solo-audio"});
    texto({"clip", "p/p.tovel", "p/toma.wav", "--pista", "a1", "--en", "0"});
    const auto propuestas = en_json({"voz", "limpiar", "--proyecto", "p/p.tovel"})["propuestas"];
    const auto transcripcion = bien(proyecto::Transcripcion::leer("p/toma.wav.transcripcion.json"));

    // Each stretch is heard as well as its take alone: none of it is left out.
    for (const Tramo& tramo : tramos) {
        SCOPED_TRACE(fmt::format("the stretch at {:.1f} s", tramo.desde));
        std::string oido;
        for (const auto& palabra : transcripcion.palabras) {
            const double centro = (palabra.t0 + palabra.t1) / 2;
            if (centro >= tramo.desde && centro < tramo.hasta) oido += palabra.texto + " ";
        }
        EXPECT_LE(apoyo::tasa_de_error(apoyo::texto_de_piezas(tramo.toma.piezas), oido),
                  tramo.error_maximo)
            << oido;
    }
    // And every word is placed on its voice: five words said in under 0.3 s are words that the
    // recogniser wrote but placed nowhere, squeezed in where a segment ends.
    const auto& palabras = transcripcion.palabras;
    for (size_t i = 0; i + 4 < palabras.size(); ++i) {
        EXPECT_GE(palabras[i + 4].t1 - palabras[i].t0, 0.3) << fmt::format(
            "«{}» at {:.2f} s and the four words after it", palabras[i].texto, palabras[i].t0);
    }

    // As in the takes alone, few words lie outside the phrase they were said in.
    const auto desvio = apoyo::desvio_de_palabras(unida.piezas, apoyo::oidas(palabras));
    EXPECT_LE(desvio.fuera, desvio.palabras / 20) << desvio.primera;

    const auto cubierto = [&](double t0, double t1, std::string_view tipo) {
        double mas = 0;
        for (const auto& una : propuestas.elementos()) {
            if (una["tipo"] != tipo) continue;
            mas = std::max(mas, std::min(una["t1"].real().value(), t1) -
                                    std::max(una["t0"].real().value(), t0));
        }
        return mas;
    };
    for (const auto& pausa : unida.pausas_largas) {
        EXPECT_GE(cubierto(pausa.t0, pausa.t1, "silencio"), pausa.t1 - pausa.t0 - 0.4) << pausa.t0;
    }
    for (const Pieza& pieza : unida.piezas) {
        SCOPED_TRACE(fmt::format("«{}» at {:.2f}", pieza.texto, pieza.t0));
        const bool limpia = std::ranges::any_of(tramos, [&](const Tramo& tramo) {
            return !tramo.ruidosa && pieza.t0 >= tramo.desde && pieza.t1 <= tramo.hasta;
        });
        // Each retake and false start of the clean stretches is proposed, as in the takes alone.
        if (limpia && (pieza.tipo == "retake" || pieza.tipo == "false-start")) {
            EXPECT_GE(cubierto(pieza.t0, pieza.t1, "repeticion"), 0.8 * (pieza.t1 - pieza.t0));
        } else if (pieza.tipo == "keep") {
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "silencio"), 0.1);
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "muletilla"), 0.1);
            // Nor does a repetition take the telling that is kept: a syllable at most.
            EXPECT_LE(cubierto(pieza.t0, pieza.t1, "repeticion"), 0.25);
        }
    }
}

}  // namespace
}  // namespace tovel::e2e
