/*
 * Holds the data that goes into and comes out of a command. A record is filled with the arguments
 * and put in an `Orden`; `ejecutar` passes it to the `manejar` overload for its type and returns a
 * `SalidaOrden` or a failure. The records check nothing themselves, so a wrong value can sit in
 * one until its handler reads it. An empty optional means that the argument was not given, which
 * is different from a zero or an empty text.
 */
#pragma once

#include "base/json/valor.hpp"
#include "base/resultado.hpp"
#include "cli/acciones.hpp"

// One record for each command, filled from a terminal or from a tool call. Values arrive as they
// were given: times stay texts, and the handler checks everything. An initialiser is the
// argument's default.
namespace tovel::cli {
namespace orden {

// First in `Variante`, so an `Orden` made without a value holds this record.
struct Nuevo {
    Ruta proyecto;
    std::optional<std::string> nombre;
    uint32_t ancho = 1920;
    uint32_t alto = 1080;
    // A whole number, so a rate such as 29.97 cannot be expressed here.
    uint32_t fps = 30;
    bool solo_audio = false;
};

struct Info {
    Ruta proyecto;
};

struct En {
    Ruta proyecto;
    // Read by `leer_tiempo` after the project has loaded, so a project that does not load is
    // reported before a bad time.
    std::string tiempo;
};

struct Validar {
    Ruta proyecto;
};

struct Medio {
    Ruta proyecto;
    std::vector<Ruta> rutas;
    std::optional<double> duracion;
};

struct Clip {
    Ruta proyecto;
    std::string medio;
    // An ordinary track id. The default does not mean that the project has such a track.
    std::string pista = "v1";
    std::optional<std::string> en;
    // Default times are texts as well, in the same form as one that is typed.
    std::string desde = "0";
    std::optional<std::string> duracion;
};

struct Texto {
    Ruta proyecto;
    std::string texto;
    std::string pista = "s1";
    // Not optional, unlike `en` in `Clip`: here a missing time cannot be told from an empty one.
    std::string en;
    std::string duracion = "3";
    std::optional<float> tamano;
    std::optional<std::string> color;
    std::optional<float> y;
};

struct Mover {
    Ruta proyecto;
    std::string clip;
    std::string en;
    std::optional<std::string> pista;
};

// Each end is optional by itself, so one can be given without the other.
struct Recortar {
    Ruta proyecto;
    std::string clip;
    std::optional<std::string> inicio;
    std::optional<std::string> fin;
};

struct Dividir {
    Ruta proyecto;
    std::string clip;
    std::string tiempo;
};

struct Quitar {
    Ruta proyecto;
    std::string clip;
    bool cerrar_hueco = false;
};

struct QuitarTramo {
    Ruta proyecto;
    std::string desde;
    std::string hasta;
};

struct Volumen {
    Ruta proyecto;
    std::string clip;
    // 0 dB is a factor of 1, a level left as it is.
    float db = 0;
};

// Two optionals, so one fade can be given alone, and an explicit 0 is not the same as leaving it
// out.
struct Fundido {
    Ruta proyecto;
    std::string clip;
    std::optional<double> entrada;
    std::optional<double> salida;
};

struct Ecualizar {
    Ruta proyecto;
    std::string clip;
    std::optional<float> graves;
    std::optional<float> medios;
    std::optional<float> agudos;
};

struct Bucle {
    Ruta proyecto;
    std::string clip;
    bool no = false;
};

struct Desenfocar {
    Ruta proyecto;
    std::string clip;
    float radio = 0;
};

struct RecortarBordes {
    Ruta proyecto;
    std::string clip;
    std::optional<float> izquierda;
    std::optional<float> derecha;
    std::optional<float> arriba;
    std::optional<float> abajo;
    // The record does not stop this from being set together with a side; that combination reaches
    // the handler.
    bool quitar = false;
};

struct Paneo {
    Ruta proyecto;
    std::string clip;
    float valor = 0;
};

struct Silenciar {
    Ruta proyecto;
    std::string clip;
    bool no = false;
};

struct Normalizar {
    Ruta proyecto;
    std::string clip;
    // A loudness in LUFS, where values nearer to 0 are louder: -14 is 9 units above -23.
    double lufs = -14;
};

struct Transicion {
    Ruta proyecto;
    std::string clip;
    std::optional<std::string> tipo;
    std::optional<double> duracion;
};

struct Catalogo {
    // Optional, so the command can also be given without a project.
    std::optional<Ruta> proyecto;
};

struct Plantilla {
    Ruta proyecto;
    std::string id;
    std::string en;
    std::optional<std::string> duracion;
    // A list of texts, which keeps their order and any repeated entry as they were given.
    std::vector<std::string> campos;
    std::optional<std::string> pista;
};

struct Campos {
    Ruta proyecto;
    std::string clip;
    std::vector<std::string> campos;
};

struct Cola {
    // The actions of `cola` share this record, and so take one place in the variant and one
    // handler.
    AccionCola accion;
};

struct Voz {
    AccionVoz accion;
};

struct Importar {
    Ruta entrada;
    std::optional<Ruta> salida;
    bool reemplazar = false;
};

struct Deshacer {
    Ruta proyecto;
};

struct Marcador {
    Ruta proyecto;
    std::string en;
    std::optional<std::string> fin;
    std::optional<std::string> nombre;
    std::optional<std::string> nota;
    std::optional<std::string> color;
};

// With the defaults the handler lists the markers. Either `capitulos` or a `salida` gives chapters
// instead, so `salida` alone is enough.
struct Marcadores {
    Ruta proyecto;
    bool capitulos = false;
    std::optional<Ruta> salida;
};

struct QuitarMarcador {
    Ruta proyecto;
    std::string marcador;
};

struct Musica {
    bool favoritas = false;
    std::optional<std::string> etiqueta;
    std::optional<std::string> buscar;
};

struct EtiquetarMusica {
    Ruta archivo;
    // Two flags, so a request can also say nothing about the mark: both are then false.
    bool favorita = false;
    bool no_favorita = false;
    std::optional<std::string> etiquetas;
    std::optional<std::string> descripcion;
};

struct Estilos {
    std::optional<Ruta> proyecto;
};

struct Estilo {
    Ruta proyecto;
    std::optional<std::string> id;
    bool quitar = false;
};

struct EstiloImportar {
    Ruta origen;
    std::optional<Ruta> destino;
    bool sin_vistas = false;
};

struct Tienda {
    std::optional<std::string> descargar;
};

struct Lienzo {
    Ruta proyecto;
    std::string lienzo;
    std::optional<uint32_t> fps;
};

struct Pista {
    Ruta proyecto;
    std::string tipo;
};

struct QuitarPista {
    Ruta proyecto;
    std::string pista;
};

struct QuitarPistasVacias {
    Ruta proyecto;
};

struct Agrupar {
    Ruta proyecto;
    std::vector<std::string> clips;
};

struct Desagrupar {
    Ruta proyecto;
    std::string clip;
};

struct Reemplazar {
    Ruta proyecto;
    std::string clip;
    std::string medio;
};

struct Reunir {
    Ruta proyecto;
};

struct Cuentas {
    // Optional, unlike the action in `Cola`: the command may be given with no action at all.
    std::optional<AccionCuentas> accion;
};

using Publicar = ArgsPublicar;

struct Subidas {
    std::optional<std::string> seguir;
    std::optional<std::string> olvidar;
};

// Has no arguments but is still a type of its own, because the type is what selects the handler.
struct Proyectos {};

struct Estado {
    std::optional<Ruta> proyecto;
};

struct AjustesRender {
    Ruta proyecto;
    std::optional<std::string> formato;
    std::optional<std::string> calidad;
    std::optional<std::string> carpeta;
    std::optional<std::string> nombre;
    // Three cases, unlike the plain `bool` in `Render`: true, false and not given.
    std::optional<bool> sin_hardware;
    bool quitar = false;
};

struct Actividad {
    Ruta proyecto;
    // The handler accepts `editando`, `esperando` and `libre`, so the empty text of a record left
    // unfilled is refused.
    std::string estado;
    std::optional<std::string> detalle;
    std::optional<std::string> por;
};

struct Render {
    Ruta proyecto;
    std::optional<Ruta> salida;
    std::optional<std::string> calidad;
    bool sin_hardware = false;
    // Both limits are optional, so a range can be left open at either end.
    std::optional<std::string> desde;
    std::optional<std::string> hasta;
    bool solo_audio = false;
    std::optional<std::string> formato;
};

using Variante =
    std::variant<Nuevo, Info, En, Validar, Medio, Clip, Texto, Mover, Recortar, Dividir, Quitar,
                 QuitarTramo, Volumen, Fundido, Ecualizar, Bucle, Desenfocar, RecortarBordes, Paneo,
                 Silenciar, Normalizar, Transicion, Catalogo, Plantilla, Campos, Cola, Voz,
                 Importar, Deshacer, Marcador, Marcadores, QuitarMarcador, Musica, EtiquetarMusica,
                 Estilos, Estilo, EstiloImportar, Tienda, Lienzo, Pista, QuitarPista,
                 QuitarPistasVacias, Agrupar, Desagrupar, Reemplazar, Reunir, Cuentas, Publicar,
                 Subidas, Proyectos, Estado, AjustesRender, Actividad, Render>;

}  // namespace orden

/// Any command.
struct Orden : orden::Variante {
    using variant::variant;
};

/// A command's answer, for a person and for a program.
struct SalidaOrden {
    // A handler may put names in here as they are: `ejecutar` passes the text through
    // `sanear_terminal` before it returns it.
    std::string texto;
    // Text values at any depth must be UTF-8; a single one that is not makes `ejecutar` return a
    // failure in place of the answer.
    json::Valor json;
};

/// Runs one command on the calling thread. It keeps no state, never ends the process and prints
/// only progress, on standard error (but for `cola vigilar`, whose answer is a stream of lines on
/// standard output). An exception becomes the failure.
Resultado<SalidaOrden> ejecutar(const Orden& orden);

}  // namespace tovel::cli
