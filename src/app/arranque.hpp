#pragma once

#include <optional>
#include <string>

#include "app/actualizar/actualizador.hpp"
#include "app/publicar/servicio.hpp"
#include "base/tiempo.hpp"
#include "escritorio/config.hpp"
#include "escritorio/instancia.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::app {

/// What is settled before there is a window.
struct Arranque {
    /// Reads the settings and the theme, and chooses the language and the sound output.
    static Arranque preparar();

    escritorio::Config config;
    tema::TemaVivo tema;
    escritorio::Instancia instancia;
    std::optional<std::string> abrir;             ///< A path or a link.
    std::optional<std::string> aviso_de_ajustes;  ///< What of the settings could not be read.
    base::Instante inicio = base::Reloj::now();
    plataforma::Almacen almacen = plataforma::almacen_del_sistema();
    DestinoDePublicar publicar;
    Actualizador::Entorno actualizar;
};

}  // namespace tovel::app
