#pragma once

#include "app/comun/graficos.hpp"
#include "app/ia/adjuntos/adjuntos.hpp"
#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/biblioteca.hpp"
#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/modo_ia.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "app/nucleo/transporte.hpp"
#include "cola/cola.hpp"
#include "escritorio/config.hpp"
#include "escritorio/recientes.hpp"
#include "tema/tema_vivo.hpp"

namespace tovel::app {

/// What the pages share, and what outlives them all. Only the code that puts panels together
/// takes this whole; a panel is handed just the members that it uses.
struct Servicios {
    Servicios(escritorio::Config leida, tema::TemaVivo tema_inicial);

    const Ruta raiz;  ///< The data root.
    escritorio::Config config;
    tema::TemaVivo tema;
    Trabajos trabajos;
    Mensajes mensajes;
    Ajustes ajustes{config, &mensajes};  ///< The way to change `config`.
    Peticiones peticiones;
    Sesion sesion;
    Transporte transporte;
    Graficos graficos;
    Biblioteca biblioteca;
    cola::Cola cola;
    escritorio::Recientes recientes;
    ModoIa modo_ia;
    ia::Adjuntos adjuntos{trabajos};
};

}  // namespace tovel::app
