#pragma once

#include <functional>
#include <string_view>

#include "base/progreso.hpp"
#include "base/resultado.hpp"

// How the long jobs report. Callbacks run on the job's own thread and may be empty. A job that is
// stopped fails with `cancelado()` and leaves no half-written result behind.
namespace tovel::voz {

/// The steps of processing a voice, in the order they run.
enum class PasoVoz { Leer, ReducirRuido, Ecualizar, Dinamica, Normalizar, Guardar };
inline constexpr int pasos_de_voz = 6;

/// The step's name as other programs read it in the editor's state ("ReducirRuido"), which the
/// editor's messages also select on.
std::string_view nombre(PasoVoz paso);

/// The stages of a transcription, in the order they run: the model's download, reading the audio,
/// the first hearing, hearing again what it left unheard or placed nowhere (only when there is
/// any), and putting the words on the voice. The first hearing goes through three of them: the
/// recogniser loads the model, finds the language on the first half minute unless it was given,
/// and transcribes. Each of those three, and hearing again, tells how far the whole hearing is,
/// the first and again together, not itself alone.
enum class Etapa { Descarga, Lectura, Carga, Idioma, Transcripcion, Repaso, Colocacion };
inline constexpr int etapas_de_transcripcion = 7;

/// The stage's name ("descarga", "lectura", "carga", "idioma", "transcripcion", "repaso",
/// "colocacion"), which the editor's messages select on and the recogniser's worker writes.
std::string_view nombre(Etapa etapa);

std::string_view etiqueta(PasoVoz paso);
std::string_view etiqueta(Etapa etapa);

/// A job reports what it has done of its whole, as every other does; a step, its fraction from 0
/// to 1.
using base::Progreso;
using ProgresoVoz = std::function<void(PasoVoz, float fraccion)>;
using ProgresoEtapa = std::function<void(Etapa, float fraccion)>;

template <class Funcion, class... Datos>
void informar(const Funcion& progreso, Datos... datos) {
    if (progreso) progreso(datos...);
}

/// Reports to `progreso`, which must outlive the result, as one of its steps.
template <class Paso>
Progreso como_paso(const std::function<void(Paso, float)>& progreso, Paso paso) {
    return [&progreso, paso](uint64_t hecho, uint64_t total) {
        informar(progreso, paso, base::fraccion(hecho, total));
    };
}

inline auto cancelado() {
    return fallo("cancelado");
}

}  // namespace tovel::voz
