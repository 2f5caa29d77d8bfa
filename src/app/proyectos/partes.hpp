/*
 * Holds the home page's parts by value, so that they are built and destroyed together.
 */
#pragma once

#include "app/proyectos/locales.hpp"
#include "app/proyectos/motor.hpp"
#include "app/proyectos/nuevo.hpp"
#include "app/proyectos/remotas/editor.hpp"
#include "app/servicios.hpp"

namespace tovel::app::proyectos {

/// What `PaginaProyectos` is made of, kept out of its header.
struct Partes {
    Partes(Servicios& servicios, const plataforma::Almacen& almacen);

    // Members are built in this order: `lista` comes first because others receive it, and
    // `locales` after `eliminacion` and `en_curso`, which it takes.
    ListaProyectos lista;
    TrabajoEnCurso en_curso;
    Eliminacion eliminacion;
    Creacion creacion;
    PedidosAlAgente pedidos;
    ImportacionDelMotor importacion;
    remotas::FuentesRemotas remotas;
    remotas::EditorFuente editor_de_fuente;
    const Locales locales;
};

}  // namespace tovel::app::proyectos
