#include "agentes/ganchos.hpp"

#include "agentes/conexion.hpp"
#include "agentes/skills.hpp"
#include "base/hash.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/enlaces.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::agentes::ganchos {

struct Puesto {
    bool skill = false;
    bool mcp = false;
    std::optional<std::string> guia;  ///< The hash of the guide as it was last written.

    static Ruta ruta(const Ruta& datos) { return datos / "puesto.json"; }
};

JSON_DECLARAR(Puesto);
// clang-format off
JSON_DEFINIR(Puesto, json::registro("Puesto",
    json::campo("skill", &Puesto::skill),
    json::campo("mcp", &Puesto::mcp),
    json::omitible("guia", &Puesto::guia)))
// clang-format on

namespace {

constexpr std::array<std::string_view, 3> ordenes{"tovel", programa_servidor, "tovel-app"};

Puesto cargar_puesto(const Ruta& datos) {
    return plataforma::leer_archivo_json<Puesto>(Puesto::ruta(datos)).value_or(Puesto());
}

std::optional<Ruta> carpeta_de_ordenes() {
    const auto casa = plataforma::carpeta_personal();
    return casa ? std::optional(*casa / ".local/bin") : std::nullopt;
}

/// Takes over the links of another installation, but nothing else of that name.
void enlazar_ordenes(const Ruta& programas) {
    const auto carpeta = carpeta_de_ordenes();
    if (!carpeta || !plataforma::crear_carpetas(*carpeta)) return;
    for (const std::string_view orden : ordenes) {
        const Ruta enlace = *carpeta / orden;
        if (const auto destino = plataforma::destino_de_enlace(enlace);
            destino && destino->filename() == orden) {
            (void)plataforma::borrar(enlace);
        }
        (void)plataforma::crear_enlace(enlace, programas / orden);
    }
}

void desenlazar_ordenes(const Ruta& programas) {
    const auto carpeta = carpeta_de_ordenes();
    if (!carpeta) return;
    for (const std::string_view orden : ordenes) {
        if (plataforma::destino_de_enlace(*carpeta / orden) == programas / orden)
            (void)plataforma::borrar(*carpeta / orden);
    }
}

std::string huella(std::string_view bytes) {
    return fmt::format("{:016x}", base::Fnv1a().bytes(bytes).valor());
}

/// The guide in the data root as the person left it: not the one written last.
bool guia_editada(const std::string& guia, const Puesto& puesto) {
    return !puesto.guia || huella(guia) != *puesto.guia;
}

/// Whether the guide that came with the programs can be read and is `guia`.
bool es_la_de_los_programas(const std::string& guia, const Ruta& programas) {
    const auto suya = plataforma::leer_bytes(ruta_de_guia(programas));
    return suya && *suya == guia;
}

/// Writes the new guide unless the person changed the one there since it was written; then says so.
std::vector<std::string> poner_guia(const Ruta& programas, const Ruta& datos, Puesto& puesto) {
    const auto nueva = plataforma::leer_bytes(ruta_de_guia(programas));
    if (!nueva || !plataforma::crear_carpeta_privada(datos)) return {};
    const Ruta destino = ruta_de_guia(datos);
    if (const auto actual = plataforma::leer_bytes(destino);
        actual && *actual != *nueva && guia_editada(*actual, puesto)) {
        return {i18n::t("agentes-guia-propia",
                        {{"guia", destino}, {"nueva", ruta_de_guia(programas)}})};
    }
    if (plataforma::escribir_atomico(destino, *nueva)) puesto.guia = huella(*nueva);
    return {};
}

void copiar(const Ruta& archivo, const Ruta& carpeta) {
    if (const auto bytes = plataforma::leer_bytes(archivo))
        (void)plataforma::escribir_atomico(carpeta / archivo.filename(), *bytes);
}

bool instalar_skill_cola(const Ruta& programas) {
    const auto destino = carpeta_skill_cola();
    const auto archivos = plataforma::listar(programas / "skill" / nombre_skill_cola);
    if (!destino || !archivos || !plataforma::crear_carpetas(*destino)) return false;
    for (const Ruta& archivo : *archivos) copiar(archivo, *destino);
    return true;
}

/// What it printed; nothing when it is not there or failed.
std::optional<std::string> ejecutar_claude(Argumentos argumentos) {
    const auto claude = buscar_agente(Agente::Claude);
    if (!claude) return std::nullopt;
    const auto fin =
        plataforma::ejecutar({*claude, std::move(argumentos)}, {.plazo = std::chrono::minutes(2)});
    return fin && fin->bien() ? std::optional(fin->salida) : std::nullopt;
}

std::optional<Ruta> comando_registrado() {
    constexpr std::string_view rotulo = "Command:";
    const std::string salida =
        ejecutar_claude({"mcp", "get", std::string(nombre_de_entrada)}).value_or("");
    for (std::string_view linea : base::lineas(salida)) {
        linea = base::recortar(linea);
        if (linea.starts_with(rotulo)) return base::recortar(linea.substr(rotulo.size()));
    }
    return std::nullopt;
}

/// Whether it added an entry. One that runs another copy of our server is moved to this one.
bool registrar_mcp_en_claude(const Ruta& programas, bool agregar) {
    const Ruta servidor = programas / programa_servidor;
    if (const auto registrado = comando_registrado()) {
        const bool nuestro = base::iguales_ascii(registrado->stem().string(), programa_servidor);
        if (!nuestro || *registrado == servidor) return false;
        ejecutar_claude(args_claude_remove());
    } else if (!agregar) {
        return false;
    }
    return ejecutar_claude(args_claude_add(servidor.string())).has_value();
}

std::vector<std::string> poner(const Instalacion& instalacion, bool nueva) {
    const auto& [programas, datos] = instalacion;
    enlazar_ordenes(programas);
    Puesto puesto = cargar_puesto(datos);
    auto avisos = poner_guia(programas, datos, puesto);
    if ((nueva || puesto.skill) && instalar_skill_cola(programas)) puesto.skill = true;
    if (registrar_mcp_en_claude(programas, nueva)) puesto.mcp = true;
    if (plataforma::crear_carpeta_privada(datos))
        (void)plataforma::guardar_archivo_json(Puesto::ruta(datos), puesto, {}, "");
    return avisos;
}

}  // namespace

std::vector<std::string> al_instalar(const Instalacion& instalacion) {
    return poner(instalacion, true);
}

std::vector<std::string> al_actualizar(const Instalacion& instalacion) {
    return poner(instalacion, false);
}

std::vector<std::string> al_desinstalar(const Instalacion& instalacion) {
    const auto& [programas, datos] = instalacion;
    desenlazar_ordenes(programas);
    const Puesto puesto = cargar_puesto(datos);
    if (puesto.mcp) ejecutar_claude(args_claude_remove());
    if (const auto skill = carpeta_skill_cola(); skill && puesto.skill)
        (void)plataforma::borrar_arbol(*skill);
    if (const auto guia = plataforma::leer_bytes(ruta_de_guia(datos));
        guia && (!guia_editada(*guia, puesto) || es_la_de_los_programas(*guia, programas))) {
        (void)plataforma::borrar(ruta_de_guia(datos));
    }
    (void)plataforma::borrar(Puesto::ruta(datos));
    return {};
}

}  // namespace tovel::agentes::ganchos
