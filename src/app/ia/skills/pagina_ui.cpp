/*
 * Draws a two-part page: a searchable list of skills on the left and the chosen one on the right.
 * dibujar reads the skills once and keeps them in skills_, which the other methods dereference
 * without checking, so it has to run first. lista stores a position in elegida_, and the central
 * panel looks it up in the same vector.
 */
#include "app/comun/vistas.hpp"
#include "app/ia/skills/pagina.hpp"
#include "base/acortar.hpp"
#include "escritorio/enlaces.hpp"

namespace tovel::app::ia {
namespace {

using agentes::Skill;

void botones(const Skill& skill) {
    ui::fila([&] {
        if (ui::boton(ui::t("skills-abrir-carpeta"))) escritorio::abrir_archivo(skill.carpeta);
        // For a skill named "revisar" this copies "/revisar".
        if (ui::boton(ui::t("skills-copiar", {{"nombre", skill.nombre}})))
            ui::copiar_texto("/" + skill.nombre);
        ui::etiqueta_corta(skill.carpeta.string(), {.color = ui::gris()});
    });
}

void ficha(const Skill& skill) {
    ui::etiqueta(skill.nombre, ui::letra::titulo());
    ui::etiqueta(skill.descripcion, ui::letra::suave());
    botones(skill);
    ui::plegable(ui::t("skills-archivos", {{"n", skill.archivos.size()}}), false, [&] {
        for (const std::string& archivo : skill.archivos) {
            if (ui::enlace(archivo, ui::letra::mono().de(12)))
                escritorio::mostrar_en_carpeta(skill.carpeta / archivo);
        }
    });
    ui::separador();
    ver_markdown(skill.cuerpo, skill.carpeta);
}

}  // namespace

void PaginaSkills::lista() {
    const std::string buscado = base::minusculas(busqueda_);
    for (size_t i = 0; i < skills_->size(); ++i) {
        const Skill& skill = (*skills_)[i];
        // An empty search keeps every skill, since any string contains the empty one. The whole
        // description is searched, so a match may lie beyond the part shown on the card.
        if (!base::minusculas(skill.nombre).contains(buscado) &&
            !base::minusculas(skill.descripcion).contains(buscado)) {
            continue;
        }
        const auto contenido = [&] {
            ui::etiqueta_corta(skill.nombre, ui::letra::fuerte());
            if (!skill.descripcion.empty())
                ui::etiqueta(base::acortar(skill.descripcion, 110), ui::letra::nota());
        };
        if (ui::tarjeta(skill.carpeta.native(),
                        {.margen = 8, .pulsable = true, .elegida = i == elegida_, .plana = true},
                        [&] { ui::columna({.separacion = 2}, contenido); })) {
            // The index counts skipped skills too, so typing in the search never changes which
            // skill is open, even when its card is filtered out.
            elegida_ = i;
        }
    }
}

void PaginaSkills::columna_lista() {
    ui::extremos([&] { ui::etiqueta(ui::t("skills-titulo"), ui::letra::titulo()); },
                 [&] {
                     // Rereading replaces the vector before lista takes references into it, and
                     // leaves elegida_ as it was.
                     if (ui::boton({"⟳", "releer_skills"}, {.aspecto = ui::Aspecto::Plano}))
                         skills_ = agentes::listar_skills(agentes::carpeta_skills());
                 });
    ui::campo_texto("skills-buscar", busqueda_, {.pista = i18n::t("skills-buscar")});
    ui::desplazable("lista", [&] { lista(); });
}

void PaginaSkills::dibujar() {
    if (!skills_) skills_ = agentes::listar_skills(agentes::carpeta_skills());
    ui::panel("skills", ui::Lado::Izquierda, {.tamano = 300, .minimo = 220, .maximo = 520},
              [&] { columna_lista(); });
    ui::panel_central({.margen = ui::Punto{24, 16}}, [&] {
        // Covers an empty list and one that got shorter: with elegida_ at 4 and three skills after
        // rereading, the empty view appears.
        if (elegida_ >= skills_->size()) return ver_vacio(ui::t("skills-ninguna"));
        const Skill& skill = (*skills_)[elegida_];
        ui::desplazable(skill.carpeta.native(), [&] { ficha(skill); });
    });
}

}  // namespace tovel::app::ia
