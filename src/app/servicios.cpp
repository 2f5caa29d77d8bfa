/*
 * Builds the shared services, in the order in which the struct declares its members.
 */
#include "app/servicios.hpp"

#include "agentes/agente.hpp"
#include "catalogo/carpetas.hpp"
#include "cola/archivo.hpp"
#include "ui/entrada.hpp"

namespace tovel::app {

// `leida` is moved into `config`, so `biblioteca` reads `config.bibliotecas`; `config` has to stay
// declared before it, as `raiz` before `cola`.
Servicios::Servicios(escritorio::Config leida, tema::TemaVivo tema_inicial)
    : raiz(catalogo::carpeta_datos()),
      config(std::move(leida)),
      tema(std::move(tema_inicial)),
      trabajos(ui::despertar),
      sesion(mensajes, ui::despertar),
      transporte(sesion, mensajes),
      biblioteca(config.bibliotecas, ui::despertar),
      cola(cola::ruta_cola(raiz), ui::despertar),
      modo_ia(ajustes, agentes::hay_agente_instalado) {}

}  // namespace tovel::app
