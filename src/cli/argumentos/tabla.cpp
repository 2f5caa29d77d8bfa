/*
 * Declares the command tree: for each command its name, its help key and a function that binds its
 * arguments to a record. An overload of argumentos per record type lists the arguments, in the
 * order in which positionals are read and help shows them. Nothing is bound while the table is
 * built: comando stores a function that, when run, puts a fresh record into the shared Orden and
 * returns arguments pointing into it. Choosing another command replaces that record, so only the
 * arguments of the last one chosen may be filled. idioma_de_argumentos works apart from the table,
 * on the raw words.
 */
#include "cli/argumentos/tabla.hpp"

#include "cli/argumentos/acciones.hpp"
#include "proyecto/clip.hpp"

namespace tovel::cli {
namespace {

/// The project that most commands change.
template <class Registro>
Argumento el_proyecto(Registro& o) {
    // Commands list it first, which makes the project the first word after the command's name. It
    // has no help key, so its row in the help carries no text; the key given here serves the
    // agent's description alone.
    return posicional("proyecto", &o.proyecto).descrito("mcp-arg-proyecto");
}

/// The clip that a command changes, by its id.
template <class Registro>
Argumento el_clip(Registro& o) {
    // Stands right after the project where both are used, so the words come as project, then clip.
    return posicional("clip", &o.clip).descrito("mcp-arg-clip");
}

// The clash looks at what was typed and not at what the fields hold, so the defaults of ancho,
// alto and fps do not collide with solo-audio: `nuevo p --solo-audio` passes, and adding `--fps
// 30` is refused.
Argumentos argumentos(orden::Nuevo& o) {
    return {
        el_proyecto(o),
        opcion("nombre", &o.nombre),
        opcion("ancho", &o.ancho).con_defecto(),
        opcion("alto", &o.alto).con_defecto(),
        opcion("fps", &o.fps).con_defecto(),
        opcion("solo-audio", &o.solo_audio, "cli-arg-nuevo-solo-audio")
            .choca_con({"ancho", "alto", "fps"}),
    };
}

Argumentos argumentos(orden::Info& o) {
    return {el_proyecto(o)};
}

// Forma::Tiempo concerns agents, which may give seconds as a number. The terminal parser ignores
// it and reads the word by the field's type.
Argumentos argumentos(orden::En& o) {
    return {el_proyecto(o), posicional("tiempo", &o.tiempo).como(Forma::Tiempo)};
}

Argumentos argumentos(orden::Validar& o) {
    return {el_proyecto(o)};
}

// esperado_por_el_agente does not touch requerido, so what the terminal demands still follows from
// the type of the field. duracion has no Forma::Tiempo here, unlike in the clip command, so an
// agent gives it as the field's own type.
Argumentos argumentos(orden::Medio& o) {
    return {
        el_proyecto(o),
        posicional("rutas", &o.rutas).esperado_por_el_agente(),
        opcion("duracion", &o.duracion, "cli-arg-medio-duracion"),
    };
}

// con_defecto shows in the help what the new record holds, and that value stays when the option is
// left out. TextoDeRuta adds a rule for agents only: the text must hold no NUL.
Argumentos argumentos(orden::Clip& o) {
    return {
        el_proyecto(o),
        posicional("medio", &o.medio, "cli-arg-clip-medio").como(Forma::TextoDeRuta),
        opcion("pista", &o.pista).con_defecto(),
        opcion("en", &o.en, "cli-arg-clip-en").como(Forma::Tiempo),
        opcion("desde", &o.desde, "cli-arg-clip-desde").con_defecto().como(Forma::Tiempo),
        opcion("duracion", &o.duracion, "cli-arg-clip-duracion").como(Forma::Tiempo),
    };
}

// pista and duracion fall back on the record's own values. For the other options the type of the
// field decides whether they may be missing.
Argumentos argumentos(orden::Texto& o) {
    return {
        el_proyecto(o),
        posicional("texto", &o.texto),
        opcion("pista", &o.pista).con_defecto(),
        opcion("en", &o.en).como(Forma::Tiempo),
        opcion("duracion", &o.duracion).con_defecto().como(Forma::Tiempo),
        opcion("tamano", &o.tamano),
        opcion("color", &o.color),
        opcion("y", &o.y, "cli-arg-texto-y"),
    };
}

// No relation is declared between the two options, so the parser does not ask for at least one of
// them.
Argumentos argumentos(orden::Mover& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("en", &o.en).como(Forma::Tiempo),
        opcion("pista", &o.pista),
    };
}

// The parser does not compare the two times; it only stores them.
Argumentos argumentos(orden::Recortar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("inicio", &o.inicio).como(Forma::Tiempo),
        opcion("fin", &o.fin).como(Forma::Tiempo),
    };
}

// The time is the third word, after the project and the clip.
Argumentos argumentos(orden::Dividir& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("tiempo", &o.tiempo).como(Forma::Tiempo),
    };
}

// An agent writes this option as cerrar_hueco, since nombre_para_el_agente turns hyphens into
// underscores.
Argumentos argumentos(orden::Quitar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("cerrar-hueco", &o.cerrar_hueco, "cli-arg-quitar-cerrar-hueco"),
    };
}

// Works on a stretch of the project, so it takes no clip. The first time fills desde and the
// second hasta, and their order is not checked here.
Argumentos argumentos(orden::QuitarTramo& o) {
    return {
        el_proyecto(o),
        posicional("desde", &o.desde).como(Forma::Tiempo),
        posicional("hasta", &o.hasta).como(Forma::Tiempo),
    };
}

// Without con_guion, a last word such as "-6" would be refused as an unknown option.
Argumentos argumentos(orden::Volumen& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("db", &o.db).con_guion(),
    };
}

// Neither option has Forma::Tiempo, so agents give both as the type of the fields.
Argumentos argumentos(orden::Fundido& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("entrada", &o.entrada),
        opcion("salida", &o.salida),
    };
}

// The range is symmetric, so its lower half needs con_guion for `--graves -3` to be read as a
// value. entre does not make the parser refuse anything: it supplies the numbers for the texts,
// here as graves-minimo, graves-maximo and so on.
Argumentos argumentos(orden::Ecualizar& o) {
    constexpr double maximo = proyecto::Ecualizador::maximo_db;
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("graves", &o.graves, "cli-arg-eq-graves").con_guion().entre(-maximo, maximo),
        opcion("medios", &o.medios, "cli-arg-eq-medios").con_guion().entre(-maximo, maximo),
        opcion("agudos", &o.agudos, "cli-arg-eq-agudos").con_guion().entre(-maximo, maximo),
    };
}

Argumentos argumentos(orden::Bucle& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("no", &o.no, "cli-arg-bucle-no"),
    };
}

// The range starts at 0, so con_guion is not needed, and a word like "-1" stops as an unknown
// option. The help and the agent's description use different message keys.
Argumentos argumentos(orden::Desenfocar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("radio", &o.radio, "cli-arg-desenfoque-radio")
            .entre(0, proyecto::Transform::desenfoque_maximo)
            .descrito("mcp-desenfoque-radio"),
    };
}

/// A side of a crop, in % of the clip's size.
Argumento un_borde(std::string_view nombre, std::optional<float>* destino, std::string_view ayuda,
                   std::string_view descripcion) {
    // Recorte::maximo is a fraction and the argument a percentage: a maximum of 0.5 would appear
    // in the texts as 50. The field receives the number as typed, still in %.
    constexpr float por_ciento = 100;
    return opcion(nombre, destino, ayuda)
        .entre(0, proyecto::Recorte::maximo * por_ciento)
        .descrito(descripcion);
}

// The sides are optional, so one that is not given stays empty and can be told from a 0. No clash
// is declared between quitar and the sides, so the parser accepts them together.
Argumentos argumentos(orden::RecortarBordes& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        un_borde("izquierda", &o.izquierda, "cli-arg-recorte-izquierda", "mcp-recorte-izquierda"),
        un_borde("derecha", &o.derecha, "cli-arg-recorte-derecha", "mcp-recorte-derecha"),
        un_borde("arriba", &o.arriba, "cli-arg-recorte-arriba", "mcp-recorte-arriba"),
        un_borde("abajo", &o.abajo, "cli-arg-recorte-abajo", "mcp-recorte-abajo"),
        opcion("quitar", &o.quitar, "cli-arg-recorte-quitar").descrito("mcp-recorte-quitar"),
    };
}

// con_guion lets the negative half of the range be written as a separate word, as in `paneo p c
// -0.5`.
Argumentos argumentos(orden::Paneo& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("valor", &o.valor, "cli-arg-paneo-valor")
            .con_guion()
            .entre(-proyecto::Clip::paneo_maximo, proyecto::Clip::paneo_maximo),
    };
}

Argumentos argumentos(orden::Silenciar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("no", &o.no, "cli-arg-silenciar-no"),
    };
}

// con_guion is needed for `--lufs -14`; without it only `--lufs=-14` would be read. When the
// option is missing, the record's own value applies and the help shows it.
Argumentos argumentos(orden::Normalizar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("lufs", &o.lufs, "cli-arg-normalizar-lufs").con_defecto().con_guion(),
    };
}

// No list of accepted words is declared for tipo, so the parser does not check which one is given.
Argumentos argumentos(orden::Transicion& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("tipo", &o.tipo, "cli-arg-transicion-tipo"),
        opcion("duracion", &o.duracion, "cli-arg-transicion-duracion"),
    };
}

// The project is an option here, written `--proyecto`, and not the first word as with el_proyecto.
Argumentos argumentos(orden::Catalogo& o) {
    return {opcion("proyecto", &o.proyecto, "cli-arg-catalogo-proyecto")};
}

// One `--campo` carries one pair. In `--campo titulo=Hola` the second word is taken whole, because
// only a word that is itself an option is split at "=". Agents see the argument as "campos" and
// may send an object.
Argumentos argumentos(orden::Plantilla& o) {
    return {
        el_proyecto(o),
        posicional("id", &o.id, "cli-arg-plantilla-id"),
        opcion("en", &o.en, "cli-arg-plantilla-en").como(Forma::Tiempo).descrito("mcp-texto-en"),
        opcion("duracion", &o.duracion, "cli-arg-plantilla-duracion").como(Forma::Tiempo),
        opcion("campo", &o.campos, "cli-arg-plantilla-campo")
            .valor("CLAVE=VALOR")
            .como(Forma::CamposDePlantilla)
            .en_herramienta("campos"),
        opcion("pista", &o.pista, "cli-arg-plantilla-pista"),
    };
}

// A list may be missing by its type, so obligatorio is what makes the terminal ask for at least
// one pair. For agents the argument is listed as required, but a call without it is not refused.
Argumentos argumentos(orden::Campos& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        opcion("campo", &o.campos)
            .valor("CLAVE=VALOR")
            .obligatorio()
            .como(Forma::CamposDePlantilla)
            .en_herramienta("campos")
            .esperado_por_el_agente(),
    };
}

// Takes no existing project: the first word is the file to import.
Argumentos argumentos(orden::Importar& o) {
    return {
        posicional("entrada", &o.entrada, "cli-arg-importar-entrada"),
        opcion("salida", &o.salida, "cli-arg-importar-salida"),
        opcion("reemplazar", &o.reemplazar, "cli-arg-importar-reemplazar"),
    };
}

Argumentos argumentos(orden::Deshacer& o) {
    return {el_proyecto(o)};
}

// The parser does not relate the two times, so fin is accepted whether or not the other one is
// given.
Argumentos argumentos(orden::Marcador& o) {
    return {
        el_proyecto(o),
        opcion("en", &o.en, "cli-arg-marcador-en").como(Forma::Tiempo),
        opcion("fin", &o.fin, "cli-arg-marcador-fin").como(Forma::Tiempo),
        opcion("nombre", &o.nombre, "cli-arg-marcador-nombre"),
        opcion("nota", &o.nota, "cli-arg-marcador-nota"),
        opcion("color", &o.color, "cli-arg-marcador-color"),
    };
}

Argumentos argumentos(orden::Marcadores& o) {
    return {
        el_proyecto(o),
        opcion("capitulos", &o.capitulos, "cli-arg-marcadores-capitulos"),
        opcion("salida", &o.salida, "cli-arg-marcadores-salida"),
    };
}

// An agent gets a description of its own for the marker, while the help row has no text.
Argumentos argumentos(orden::QuitarMarcador& o) {
    return {el_proyecto(o), posicional("marcador", &o.marcador).descrito("mcp-quitar-marcador-id")};
}

Argumentos argumentos(orden::Musica& o) {
    return {
        opcion("favoritas", &o.favoritas, "cli-arg-musica-favoritas"),
        opcion("etiqueta", &o.etiqueta, "cli-arg-musica-etiqueta"),
        opcion("buscar", &o.buscar, "cli-arg-musica-buscar"),
    };
}

// The clash is declared on favorita alone. That is enough, because comprobar checks each argument
// given, and with both present it reaches favorita.
Argumentos argumentos(orden::EtiquetarMusica& o) {
    return {
        posicional("archivo", &o.archivo).descrito("mcp-musica-archivo"),
        opcion("favorita", &o.favorita, "cli-arg-musica-favorita")
            .choca_con({"no-favorita"})
            .descrito("mcp-musica-favorita"),
        opcion("no-favorita", &o.no_favorita, "cli-arg-musica-no-favorita")
            .descrito("mcp-musica-no-favorita"),
        opcion("etiquetas", &o.etiquetas, "cli-arg-musica-etiquetas")
            .descrito("mcp-musica-etiquetas"),
        opcion("descripcion", &o.descripcion, "cli-arg-musica-descripcion")
            .descrito("mcp-musica-descripcion"),
    };
}

Argumentos argumentos(orden::Estilos& o) {
    return {opcion("proyecto", &o.proyecto, "cli-arg-estilos-proyecto")};
}

// `estilo p` is refused for lack of both, `estilo p x --quitar` for having both, and either one
// alone passes. This needs a field that may be missing, because comprobar looks at requerido
// first.
Argumentos argumentos(orden::Estilo& o) {
    return {
        el_proyecto(o),
        posicional("id", &o.id, "cli-arg-estilo-id").o_bien("quitar"),
        opcion("quitar", &o.quitar, "cli-arg-estilo-quitar"),
    };
}

// This command has no place in the agents' list, so its arguments need no agent descriptions.
Argumentos argumentos(orden::EstiloImportar& o) {
    return {
        posicional("origen", &o.origen, "cli-arg-estilo-importar-origen"),
        opcion("destino", &o.destino, "cli-arg-estilo-importar-destino"),
        opcion("sin-vistas", &o.sin_vistas, "cli-arg-estilo-importar-sin-vistas"),
    };
}

Argumentos argumentos(orden::Tienda& o) {
    return {opcion("descargar", &o.descargar, "cli-arg-tienda-descargar")};
}

Argumentos argumentos(orden::Lienzo& o) {
    return {
        el_proyecto(o),
        posicional("lienzo", &o.lienzo, "cli-arg-lienzo"),
        opcion("fps", &o.fps, "cli-arg-lienzo-fps"),
    };
}

// No accepted words are declared for tipo, so an unknown one gets through the parser.
Argumentos argumentos(orden::Pista& o) {
    return {el_proyecto(o), posicional("tipo", &o.tipo, "cli-arg-pista-tipo")};
}

Argumentos argumentos(orden::QuitarPista& o) {
    return {el_proyecto(o), posicional("pista", &o.pista, "cli-arg-quitar-pista")};
}

Argumentos argumentos(orden::QuitarPistasVacias& o) {
    return {el_proyecto(o)};
}

// obligatorio makes the parser ask for at least one clip, and one is enough for it. A larger
// minimum is not expressed here.
Argumentos argumentos(orden::Agrupar& o) {
    return {el_proyecto(o), posicional("clips", &o.clips, "cli-arg-agrupar-clips").obligatorio()};
}

// Declares its clip directly and not through el_clip, because it has a help text of its own.
Argumentos argumentos(orden::Desagrupar& o) {
    return {el_proyecto(o), posicional("clip", &o.clip, "cli-arg-desagrupar-clip")};
}

// medio is declared with the same form as in the clip command, so agents meet the same rule in
// both.
Argumentos argumentos(orden::Reemplazar& o) {
    return {
        el_proyecto(o),
        el_clip(o),
        posicional("medio", &o.medio, "cli-arg-reemplazar-medio").como(Forma::TextoDeRuta),
    };
}

Argumentos argumentos(orden::Reunir& o) {
    return {el_proyecto(o)};
}

// Without valor the help would show `--seguir <SEGUIR>`; with it, both options show <ID>.
Argumentos argumentos(orden::Subidas& o) {
    return {opcion("seguir", &o.seguir, "cli-arg-subidas-seguir").valor("ID"),
            opcion("olvidar", &o.olvidar, "cli-arg-subidas-olvidar").valor("ID")};
}

// The overload is needed although it lists nothing: comando calls argumentos for the record type
// of each command.
Argumentos argumentos(orden::Proyectos&) {
    return {};
}

// Declared directly instead of with el_proyecto, which would leave its help row without text.
Argumentos argumentos(orden::Estado& o) {
    return {posicional("proyecto", &o.proyecto, "cli-arg-estado-proyecto")};
}

// One message key per option serves both the help and the agent's description, so a change to such
// a message reaches both. quitar has no declared clash with the other options.
Argumentos argumentos(orden::AjustesRender& o) {
    return {
        el_proyecto(o),
        opcion("formato", &o.formato, "cli-arg-ajustes-render-formato").descrito_como_en_la_ayuda(),
        opcion("calidad", &o.calidad, "cli-arg-ajustes-render-calidad").descrito_como_en_la_ayuda(),
        opcion("carpeta", &o.carpeta, "cli-arg-ajustes-render-carpeta")
            .como(Forma::TextoDeRuta)
            .descrito_como_en_la_ayuda(),
        opcion("nombre", &o.nombre, "cli-arg-ajustes-render-nombre")
            .como(Forma::TextoDeRuta)
            .descrito_como_en_la_ayuda(),
        opcion("sin-hardware", &o.sin_hardware, "cli-arg-ajustes-render-sin-hardware")
            .descrito_como_en_la_ayuda(),
        opcion("quitar", &o.quitar, "cli-arg-ajustes-render-quitar").descrito_como_en_la_ayuda(),
    };
}

// Positionals fill from left to right, so detalle can be given only after estado.
Argumentos argumentos(orden::Actividad& o) {
    return {
        el_proyecto(o),
        posicional("estado", &o.estado, "cli-arg-actividad-estado"),
        posicional("detalle", &o.detalle, "cli-arg-actividad-detalle"),
        opcion("por", &o.por, "cli-arg-cola-por").descrito("mcp-cola-estado-por"),
    };
}

// The options hidden from agents are still accepted in a call; they are just not listed. On the
// terminal they behave like the rest.
Argumentos argumentos(orden::Render& o) {
    return {
        el_proyecto(o),
        opcion("salida", &o.salida, "cli-arg-render-salida"),
        opcion("calidad", &o.calidad, "cli-arg-render-calidad").oculto_al_agente(),
        opcion("sin-hardware", &o.sin_hardware, "cli-arg-render-sin-hardware").oculto_al_agente(),
        opcion("desde", &o.desde, "cli-arg-render-desde").como(Forma::Tiempo).oculto_al_agente(),
        opcion("hasta", &o.hasta, "cli-arg-render-hasta").como(Forma::Tiempo).oculto_al_agente(),
        opcion("solo-audio", &o.solo_audio, "cli-arg-render-solo-audio"),
        opcion("formato", &o.formato, "cli-arg-render-formato"),
    };
}

// The stored function holds orden by reference, so orden must outlive the Comando. Each run
// replaces the record with a fresh one: defaults are restored, and pointers into the earlier
// record are no longer valid. The overloads of argumentos stand above so that this template can
// find them.
template <class Registro>
Comando comando(Orden& orden, std::string_view nombre, std::string_view ayuda) {
    return {nombre, ayuda, [&orden] { return argumentos(orden.emplace<Registro>()); }};
}

// The order here is the order in the help; agents follow the number instead, which is why importar
// can stand before deshacer with 42 against 26. No two commands numbered here share a place. Those
// without a number, such as tienda and subidas, keep 0 and are not offered as tools.
std::vector<Comando> comandos(Orden& o) {
    return {
        comando<orden::Nuevo>(o, "nuevo", "cli-orden-nuevo").para_el_agente(1),
        comando<orden::Info>(o, "info", "cli-orden-info").para_el_agente(2),
        comando<orden::En>(o, "en", "cli-orden-en").para_el_agente(3),
        comando<orden::Validar>(o, "validar", "cli-orden-validar").para_el_agente(4),
        comando<orden::Medio>(o, "medio", "cli-orden-medio").para_el_agente(5),
        comando<orden::Clip>(o, "clip", "cli-orden-clip").para_el_agente(6),
        comando<orden::Texto>(o, "texto", "cli-orden-texto").para_el_agente(7),
        comando<orden::Mover>(o, "mover", "cli-orden-mover").para_el_agente(8),
        comando<orden::Recortar>(o, "recortar", "cli-orden-recortar").para_el_agente(9),
        comando<orden::Dividir>(o, "dividir", "cli-orden-dividir").para_el_agente(10),
        comando<orden::Quitar>(o, "quitar", "cli-orden-quitar").para_el_agente(11),
        comando<orden::QuitarTramo>(o, "quitar-tramo", "cli-orden-quitar-tramo").para_el_agente(12),
        comando<orden::Volumen>(o, "volumen", "cli-orden-volumen").para_el_agente(13),
        comando<orden::Fundido>(o, "fundido", "cli-orden-fundido").para_el_agente(14),
        comando<orden::Ecualizar>(o, "eq", "cli-orden-eq").para_el_agente(15),
        comando<orden::Bucle>(o, "bucle", "cli-orden-bucle").para_el_agente(16),
        comando<orden::Desenfocar>(o, "desenfocar", "cli-orden-desenfocar").para_el_agente(17),
        comando<orden::RecortarBordes>(o, "recortar-bordes", "cli-orden-recortar-bordes")
            .para_el_agente(18),
        comando<orden::Paneo>(o, "paneo", "cli-orden-paneo").para_el_agente(19),
        comando<orden::Silenciar>(o, "silenciar", "cli-orden-silenciar").para_el_agente(20),
        comando<orden::Normalizar>(o, "normalizar", "cli-orden-normalizar").para_el_agente(21),
        comando<orden::Transicion>(o, "transicion", "cli-orden-transicion").para_el_agente(22),
        comando<orden::Catalogo>(o, "catalogo", "cli-orden-catalogo").para_el_agente(23),
        comando<orden::Plantilla>(o, "plantilla", "cli-orden-plantilla").para_el_agente(24),
        comando<orden::Campos>(o, "campos", "cli-orden-campos").para_el_agente(25),
        comando_cola(o),
        comando_voz(o),
        comando<orden::Importar>(o, "importar", "cli-orden-importar").para_el_agente(42),
        comando<orden::Deshacer>(o, "deshacer", "cli-orden-deshacer").para_el_agente(26),
        comando<orden::Marcador>(o, "marcador", "cli-orden-marcador").para_el_agente(35),
        comando<orden::Marcadores>(o, "marcadores", "cli-orden-marcadores").para_el_agente(36),
        comando<orden::QuitarMarcador>(o, "quitar-marcador", "cli-orden-quitar-marcador")
            .para_el_agente(37),
        comando<orden::Musica>(o, "musica", "cli-orden-musica").para_el_agente(38),
        comando<orden::EtiquetarMusica>(o, "etiquetar-musica", "cli-orden-etiquetar-musica")
            .para_el_agente(39),
        comando<orden::Estilos>(o, "estilos", "cli-orden-estilos").para_el_agente(40),
        comando<orden::Estilo>(o, "estilo", "cli-orden-estilo").para_el_agente(41),
        comando<orden::EstiloImportar>(o, "estilo-importar", "cli-orden-estilo-importar"),
        comando<orden::Tienda>(o, "tienda", "cli-orden-tienda"),
        comando<orden::Lienzo>(o, "lienzo", "cli-orden-lienzo").para_el_agente(30),
        comando<orden::Pista>(o, "pista", "cli-orden-pista").para_el_agente(27),
        comando<orden::QuitarPista>(o, "quitar-pista", "cli-orden-quitar-pista").para_el_agente(28),
        comando<orden::QuitarPistasVacias>(o, "quitar-pistas-vacias",
                                           "cli-orden-quitar-pistas-vacias")
            .para_el_agente(29),
        comando<orden::Agrupar>(o, "agrupar", "cli-orden-agrupar").para_el_agente(31),
        comando<orden::Desagrupar>(o, "desagrupar", "cli-orden-desagrupar").para_el_agente(32),
        comando<orden::Reemplazar>(o, "reemplazar", "cli-orden-reemplazar").para_el_agente(33),
        comando<orden::Reunir>(o, "reunir", "cli-orden-reunir").para_el_agente(34),
        comando_cuentas(o),
        comando_publicar(o),
        comando<orden::Subidas>(o, "subidas", "cli-orden-subidas"),
        comando<orden::Proyectos>(o, "proyectos", "cli-orden-proyectos").para_el_agente(48),
        comando<orden::Estado>(o, "estado", "cli-orden-estado").para_el_agente(49),
        comando<orden::AjustesRender>(o, "ajustes-render",         // not a message
                                      "cli-orden-ajustes-render")  // not a message
            .para_el_agente(50),
        comando<orden::Actividad>(o, "actividad", "cli-orden-actividad").para_el_agente(46),
        comando<orden::Render>(o, "render", "cli-orden-render").para_el_agente(51),
    };
}

}  // namespace

// The returned tree refers to cli and to its orden, so cli must outlive it and stay where it is.
// suborden_opcional keeps its false, so the program demands a command.
Comando tabla_de_ordenes(Cli& cli) {
    const auto propios = [&cli]() -> Argumentos {
        // json is global and may stand after the command as well. idioma belongs to the root
        // alone: `tovel --idioma es info p` is read, while `tovel info p --idioma es` stops at an
        // unknown option.
        return {opcion("json", &cli.json, "cli-arg-json").global(),
                opcion("idioma", &cli.idioma, "cli-arg-idioma").valor("CODIGO")};
    };
    return {"tovel", "cli-acerca", propios, comandos(cli.orden)};
}

// Looks for the language without parsing or reporting errors. The scan ends at the first word
// without a hyphen, which matches idioma being accepted only before the command. Another root
// option with a separate value would have to be skipped here, or its value would end the scan. The
// first match wins.
std::optional<std::string> idioma_de_argumentos(std::span<const std::string> palabras) {
    constexpr std::string_view pegado = "--idioma=";
    for (size_t i = 0; i < palabras.size() && palabras[i].starts_with('-'); ++i) {
        // With `--idioma` as the last word there is no value to return, and the result is nullopt;
        // reporting the missing value is left to analizar.
        if (palabras[i] == "--idioma" && i + 1 < palabras.size()) return palabras[i + 1];
        // In "--idioma=es" the prefix takes 9 characters, and what remains is "es".
        if (palabras[i].starts_with(pegado)) return palabras[i].substr(pegado.size());
    }
    return std::nullopt;
}

}  // namespace tovel::cli
