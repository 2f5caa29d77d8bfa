/*
 * Builds error reports, hides the person's folder in them and posts them to the collecting
 * service. A report starts in Informe::nuevo, and anonimizar has to run before enviar, which sends
 * the texts as they stand. leer_dsn turns the configured address into the Destino that enviar
 * needs; there sobre wraps the JSON made by evento in the envelope that is posted.
 */
#include "actualizar/errores.hpp"

#include "actualizar/instalacion.hpp"
#include "base/codificacion.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/version.hpp"
#include "plataforma/azar.hpp"
#include "red/http.hpp"

namespace tovel::actualizar {

JSON_DEFINIR(Informe, json::registro("Informe", json::obligatorio("id", &Informe::id),
                                     json::obligatorio("cuando", &Informe::cuando),
                                     json::obligatorio("grave", &Informe::grave),
                                     json::obligatorio("tipo", &Informe::tipo),
                                     json::obligatorio("mensaje", &Informe::mensaje),
                                     json::campo("donde", &Informe::donde),
                                     json::campo("detalle", &Informe::detalle),
                                     json::obligatorio("version", &Informe::version),
                                     json::obligatorio("sistema", &Informe::sistema),
                                     json::campo("instalacion", &Informe::instalacion),
                                     json::campo("canal", &Informe::canal)))

namespace {

using json::Objeto;

/// In any letter case, unless lower-casing moves the bytes about.
std::string tapar(const std::string& texto, const std::string& forma) {
    const std::string pajar = base::minusculas(texto), aguja = base::minusculas(forma);
    // Positions found in the lower-cased copy are used to cut the original, which holds only while
    // both have the same length. Otherwise only the exact spelling is replaced.
    if (pajar.size() != texto.size() || aguja.size() != forma.size())
        return base::reemplazar(texto, forma, "~");
    std::string tapado;
    size_t desde = 0;
    // Hiding "/home/u" in "en /HOME/u/x": it is found at 3, "en " and "~" are added, desde becomes
    // 10, and the rest gives "en ~/x". An empty aguja would never advance; anonimizar rules it out
    // by its minimum length.
    for (size_t en; (en = pajar.find(aguja, desde)) != pajar.npos; desde = en + aguja.size())
        tapado.append(texto, desde, en - desde) += '~';
    return tapado.append(texto, desde);
}

json::Valor evento(const Informe& informe) {
    Objeto excepcion{{"type", informe.tipo}, {"value", informe.mensaje}};
    if (informe.donde) excepcion.emplace("module", *informe.donde);
    Objeto extra;
    if (informe.detalle) extra.emplace("pila", *informe.detalle);
    return Objeto{{"contexts", Objeto{{"device", Objeto{{"arch", este_procesador}}},
                                      {"os", Objeto{{"name", nombre_de(este_sistema)}}}}},
                  {"environment", informe.canal.empty() ? "estable" : informe.canal},
                  {"event_id", informe.id},
                  {"exception", Objeto{{"values", json::Lista(1, excepcion)}}},
                  {"extra", extra},
                  {"level", informe.grave ? "fatal" : "error"},
                  {"logger", informe.tipo},
                  {"platform", "native"},
                  {"release", "tovel@" + informe.version},
                  {"tags", Objeto{{"instalacion", informe.instalacion},
                                  {"sistema", informe.sistema},
                                  {"tipo", informe.tipo}}},
                  {"timestamp", informe.cuando}};
}

std::string sobre(const Destino& destino, const Informe& informe) {
    // The body is written out first because the item's header states its length in bytes; the line
    // break after it is not counted.
    const std::string cuerpo = json::a_texto(evento(informe));
    const json::Valor cabecera = Objeto{{"dsn", destino.dsn}, {"event_id", informe.id}};
    const json::Valor elemento = Objeto{{"length", cuerpo.size()}, {"type", "event"}};
    return fmt::format("{}\n{}\n{}\n", json::a_texto(cabecera), json::a_texto(elemento), cuerpo);
}

}  // namespace

Informe Informe::nuevo(bool grave, std::string tipo, std::string mensaje) {
    // Sixteen random bytes give an id of 32 hexadecimal digits. The message may bring bytes from
    // anywhere, and JSON text has to be valid UTF-8. donde, detalle, instalacion and canal are
    // left for the caller; evento reads an empty canal as "estable".
    return {.id = base::a_hex(plataforma::bytes_al_azar(16)),
            .cuando = base::ahora_ms() / 1000,
            .grave = grave,
            .tipo = std::move(tipo),
            .mensaje = base::sanear_utf8(mensaje),
            .version = std::string(base::version()),
            .sistema = sistema_y_procesador()};
}

void Informe::anonimizar(std::string_view carpeta_personal) {
    // Final separators go, so that "/home/u/" also matches "/home/u" at the end of a text. If
    // there is nothing else, npos + 1 wraps to 0 and the result is empty.
    const std::string carpeta(
        carpeta_personal.substr(0, carpeta_personal.find_last_not_of("/\\") + 1));
    // Something as short as "C:" or "/" would match all over the texts and ruin them.
    if (carpeta.size() < 3) return;
    for (const std::string& forma :
         {carpeta, base::reemplazar(carpeta, "\\", "/"), base::reemplazar(carpeta, "/", "\\"),
          base::reemplazar(carpeta, "\\", "\\\\")}) {
        mensaje = tapar(mensaje, forma);
        if (donde) donde = tapar(*donde, forma);
        if (detalle) detalle = tapar(*detalle, forma);
    }
}

std::optional<Destino> leer_dsn(std::string_view texto) {
    texto = base::recortar(texto);
    const auto esquema = base::partir_en_dos(texto, "://");
    const auto usuario = esquema ? base::partir_en_dos(esquema->second, "@") : std::nullopt;
    const auto host = usuario ? base::partir_en_dos(usuario->second, "/") : std::nullopt;
    if (!host || (esquema->first != "http" && esquema->first != "https")) return std::nullopt;

    const auto clave = usuario->first.substr(0, usuario->first.find(':'));
    const auto ruta = host->second.substr(0, host->second.find_last_not_of('/') + 1);
    // The last segment is the project and what precedes it stays as a prefix: "a/7" gives 2, and
    // the address ends in "h/a/api/7/envelope/". With no slash, npos + 1 is 0 and the prefix is
    // empty.
    const size_t proyecto = ruta.rfind('/') + 1;
    if (clave.empty() || host->first.empty() || ruta.empty()) return std::nullopt;
    return Destino{std::string(texto), std::string(clave),
                   fmt::format("{}://{}/{}api/{}/envelope/", esquema->first, host->first,
                               ruta.substr(0, proyecto), ruta.substr(proyecto))};
}

Resultado<> enviar(const Destino& destino, const Informe& informe, std::stop_token parar) {
    const red::Peticion peticion{
        .metodo = "POST",
        .url = destino.punto,
        .cabeceras = {{"X-Sentry-Auth",
                       fmt::format("Sentry sentry_version=7, sentry_key={}, sentry_client=tovel/{}",
                                   destino.clave, base::version())},
                      {"Content-Type", "application/x-sentry-envelope"}},
        .cuerpo = sobre(destino, informe)};
    // Sending blocks the caller, so the whole exchange is limited to 15 seconds.
    red::Cliente cliente({.total = std::chrono::seconds(15)});
    const auto respuesta = INTENTAR(cliente.enviar(peticion, std::move(parar)));
    if (!respuesta.exito()) return fallo("HTTP {}", respuesta.estado());
    return {};
}

}  // namespace tovel::actualizar
