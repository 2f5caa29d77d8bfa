/*
 * Declares the actions and arguments of the queue, voice, accounts and publishing commands. Each
 * `comando_` function builds a table entry whose callbacks run once that command is chosen: they
 * create the matching record inside the shared `Orden`, and an overload of `argumentos` ties each
 * argument to a field of that record. The arguments hold addresses inside the `Orden`, so it must
 * outlive the table, and its record must not be replaced while arguments are still being filled
 * in.
 */
#include "cli/argumentos/acciones.hpp"

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/parametros.hpp"

namespace tovel::cli {
namespace {

// Appends the four silence settings after a command's own arguments, so that `Silencios` and
// `Limpiar` offer them with the same names and help. `o` must be the settings member of the very
// record being filled, since its fields are written through these pointers.
Argumentos con_silencios(AjustesSilencio& o, Argumentos propios) {
    propios.insert(
        propios.end(),
        {
            opcion("minimo", &o.minimo, "cli-arg-voz-minimo").descrito("mcp-arg-minimo").ajuste(),
            opcion("margen-antes", &o.margen_antes, "cli-arg-voz-margen-antes")
                .descrito("mcp-arg-margen-antes")
                .ajuste(),
            opcion("margen-despues", &o.margen_despues, "cli-arg-voz-margen-despues")
                .descrito("mcp-arg-margen-despues")
                .ajuste(),
            opcion("sobre-ruido", &o.sobre_ruido, "cli-arg-voz-sobre-ruido")
                .descrito("mcp-arg-sobre-ruido")
                .ajuste(),
        });
    return propios;
}

Argumentos argumentos(accion_cola::Pendientes& o) {
    return {opcion("todo", &o.todo),
            opcion("proyecto", &o.proyecto, "cli-arg-cola-proyecto").como(Forma::TextoDeRuta)};
}

Argumentos argumentos(accion_cola::Ver& o) {
    return {posicional("id", &o.id)};
}

Argumentos argumentos(accion_cola::Estado& o) {
    // The id shares its `mcp-` text with the one in `Ver`, so rewording that text changes both.
    return {
        posicional("id", &o.id).descrito("mcp-cola-ver-id"),
        posicional("estado", &o.estado),
        posicional("detalle", &o.detalle, "cli-arg-cola-detalle"),
        opcion("por", &o.por, "cli-arg-cola-por"),
    };
}

Argumentos argumentos(accion_cola::Vigilar&) {
    return {};
}

Argumentos argumentos(accion_cola::Avisar& o) {
    return {
        posicional("texto", &o.texto, "cli-arg-cola-avisar-texto"),
        opcion("proyecto", &o.proyecto, "cli-arg-cola-avisar-proyecto").como(Forma::TextoDeRuta),
        opcion("por", &o.por, "cli-arg-cola-por").descrito("mcp-cola-estado-por"),
    };
}

/// The row of the voice chain's table whose setting `clave` names.
size_t fila_de_voz(std::string_view clave) {
    // The search gives a pointer to the row, and its distance from the start of the table is the
    // index: the third row gives 2. `clave` must be in the table, as a failed search has no row to
    // measure from.
    return static_cast<size_t>(
        base::buscar(voz::parametros::TABLA, clave, &voz::parametros::Fila::clave) -
        voz::parametros::TABLA.data());
}

/// A setting of the voice chain, with its range and its default for its help.
Argumento ajuste_de_voz(Argumento argumento, size_t fila) {
    // Range and default come from the voice code itself, so the help follows when a row or a
    // default changes there.
    const voz::parametros::Fila& una = voz::parametros::TABLA[fila];
    argumento.con_guion().entre(una.minimo, una.maximo);
    // `campo` is a pointer to a member; applied to default-built parameters, it reads the default
    // of that one setting.
    argumento.variables.push_back({"defecto", numero_para_texto(voz::ParametrosVoz().*una.campo)});
    return argumento;
}

Argumentos argumentos(accion_voz::Procesar& o) {
    // `ajustes` has one place per row of the table, so the same index picks both the row and the
    // field to fill.
    const size_t lufs = fila_de_voz("lufs_objetivo");
    Argumentos propios = {
        posicional("entrada", &o.entrada, "cli-arg-voz-entrada").descrito("mcp-arg-entrada-audio"),
        opcion("salida", &o.salida, "cli-arg-voz-salida"),
        opcion("preset", &o.preset, "cli-arg-voz-preset"),
        ajuste_de_voz(opcion("lufs", &o.ajustes[lufs], "cli-arg-voz-lufs"), lufs),
        opcion("sin-ruido", &o.sin_ruido, "cli-arg-voz-sin-ruido"),
        opcion("mono", &o.mono, "cli-arg-voz-mono"),
        opcion("float32", &o.float32, "cli-arg-voz-float32"),
        opcion("proyecto", &o.proyecto, "cli-arg-voz-proyecto")
            .necesita("clip")
            .descrito("mcp-arg-proyecto-del-clip"),
        opcion("clip", &o.clip, "cli-arg-voz-clip").necesita("proyecto"),
    };
    // Every other setting of the chain, by its name in the table.
    for (size_t fila = 0; fila < voz::parametros::TABLA.size(); ++fila) {
        // Already declared above; without this skip, two options would write to the same field.
        if (fila == lufs) continue;
        // Table keys use underscores and options use hyphens, so a key "a_b" gives the option
        // "a-b" and the help key "cli-arg-voz-a-b". A new row in the table gets its option here by
        // itself, but its help text has to be added under that key.
        const auto nombre = base::reemplazar(voz::parametros::TABLA[fila].clave, "_", "-");
        propios.push_back(
            ajuste_de_voz(opcion(nombre, &o.ajustes[fila], "cli-arg-voz-" + nombre), fila)
                .ajuste());
    }
    return propios;
}

Argumentos argumentos(accion_voz::Presets&) {
    return {};
}

Argumentos argumentos(accion_voz::Silencios& o) {
    // The shared settings live in `o.ajustes`, while the input, project and clip belong to the
    // record itself.
    return con_silencios(o.ajustes,
                         {
                             posicional("entrada", &o.entrada, "cli-arg-voz-entrada")
                                 .descrito("mcp-arg-entrada-audio"),
                             opcion("proyecto", &o.proyecto, "cli-arg-voz-silencios-proyecto")
                                 .necesita("clip")
                                 .descrito("mcp-arg-proyecto-del-clip"),
                             opcion("clip", &o.clip).necesita("proyecto").descrito("mcp-arg-clip"),
                         });
}

Argumentos argumentos(accion_voz::Transcribir& o) {
    return {
        posicional("entrada", &o.entrada, "cli-arg-voz-entrada").descrito("mcp-arg-entrada-audio"),
        opcion("proyecto", &o.proyecto, "cli-arg-voz-transcribir-proyecto")
            .necesita("clip")
            .descrito("mcp-arg-proyecto-del-clip"),
        opcion("clip", &o.clip).necesita("proyecto").descrito("mcp-arg-clip"),
        opcion("modelo", &o.modelo, "cli-arg-voz-modelo"),
        opcion("idioma", &o.idioma, "cli-arg-voz-idioma"),
        opcion("forzar", &o.forzar, "cli-arg-voz-forzar"),
    };
}

Argumentos argumentos(accion_voz::Limpiar& o) {
    // Unlike in the other voice actions, `proyecto` and `clip` are declared without needing each
    // other, so a project can be given alone.
    return con_silencios(
        o.ajustes, {
                       opcion("proyecto", &o.proyecto).descrito("mcp-arg-proyecto"),
                       opcion("clip", &o.clip, "cli-arg-voz-limpiar-clip"),
                       opcion("aplicar", &o.aplicar, "cli-arg-voz-aplicar"),
                       opcion("solo", &o.solo, "cli-arg-voz-solo").por_comas(),
                       opcion("sin-silencios", &o.sin_silencios),
                       opcion("sin-muletillas", &o.sin_muletillas),
                       opcion("sin-repeticiones", &o.sin_repeticiones),
                       opcion("muletillas", &o.muletillas, "cli-arg-voz-muletillas").por_comas(),
                       opcion("sin-transcribir", &o.sin_transcribir, "cli-arg-voz-sin-transcribir"),
                       opcion("modelo", &o.modelo, "cli-arg-voz-limpiar-modelo"),
                       opcion("idioma", &o.idioma, "cli-arg-voz-limpiar-idioma"),
                   });
}

Argumentos argumentos(accion_voz::Subtitulos& o) {
    return {
        posicional("proyecto", &o.proyecto).descrito("mcp-arg-proyecto"),
        opcion("srt", &o.srt, "cli-arg-voz-subtitulos-srt"),
        opcion("insertar", &o.insertar, "cli-arg-voz-subtitulos-insertar"),
        opcion("plantilla", &o.plantilla, "cli-arg-voz-subtitulos-plantilla"),
        opcion("max-palabras", &o.max_palabras, "cli-arg-voz-subtitulos-max-palabras"),
        opcion("max-segundos", &o.max_segundos, "cli-arg-voz-subtitulos-max-segundos"),
    };
}

Argumentos argumentos(accion_cuentas::Listar&) {
    return {};
}

Argumentos argumentos(accion_cuentas::Conectar& o) {
    return {posicional("servicio", &o.servicio, "cli-arg-cuentas-servicio"),
            opcion("completo", &o.completo, "cli-arg-cuentas-completo")};
}

Argumentos argumentos(accion_cuentas::Quitar& o) {
    return {posicional("cuenta", &o.cuenta)};
}

Argumentos argumentos(accion_cuentas::Listas& o) {
    return {posicional("cuenta", &o.cuenta)};
}

Argumentos argumentos(accion_cuentas::Cliente& o) {
    return {
        opcion("id", &o.id, "cli-arg-cuentas-cliente-id"),
        opcion("secreto", &o.secreto, "cli-arg-cuentas-cliente-secreto"),
        opcion("quitar", &o.quitar, "cli-arg-cuentas-cliente-quitar"),
    };
}

Argumentos argumentos(ArgsPublicar& o) {
    // The option "etiqueta" is singular but fills the plural field `etiquetas`. The texts given to
    // `valor` stand for the value in the help; they do not replace the help keys.
    return {
        posicional("archivo", &o.archivo, "cli-arg-publicar-archivo"),
        opcion("en", &o.en, "cli-arg-publicar-en").valor("youtube|drive"),
        opcion("cuenta", &o.cuenta, "cli-arg-publicar-cuenta"),
        opcion("titulo", &o.titulo, "cli-arg-publicar-titulo"),
        opcion("descripcion", &o.descripcion, "cli-arg-publicar-descripcion"),
        opcion("proyecto", &o.proyecto, "cli-arg-publicar-proyecto"),
        opcion("etiqueta", &o.etiquetas, "cli-arg-publicar-etiqueta").valor("ETIQUETAS"),
        opcion("visibilidad", &o.visibilidad, "cli-arg-publicar-visibilidad").con_defecto(),
        opcion("programar", &o.programar, "cli-arg-publicar-programar").valor("FECHA"),
        opcion("ninos", &o.ninos, "cli-arg-publicar-ninos"),
        opcion("categoria", &o.categoria, "cli-arg-publicar-categoria"),
        opcion("idioma", &o.idioma, "cli-arg-publicar-idioma"),
        opcion("miniatura", &o.miniatura, "cli-arg-publicar-miniatura"),
        opcion("lista", &o.lista, "cli-arg-publicar-lista"),
        opcion("subtitulos", &o.subtitulos, "cli-arg-publicar-subtitulos"),
        opcion("carpeta", &o.carpeta, "cli-arg-publicar-carpeta"),
    };
}

/// `accion` chooses the parent command and gives the variant that holds its action.
template <class Registro>
Comando suborden(auto accion, std::string_view nombre, std::string_view ayuda) {
    // Nothing is created until the action is chosen. Then `accion()` sets the parent command,
    // `emplace` puts a fresh `Registro` in its variant, and the type of that record picks the
    // overload of `argumentos`. A new record needs its overload above this template, because
    // argument-dependent lookup does not search this unnamed namespace.
    return {nombre, ayuda, [accion] { return argumentos(accion().template emplace<Registro>()); }};
}

}  // namespace

Comando comando_cola(Orden& orden) {
    // The return type must be a reference: with plain `auto` the variant would be copied, and the
    // arguments would point into a temporary instead of into `orden`.
    const auto accion = [&orden]() -> auto& {
        return orden.emplace<orden::Cola>().accion;
    };
    return {.nombre = "cola",
            .ayuda = "cli-orden-cola",
            .subordenes = {
                suborden<accion_cola::Pendientes>(accion, "pendientes", "cli-orden-cola-pendientes")
                    .para_el_agente(43),
                suborden<accion_cola::Ver>(accion, "ver", "cli-orden-cola-ver").para_el_agente(44),
                suborden<accion_cola::Estado>(accion, "estado", "cli-orden-cola-estado")
                    .para_el_agente(45),
                suborden<accion_cola::Vigilar>(accion, "vigilar", "cli-orden-cola-vigilar"),
                suborden<accion_cola::Avisar>(accion, "avisar", "cli-orden-cola-avisar")
                    .para_el_agente(47),
            }};
}

Comando comando_voz(Orden& orden) {
    // Choosing any voice action starts from a new `orden::Voz`, so nothing from an earlier choice
    // in `orden` is left.
    const auto accion = [&orden]() -> auto& {
        return orden.emplace<orden::Voz>().accion;
    };
    return {
        .nombre = "voz",
        .ayuda = "cli-orden-voz",
        .subordenes = {
            suborden<accion_voz::Procesar>(accion, "procesar", "cli-orden-voz-procesar")
                .para_el_agente(52),
            suborden<accion_voz::Presets>(accion, "presets", "cli-orden-voz-presets")
                .para_el_agente(53),
            suborden<accion_voz::Silencios>(accion, "silencios", "cli-orden-voz-silencios")
                .para_el_agente(54),
            suborden<accion_voz::Transcribir>(accion, "transcribir", "cli-orden-voz-transcribir")
                .para_el_agente(55),
            suborden<accion_voz::Limpiar>(accion, "limpiar", "cli-orden-voz-limpiar")
                .para_el_agente(57),
            suborden<accion_voz::Subtitulos>(accion, "subtitulos", "cli-orden-voz-subtitulos")
                .para_el_agente(56),
        }};
}

Comando comando_cuentas(Orden& orden) {
    // Runs for "cuentas" on its own: it selects the command but leaves `accion` empty, which is
    // how a handler can tell it from "cuentas listar", where `accion` holds a `Listar`.
    const auto sin_accion = [&orden] {
        orden.emplace<orden::Cuentas>();
        return Argumentos{};
    };
    const auto accion = [&orden]() -> auto& {
        // `accion` is optional here, so it first needs a variant inside it; `suborden` then
        // replaces the default content of that variant with the chosen record.
        return orden.emplace<orden::Cuentas>().accion.emplace();
    };
    return {
        .nombre = "cuentas",
        .ayuda = "cli-orden-cuentas",
        .elegir = sin_accion,
        .subordenes =
            {
                suborden<accion_cuentas::Listar>(accion, "listar", "cli-orden-cuentas-listar"),
                suborden<accion_cuentas::Conectar>(accion, "conectar",
                                                   "cli-orden-cuentas-conectar"),
                suborden<accion_cuentas::Quitar>(accion, "quitar", "cli-orden-cuentas-quitar"),
                suborden<accion_cuentas::Listas>(accion, "listas", "cli-orden-cuentas-listas"),
                suborden<accion_cuentas::Cliente>(accion, "cliente", "cli-orden-cuentas-cliente"),
            },
        .suborden_opcional = true};
}

Comando comando_publicar(Orden& orden) {
    return {"publicar", "cli-orden-publicar",
            [&orden] { return argumentos(orden.emplace<orden::Publicar>()); }};
}

}  // namespace tovel::cli
