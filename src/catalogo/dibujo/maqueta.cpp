/*
 * Measures a template's elements and stacks them into a tree of boxes, each placed relative to its
 * parent. maquetar starts a Maquetador on the top-level elements, and std::visit sends each to its
 * overload; a nested Recuadro comes back through apilar, so children have a size before their
 * parent is sized around them. An element whose overload gives none takes neither room nor
 * separation in the stack. Template lengths are multiplied by escala_ as they are read, while
 * measured text sizes are used as they come, because the style handed to the measurer is already
 * scaled.
 */
#include "catalogo/dibujo/maqueta.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::catalogo {
namespace {

using Maquetado = std::optional<ElementoDibujado>;

// Merges neighbouring boxes into one group per letter, word or line. In "ab cd" with one box per
// letter, Palabra-like grouping joins a with b, then starts a new group at c because the gap
// before it holds a space; by line, all four join.
std::vector<TrozoDeTexto> trocear(std::string_view texto, std::span<const motor::CajaTexto> cajas,
                                  UnidadTexto unidad) {
    // An empty or reversed range, or one that ends past the text, gives an empty view, so odd
    // offsets from the measurer never reach substr.
    const auto entre = [&](size_t inicio, size_t fin) {
        return inicio < fin && fin <= texto.size() ? texto.substr(inicio, fin - inicio) : "";
    };
    // Right-to-left runs come in the order they are seen, so either box may be first in the text.
    const auto continua = [&](const motor::CajaTexto& grupo, const motor::CajaTexto& caja) {
        if (unidad == UnidadTexto::Letra || grupo.linea != caja.linea) return false;
        // The gap runs from the smaller end to the larger start: boxes [0,3) and [4,5) give [3,4)
        // in either order. Boxes that touch give an empty gap, which holds no space and so joins
        // them.
        const auto hueco =
            entre(std::min(grupo.fin, caja.fin), std::max(grupo.inicio, caja.inicio));
        return unidad == UnidadTexto::Linea ||
               std::ranges::none_of(base::a_caracteres(hueco), base::es_espacio);
    };

    std::vector<motor::CajaTexto> grupos;
    for (const motor::CajaTexto& caja : cajas) {
        // Boxes of pure whitespace are dropped here, so a space between words is seen only as the
        // gap that continua inspects.
        if (base::recortar(entre(caja.inicio, caja.fin)).empty()) continue;
        if (grupos.empty() || !continua(grupos.back(), caja)) {
            grupos.push_back(caja);
            continue;
        }
        motor::CajaTexto& grupo = grupos.back();
        // The right edge has to be taken before grupo.x moves, since the old x and ancho define
        // it.
        const float derecha = std::max(grupo.x + grupo.ancho, caja.x + caja.ancho);
        grupo.inicio = std::min(grupo.inicio, caja.inicio);
        grupo.fin = std::max(grupo.fin, caja.fin);
        grupo.x = std::min(grupo.x, caja.x);
        grupo.ancho = derecha - grupo.x;
    }

    std::vector<TrozoDeTexto> trozos;
    for (const motor::CajaTexto& g : grupos) {
        trozos.push_back({std::string(entre(g.inicio, g.fin)), {g.x, g.y, g.ancho, g.alto}});
    }
    return trozos;
}

/// A line and, with `flecha`, the two lines of its arrowhead.
std::vector<Segmento> con_flecha(const Segmento& linea, std::optional<float> flecha) {
    // In radians, about 28 degrees to each side of the line.
    constexpr float apertura = 0.49F;
    std::vector<Segmento> segmentos{linea};
    // A line of no length has no direction for a head to follow.
    if (!flecha || linea.desde == linea.hasta) return segmentos;
    const motor::Punto punta = linea.hasta;
    // The angle that looks back from the tip. For a line from (0,0) to (10,0) with a flecha of 5,
    // it is pi, and the two strokes end near (5.6, 2.35) and (5.6, -2.35).
    const float atras =
        std::atan2(punta.y - linea.desde.y, punta.x - linea.desde.x) + std::numbers::pi_v<float>;
    for (const float angulo : {atras - apertura, atras + apertura}) {
        const motor::Punto fin{punta.x + *flecha * std::cos(angulo),
                               punta.y + *flecha * std::sin(angulo)};
        segmentos.push_back({punta, fin, linea.ancho, linea.color});
    }
    return segmentos;
}

/// A direction of stacking, as the members of a rectangle that measure along it.
struct Eje {
    float Rectangulo::*posicion;
    float Rectangulo::*tamano;
    float Relleno::*relleno;
    // Still in template units and optional: none lets the content decide the size.
    std::optional<float> Recuadro::*fijo;
};

constexpr Eje eje_x{&Rectangulo::x, &Rectangulo::ancho, &Relleno::horizontal, &Recuadro::ancho};
constexpr Eje eje_y{&Rectangulo::y, &Rectangulo::alto, &Relleno::vertical, &Recuadro::alto};

// True for a box declared without elements and with no fixed length on that axis, such as a
// background bar or a divider. apilar drops a box whose elements all vanished, so an empty hijos
// here means that none were declared.
bool se_estira(const ElementoDibujado& elemento, const Eje& eje) {
    const auto* caja = std::get_if<RecuadroMaquetado>(&elemento.contenido);
    return caja && caja->hijos.empty() && !(caja->recuadro->*eje.fijo);
}

// The visitor for the element variant. It keeps references to the template, the values and the
// measurer, so it must not outlive them.
class Maquetador {
public:
    Maquetador(const Plantilla& plantilla, const ValoresCampos& valores, float escala,
               MedidorPlantilla& medidor)
        : plantilla_(plantilla), valores_(valores), escala_(escala), medidor_(medidor) {}

    Maquetado operator()(const ElementoTexto& elemento) const {
        auto [texto, en_blanco] = sustituir_campos(elemento.texto, valores_);
        // Capitals are applied before measuring, so that the size and the pieces belong to the
        // text that is kept.
        if (elemento.estilo.mayusculas) texto = base::mayusculas(texto);
        if (en_blanco || base::recortar(texto).empty()) return std::nullopt;

        TextoMaquetado maquetado{.texto = {texto, estilo_de(elemento.estilo)}};
        const auto tamano = medidor_.medir(texto, maquetado.texto.estilo);
        if (!tamano) return std::nullopt;
        const Rectangulo caja{.ancho = tamano->ancho, .alto = tamano->alto};

        if (elemento.animacion) {
            // Points into the template's element, not to a copy.
            maquetado.animacion = &*elemento.animacion;
            if (const auto cajas = medidor_.cajas(texto, maquetado.texto.estilo)) {
                maquetado.trozos = trocear(texto, *cajas, elemento.animacion->unidad);
            }
            // When the boxes are unavailable or all blank, the whole text becomes a single piece,
            // so an animated text has at least one.
            if (maquetado.trozos.empty()) maquetado.trozos.push_back({texto, caja});
        }
        return ElementoDibujado{std::move(maquetado), caja};
    }

    Maquetado operator()(const ElementoImagen& elemento) const {
        const std::string* valor = base::buscar(valores_, elemento.campo);
        if (!valor || base::recortar(*valor).empty()) return std::nullopt;
        auto imagen = medidor_.imagen_de_campo(base::recortar(*valor), plantilla_.carpeta);
        if (!imagen) return std::nullopt;
        // Avoids a division by zero in the ratio below. With no ancho, a 400 by 200 image at an
        // alto of 100 gets a width of 200, before scaling.
        imagen->alto = std::max(imagen->alto, 1U);
        const float ancho = elemento.ancho.value_or(
            elemento.alto * static_cast<float>(imagen->ancho) / static_cast<float>(imagen->alto));
        return ElementoDibujado{*imagen,
                                {.ancho = ancho * escala_, .alto = elemento.alto * escala_}};
    }

    // The box has the declared size whatever the strokes cover, so the element keeps its room in
    // the stack even if none of its strokes resolves.
    Maquetado operator()(const Trazos& elemento) const {
        std::vector<Segmento> segmentos;
        for (const Trazo& trazo : elemento.trazos) anadir_trazo(segmentos, trazo);
        return ElementoDibujado{
            std::move(segmentos),
            {.ancho = elemento.ancho * escala_, .alto = elemento.alto * escala_}};
    }

    Maquetado operator()(const Recuadro& recuadro) const {
        return apilar(recuadro, recuadro.elementos);
    }

    // Takes the elements apart from the box so that the root, which has no Recuadro of its own in
    // the template, can go through the same path.
    Maquetado apilar(const Recuadro& recuadro, const std::vector<Elemento>& elementos) const {
        RecuadroMaquetado maquetado{.recuadro = &recuadro};
        for (const Elemento& elemento : elementos) {
            if (auto hijo = std::visit(*this, elemento))
                maquetado.hijos.push_back(std::move(*hijo));
        }
        // A box whose elements all came to nothing disappears with its fill and border; one
        // declared with no elements stays, as decoration.
        if (maquetado.hijos.empty() && !elementos.empty()) return std::nullopt;
        if (recuadro.color) maquetado.relleno = color_de(*recuadro.color, valores_);
        if (recuadro.borde) maquetado.borde = color_de(recuadro.borde->color, valores_);
        // Must run before maquetado is moved from, as it writes the position of each child in
        // place.
        const Rectangulo caja = colocar_hijos(recuadro, maquetado.hijos);
        return ElementoDibujado{std::move(maquetado), caja};
    }

private:
    // Keeps none as none, so that "not set" is never confused with a length of zero.
    std::optional<float> escalar(std::optional<float> largo) const {
        return largo ? std::optional(*largo * escala_) : std::nullopt;
    }

    motor::EstiloTextoCapa estilo_de(const EstiloTextoPlantilla& estilo) const {
        // Indexed by the numeric value of the template's enum, so the order here must match it;
        // at() throws for a value beyond the three.
        constexpr std::array alineaciones = {motor::Alineacion::izquierda,
                                             motor::Alineacion::centro, motor::Alineacion::derecha};
        motor::EstiloTextoCapa capa{
            .fuente = estilo.fuente,
            .tamano = estilo.tamano * escala_,
            .color = color_de(estilo.color, valores_).value_or(motor::blanco),
            .negrita = estilo.negrita,
            .alineacion = alineaciones.at(static_cast<size_t>(estilo.alineacion)),
            .ancho_max = escalar(estilo.ancho_max)};
        // An outline or shadow whose colour does not resolve is left off, whereas the text itself
        // falls back to white.
        if (const auto& contorno = estilo.contorno) {
            if (const auto color = color_de(contorno->color, valores_)) {
                capa.contorno = {*color, contorno->ancho * escala_};
            }
        }
        if (const auto& sombra = estilo.sombra) {
            if (const auto color = color_de(sombra->color, valores_)) {
                capa.sombra = {*color, sombra->x * escala_, sombra->y * escala_,
                               sombra->desenfoque * escala_};
            }
        }
        return capa;
    }

    std::optional<motor::Punto> punto(const std::array<Coord, 2>& coordenadas) const {
        const auto x = valor_coord(coordenadas[0], valores_);
        const auto y = valor_coord(coordenadas[1], valores_);
        if (!x || !y) return std::nullopt;
        return motor::Punto{*x * escala_, *y * escala_};
    }

    // A stroke needs both ends and its colour; lacking one, it adds nothing. The arrowhead is
    // built first, so it glows along with the line.
    void anadir_trazo(std::vector<Segmento>& salida, const Trazo& trazo) const {
        const auto desde = punto(trazo.desde);
        const auto hasta = punto(trazo.hasta);
        const auto color = color_de(trazo.color, valores_);
        if (!desde || !hasta || !color) return;
        const auto lineas =
            con_flecha({*desde, *hasta, trazo.ancho * escala_, *color}, escalar(trazo.flecha));

        if (const float brillo = std::min(trazo.brillo.value_or(0), 1.0F); brillo > 0) {
            for (const Segmento& linea : lineas) {
                // Two wider, fainter copies per segment. linea.ancho is already scaled, so only
                // the fixed 2 needs escala_: a width of 4 at scale 1 gives halos of 14 and 9.2,
                // and a brillo of 0.5 halves their alphas to 0.09 and 0.175.
                for (const auto& [veces, alfa] : {std::pair{3.0F, 0.18F}, {1.8F, 0.35F}}) {
                    Segmento& halo = salida.emplace_back(linea);
                    halo.ancho = veces * linea.ancho + 2 * escala_;
                    halo.color[3] *= alfa * brillo;
                }
            }
        }
        // The plain segments follow their halos, so painting the list in order leaves the sharp
        // line on top.
        salida.insert(salida.end(), lineas.begin(), lineas.end());
    }

    /// Places the children inside their box, and gives the size of that box.
    Rectangulo colocar_hijos(const Recuadro& recuadro, std::vector<ElementoDibujado>& hijos) const {
        // Works in two passes, as the cross position needs the final thickness. Take a column at
        // scale 1 with children of 100x20 and 60x30, separacion 10 and padding 8 by 5: the tops
        // fall at 5 and 35, the box is 116x70, and a centred second child gets x = 8 + (100 - 60)
        // / 2 = 28.
        const bool columna = recuadro.direccion == DireccionRecuadro::Vertical;
        const Eje& a_lo_largo = columna ? eje_y : eje_x;
        const Eje& de_traves = columna ? eje_x : eje_y;
        const auto relleno = [&](const Eje& eje) {
            return recuadro.relleno.*eje.relleno * escala_;
        };

        float largo = 0;
        float grosor = 0;
        for (ElementoDibujado& hijo : hijos) {
            if (&hijo != &hijos.front()) largo += recuadro.separacion * escala_;
            hijo.caja.*a_lo_largo.posicion = relleno(a_lo_largo) + largo;
            largo += hijo.caja.*a_lo_largo.tamano;
            grosor = std::max(grosor, hijo.caja.*de_traves.tamano);
        }

        Rectangulo caja;
        const auto medir = [&](const Eje& eje, float contenido) {
            // A fixed size is the outer one: it replaces padding and content together, and
            // children may then overflow it.
            caja.*eje.tamano = escalar(recuadro.*eje.fijo).value_or(2 * relleno(eje) + contenido);
        };
        medir(a_lo_largo, largo);
        medir(de_traves, grosor);
        // Concerns the width in either direction, and comes before interior so that a column
        // aligns its children within the widened box.
        if (recuadro.ancho_min) caja.ancho = std::max(caja.ancho, *recuadro.ancho_min * escala_);

        // Padding larger than the box would otherwise give a negative room.
        const float interior = std::max(caja.*de_traves.tamano - 2 * relleno(de_traves), 0.0F);
        // The share of free room left before a child: enum values 0, 1 and 2 give none, half and
        // all of it.
        const float parte_antes = static_cast<float>(recuadro.alinear) / 2;
        for (ElementoDibujado& hijo : hijos) {
            // Stretching comes before placing, which then finds no free room. Such a box has no
            // children, so nothing inside needs laying out again.
            if (se_estira(hijo, de_traves)) hijo.caja.*de_traves.tamano = interior;
            hijo.caja.*de_traves.posicion =
                relleno(de_traves) + parte_antes * (interior - hijo.caja.*de_traves.tamano);
        }
        return caja;
    }

    const Plantilla& plantilla_;
    const ValoresCampos& valores_;
    float escala_;
    MedidorPlantilla& medidor_;
};

}  // namespace

std::optional<ElementoDibujado> maquetar(const Plantilla& plantilla, const ValoresCampos& valores,
                                         float escala, MedidorPlantilla& medidor) {
    // Static because the result keeps a pointer to its Recuadro, which would dangle if this were a
    // plain local.
    static const Recuadro raiz;
    return Maquetador(plantilla, valores, escala, medidor).apilar(raiz, plantilla.elementos);
}

}  // namespace tovel::catalogo
