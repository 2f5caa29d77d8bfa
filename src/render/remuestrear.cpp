/*
 * Places a YUV picture on a black 4:2:0 frame using only the CPU. For each plane, a table per axis
 * says which source samples feed each frame sample; the plane is then copied where the tables
 * allow it, or mixed bilinearly in fixed point. Colour conversion comes last and in place, over
 * the whole frame, borders included, so the borders are first filled with black in the source's
 * range. The planes share one block of the reserve, which returns there when its last owner lets
 * go.
 */
#include "render/remuestrear.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "render/escena.hpp"
#include "render/muestras.hpp"

namespace tovel::render {
namespace {

constexpr uint8_t negro = 16;
constexpr uint8_t gris = 128;
// Weights have 8 fractional bits. The row mix and the column mix each multiply by 256, which is
// why the final shift is 16.
constexpr uint32_t peso_entero = 256;

/// Along one axis: the samples of the frame that a picture covers, and where each is taken from.
struct Eje {
    struct Toma {
        uint32_t indice;  ///< In the picture.
        uint32_t peso;    ///< Of the sample after that one.
    };

    /// The picture has `origen` samples, and the frame `destino`, each `grano` pixels long.
    Eje(Extension entera, Extension visible, int grano, ptrdiff_t origen, ptrdiff_t destino) {
        // The first sample whose centre, (i + 0.5) * `grano`, is at or past `pixel`. With `grano`
        // 2, an extent from 10 to 20 gives 5 and 10, so samples 5 to 9, centred at 11 to 19.
        // Clamping before the cast keeps far-off extents within the frame.
        const auto borde = [&](double pixel) {
            return static_cast<ptrdiff_t>(
                std::clamp<double>(std::ceil(pixel / grano - 0.5), 0, destino));
        };
        primera = borde(visible.desde);
        for (ptrdiff_t i = primera; i < borde(visible.hasta); ++i) {
            // Measured against the whole extent, not the visible one, so cropping hides samples
            // without shifting the rest. An empty whole extent would divide by zero.
            const double parte = ((i + 0.5) * grano - entera.desde) / (entera.hasta - entera.desde);
            // Samples sit at their centres, hence the half taken off; the clamp holds the edge
            // samples. For 100 samples laid over pixels 0 to 50, frame sample 0 lands at 0.5 / 50
            // * 100 - 0.5 = 0.5: index 0, weight 128.
            const double lugar = std::clamp<double>(parte * origen - 0.5, 0, origen - 1);
            auto indice = static_cast<uint32_t>(lugar);
            auto peso = static_cast<uint32_t>(std::lround((lugar - indice) * peso_entero));
            // A fraction such as 0.999 rounds to 256, which is the next sample with weight 0. The
            // index stays in range, because at the last sample the clamp leaves no fraction.
            if (peso == peso_entero) {
                peso = 0;
                ++indice;
            }
            tomas.push_back({indice, peso});
            // Zero weights are not enough: shrinking three to one takes samples 1, 4, 7 with
            // weight 0, yet they are not consecutive and cannot be copied as a run.
            entero = entero && peso == 0 && indice == tomas.front().indice + tomas.size() - 1;
        }
    }

    ptrdiff_t primera = 0;
    std::vector<Toma> tomas;
    bool entero = true;  ///< Sample for sample, in order: nothing to mix.
};

// A picture that lands sample for sample, as a turned one does, is only read in another order.
void copiar(const Muestras<const uint8_t> origen, const Eje& columnas, const Eje& filas,
            const Muestras<uint8_t> destino) {
    // Needs both axes `entero` and at least one column: only the first column's index is read, and
    // the others follow it.
    const auto cuantas = static_cast<ptrdiff_t>(columnas.tomas.size());
    for (ptrdiff_t y = filas.primera; const Eje::Toma fila : filas.tomas) {
        uint8_t* const escrita = &destino.en(columnas.primera, y++);
        const uint8_t* const leida = &origen.en(columnas.tomas.front().indice, fila.indice);
        if (origen.salto == 1) {
            std::memcpy(escrita, leida, static_cast<size_t>(cuantas));
        } else if (origen.salto == -1) {
            // With a step of -1 the row runs down in memory from `leida`, so four samples occupy
            // `leida` - 3 to `leida`, and are written reversed.
            std::reverse_copy(leida + 1 - cuantas, leida + 1, escrita);
        } else {
            for (ptrdiff_t i = 0; i < cuantas; ++i) escrita[i] = leida[i * origen.salto];
        }
    }
}

// Bilinear: each row of the frame mixes two of the picture, and then two samples of that mix.
void estirar(const Muestras<const uint8_t> origen, const Eje& columnas, const Eje& filas,
             const Muestras<uint8_t> destino) {
    // The first and last columns are read below, which needs a table that is not empty.
    if (columnas.tomas.empty()) return;
    if (columnas.entero && filas.entero) return copiar(origen, columnas, filas, destino);
    const ptrdiff_t desde = columnas.tomas.front().indice;
    // The last column may also mix in its right neighbour, hence 2 more than its index, unless the
    // picture ends there.
    const ptrdiff_t hasta = std::min<ptrdiff_t>(columnas.tomas.back().indice + 2, origen.ancho);
    // The extra element lets the last sample read a right neighbour. It stays 0 and has weight 0
    // there, so it adds nothing. 16 bits suffice for a row mix: at most 255 * 256 = 65280.
    std::vector<uint16_t> memoria(origen.ancho + 1);
    uint16_t* const mezcla = memoria.data();
    for (ptrdiff_t y = filas.primera; const Eje::Toma fila : filas.tomas) {
        // On the last row the row below is the row itself, with weight 0.
        const ptrdiff_t debajo = std::min<ptrdiff_t>(fila.indice + 1, origen.alto - 1);
        for (ptrdiff_t x = desde; x < hasta; ++x) {
            mezcla[x] = origen.en(x, fila.indice) * (peso_entero - fila.peso) +
                        origen.en(x, debajo) * fila.peso;
        }
        // Adding 0x8000 rounds to nearest. Row mixes of 100 and 200 are stored as 25600 and 51200;
        // at weight 128 they give 9830400, and the shift leaves 150.
        for (uint8_t* muestra = &destino.en(columnas.primera, y++);
             const auto [x, peso] : columnas.tomas) {
            *muestra++ = (mezcla[x] * (peso_entero - peso) + mezcla[x + 1] * peso + 0x8000) >> 16;
        }
    }
}

/// From a picture's matrix and range to the output's.
class CambioDeColor {
public:
    // Full-range luma is squeezed into limited range: 0 becomes 16 and 255 becomes 219 + 16 = 235.
    // The chroma effect is linear, so the results for one level of U and one of V are enough to
    // derive the rest.
    explicit CambioDeColor(const motor::CuadroMotor& cuadro)
        : escala_(cuadro.rango_completo ? 219.0f / 255 : 1),
          origen_(cuadro.rango_completo ? negro : 0),
          por_u_(efecto(cuadro, 1, 0)),
          por_v_(efecto(cuadro, 0, 1)) {}

    void aplicar(const std::array<Muestras<uint8_t>, 3> yuv) const {
        const CambioDeColor cambio = *this;  // A copy cannot alias the samples, so loops vectorise.
        for (ptrdiff_t y = 0; y < yuv[1].alto; ++y) {
            uint8_t* const u = &yuv[1].en(0, y);
            uint8_t* const v = &yuv[2].en(0, y);
            // Two luma rows share this chroma row and must be converted first, while U and V still
            // hold the source's values. Both luma sides must be even.
            for (uint8_t* const luma : {&yuv[0].en(0, 2 * y), &yuv[0].en(0, 2 * y + 1)}) {
                for (ptrdiff_t x = 0; x < yuv[1].ancho; ++x) {
                    const float suma = cambio.origen_ + cambio.de_croma(0, u[x], v[x]);
                    luma[2 * x] = a_byte(luma[2 * x] * cambio.escala_ + suma);
                    luma[2 * x + 1] = a_byte(luma[2 * x + 1] * cambio.escala_ + suma);
                }
            }
            for (ptrdiff_t x = 0; x < yuv[1].ancho; ++x) {
                // Both old values are kept, since the new V also depends on the old U.
                const uint8_t su_u = u[x], su_v = v[x];
                u[x] = a_byte(gris + cambio.de_croma(1, su_u, su_v));
                v[x] = a_byte(gris + cambio.de_croma(2, su_u, su_v));
            }
        }
    }

private:
    /// What so many levels of the picture's U and V add to the output's Y, U and V.
    static std::array<float, 3> efecto(const motor::CuadroMotor& cuadro, float u, float v) {
        const motor::PesosDeLuma de = motor::pesos_de(cuadro.matriz);
        const motor::PesosDeLuma a = motor::pesos_de(motor::Matriz::Bt709);
        const float niveles = cuadro.rango_completo ? 255 : 224;
        // Red and blue here are differences from the source's luma. Green follows because the
        // differences, weighted by the source matrix, add up to zero. `luma` is then how far the
        // BT.709 luma moves. With equal matrices it is 0, and one limited-range level of U gives
        // back exactly one level.
        const float rojo = 2 * (1 - de.rojo) * v / niveles;
        const float azul = 2 * (1 - de.azul) * u / niveles;
        const float verde = -(de.rojo * rojo + de.azul * azul) / de.verde();
        const float luma = a.rojo * rojo + a.verde() * verde + a.azul * azul;
        return {219 * luma, 112 * (azul - luma) / (1 - a.azul), 112 * (rojo - luma) / (1 - a.rojo)};
    }

    float de_croma(size_t componente, int u, int v) const {
        return por_u_[componente] * (u - gris) + por_v_[componente] * (v - gris);
    }

    static uint8_t a_byte(float valor) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): negatives end as 0, and lround is a call.
        return std::clamp(static_cast<int>(valor + 0.5f), 0, 255);
    }

    float escala_;
    float origen_;
    std::array<float, 3> por_u_;
    std::array<float, 3> por_v_;
};

/// Planes of `lados` (width, height and the value that fills it), in one block of the reserve.
std::vector<medios::Plano> planos_lisos(std::span<const std::array<size_t, 3>> lados,
                                        ReservaDePixeles& reserva) {
    constexpr size_t alineacion = 64;  // Encoders read rows in whole vectors.
    const auto paso = [](size_t ancho) {
        return (ancho + alineacion - 1) / alineacion * alineacion;
    };
    size_t bytes = 0;
    // Rows are padded to a multiple of 64 bytes, so 1000 becomes 1024, and each plane has 64 spare
    // bytes after its last row. The fill below covers the padding too.
    for (const auto& [ancho, alto, valor] : lados) bytes += paso(ancho) * alto + alineacion;
    const auto bloque = reserva.tomar(bytes);
    std::vector<medios::Plano> planos;
    uint8_t* libre = bloque.get();
    for (const auto& [ancho, alto, valor] : lados) {
        std::memset(libre, static_cast<int>(valor), paso(ancho) * alto + alineacion);
        // Each plane shares ownership of the whole block while pointing at its own start, so
        // keeping one plane keeps all three planes' memory.
        planos.push_back({{bloque, libre}, paso(ancho)});
        libre += paso(ancho) * alto + alineacion;
    }
    return planos;
}

// At most this many blocks wait to be taken again: more than the pictures waiting between stages.
constexpr size_t bloques_guardados = 8;

}  // namespace

std::shared_ptr<uint8_t[]> ReservaDePixeles::tomar(size_t bytes) {
    std::unique_ptr<uint8_t[]> bloque;
    {
        const std::scoped_lock cerrojo(libres_->cerrojo);
        auto& bloques = libres_->bloques;
        // Only a block of exactly the same size is reused; frames of one size ask for the same
        // number of bytes.
        const auto mismo =
            std::ranges::find_if(bloques, [&](const auto& libre) { return libre.first == bytes; });
        if (mismo != bloques.end()) {
            bloque = std::move(mismo->second);
            bloques.erase(mismo);
        }
    }
    if (!bloque) bloque = std::make_unique_for_overwrite<uint8_t[]>(bytes);
    // The deleter holds its own share of the free list, so a picture may outlive the reserve that
    // made it.
    return {bloque.release(), [libres = libres_, bytes](uint8_t* suelto) {
                // Declared before the lock, so when the list is full the memory is freed after the
                // lock is released.
                std::unique_ptr<uint8_t[]> dueno(suelto);
                const std::scoped_lock cerrojo(libres->cerrojo);
                if (libres->bloques.size() < bloques_guardados) {
                    libres->bloques.emplace_back(bytes, std::move(dueno));
                }
            }};
}

medios::Cuadro remuestrear(const medios::Cuadro& cuadro, uint32_t rotacion, const Encaje& encaje,
                           medios::Tamano tamano, ReservaDePixeles& reserva) {
    const auto [ancho, alto] = tamano;
    // Full-range black starts at 0 because the later conversion raises it to 16; limited-range
    // black starts at 16 and stays there.
    const std::array<std::array<size_t, 3>, 3> lados{
        {{ancho, alto, cuadro.rango_completo ? uint8_t{0} : negro},
         {ancho / 2, alto / 2, gris},
         {ancho / 2, alto / 2, gris}}};
    medios::Cuadro salida{.planos = planos_lisos(lados, reserva),
                          .ancho = ancho,
                          .alto = alto,
                          .formato = medios::FormatoCuadro::Yuv420p};
    const auto destinos = muestras_de<uint8_t>(salida);
    for (size_t i = 0; auto origen : muestras_de<const uint8_t>(cuadro)) {
        // One quarter turn per step, so 270 takes three. Sizes read from `origen` below are those
        // after turning.
        for (uint32_t grados = 0; grados < rotacion; grados += 90) origen = origen.giradas();
        // A chroma sample spans two pixels, which lets the three planes use the same placement in
        // pixels.
        const int grano = i == 0 ? 1 : 2;
        const Muestras<uint8_t>& destino = destinos[i++];
        estirar(origen, {encaje.x, encaje.x_visible, grano, origen.ancho, destino.ancho},
                {encaje.y, encaje.y_visible, grano, origen.alto, destino.alto}, destino);
    }
    if (cuadro.rango_completo || cuadro.matriz != salida.matriz) {
        CambioDeColor(escena::cuadro_para_motor(cuadro)).aplicar(destinos);
    }
    return salida;
}

}  // namespace tovel::render
