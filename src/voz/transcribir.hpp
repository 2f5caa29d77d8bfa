#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stop_token>

#include "proyecto/modelo.hpp"
#include "proyecto/salida.hpp"
#include "proyecto/transcripcion.hpp"
#include "voz/progreso.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz {

struct OpcionesTranscripcion {
    std::optional<unsigned> hilos;  ///< By default `hilos_por_defecto()`.
    std::string modelo = "base";
    std::optional<std::string> idioma;  ///< Such as "es"; by default it is detected.
    /// Ignore a transcript that is already there; one that cannot be read is kept aside first.
    bool forzar = false;
    /// For the medium of a project, what the transcript may not go over
    /// (`destino_en_proyecto`). None: it goes beside a file that the person named.
    std::optional<proyecto::ContextoSalida> destino;
};

/// One of the recogniser's threads for each processor that this thread may run on, up to four.
unsigned hilos_por_defecto();

/// What the transcript of the project's medium `medio` must leave alone: everything the output
/// guard protects but that medium's own transcript. Beside a take inside the project's folder it
/// may not be led out of it by a link; outside that folder it may only be a new file or the one
/// that the medium links. `proyecto` must outlive the result.
proyecto::ContextoSalida destino_en_proyecto(const proyecto::Proyecto& proyecto,
                                             const Ruta& archivo_proyecto, std::string_view medio);

/// Why the transcript beside the audio, which is there, cannot be read; none when there is none
/// or it reads.
std::optional<std::string> transcripcion_ilegible(const Ruta& audio);

/// The unbroken voice, in seconds, that a transcript must not leave unheard.
constexpr double voz_que_se_oye = 1.0;

/// The stretches between what the transcript's segments heard, from their first word to their
/// last, that hold `minimo` seconds of unbroken voice half a second or more from any word heard:
/// each from the first to the last of the voice between those segments. A segment's last word
/// holds no voice past a quiet of a pause's length inside its times.
std::vector<proyecto::Tramo> voz_sin_oir(const proyecto::Transcripcion& transcripcion,
                                         const Silencios& silencios, double minimo);

/// The stretches whose words the recogniser heard but placed nowhere: `palabras_de_un_colapso`
/// or more in a row at one instant, which neither of its sets of times spreads out. Each runs from
/// the start of the segment that holds the first of them to the end of the segment after it (or
/// of the take, `duracion`), since their voice lies at the segment's end or past it.
std::vector<proyecto::Tramo> palabras_sin_colocar(const proyecto::Transcripcion& transcripcion,
                                                  double duracion);

/// One run of the recogniser over `muestras` (mono, 16 kHz), in the language given or "auto":
/// its language, segments and words, with times from the start of those samples. It tells
/// `progreso` which stage of the run goes on (`Etapa::Carga`, `Etapa::Idioma` or
/// `Etapa::Transcripcion`) and how far the whole run is.
using Oir = std::function<Resultado<proyecto::Transcripcion>(
    std::span<const float> muestras, const std::string& idioma, const ProgresoEtapa& progreso)>;

/// What a run of the recogniser has heard so far, told as it goes: each segment written, from its
/// start to its end as the decoder times it, before its words are aligned.
using AlOir = std::function<void(const proyecto::Tramo& segmento)>;

/// A run of the recogniser as `Oir` is, that also tells `al_oir` of each segment it writes.
using OirDiciendo = std::function<Resultado<proyecto::Transcripcion>(
    std::span<const float> muestras, const std::string& idioma, const ProgresoEtapa& progreso,
    const AlOir& al_oir)>;

/// What the recogniser's worker writes of one run, read: its language, segments and words. Given
/// where the sound heard has `voz`, the words that the alignment could place only by stretching
/// one of them over voice are left out, for that voice to be heard again.
Resultado<proyecto::Transcripcion> leer_lo_oido(std::string_view salida,
                                                std::span<const proyecto::Tramo> voz = {});

/// How the runs of one round of hearing again may go on at once: up to `a_la_vez` of them, each
/// through `oir`, which is then called from that many threads and gives each run its share of the
/// processors. Without `oir`, or with one at a time, the runs go one after another.
struct Repaso {
    Oir oir;
    unsigned a_la_vez = 1;
};

/// How a round of hearing again shares the recogniser's `hilos` threads out: how many of its runs
/// go on at once, and the threads of each.
struct RepartoDelRepaso {
    unsigned a_la_vez = 1;
    unsigned hilos = 1;
};

/// Two runs at once as soon as there are two threads, each with as many as both may have: the
/// decoder, which takes most of a short run, goes slower on threads that wait for one another at
/// every token than on one, so two runs of a thread each end sooner than the same two one after
/// another on two or three threads, and cost the processors less. No more than two, since each
/// is a worker with a copy of the model of its own.
RepartoDelRepaso reparto_del_repaso(unsigned hilos);

/// Where `silencios` has voice, as the recogniser's worker reads it: "FROM-TO,FROM-TO..." in
/// centiseconds, small enough for an argument of a program however long the take.
std::string voz_para_el_trabajador(const Silencios& silencios);

/// The whole take heard as a transcription hears it, before its words are put on the voice
/// (`voz`, the take's pauses): once, then again each stretch whose words were placed nowhere, and
/// each stretch of voice left unheard, as long as each try starts further on. The stretches of one
/// round that fit one pass of the recogniser together are heard in one run, laid one after another
/// with a known quiet between, and parted again; the runs of a round go on at once as `repaso`
/// allows. What a stretch heard again says at its edges that the segment beside it holds already,
/// put at one instant, is written once, and each segment keeps the order of the voice it heard;
/// the words of the segment before it that the alignment spread onto the voice where the stretch
/// says its own give way to those.
/// The first hearing goes through `primera` where given, which tells what it has heard as it goes,
/// and otherwise through `oir`.
///
/// It reports how far the whole hearing is, the first and hearing again together: under the stages
/// that the first hearing's run tells, and then, when anything is heard again, `Etapa::Repaso`.
/// As the first hearing tells of voice that it has left unheard, it leaves that much of the bar
/// for hearing it again, as much as those runs will cost; where it tells of none, it leaves a
/// hundredth, for what only its end shows. So the bar reaches the whole once, without a jump where
/// nothing is heard again, and hearing again keeps the share that it takes.
Resultado<proyecto::Transcripcion> oir_toda(std::span<const float> muestras, const Silencios& voz,
                                            const std::string& idioma, const Oir& oir,
                                            const ProgresoEtapa& progreso = {},
                                            const Repaso& repaso = {},
                                            const OirDiciendo& primera = {});

/// Recognises mono speech at 16 kHz with that model file. It runs in a process of its own, so a
/// bad model is only an error and a stop is immediate. Fills the language, segments and words.
/// It reports the stages of `oir_toda`, then `Etapa::Colocacion` while it puts the words on the
/// voice; that stage's end is the end of the whole.
Resultado<proyecto::Transcripcion> transcribir(const Ruta& modelo, std::span<const float> muestras,
                                               const OpcionesTranscripcion& opciones,
                                               const ProgresoEtapa& progreso = {},
                                               std::stop_token parar = {});

/// The transcript beside the audio, unless the audio has changed since or a better model is asked
/// for.
std::optional<proyecto::Transcripcion> transcripcion_guardada(const Ruta& audio,
                                                              std::string_view modelo);

/// The saved transcript if it serves; otherwise downloads the model if need be, transcribes, and
/// saves the result beside the audio. A file there that cannot be read is never written over
/// unless `forzar` asks for it, and then it is copied aside first.
Resultado<proyecto::Transcripcion> transcribir_archivo(const Ruta& audio,
                                                       const OpcionesTranscripcion& opciones,
                                                       const ProgresoEtapa& progreso = {},
                                                       std::stop_token parar = {});

}  // namespace tovel::voz
