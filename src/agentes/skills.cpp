#include "agentes/skills.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::agentes {
namespace {

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";
constexpr int niveles_de_archivos = 3;

std::vector<Ruta> entradas_de(const Ruta& carpeta) {
    return plataforma::listar(carpeta).value_or(std::vector<Ruta>());
}

/// As much of YAML as skills use: a plain or quoted value, or an indented block.
std::optional<std::string> campo(std::string_view cabecera, std::string_view clave) {
    const auto lineas = base::lineas(cabecera);
    const std::string inicio = fmt::format("{}:", clave);
    auto linea = std::ranges::find_if(lineas, [&](auto una) { return una.starts_with(inicio); });
    if (linea == lineas.end()) return std::nullopt;

    const std::string_view valor = base::recortar(linea->substr(inicio.size()));
    if (!valor.empty() && valor[0] != '|' && valor[0] != '>')
        return std::string(base::recortar(valor, "\"'"));
    std::vector<std::string_view> bloque;
    while (++linea != lineas.end() && (linea->starts_with(' ') || linea->starts_with('\t')))
        bloque.push_back(base::recortar(*linea));
    return base::unir(bloque, " ");
}

void anadir_archivos(Skill& skill, const Ruta& carpeta, int niveles) {
    for (const Ruta& ruta : entradas_de(carpeta)) {
        const auto datos = plataforma::metadatos_sin_seguir(ruta);
        if (!datos || ruta.filename() == "__pycache__" || ruta.filename() == "node_modules")
            continue;
        if (datos->tipo == plataforma::TipoDeEntrada::Carpeta) {
            if (niveles > 1) anadir_archivos(skill, ruta, niveles - 1);
        } else if (datos->tipo != plataforma::TipoDeEntrada::Enlace) {
            skill.archivos.push_back(ruta.lexically_relative(skill.carpeta).generic_string());
        }
    }
}

std::optional<Skill> leer_skill(const Ruta& carpeta) {
    const auto texto = plataforma::leer_texto(carpeta / "SKILL.md");
    if (!texto) return std::nullopt;
    std::string_view cuerpo = *texto, cabecera;
    while (cuerpo.starts_with(marca_utf8)) cuerpo.remove_prefix(marca_utf8.size());
    if (const auto partes = cuerpo.starts_with("---")
                                ? base::partir_en_dos(cuerpo.substr(3), "\n---")
                                : std::nullopt) {
        std::tie(cabecera, cuerpo) = *partes;
        cuerpo.remove_prefix(std::min(cuerpo.find_first_not_of("\r\n-"), cuerpo.size()));
    }
    Skill skill{campo(cabecera, "name").value_or(base::sanear_utf8(carpeta.filename().string())),
                campo(cabecera, "description").value_or(""), carpeta, std::string(cuerpo)};
    anadir_archivos(skill, carpeta, niveles_de_archivos);
    std::ranges::sort(skill.archivos);
    return skill;
}

}  // namespace

Ruta carpeta_skills() {
    return plataforma::carpeta_personal().value_or(Ruta()) / ".claude/skills";
}

std::optional<Ruta> carpeta_skill_cola() {
    if (!plataforma::carpeta_personal()) return std::nullopt;
    return carpeta_skills() / nombre_skill_cola;
}

std::vector<Skill> listar_skills(const Ruta& carpeta) {
    std::vector<Skill> skills;
    for (const Ruta& entrada : entradas_de(carpeta)) {
        if (auto skill = leer_skill(entrada)) skills.push_back(std::move(*skill));
    }
    std::ranges::stable_sort(skills, {}, &Skill::nombre);
    return skills;
}

}  // namespace tovel::agentes
