#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo/estilos/estilo.hpp"

namespace tovel::catalogo {

struct ResultadoVistas {
    uint64_t capturas = 0;
    std::vector<std::string> errores;
    std::optional<Ruta> portada;  ///< Only when this call made it; so too `demo`.
    std::optional<Ruta> demo;
};

/// Receives the name of the step that begins, on the calling thread.
using AvanceVistas = std::function<void(std::string_view)>;

/// Makes what a style lacks: a picture of each HTML scene (with a headless browser), a cover, and
/// a demo video (with `ffmpeg`). A step that fails adds an error and the others go on. A stop ends
/// the running program and leaves no partial file. Blocks for seconds.
ResultadoVistas capturar_escenas(const EstiloInstalado& estilo, const AvanceVistas& avance = {},
                                 std::stop_token parar = {});

std::optional<Ruta> buscar_navegador();
std::optional<Ruta> buscar_ffmpeg();

}  // namespace tovel::catalogo
