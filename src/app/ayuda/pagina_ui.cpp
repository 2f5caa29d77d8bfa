#include "actualizar/textos.hpp"
#include "app/actualizar/vistas.hpp"
#include "app/ayuda/pagina.hpp"
#include "app/comun/vistas.hpp"
#include "base/version.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app {
namespace {

void seccion(std::string_view titulo, ui::Cuerpo cuerpo) {
    ui::espacio(8);
    ui::etiqueta(ui::t(titulo), ui::letra::fuerte().de(16));
    ui::tarjeta(titulo, {.margen = 16, .relleno = ui::paleta().panel}, cuerpo);
}

void fila_carpeta(std::string_view titulo, const Ruta& carpeta) {
    ui::propiedad(ui::t(titulo), [&] {
        if (carpeta.empty()) return (void)ui::etiqueta("—");
        ui::extremos([&] { ui::etiqueta_corta(carpeta.string(), ui::letra::pequena()); },
                     [&] {
                         if (ui::boton(ui::t("ayuda-abrir"))) escritorio::abrir_archivo(carpeta);
                     });
    });
}

/// A button beside the message of its key followed by "-ayuda". `destino` is its tooltip.
bool fila_de_ayuda(std::string_view icono, const std::string& clave, const std::string& destino) {
    bool pulsado = false;
    ui::fila({.separacion = 12}, [&] {
        pulsado = ui::boton({fmt::format("{}  {}", icono, i18n::t(clave)), clave},
                            {.ancho = 220, .alto = 28, .a_la_izquierda = true})
                      .ayuda(destino)
                      .clic;
        ui::etiqueta_corta(ui::t(clave + "-ayuda"), ui::letra::nota());
    });
    return pulsado;
}

void fila_enlace(std::string_view icono, const std::string& clave, const std::string& url) {
    if (fila_de_ayuda(icono, clave, url)) escritorio::abrir_url(url);
}

}  // namespace

PaginaAyuda::PaginaAyuda(Ruta raiz, Actualizador& actualizador, Graficos& graficos,
                         Peticiones& peticiones)
    : raiz_(std::move(raiz)),
      carpeta_del_programa_(plataforma::ruta_del_programa().parent_path()),
      actualizador_(actualizador),
      graficos_(graficos),
      peticiones_(peticiones) {}

void PaginaAyuda::acerca_de() {
    const std::string tipo = actualizar::texto_tipo_instalacion(actualizador_.distribucion());
    ui::fila({.separacion = 16}, [&] {
        if (const ui::Imagen logo = graficos_.logo(); logo.textura != 0) ui::imagen(logo, {80, 80});
        ui::columna({.separacion = 2}, [&] {
            ui::etiqueta("tovel", ui::letra::fuerte().de(24));
            ui::etiqueta(ui::t("ayuda-version", {{"version", base::version()}}), {.tamano = 16});
            ui::etiqueta(tipo, ui::letra::nota());
            ui::etiqueta(ui::t("ayuda-lema"), ui::letra::nota());
        });
    });
    ui::espacio(4);
    ui::fila_envuelta([&] {
        actualizaciones::boton_de_buscar(actualizador_, ui::t("ayuda-buscar-actualizaciones"));
        if (boton_con_ayuda("ayuda-copiar-version")) {
            ui::copiar_texto(fmt::format("tovel {} · {} · {}", base::version(), tipo,
                                         actualizar::sistema_y_procesador()));
        }
        actualizaciones::estado_de_la_busqueda(actualizador_);
    });
    ui::separador();
    ui::formulario([&] {
        fila_carpeta("ayuda-carpeta-programa", carpeta_del_programa_);
        fila_carpeta("ayuda-carpeta-datos", raiz_);
    });
}

void PaginaAyuda::enlaces() {
    if (const std::string& web = actualizador_.distribucion().web; !web.empty()) {
        fila_enlace("📖", "ayuda-docs", web + "/docs/");
        fila_enlace("⌨", "ayuda-atajos", web + "/docs/guias/editor/#atajos");
        fila_enlace("🌐", "ayuda-sitio", web);
    }
    if (fila_de_ayuda("⚙", "ayuda-ir-ajustes", "")) peticiones_.ir_a_pagina(Pagina::Ajustes);
    const Ruta guia = raiz_ / "AGENTS.md";
    if (hay_guia_.de(guia, [&] { return plataforma::es_archivo(guia); }) &&
        fila_de_ayuda("✨", "ayuda-agentes", guia.string())) {
        escritorio::abrir_archivo(guia);
    }
}

void PaginaAyuda::dibujar() {
    const auto secciones = [&] {
        seccion("ayuda-acerca", [&] { acerca_de(); });
        seccion("ayuda-titulo", [&] { enlaces(); });
        seccion("ayuda-licencia-titulo",
                [] { ui::etiqueta(ui::t("ayuda-licencia"), ui::letra::suave()); });
        ui::espacio(12);
    };
    ui::panel_central([&] {
        ui::desplazable("ayuda", [&] {
            const float ancho = ui::disponible().ancho();
            ui::columna({.ancho = ancho, .centrada = true},
                        [&] { ui::columna({.ancho = std::min(640.F, ancho)}, secciones); });
        });
    });
}

}  // namespace tovel::app
