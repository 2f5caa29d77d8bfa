#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proyecto/modelo.hpp"

// Every edit of a project. One that fails returns a Spanish text and has changed nothing; none
// stores a number that is not finite. `id` is a clip's. An edit refuses a locked track unless it
// says "ignores locks", where that is up to the caller.
namespace tovel::proyecto::edicion {

// Placing and timing. `Proyecto::anadir_clip` adds a clip at its own start.

Resultado<std::string> anadir_clip_al_final(Proyecto& p, std::string_view pista, Clip clip);
/// The clip, to change in place. Ignores locks.
Resultado<Clip*> clip_mut(Proyecto& p, std::string_view id);
/// Whether the track is unlocked and free over that span, but for the clip `salvo`.
Resultado<> comprobar_hueco(const Pista& pista, double desde, double hasta, std::string_view salvo);
/// The longest that its file lets the clip be; nothing when there is no limit.
std::optional<double> duracion_maxima(const Proyecto& p, const Clip& clip);
Resultado<> recortar_fin(Proyecto& p, std::string_view id, double fin);
Resultado<> recortar_inicio(Proyecto& p, std::string_view id, double inicio);
/// The id of the second piece. Ignores locks.
Resultado<std::string> dividir_clip(Proyecto& p, std::string_view id, double t);
/// Closing the gap pulls the track's later clips back by the clip's length. Ignores locks.
Resultado<Clip> quitar_clip(Proyecto& p, std::string_view id, bool cerrar_hueco);

struct Movimiento {
    std::string clip;
    std::string pista;
    double inicio = 0;

    bool operator==(const Movimiento&) const = default;
};

/// All at once, so the places that they leave block nothing. Only destinations must be unlocked.
Resultado<> mover_clips(Proyecto& p, const std::vector<Movimiento>& movimientos);

// Groups.

enum class Borde { Inicio, Fin };

struct Destino {
    std::string clip;
    std::string pista;

    bool operator==(const Destino&) const = default;
};

/// The group's id. Groups that the clips were in are absorbed whole. Ignores locks.
Resultado<std::string> agrupar(Proyecto& p, const Ids& ids);
/// Dissolves a group, and gives its clips. Ignores locks.
Resultado<Ids> desagrupar(Proyecto& p, std::string_view clip_o_grupo);
/// The track that each of `miembros` goes to when clip `id` is dragged to `pista`.
Resultado<std::vector<Destino>> pistas_para_grupo(const Proyecto& p, std::string_view id,
                                                  std::string_view pista, const Ids& miembros);
/// The clip, and those of its group whose same edge is within half a frame of its own.
Ids alineados_del_grupo(const Proyecto& p, std::string_view id, Borde borde);
Resultado<> recortar_fin_con_grupo(Proyecto& p, std::string_view id, double fin);
Resultado<> recortar_inicio_con_grupo(Proyecto& p, std::string_view id, double inicio);
/// The second pieces, the clip's own first; each side of the cut becomes a group. Ignores locks.
Resultado<Ids> dividir_con_grupo(Proyecto& p, std::string_view id, double t);
/// The moves that take the clip there with its group, stopping where any would pass 0.
Resultado<std::vector<Movimiento>> plan_mover_con_grupo(const Proyecto& p, std::string_view id,
                                                        std::string_view pista, double inicio);
Resultado<Ids> mover_con_grupo(Proyecto& p, std::string_view id, std::string_view pista,
                               double inicio);
/// The clip and the rest of its group. Ignores locks.
Resultado<std::vector<Clip>> quitar_clips(Proyecto& p, std::string_view id, bool cerrar_hueco);

// Tracks.

/// The id of a new track, placed after the last of its kind.
std::string anadir_pista(Proyecto& p, TipoPista tipo);
Resultado<> quitar_pista(Proyecto& p, std::string_view pista);
/// The empty, unlocked tracks that can go while one of each kind stays.
Ids pistas_vacias(const Proyecto& p);
Ids quitar_pistas_vacias(Proyecto& p);

// Time ranges.

/// Cuts a range out of every unlocked track and closes the gap. Markers stay where they are.
Resultado<> quitar_tramo(Proyecto& p, double desde, double hasta);
/// The seconds removed.
Resultado<double> quitar_tramos(Proyecto& p, const std::vector<Tramo>& tramos);
/// Sorted and merged, from 0 on, without those that are empty or not finite.
std::vector<Tramo> normalizar_tramos(std::vector<Tramo> tramos);

// How a clip looks.

/// Ignores locks.
Resultado<> poner_transicion(Proyecto& p, std::string_view id,
                             std::optional<Transicion> transicion);
Resultado<> cambiar_transform(Proyecto& p, std::string_view id, const Transform& transform,
                              float opacidad);
Resultado<> poner_desenfoque(Proyecto& p, std::string_view id, float radio);
Resultado<> poner_recorte(Proyecto& p, std::string_view id, const Recorte& recorte);
/// For silent videos only. Turning it off shortens the clip to what is left of its file.
Resultado<> poner_bucle(Proyecto& p, std::string_view id, bool repetir);
Resultado<> reemplazar_medio(Proyecto& p, std::string_view id, std::string_view medio);

// How a clip sounds. Gains and fades are clamped.

/// What is absent stays as it is.
struct CambiosAudio {
    std::optional<double> fade_in;
    std::optional<double> fade_out;
    std::optional<float> volumen_db;
    std::optional<float> graves_db;
    std::optional<float> medios_db;
    std::optional<float> agudos_db;
    std::optional<float> paneo;
    std::optional<bool> silenciado;

    bool operator==(const CambiosAudio&) const = default;
};

inline constexpr double lufs_por_defecto = -14;

/// For clips with sound only.
Resultado<> cambiar_audio(Proyecto& p, std::string_view id, const CambiosAudio& cambios);
/// Sets the gain that takes a clip measured at `medido` LUFS to `objetivo`, and returns it.
Resultado<float> normalizar_objetivo(Proyecto& p, std::string_view id, double medido,
                                     double objetivo = lufs_por_defecto);
/// These two take any clip and ignore locks.
Resultado<> poner_volumen_clip(Proyecto& p, std::string_view id, float volumen_db);
Resultado<> poner_fundidos(Proyecto& p, std::string_view id, std::optional<double> entrada,
                           std::optional<double> salida);

// Markers and canvas.

/// The marker's id, a new one when it had none.
Resultado<std::string> anadir_marcador(Proyecto& p, Marcador marcador);
Resultado<> quitar_marcador(Proyecto& p, std::string_view marcador);
/// Whether a canvas can be rendered.
Resultado<> comprobar_lienzo(uint32_t ancho, uint32_t alto, Fps fps);
/// Also turns an audio-only project into a video, adding the tracks that it lacks.
Resultado<> cambiar_lienzo(Proyecto& p, uint32_t ancho, uint32_t alto, Fps fps);

}  // namespace tovel::proyecto::edicion
