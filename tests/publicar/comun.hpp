#pragma once

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "publicar/subidas.hpp"
#include "servicios/google.hpp"

namespace tovel::publicar {

using apoyo::bien;
using apoyo::error_de;
using servicios::Google;

/// The accounts and the registry of the test's data root, against the stand-in service.
class ConGoogle : public testing::Test {
protected:
    static constexpr AjustesSubida deprisa = {.espera = std::chrono::milliseconds(1),
                                              .trozo = Google::grano};

    /// What another program sees when it starts.
    std::shared_ptr<Cuentas> abrir() {
        return Cuentas::abrir(apoyo::carpeta_datos(), almacen, google.extremos());
    }

    static Ruta en_publicar(std::string_view nombre) {
        return apoyo::carpeta_datos() / "publicar" / nombre;
    }

    Google google;
    std::shared_ptr<apoyo::AlmacenEnMemoria> almacen = std::make_shared<apoyo::AlmacenEnMemoria>();
    std::shared_ptr<Cuentas> cuentas = abrir();
    Subidas subidas{cuentas, deprisa};
};

}  // namespace tovel::publicar
