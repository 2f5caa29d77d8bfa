#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/valor.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "proyecto/clip.hpp"

// The project's records: plain values that refer to one another by id. A project belongs to one
// thread; pointers into it are valid until it changes. Error texts are Spanish, fit to show.
namespace tovel::proyecto {

using Ids = std::vector<std::string>;

struct Tramo {
    double desde = 0;
    double hasta = 0;

    bool operator==(const Tramo&) const = default;
    double duracion() const { return hasta - desde; }
};

struct Fps {
    uint32_t num = 30;
    uint32_t den = 1;

    bool operator==(const Fps&) const = default;
    /// Frames per second; a denominator of 0 counts as 1.
    double valor() const { return static_cast<double>(num) / (den == 0 ? 1 : den); }
};

struct Ajustes {
    uint32_t ancho = 1920;
    uint32_t alto = 1080;
    Fps fps;
    uint32_t frecuencia = 48000;  ///< Audio sample rate.
    bool solo_audio = false;

    bool operator==(const Ajustes&) const = default;
};

enum class TipoMedio { Video, Audio, Imagen };

/// A media file, with what probing found out. Paths are absolute or relative to the project folder.
struct Medio {
    std::string ruta;
    TipoMedio tipo = TipoMedio::Video;
    std::optional<double> duracion;
    std::optional<uint32_t> ancho;
    std::optional<uint32_t> alto;
    std::optional<double> fps;
    std::optional<bool> tiene_audio;
    std::optional<std::string> hash;
    std::optional<std::string> transcripcion;

    bool operator==(const Medio&) const = default;
    bool es_gif() const;
    bool suena() const { return tipo != TipoMedio::Imagen && tiene_audio.value_or(false); }
};

enum class TipoPista { Video, Superposicion, Audio };

struct Pista {
    std::string id;
    TipoPista tipo = TipoPista::Video;
    std::string nombre;
    bool silenciada = false;
    bool oculta = false;
    bool bloqueada = false;
    float volumen_db = 0;
    std::vector<Clip> clips;  ///< The edits keep them ordered by start and free of overlaps.

    bool operator==(const Pista&) const = default;
    /// Clips move only among audio tracks, or among the others.
    bool es_audio() const { return tipo == TipoPista::Audio; }
    void ordenar_clips();
};

struct ColorMarcador {
    std::string_view nombre;
    std::array<uint8_t, 3> rgb;
};

/// A point or a stretch of the timeline. One with a name is a chapter.
struct Marcador {
    static constexpr std::array<ColorMarcador, 8> colores{{{"azul", {61, 139, 253}},
                                                           {"cian", {34, 197, 216}},
                                                           {"verde", {60, 196, 106}},
                                                           {"amarillo", {242, 201, 76}},
                                                           {"naranja", {245, 138, 61}},
                                                           {"rojo", {239, 79, 79}},
                                                           {"rosa", {238, 106, 183}},
                                                           {"violeta", {155, 108, 240}}}};

    std::string id;
    double t = 0;
    double duracion = 0;
    std::string nombre;
    std::string nota;
    std::string color = "azul";

    bool operator==(const Marcador&) const = default;
    Resultado<> validar() const;
    std::array<uint8_t, 3> color_rgb() const;  ///< Blue for an unknown name.
};

/// The piece of a remote list that the project was made for.
struct Remoto {
    std::string fuente;
    std::string pieza;
    std::string subida;  ///< Where its takes are uploaded.
    std::optional<std::string> enlace;

    bool operator==(const Remoto&) const = default;
};

struct AjustesRender {
    static constexpr std::array<std::string_view, 4> formatos{"mp4", "wav", "m4a", "flac"};
    static constexpr std::array<std::string_view, 3> calidades{"borrador", "normal", "alta"};

    std::string formato = "mp4";
    std::string calidad = "normal";
    std::string carpeta;  ///< Empty: the project's folder.
    std::string nombre;   ///< Without extension. Empty: that of the project file.
    bool sin_hardware = false;

    bool operator==(const AjustesRender&) const = default;
    std::vector<std::string> validar() const;  ///< Every problem.
};

/// A new stored path for some media items.
struct Reubicacion {
    Ids medios;
    std::string ruta;

    bool operator==(const Reubicacion&) const = default;
};

struct PosicionClip {
    size_t pista = 0;
    size_t clip = 0;

    bool operator==(const PosicionClip&) const = default;
};

// Defined in consultas.hpp and transcripcion.hpp.
struct CapaVisible;
struct ClipAudible;
struct TramoEnLinea;
struct Capitulos;
struct Transcripcion;

/// The whole edit of one video. `carpeta` below is the folder that holds the project file.
struct Proyecto {
    std::string formato = "tovel-proyecto";
    uint32_t version = 1;
    std::string nombre;
    Ajustes ajustes;
    std::map<std::string, Medio, std::less<>> medios;
    std::vector<Pista> pistas;         ///< A later track is drawn above the earlier ones.
    std::vector<Marcador> marcadores;  ///< Ordered by time, then id.
    std::optional<std::string> estilo;
    std::string guion;
    std::optional<Remoto> remoto;
    std::optional<AjustesRender> render;
    json::Objeto otros;  ///< Top-level keys that we do not know; they survive a load and a save.

    static Proyecto nuevo(std::string nombre);             ///< With tracks v1, s1 and a1.
    static Proyecto nuevo_solo_audio(std::string nombre);  ///< With track a1.

    bool operator==(const Proyecto&) const;

    // The file. See also archivo.hpp.

    static Resultado<Proyecto> cargar(const Ruta& ruta);
    /// Replaces the file atomically; on failure it is untouched.
    Resultado<> guardar(const Ruta& ruta) const;

    // Look-ups: null or empty when there is no such id.

    const Clip* clip(std::string_view id) const;
    Clip* clip(std::string_view id);
    const Pista* pista(std::string_view id) const;
    Pista* pista(std::string_view id);
    const Medio* medio(std::string_view id) const;
    const Medio* medio_de(const Clip& clip) const;
    const Pista* pista_de(std::string_view clip) const;
    std::optional<PosicionClip> posicion_clip(std::string_view id) const;
    double duracion() const;
    /// The prefix and one more than the largest number that follows it in any id.
    std::string id_nuevo(std::string_view prefijo) const;

    Ids clips_del_grupo(std::string_view grupo) const;
    Ids clip_con_grupo(std::string_view id) const;  ///< The clip first, then the rest of its group.
    Ids ampliar_con_grupos(const Ids& ids) const;

    // Media.

    /// The id of the item; one that has the same path already is kept as it is.
    std::string anadir_medio(Medio medio);
    /// The same, but an item for the same file under another path is also the earlier one: the
    /// project lives in `carpeta`.
    std::string anadir_medio(Medio medio, const Ruta& carpeta);
    /// The item that stands for `archivo`, by its path or else by file identity.
    std::optional<std::string> medio_del_archivo(const Ruta& carpeta, const Ruta& archivo) const;
    std::optional<Ruta> ruta_medio(const Ruta& carpeta, std::string_view id) const;
    /// Whether that file is one of the media, under any name.
    bool usa_archivo(const Ruta& carpeta, const Ruta& archivo) const;
    size_t cambiar_rutas_medios(std::span<const Reubicacion> cambios);  ///< How many changed.
    /// The file that the item names, else the one beside the media file if it exists.
    std::optional<Ruta> ruta_transcripcion(const Ruta& carpeta, std::string_view id) const;
    /// Only the file that the item names.
    std::optional<Resultado<Transcripcion>> leer_transcripcion_medio(const Ruta& carpeta,
                                                                     std::string_view id) const;

    // Edits; the rest are in edicion.hpp. One that fails changes nothing.

    /// The clip's id, a new one when it had none. A GIF is made to loop.
    Resultado<std::string> anadir_clip(std::string_view pista, Clip clip);
    void ordenar_marcadores();
    Resultado<> poner_estilo(const std::optional<std::string>& id);   ///< Blank clears it.
    Resultado<> validar_render(std::optional<AjustesRender> nuevos);  ///< Checks and stores them.
    static Ruta ruta_render(const AjustesRender& ajustes, const Ruta& archivo_proyecto);

    // Queries; their results are in consultas.hpp.

    /// What is seen at `t`, bottom to top.
    std::vector<CapaVisible> capas_en_tiempo(double t) const;
    /// What sounds in a window, whose ends may be infinite.
    std::vector<ClipAudible> clips_audibles(double desde, double hasta) const;
    /// Where stretches of a media item's own time lie on the timeline, in timeline order.
    std::vector<TramoEnLinea> tramos_en_linea(std::string_view medio, std::span<const Tramo> tramos,
                                              std::optional<std::string_view> clip = {}) const;
    Capitulos capitulos(std::string_view titulo_inicial) const;
    /// Every problem; none when the project is valid.
    std::vector<std::string> validar() const;
    /// The same as one error, the problems joined by "; ".
    Resultado<> exigir_valido() const;
};

JSON_DECLARAR(Fps);
JSON_DECLARAR(Ajustes);
JSON_DECLARAR(TipoMedio);
JSON_DECLARAR(Medio);
JSON_DECLARAR(TipoPista);
JSON_DECLARAR(Pista);
JSON_DECLARAR(Marcador);
JSON_DECLARAR(Remoto);
JSON_DECLARAR(AjustesRender);
JSON_DECLARAR(Proyecto);

}  // namespace tovel::proyecto
