#include "app/arranque.hpp"

#include "audio/salida.hpp"
#include "catalogo/carpetas.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {

Arranque Arranque::preparar() {
    const Ruta raiz = catalogo::carpeta_datos();
    auto [config, aviso] = escritorio::Config::cargar_y_avisar();
    for (const std::string& problema : i18n::iniciar(config.idioma, raiz)) {
        fmt::print(stderr, "tovel: idiomas: {}\n", problema);
    }
    audio::elegir_salida(config.salida_audio);
    Arranque arranque{std::move(config), tema::TemaVivo(raiz / "tema.toml")};
    arranque.aviso_de_ajustes = std::move(aviso);
    return arranque;
}

}  // namespace tovel::app
