#include "base/utiles.hpp"
#include "catalogo/carpetas.hpp"
#include "catalogo/estilos/importar.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "catalogo/estilos/vistas.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/marco.hpp"
#include "plataforma/interrupcion.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::cli {

using catalogo::EstiloInstalado;
using i18n::t;
using proyecto::Proyecto;

namespace {

/// A project that does not load simply has none.
std::optional<std::string> estilo_en_uso(const std::optional<Ruta>& archivo) {
    if (!archivo) return std::nullopt;
    const auto cargado = Proyecto::cargar(*archivo);
    return cargado ? cargado->estilo : std::nullopt;
}

std::string ruta_o_nada(const std::optional<Ruta>& ruta) {
    return ruta ? ruta->string() : t("cli-nada");
}

std::string texto_de(const EstiloInstalado& estilo, bool en_uso) {
    return fmt::format("{:<20} {}{}{}\n    {}\n    {}\n", estilo.id, estilo.nombre,
                       estilo.lienzo ? " · " + *estilo.lienzo : "",
                       en_uso ? "  ← " + t("cli-estilos-en-uso") : "", estilo.carpeta,
                       estilo.reglas ? t("cli-estilos-reglas", {{"ruta", *estilo.reglas}})
                                     : t("cli-estilos-sin-reglas"));
}

Respuesta quitar_estilo(const Ruta& archivo) {
    return editar(archivo, t("cli-historial-quitar-estilo"), [](Proyecto& p) -> Respuesta {
        const auto antes = p.estilo;
        INTENTAR(p.poner_estilo(std::nullopt));
        return SalidaOrden{t("cli-estilo-quitado"),
                           json::Objeto{{"estilo", nullptr}, {"antes", antes}}};
    });
}

Resultado<Ruta> destino_de(const orden::EstiloImportar& orden) {
    if (orden.destino) return *orden.destino;
    const std::vector<Ruta> bibliotecas = catalogo::carpetas_biblioteca();
    if (bibliotecas.empty()) return fallo(t("cli-estilo-importar-sin-library"));
    return bibliotecas.front() / catalogo::carpeta_estilos;
}

}  // namespace

Respuesta manejar(const orden::Estilos& orden) {
    const Ruta carpeta = carpeta_del_proyecto(orden.proyecto);
    const auto raices = catalogo::raices_de_estilos(catalogo::carpetas_biblioteca());
    const auto carpetas = catalogo::carpetas_de_estilos(raices, carpeta);
    const auto lista = catalogo::listar_estilos(raices, carpeta);
    const auto en_uso = estilo_en_uso(orden.proyecto);

    std::string texto;
    json::Lista estilos;
    std::vector<std::string> problemas = lista.problemas;
    for (const EstiloInstalado& estilo : lista.estilos) {
        auto valor = catalogo::estilo_a_valor(estilo);
        if (!valor) {
            problemas.push_back(t("catalogo-nombre-no-utf8",
                                  {{"ruta", base::sanear_utf8(estilo.carpeta.string())}}));
            continue;
        }
        texto += texto_de(estilo, estilo.id == en_uso);
        estilos.push_back(std::move(*valor));
    }
    if (estilos.empty()) {
        texto =
            t("cli-estilos-vacio", {{"carpetas", fmt::format("{}", fmt::join(carpetas, ", "))}});
    }
    return SalidaOrden{con_problemas(texto, problemas), json::Objeto{{"estilos", estilos},
                                                                     {"en_uso", en_uso},
                                                                     {"carpetas", carpetas},
                                                                     {"errores", problemas}}};
}

Respuesta manejar(const orden::Estilo& orden) {
    if (orden.quitar) return quitar_estilo(orden.proyecto);
    const std::string id(base::recortar(orden.id.value_or("")));
    if (id.empty()) return fallo(t("cli-estilo-falta-id"));

    const auto estilos = catalogo::estilos_instalados(carpeta_de_ruta(orden.proyecto)).estilos;
    const EstiloInstalado* estilo = base::buscar(estilos, id, &EstiloInstalado::id);
    if (!estilo) {
        return fallo(t("cli-estilo-no-hay",
                       {{"id", id}, {"hay", estilos.empty() ? t("cli-nada") : ids_de(estilos)}}));
    }
    const json::Valor valor = INTENTAR(catalogo::estilo_a_valor(*estilo));
    return editar(orden.proyecto, t("cli-historial-estilo"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(p.poner_estilo(id));
        return SalidaOrden{
            t("cli-estilo-puesto",
              {{"nombre", estilo->nombre}, {"id", id}, {"reglas", ruta_o_nada(estilo->reglas)}}),
            json::Objeto{{"estilo", valor}}};
    });
}

Respuesta manejar(const orden::EstiloImportar& orden) {
    const Ruta destino = INTENTAR(destino_de(orden));
    INTENTAR(catalogo::crear_destino(destino));
    const auto importado = INTENTAR(catalogo::importar_estilo(orden.origen, destino));
    EstiloInstalado estilo = INTENTAR(catalogo::leer_carpeta_estilo(importado.carpeta));
    std::vector<std::string> avisos;
    if (!orden.sin_vistas) {
        // Dying on the spot would leave the browser going and its profile folder behind.
        const plataforma::ParadaAplazada parada;
        avisos = catalogo::capturar_escenas(estilo, {}, parada.parar()).errores;
        estilo = INTENTAR(catalogo::leer_carpeta_estilo(importado.carpeta));
    }

    std::string texto =
        t("cli-estilo-importado",
          {{"nombre", estilo.nombre}, {"id", estilo.id}, {"carpeta", estilo.carpeta}}) +
        "\n" +
        t("cli-estilo-importado-detalle", {{"escenas", estilo.escenas.size()},
                                           {"tramos", estilo.estructura.size()},
                                           {"demo", ruta_o_nada(estilo.demo)}});
    for (const std::string& aviso : avisos) texto += "\n  ⚠ " + aviso;
    const json::Valor valor = INTENTAR(catalogo::estilo_a_valor(estilo));
    return SalidaOrden{
        texto,
        json::Objeto{{"estilo", valor}, {"convertido", importado.convertido}, {"avisos", avisos}}};
}

}  // namespace tovel::cli
