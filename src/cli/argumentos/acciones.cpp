#include "cli/argumentos/acciones.hpp"

namespace tovel::cli {
namespace {

Argumentos con_silencios(AjustesSilencio& o, Argumentos propios) {
    propios.insert(propios.end(),
                   {
                       opcion("minimo", &o.minimo, "cli-arg-voz-minimo"),
                       opcion("margen-antes", &o.margen_antes, "cli-arg-voz-margen-antes"),
                       opcion("margen-despues", &o.margen_despues, "cli-arg-voz-margen-despues"),
                       opcion("sobre-ruido", &o.sobre_ruido, "cli-arg-voz-sobre-ruido"),
                   });
    return propios;
}

Argumentos argumentos(accion_cola::Pendientes& o) {
    return {opcion("todo", &o.todo), opcion("proyecto", &o.proyecto, "cli-arg-cola-proyecto")};
}

Argumentos argumentos(accion_cola::Ver& o) {
    return {posicional("id", &o.id)};
}

Argumentos argumentos(accion_cola::Estado& o) {
    return {
        posicional("id", &o.id),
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
        opcion("proyecto", &o.proyecto, "cli-arg-cola-avisar-proyecto"),
        opcion("por", &o.por, "cli-arg-cola-por"),
    };
}

Argumentos argumentos(accion_voz::Procesar& o) {
    return {
        posicional("entrada", &o.entrada, "cli-arg-voz-entrada"),
        opcion("salida", &o.salida, "cli-arg-voz-salida"),
        opcion("preset", &o.preset, "cli-arg-voz-preset"),
        opcion("lufs", &o.lufs, "cli-arg-voz-lufs").con_guion(),
        opcion("sin-ruido", &o.sin_ruido, "cli-arg-voz-sin-ruido"),
        opcion("mono", &o.mono, "cli-arg-voz-mono"),
        opcion("float32", &o.float32, "cli-arg-voz-float32"),
        opcion("proyecto", &o.proyecto, "cli-arg-voz-proyecto").necesita("clip"),
        opcion("clip", &o.clip, "cli-arg-voz-clip").necesita("proyecto"),
        opcion("graves-frecuencia", &o.ajustes.graves_frecuencia, "cli-arg-voz-graves-frecuencia")
            .con_guion(),
        opcion("graves-ganancia", &o.ajustes.graves_ganancia, "cli-arg-voz-graves-ganancia")
            .con_guion(),
        opcion("agudos-frecuencia", &o.ajustes.agudos_frecuencia, "cli-arg-voz-agudos-frecuencia")
            .con_guion(),
        opcion("agudos-ganancia", &o.ajustes.agudos_ganancia, "cli-arg-voz-agudos-ganancia")
            .con_guion(),
        opcion("puerta-umbral", &o.ajustes.puerta_umbral, "cli-arg-voz-puerta-umbral").con_guion(),
        opcion("compresor-umbral", &o.ajustes.compresor_umbral, "cli-arg-voz-compresor-umbral")
            .con_guion(),
        opcion("compresor-ratio", &o.ajustes.compresor_ratio, "cli-arg-voz-compresor-ratio")
            .con_guion(),
        opcion("compresor-ataque", &o.ajustes.compresor_ataque, "cli-arg-voz-compresor-ataque")
            .con_guion(),
        opcion("compresor-liberacion", &o.ajustes.compresor_liberacion,
               "cli-arg-voz-compresor-liberacion")
            .con_guion(),
        opcion("limitador-umbral", &o.ajustes.limitador_umbral, "cli-arg-voz-limitador-umbral")
            .con_guion(),
        opcion("ganancia-compensacion", &o.ajustes.ganancia_compensacion,
               "cli-arg-voz-ganancia-compensacion")
            .con_guion(),
    };
}

Argumentos argumentos(accion_voz::Presets&) {
    return {};
}

Argumentos argumentos(accion_voz::Silencios& o) {
    return con_silencios(
        o.ajustes,
        {
            posicional("entrada", &o.entrada, "cli-arg-voz-entrada"),
            opcion("proyecto", &o.proyecto, "cli-arg-voz-silencios-proyecto").necesita("clip"),
            opcion("clip", &o.clip).necesita("proyecto"),
        });
}

Argumentos argumentos(accion_voz::Transcribir& o) {
    return {
        posicional("entrada", &o.entrada, "cli-arg-voz-entrada"),
        opcion("proyecto", &o.proyecto, "cli-arg-voz-transcribir-proyecto").necesita("clip"),
        opcion("clip", &o.clip).necesita("proyecto"),
        opcion("modelo", &o.modelo, "cli-arg-voz-modelo"),
        opcion("idioma", &o.idioma, "cli-arg-voz-idioma"),
        opcion("forzar", &o.forzar, "cli-arg-voz-forzar"),
    };
}

Argumentos argumentos(accion_voz::Limpiar& o) {
    return con_silencios(
        o.ajustes, {
                       opcion("proyecto", &o.proyecto),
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
        posicional("proyecto", &o.proyecto),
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
    return {nombre, ayuda, [accion] { return argumentos(accion().template emplace<Registro>()); }};
}

}  // namespace

Comando comando_cola(Orden& orden) {
    const auto accion = [&orden]() -> auto& {
        return orden.emplace<orden::Cola>().accion;
    };
    return {
        .nombre = "cola",
        .ayuda = "cli-orden-cola",
        .subordenes = {
            suborden<accion_cola::Pendientes>(accion, "pendientes", "cli-orden-cola-pendientes"),
            suborden<accion_cola::Ver>(accion, "ver", "cli-orden-cola-ver"),
            suborden<accion_cola::Estado>(accion, "estado", "cli-orden-cola-estado"),
            suborden<accion_cola::Vigilar>(accion, "vigilar", "cli-orden-cola-vigilar"),
            suborden<accion_cola::Avisar>(accion, "avisar", "cli-orden-cola-avisar"),
        }};
}

Comando comando_voz(Orden& orden) {
    const auto accion = [&orden]() -> auto& {
        return orden.emplace<orden::Voz>().accion;
    };
    return {
        .nombre = "voz",
        .ayuda = "cli-orden-voz",
        .subordenes = {
            suborden<accion_voz::Procesar>(accion, "procesar", "cli-orden-voz-procesar"),
            suborden<accion_voz::Presets>(accion, "presets", "cli-orden-voz-presets"),
            suborden<accion_voz::Silencios>(accion, "silencios", "cli-orden-voz-silencios"),
            suborden<accion_voz::Transcribir>(accion, "transcribir", "cli-orden-voz-transcribir"),
            suborden<accion_voz::Limpiar>(accion, "limpiar", "cli-orden-voz-limpiar"),
            suborden<accion_voz::Subtitulos>(accion, "subtitulos", "cli-orden-voz-subtitulos"),
        }};
}

Comando comando_cuentas(Orden& orden) {
    const auto sin_accion = [&orden] {
        orden.emplace<orden::Cuentas>();
        return Argumentos{};
    };
    const auto accion = [&orden]() -> auto& {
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
