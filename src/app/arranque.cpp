#include "app/arranque.hpp"

#include "audio/salida.hpp"
#include "catalogo/carpetas.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {

Arranque Arranque::preparar() {
    const Ruta raiz = catalogo::carpeta_datos();
    auto config = escritorio::Config::cargar();
    for (const std::string& problema : i18n::iniciar(config.idioma, raiz)) {
        fmt::print(stderr, "tovel: idiomas: {}\n", problema);
    }
    audio::elegir_salida(config.salida_audio);
    return {std::move(config), tema::TemaVivo(raiz / "tema.toml")};
}

}  // namespace tovel::app
