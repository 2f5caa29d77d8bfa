#include "app/ajustes/secciones.hpp"
#include "app/ajustes/velocidades.hpp"
#include "app/editor/lanzadera.hpp"
#include "app/nucleo/transporte.hpp"
#include "ui/ui.hpp"

namespace tovel::app::ajustes {
namespace {

// The rows that edit the speeds give whether they finished a change.

bool fila_de_hechas(Velocidades& velocidades) {
    bool cambio = false;
    bool propias = true;
    for (const VelocidadesHechas& hechas : velocidades_hechas()) {
        if (ui::pestana(ui::t(hechas.clave), velocidades == hechas.velocidades)) {
            velocidades = hechas.velocidades;
            cambio = true;
        }
        propias &= velocidades != hechas.velocidades;
    }
    if (propias) ui::pestana(ui::t("ajustes-shuttle-personalizado"), true);
    return cambio;
}

/// A speed keeps its place in the row for as long as it is dragged or typed.
bool campo_de_velocidad(double& velocidad) {
    const auto campo = ui::numero(
        "velocidad", velocidad,
        {.minimo = velocidad_minima,
         .maximo = velocidad_maxima,
         .velocidad = .05,
         .decimales = 2,
         .sufijo = "×",
         .escribir = [](double valor) { return i18n::numero(std::round(valor * 100) / 100); }});
    if (campo.confirmado) velocidad = std::round(velocidad * 100) / 100;
    return campo.confirmado;
}

bool fila_de_velocidades(Velocidades& velocidades) {
    bool cambio = false;
    std::optional<size_t> quitar;
    const auto paso = [&](size_t i) {
        ui::etiqueta("→", ui::letra::mono().en(ui::paleta().texto_suave));
        ui::espacio(4);
        cambio |= campo_de_velocidad(velocidades[i]);
        if (velocidades.size() > 2 &&
            ui::boton({"🗑", "quitar_velocidad"},
                      {.aspecto = ui::Aspecto::Plano, .pequeno = true, .letra = {.tamano = 15}})
                .ayuda(ui::t("ajustes-shuttle-quitar"))) {
            quitar = i;
        }
    };
    ui::etiqueta("1×", ui::letra::mono());
    for (size_t i = 1; i < velocidades.size(); ++i)
        ui::con_id(std::to_string(i), [&] { ui::fila({.separacion = 2}, [&] { paso(i); }); });

    if (quitar) velocidades.erase(velocidades.begin() + static_cast<ptrdiff_t>(*quitar));
    const bool anadir = ui::boton(ui::t("ajustes-shuttle-anadir")).clic;
    if (anadir) anadir_velocidad(velocidades);
    return cambio || quitar || anadir;
}

void fila_de_atajo(const tema::Atajos& atajos, tema::Accion accion) {
    const std::string_view id = tema::id_de(accion);
    ui::espacio(8);
    ui::fila({.ancho = 220}, [&] { ui::etiqueta(id, ui::letra::mono()); });
    const std::string teclas = atajos.texto_de(accion);
    ui::etiqueta({teclas.empty() ? i18n::t("ajustes-atajos-sin-tecla") : teclas,
                  fmt::format("atajo:{}", id)},
                 teclas.empty() ? ui::letra::suave() : ui::letra::normal());
}

}  // namespace

void seccion_shuttle(Ajustes& ajustes, std::optional<Velocidades>& en_curso,
                     const tema::Atajos& atajos) {
    using enum tema::Accion;
    ui::etiqueta(ui::t("ajustes-shuttle"), ui::letra::fuerte().de(ui::estilo().letra_pequena));
    ui::etiqueta(
        ui::t("ajustes-shuttle-ayuda", {{"adelante", atajos.texto_primero(shuttle_adelante)},
                                        {"atras", atajos.texto_primero(shuttle_atras)},
                                        {"parar", atajos.texto_primero(shuttle_parar)}}),
        ui::letra::nota());
    ui::espacio(4);

    Velocidades velocidades = en_curso.value_or(ajustes->shuttle);
    empezar_en_uno(velocidades);
    bool cambio = false;
    ui::fila_envuelta([&] { cambio |= fila_de_hechas(velocidades); });
    ui::espacio(2);
    ui::fila_envuelta([&] { cambio |= fila_de_velocidades(velocidades); });
    if (cambio) {
        ordenar_velocidades(velocidades);
        ajustes.poner(&escritorio::Config::shuttle, std::move(velocidades));
        en_curso.reset();
        ui::repintar();
    } else {
        en_curso = velocidades;
    }
    ui::etiqueta(ui::t("ajustes-shuttle-silencio", {{"maxima", velocidad_con_sonido}}),
                 ui::letra::nota());
}

void seccion_atajos(const tema::Atajos& atajos) {
    ui::etiqueta(ui::t("ajustes-atajos-ayuda"), ui::letra::nota());
    ui::espacio(4);
    ui::columna({.separacion = 0}, [&] {
        bool rayada = false;
        for (const tema::Accion accion : tema::todas_las_acciones()) {
            const ui::Rect fila = ui::reservar({ui::todo, ui::alto_de_control()});
            if ((rayada = !rayada))
                ui::pintar::relleno(fila, ui::paleta().panel_alto, ui::estilo().redondeo);
            ui::dentro_de(fila, [&] { ui::fila([&] { fila_de_atajo(atajos, accion); }); });
        }
    });
}

}  // namespace tovel::app::ajustes
