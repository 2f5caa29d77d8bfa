#include "apoyo/tomas.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "apoyo/apoyo.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::apoyo {
namespace {

/// The folder that a checkout finds beside itself, as the continuous integration lays it out.
Resultado<Ruta> compartida(std::string_view dentro) {
#ifdef TOVEL_INSTRUMENTADO
    (void)dentro;
    return fallo(
        "skipped: the trained model is left to the optimised build, this one is "
        "instrumented and would take minutes over each take");
#else
    const Ruta ruta = en_fuentes("..") / "shared" / dentro;
    std::error_code error;
    if (!std::filesystem::exists(ruta, error))
        return fallo("skipped: {} is not there (it lies beside the source tree in CI)",
                     ruta.lexically_normal().string());
    return ruta.lexically_normal();
#endif
}

double numero(const json::Valor& valor) {
    return valor.real().value_or(0);
}

std::vector<Tramo> tramos(const json::Valor& lista) {
    std::vector<Tramo> leidos;
    for (const auto& tramo : lista.elementos())
        leidos.push_back({numero(tramo["t0"]), numero(tramo["t1"])});
    return leidos;
}

/// For each word heard, the index of the reference word that it stands for, if any.
std::vector<std::optional<size_t>> alinear(const std::vector<std::string>& referencia,
                                           const std::vector<std::string>& oidas,
                                           size_t* ediciones = nullptr) {
    const size_t n = referencia.size();
    const size_t m = oidas.size();
    std::vector<std::vector<size_t>> coste(n + 1, std::vector<size_t>(m + 1));
    for (size_t i = 0; i <= n; ++i) coste[i][0] = i;
    for (size_t j = 0; j <= m; ++j) coste[0][j] = j;
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const size_t cambio = coste[i - 1][j - 1] + (referencia[i - 1] == oidas[j - 1] ? 0 : 1);
            coste[i][j] = std::min({cambio, coste[i - 1][j] + 1, coste[i][j - 1] + 1});
        }
    }
    if (ediciones) *ediciones = coste[n][m];

    std::vector<std::optional<size_t>> pareja(m);
    for (size_t i = n, j = m; i > 0 || j > 0;) {
        const bool igual = i > 0 && j > 0 && referencia[i - 1] == oidas[j - 1];
        if (i > 0 && j > 0 && coste[i][j] == coste[i - 1][j - 1] + (igual ? 0 : 1)) {
            pareja[--j] = --i;
        } else if (j > 0 && coste[i][j] == coste[i][j - 1] + 1) {
            --j;
        } else {
            --i;
        }
    }
    return pareja;
}

}  // namespace

Resultado<Ruta> modelo_entrenado() {
    return INTENTAR(compartida("whisper")) / "ggml-base.bin";
}

Resultado<> usar_modelo_entrenado() {
    const Ruta modelo = INTENTAR(modelo_entrenado());
    const Ruta carpeta = apoyo::carpeta() / "modelos";
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    std::filesystem::create_symlink(modelo, carpeta / modelo.filename(), error);
    if (error) return fallo("{}: {}", carpeta.string(), error.message());
    poner_variable("TOVEL_MODELOS", carpeta);
    return {};
}

Resultado<Toma> leer_toma(std::string_view nombre) {
    const Ruta voces = INTENTAR(compartida("voces"));
    const std::string base(nombre);
    const auto texto = INTENTAR(plataforma::leer_bytes(voces / (base + ".json")));
    const json::Valor valor = INTENTAR(json::leer(texto));
    Toma toma{.limpia = voces / (base + ".wav"),
              .ruidosa = voces / (base + ".noisy.wav"),
              .idioma = valor["idioma"].texto_o(),
              .duracion = numero(valor["duracion"]),
              .pausas_largas = tramos(valor["pausas_largas"]),
              .texto = valor["texto"].texto_o()};
    for (const auto& pieza : valor["piezas"].elementos()) {
        toma.piezas.push_back({pieza["tipo"].texto_o(), pieza["texto"].texto_o(),
                               numero(pieza["t0"]), numero(pieza["t1"])});
    }
    return toma;
}

std::vector<std::string> normalizar(std::string_view texto) {
    std::vector<std::string> palabras;
    const std::string minusculas = base::minusculas(texto);
    for (const std::string_view palabra : base::palabras(minusculas)) {
        std::string limpia;
        for (std::string_view resto = palabra; !resto.empty();) {
            const char32_t caracter = base::tomar_caracter(resto);
            if (base::es_alfanumerico(caracter)) base::anadir_caracter(limpia, caracter);
        }
        if (!limpia.empty()) palabras.push_back(std::move(limpia));
    }
    return palabras;
}

double tasa_de_error(std::string_view referencia, std::string_view oido) {
    const auto dichas = normalizar(referencia);
    size_t ediciones = 0;
    alinear(dichas, normalizar(oido), &ediciones);
    return static_cast<double>(ediciones) / static_cast<double>(std::max<size_t>(dichas.size(), 1));
}

std::string texto_de_piezas(std::span<const Pieza> piezas) {
    std::vector<std::string_view> textos;
    for (const Pieza& pieza : piezas) textos.push_back(pieza.texto);
    return base::unir(textos, " ");
}

Desvio desvio_de_palabras(std::span<const Pieza> piezas, std::span<const PalabraOida> palabras,
                          double margen) {
    std::vector<std::string> dichas;
    std::vector<size_t> pieza_de;
    for (size_t p = 0; p < piezas.size(); ++p) {
        for (auto& palabra : normalizar(piezas[p].texto)) {
            dichas.push_back(std::move(palabra));
            pieza_de.push_back(p);
        }
    }
    std::vector<std::string> oidas;
    std::vector<const PalabraOida*> origen;
    for (const PalabraOida& palabra : palabras) {
        const auto partes = normalizar(palabra.texto);
        if (partes.empty()) continue;
        oidas.push_back(base::unir(partes, ""));
        origen.push_back(&palabra);
    }
    if (dichas.empty()) return {};

    const auto pareja = alinear(dichas, oidas);
    const auto pieza_emparejada = [&](size_t desde, ptrdiff_t paso) -> std::optional<size_t> {
        for (auto k = static_cast<ptrdiff_t>(desde); k >= 0 && k < std::ssize(oidas); k += paso) {
            if (pareja[k]) return pieza_de[*pareja[k]];
        }
        return std::nullopt;
    };
    Desvio desvio;
    for (size_t j = 0; j < oidas.size(); ++j) {
        const PalabraOida& palabra = *origen[j];
        const auto exceso_en = [&](std::optional<size_t> pieza) {
            if (!pieza) return std::numeric_limits<double>::infinity();
            const Pieza& suya = piezas[*pieza];
            return std::max({suya.t0 - palabra.t0, palabra.t1 - suya.t1, 0.0});
        };
        // A word heard that was never said lies between two phrases: it goes with the nearer.
        auto pieza = pieza_emparejada(j, -1);
        if (!pareja[j]) {
            const auto siguiente = pieza_emparejada(j, 1);
            if (!pieza || exceso_en(siguiente) < exceso_en(pieza)) pieza = siguiente;
        }
        if (!pieza) continue;
        const Pieza& suya = piezas[*pieza];
        const double exceso = exceso_en(pieza);
        ++desvio.palabras;
        desvio.peor = std::max(desvio.peor, exceso);
        if (exceso > margen && desvio.fuera++ == 0) {
            desvio.primera =
                fmt::format("«{}» {:.2f}–{:.2f} s in «{}» {:.2f}–{:.2f} s", palabra.texto,
                            palabra.t0, palabra.t1, suya.texto, suya.t0, suya.t1);
        }
    }
    return desvio;
}

}  // namespace tovel::apoyo
