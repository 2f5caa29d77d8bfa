#include "i18n/i18n.hpp"

#include <array>
#include <cstdio>
#include <mutex>
#include <shared_mutex>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/fluent/catalogo.hpp"
#include "i18n/recursos_mensajes.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::i18n {
namespace {

using fluent::Catalogo;

/// The languages built in, Spanish first, since a text missing elsewhere is taken from it.
constexpr std::array integrados{"es", "en"};

void leer_integrado(Catalogo& catalogo) {
    const std::string& codigo = catalogo.codigo();
    for (const base::Recurso& area : recursos_mensajes()) {
        if (!area.nombre.starts_with(codigo + '/')) continue;
        for (const std::string& problema : catalogo.indexar(area.datos)) {
            fmt::print(stderr, "tovel-i18n: {}.ftl: {} ({})\n", codigo, problema, area.nombre);
        }
    }
}

struct Textos {
    std::shared_mutex mutex;
    /// The built-in languages, then the person's own. Never shrinks. Reach one through `catalogo`.
    std::vector<Catalogo> lista;
    /// A built-in language is indexed on its first use, and each of its messages read when first
    /// asked for: every command is a start of a program, and most of a start went on reading
    /// messages that it never showed.
    std::array<std::once_flag, integrados.size()> leidos;
    size_t actual = 0;
    /// The decimal separator of the language chosen. Until one is, Spanish's, found on first use,
    /// so that a program that chooses English never reads Spanish for it.
    std::optional<std::string> separador_elegido;
    std::once_flag separador_leido;
    std::string separador_inicial;

    Textos() {
        for (const char* codigo : integrados) lista.emplace_back(codigo);
    }

    /// Under the mutex, shared or not: a shared holder may be the one that reads it.
    Catalogo& catalogo(size_t indice) {
        if (indice < integrados.size())
            std::call_once(leidos[indice], [&] { leer_integrado(lista[indice]); });
        return lista[indice];
    }

    std::optional<std::string> formatear(std::string_view clave,
                                         std::span<const Argumento> argumentos = {}) {
        if (auto texto = catalogo(actual).formatear(clave, argumentos)) return texto;
        return catalogo(0).formatear(clave, argumentos);
    }

    std::string leer_separador() {
        const std::string texto = formatear("formato-decimal").value_or("");
        const std::string separador(base::primeros_caracteres(base::recortar(texto), 1));
        return separador.empty() ? "." : separador;
    }

    /// Under the mutex held alone.
    void elegir(size_t indice) {
        actual = indice;
        separador_elegido = leer_separador();
    }

    /// Under the mutex, shared or not.
    std::string_view separador() {
        if (separador_elegido) return *separador_elegido;
        std::call_once(separador_leido, [&] { separador_inicial = leer_separador(); });
        return separador_inicial;
    }

    /// By the whole code, else by its language alone: "en_GB" finds "en".
    std::optional<size_t> buscar_idioma(std::string_view codigo) const {
        const std::string entero =
            base::minusculas(base::reemplazar(base::recortar(codigo), "_", "-"));
        for (const std::string& buscado : {entero, entero.substr(0, entero.find('-'))}) {
            for (size_t i = 0; i < lista.size(); ++i) {
                if (base::minusculas(lista[i].codigo()) == buscado) return i;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> anadir_idioma(const std::string& codigo, std::string_view texto) {
        const auto indice = buscar_idioma(codigo);
        auto problemas =
            indice && base::iguales_ascii(lista[*indice].codigo(), codigo)
                ? catalogo(*indice).anadir(texto, Catalogo::Repetida::Sustituye)
                : lista.emplace_back(codigo).anadir(texto, Catalogo::Repetida::SeRechaza);
        elegir(actual);
        return problemas;
    }
};

/// Never destroyed: threads may still be asking for texts while the program ends.
Textos& textos() {
    static auto* const unico = new Textos;
    return *unico;
}

std::vector<std::string> cargar_carpeta(const Ruta& carpeta) {
    // Every start reads them: far more than a whole language's messages is no catalogue.
    constexpr uint64_t tamano_maximo_de_catalogo = uint64_t{4} << 20;
    std::vector<std::string> lineas;
    for (const Ruta& ruta : plataforma::listar(carpeta).value_or(std::vector<Ruta>())) {
        if (ruta.extension() != ".ftl") continue;
        const auto texto = plataforma::leer_texto(ruta, tamano_maximo_de_catalogo);
        if (!texto) {
            lineas.push_back(texto.error().texto());
            continue;
        }
        const std::string codigo = base::sanear_utf8(ruta.stem().string());
        const std::unique_lock cierre(textos().mutex);
        for (const std::string& problema : textos().anadir_idioma(codigo, *texto)) {
            lineas.push_back(fmt::format("{}: {}", ruta, problema));
        }
    }
    return lineas;
}

}  // namespace

std::string t(std::string_view clave, std::span<const Argumento> argumentos) {
    const std::shared_lock cierre(textos().mutex);
    auto texto = textos().formatear(clave, argumentos);
    return texto ? std::move(*texto) : std::string(clave);
}

std::string archivo_danado(const Ruta& archivo, const std::vector<std::string>& ignoradas,
                           const std::optional<Ruta>& copia,
                           const std::optional<std::string>& sin_copia) {
    std::string claves;
    for (const std::string& clave : ignoradas) claves += (claves.empty() ? "" : ", ") + clave;
    const std::string que = ignoradas.empty() ? t("archivo-ilegible", {{"archivo", archivo}})
                                              : t("archivo-claves-ignoradas",
                                                  {{"archivo", archivo}, {"claves", claves}});
    const std::string donde = copia ? t("archivo-copia", {{"copia", *copia}})
                                    : t("archivo-sin-copia", {{"error", sin_copia.value_or("")}});
    return que + " " + donde;
}

bool existe(std::string_view clave) {
    const std::shared_lock cierre(textos().mutex);
    return textos().formatear(clave).has_value();
}

std::vector<std::string> iniciar(std::string_view codigo, const std::optional<Ruta>& datos) {
    auto lineas = datos ? cargar_carpeta(*datos / "idiomas") : std::vector<std::string>();
    cambiar_idioma(codigo);
    return lineas;
}

std::string cambiar_idioma(std::string_view codigo) {
    std::string pedido(base::recortar(codigo));
    if (pedido.empty() || pedido == "auto") pedido = idioma_del_sistema();

    const std::unique_lock cierre(textos().mutex);
    if (const auto indice = textos().buscar_idioma(pedido)) textos().elegir(*indice);
    return textos().lista[textos().actual].codigo();
}

std::vector<Idioma> idiomas() {
    const std::shared_lock cierre(textos().mutex);
    std::vector<Idioma> lista;
    for (size_t i = 0; i < textos().lista.size(); ++i) {
        const Catalogo& catalogo = textos().catalogo(i);
        const std::string& codigo = catalogo.codigo();
        lista.push_back({codigo, catalogo.formatear("idioma-nombre", {}).value_or(codigo)});
    }
    return lista;
}

std::string idioma_del_sistema() {
    const std::shared_lock cierre(textos().mutex);
    for (const std::string& etiqueta : plataforma::idiomas_preferidos()) {
        if (const auto indice = textos().buscar_idioma(etiqueta))
            return textos().lista[*indice].codigo();
    }
    return "es";
}

std::string localizar_numero(std::string_view texto) {
    const std::shared_lock cierre(textos().mutex);
    std::string salida;
    for (size_t i = 0; i < texto.size(); ++i) {
        const bool es_decimal = texto[i] == '.' && i > 0 && i + 1 < texto.size() &&
                                base::es_digito(texto[i - 1]) && base::es_digito(texto[i + 1]);
        salida += es_decimal ? textos().separador() : texto.substr(i, 1);
    }
    return salida;
}

std::string decimal(double valor, int decimales) {
    return localizar_numero(base::texto_fijo(valor, decimales));
}

std::string numero(double valor) {
    return localizar_numero(base::texto_corto(valor));
}

std::string numero(float valor) {
    return localizar_numero(base::texto_corto(valor));
}

}  // namespace tovel::i18n
