/*
 * Builds a project from a located montage and saves it. importar_y_guardar finds the files, lets
 * importar_montaje build the project in memory, and writes it under a lock. The building is done
 * by Montador, which has to be fed in a fixed order: scenes, voice, music, terminar. Each step
 * leaves state for the next: the end of the last scene bounds the following one and can give the
 * voice its length, and whether the voice has its own file decides if the music tracks are
 * silenced.
 */
#include "importar/montaje.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "importar/guion.hpp"
#include "importar/sondear.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/rutas.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::importar {

namespace edicion = proyecto::edicion;
using proyecto::Cerrojo;
using proyecto::Clip;
using proyecto::Fps;
using proyecto::Medio;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::ruta_para_proyecto;
using proyecto::TipoMedio;
using proyecto::TipoPista;
using proyecto::tolerancia;

namespace {

/// Builds the project, one piece of the montage at a time.
class Montador {
public:
    // carpeta_ has to be set before the first sondear, which writes the project's paths from it.
    // The final video goes in first, since the scenes and the voice refer to it by id_final_.
    Montador(const Montaje& montaje, const Ruta& destino)
        : carpeta_(plataforma::absoluta(destino).parent_path()), video_(montaje.video_final) {
        const Ruta nombre = video_ ? video_->stem() : montaje.carpeta.filename();
        p_ = Proyecto::nuevo(base::sanear_utf8(nombre.string()));
        p_.pista("v1")->nombre = "Escenas";
        p_.pista("a1")->nombre = "Voz";
        if (video_) {
            referencia_ = sondear(*video_, TipoMedio::Video);
            id_final_ = anadir(*referencia_);
        } else {
            avisar(i18n::t("importar-sin-mp4-final"));
        }
    }

    void poner_escena(const EscenaMontaje& escena) {
        // A scene starts no earlier than the end of the last one placed: after 0 to 5, a scene
        // from 4 to 9 runs from 5 to 9. A negative t0 is cut to 0 in the same way.
        const double inicio = std::max(escena.t0, fin_de_escenas_);
        const double duracion = escena.t1 - inicio;
        if (duracion < tolerancia) {
            return avisar(
                i18n::t("importar-escena-vacia", {{"escena", escena.id},
                                                  {"desde", i18n::decimal(escena.t0, 1)},
                                                  {"hasta", i18n::decimal(escena.t1, 1)}}));
        }
        Clip clip;
        if (escena.render) {
            const Medio medio = sondear(*escena.render, TipoMedio::Video);
            clip = clip_de(medio, 0, duracion);
            // Without a final video, or with one of unknown width, a render gives the canvas its
            // size.
            if (!referencia_ || !referencia_->ancho) referencia_ = medio;
            ++hecho_.segs;
        } else if (video_) {
            // The final video runs on the montage's own time, so the clip enters it at the scene's
            // start; a scene's own render is entered at 0.
            clip = Clip::de_medio(id_final_, inicio, duracion);
            ++hecho_.del_final;
        } else {
            return avisar(i18n::t("importar-escena-sin-seg", {{"escena", escena.id}}));
        }
        // Counted only here, after the early returns, so a skipped scene takes no number.
        clip.id = fmt::format("c{}", ++hecho_.escenas);
        clip.nombre = escena.id;
        clip.inicio = inicio;
        // Read from the clip and not from t1: clip_de may have shortened it, as when a 3 s render
        // stands for a 5 s scene.
        fin_de_escenas_ = clip.fin();
        p_.pista("v1")->clips.push_back(std::move(clip));
    }

    void poner_voz(const std::optional<Ruta>& archivo) {
        hecho_.voz_limpia = archivo.has_value();
        hecho_.voz = archivo ? archivo : video_;
        if (!hecho_.voz) return;
        const Medio medio = archivo ? sondear(*archivo, TipoMedio::Audio) : *p_.medio(id_final_);
        const double de_referencia = referencia_ ? referencia_->duracion.value_or(0) : 0;
        // A voice file of unknown length is taken to be as long as the reference, and the final
        // video's sound as long as the scenes. If that gives 0, no clip is placed.
        const double duracion = medio.duracion.value_or(archivo ? de_referencia : fin_de_escenas_);
        if (duracion <= tolerancia) return;
        Clip clip = Clip::de_medio(anadir(medio), 0, duracion);
        clip.id = "c_voz";
        clip.nombre = "Voz";
        p_.pista("a1")->clips.push_back(std::move(clip));
    }

    /// After the voice, and in order of start.
    void poner_musica(const TramoMusica& tramo, size_t numero) {
        const double duracion = tramo.t1 - tramo.t0;
        // isfinite catches NaN, which passes the first test because comparisons with it are false.
        if (duracion < tolerancia || !std::isfinite(duracion)) return;
        if (!plataforma::es_archivo(tramo.ruta)) {
            avisar(i18n::t("importar-musica-no-existe", {{"ruta", tramo.ruta}}));
        }
        Clip clip = clip_de(sondear(tramo.ruta, TipoMedio::Audio), tramo.desde, duracion);
        clip.id = fmt::format("c_m{}", numero);
        clip.nombre = tramo.nombre;
        clip.inicio = tramo.t0;
        // Has to follow clip_de, which may shorten the clip: a fade of 5 s in a clip cut to 3 s
        // becomes 3 s.
        clip.fade_in = std::min(tramo.fade_in, clip.duracion);
        clip.fade_out = std::min(tramo.fade_out, clip.duracion);
        clip.volumen_db = tramo.db;
        pista_de_musica(clip).clips.push_back(std::move(clip));
        ++hecho_.tramos;
    }

    Resultado<Importado> terminar() && {
        if (!hecho_.voz_limpia && !musica_.empty()) {
            avisar(
                "La voz es el audio del video final, que ya trae la música: las pistas de música "
                "quedan silenciadas. Pon la voz limpia en a1 para cambiar la música.");
        }
        std::ranges::move(musica_, std::back_inserter(p_.pistas));
        if (referencia_ && referencia_->ancho && referencia_->alto) {
            p_.ajustes.ancho = *referencia_->ancho;
            p_.ajustes.alto = *referencia_->alto;
        }
        if (referencia_ && referencia_->fps) p_.ajustes.fps = fps_como_fraccion(*referencia_->fps);
        if (const auto valido = p_.exigir_valido(); !valido) {
            return fallo(i18n::t("importar-no-valido", {{"problemas", valido.error()}}));
        }
        hecho_.proyecto = std::move(p_);
        return std::move(hecho_);
    }

private:
    void avisar(std::string aviso) { hecho_.avisos.push_back(std::move(aviso)); }

    /// A file that cannot be probed still becomes an item, of the kind expected.
    Medio sondear(const Ruta& ruta, TipoMedio esperado) {
        const auto sondeado = tipo_de_medio(ruta);
        if (!sondeado && plataforma::es_archivo(ruta)) {
            avisar(i18n::t("importar-no-se-pudo-leer",
                           {{"archivo", ruta.filename()}, {"error", sondeado.error()}}));
        }
        Medio medio = sondeado.value_or(Medio{.tipo = esperado});
        medio.ruta = ruta_para_proyecto(ruta, carpeta_);
        return medio;
    }

    /// The music list and the scenes may name one file in more than one way.
    std::string anadir(const Medio& medio) { return p_.anadir_medio(medio, carpeta_); }

    /// Adds the item, and gives a clip of it that ends with the file at the latest.
    Clip clip_de(const Medio& medio, double entrada, double duracion) {
        // With 10 s of file, entering at 8 and asking for 5 gives 2. An unknown length leaves
        // nothing positive here, and the length asked for stands.
        const double resto = medio.duracion.value_or(0) - entrada;
        if (resto > tolerancia) duracion = std::min(duracion, resto);
        return Clip::de_medio(anadir(medio), entrada, duracion);
    }

    // Takes the first track with room, else makes one. Pieces from 0 to 10, 8 to 15 and 12 to 20
    // go to a2, a3 and a2; ids start at 2 because a1 is the voice. The reference holds only until
    // the next track is made.
    Pista& pista_de_musica(const Clip& clip) {
        for (Pista& pista : musica_) {
            if (edicion::comprobar_hueco(pista, clip.inicio, clip.fin(), clip.id)) return pista;
        }
        return musica_.emplace_back(Pista{.id = fmt::format("a{}", musica_.size() + 2),
                                          .tipo = TipoPista::Audio,
                                          .nombre = "Música",
                                          .silenciada = !hecho_.voz_limpia});
    }

    Ruta carpeta_;
    std::optional<Ruta> video_;
    Proyecto p_;
    Importado hecho_;
    std::string id_final_;
    std::optional<Medio> referencia_;  ///< Gives the canvas its size and rate.
    double fin_de_escenas_ = 0;
    std::vector<Pista> musica_;
};

}  // namespace

Resultado<Importado> importar_montaje(const Montaje& montaje, const Ruta& destino,
                                      const base::Progreso& progreso, std::stop_token parar) {
    const Guion guion = INTENTAR(leer_guion(montaje));
    Montador montador(montaje, destino);
    for (size_t i = 0; i < guion.escenas.size(); ++i) {
        montador.poner_escena(guion.escenas[i]);
        if (progreso) progreso(i + 1, guion.escenas.size());
        // Checked after each scene only; the voice and the music are placed without stopping.
        if (parar.stop_requested()) return fallo("importación cancelada");
    }
    montador.poner_voz(guion.voz);
    for (size_t i = 0; i < guion.musica.size(); ++i) montador.poner_musica(guion.musica[i], i + 1);
    return std::move(montador).terminar();
}

Resultado<MontajeGuardado> importar_y_guardar(const Ruta& entrada, const base::Progreso& progreso,
                                              std::stop_token parar) {
    const Montaje montaje = INTENTAR(localizar_montaje(entrada));
    // The name may change before saving but the folder does not, and Montador uses only the folder
    // of this path.
    auto importado =
        INTENTAR(importar_montaje(montaje, ruta_por_omision(montaje), progreso, std::move(parar)));
    // The name is chosen again under the lock: another import may have taken it meanwhile.
    const auto cerrojo = INTENTAR(Cerrojo::tomar(ruta_por_omision(montaje)));
    const Ruta ruta = ruta_por_omision(montaje);
    INTENTAR(proyecto::guardar_en_lugar(importado.proyecto, ruta));
    return MontajeGuardado{ruta, std::move(importado)};
}

std::string texto_resumen(const Importado& importado) {
    std::string voz = i18n::t(importado.voz ? "importar-voz-final" : "importar-sin-voz");
    if (importado.voz && importado.voz_limpia) {
        voz = i18n::t("importar-voz-limpia", {{"archivo", importado.voz->filename()}});
    }
    return i18n::t("importar-resumen", {{"escenas", importado.escenas},
                                        {"segs", importado.segs},
                                        {"del_final", importado.del_final},
                                        {"tramos", importado.tramos},
                                        {"voz", voz}});
}

Fps fps_como_fraccion(double fps) {
    if (!std::isfinite(fps) || fps <= 0) return {};
    const auto entero = [](double valor) { return base::saturar<uint32_t>(std::round(valor)); };
    // Whole rates have to be tried first: 5 is also within 0.01 of 5000/1001.
    if (std::abs(fps - std::round(fps)) < 0.01) return {entero(fps), 1};
    // 29.97 gives a nominal 30, and 30000/1001 is within 0.01 of 29.97, so that is the fraction.
    const double nominal = std::round(fps * 1001 / 1000);
    if (std::abs(nominal * 1000 / 1001 - fps) < 0.01) return {entero(nominal * 1000), 1001};
    // Other rates keep three decimals: 12.5 becomes 12500/1000.
    return {entero(fps * 1000), 1000};
}

}  // namespace tovel::importar
