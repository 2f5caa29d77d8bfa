#include "catalogo/estilos/directorio_zip.hpp"

#include <optional>
#include <string>

#include "plataforma/archivos.hpp"

namespace tovel::catalogo {
namespace {

using plataforma::Archivo;

constexpr uint64_t largo_del_final = 22;  // the end record, without the comment that may follow
constexpr uint64_t largo_del_comentario = 65535;
constexpr uint64_t largo_del_localizador = 20;
constexpr uint64_t largo_del_final_64 = 56;
constexpr uint64_t largo_de_la_ficha = 46;  // a directory record, before its name
constexpr size_t pieza = 65536;

constexpr std::string_view firma_de_ficha = "PK\x01\x02";
constexpr std::string_view firma_del_final = "PK\x05\x06";
constexpr std::string_view firma_del_final_64 = "PK\x06\x06";
constexpr std::string_view firma_del_localizador = "PK\x06\x07";

/// Every number in the format is little-endian.
uint64_t numero(std::string_view bytes, size_t desde, size_t largo) {
    uint64_t valor = 0;
    for (size_t i = largo; i-- > 0;)
        valor = valor << 8 | static_cast<unsigned char>(bytes[desde + i]);
    return valor;
}

/// Reads a file through a buffer that holds one piece of it at a time.
class Lector {
public:
    Lector(Archivo archivo, uint64_t tamano) : archivo_(std::move(archivo)), tamano_(tamano) {}

    /// The `largo` bytes at `posicion`, valid until the next call; fails when they are not all in
    /// the file.
    Resultado<std::string_view> en(uint64_t posicion, uint64_t largo) {
        if (posicion > tamano_ || largo > tamano_ - posicion) return fallo("sale del archivo");
        if (posicion < inicio_ || posicion + largo > inicio_ + pieza_.size()) {
            pieza_.resize(std::min(std::max<uint64_t>(largo, pieza), tamano_ - posicion));
            INTENTAR(archivo_.ir_a(posicion));
            pieza_.resize(INTENTAR(archivo_.leer(pieza_)));
            inicio_ = posicion;
            if (pieza_.size() < largo) return fallo("sale del archivo");
        }
        return std::string_view(pieza_).substr(posicion - inicio_, largo);
    }

private:
    Archivo archivo_;
    uint64_t tamano_;
    uint64_t inicio_ = 0;
    std::string pieza_;
};

struct Directorio {
    uint64_t inicio = 0;
    uint64_t largo = 0;
    uint64_t entradas = 0;
};

/// Where the end record at `final` puts the directory, when that is a place in the file before the
/// record and a directory record starts there.
std::optional<Directorio> directorio_de(Lector& lector, uint64_t final) {
    const auto registro = lector.en(final, largo_del_final);
    if (!registro) return std::nullopt;
    Directorio directorio{numero(*registro, 16, 4), numero(*registro, 12, 4),
                          numero(*registro, 10, 2)};
    uint64_t limite = final;
    if (directorio.entradas == 0xFFFF || directorio.largo == 0xFFFF'FFFF ||
        directorio.inicio == 0xFFFF'FFFF) {
        // Too many entries or too far for this record: a larger one says, and a locator just
        // before this one says where that one is.
        if (final < largo_del_localizador) return std::nullopt;
        const auto localizador = lector.en(final - largo_del_localizador, largo_del_localizador);
        if (!localizador || !localizador->starts_with(firma_del_localizador)) return std::nullopt;
        limite = numero(*localizador, 8, 8);
        const auto registro_64 = lector.en(limite, largo_del_final_64);
        if (!registro_64 || !registro_64->starts_with(firma_del_final_64)) return std::nullopt;
        directorio = {numero(*registro_64, 48, 8), numero(*registro_64, 40, 8),
                      numero(*registro_64, 32, 8)};
    }
    if (directorio.inicio > limite || directorio.largo > limite - directorio.inicio)
        return std::nullopt;
    if (directorio.entradas > 0) {
        const auto primera = lector.en(directorio.inicio, firma_de_ficha.size());
        if (!primera || *primera != firma_de_ficha) return std::nullopt;
    }
    return directorio;
}

/// A comment may hold the end record's signature too: the record is the last one that leads to a
/// directory.
Resultado<Directorio> buscar_directorio(Lector& lector, uint64_t tamano) {
    const uint64_t desde = tamano - std::min(tamano, largo_del_final + largo_del_comentario);
    const std::string cola(INTENTAR(lector.en(desde, tamano - desde)));
    for (size_t hasta = cola.size(); hasta >= largo_del_final;) {
        const size_t final = cola.rfind(firma_del_final, hasta - largo_del_final);
        if (final == cola.npos) break;
        if (const auto directorio = directorio_de(lector, desde + final)) return *directorio;
        hasta = final + largo_del_final - 1;
    }
    return fallo("no tiene directorio central");
}

}  // namespace

Resultado<> recorrer_directorio_zip(const Ruta& archivo, uint64_t entradas,
                                    const std::function<void(std::string_view nombre)>& cada) {
    auto abierto = INTENTAR(Archivo::abrir(archivo, Archivo::Modo::Leer));
    const uint64_t tamano = INTENTAR(abierto.tamano());
    Lector lector(std::move(abierto), tamano);
    const Directorio directorio = INTENTAR(buscar_directorio(lector, tamano));
    if (directorio.entradas != entradas)
        return fallo("el directorio central declara {} entradas", directorio.entradas);

    const uint64_t final = directorio.inicio + directorio.largo;
    for (uint64_t posicion = directorio.inicio, i = 0; i < entradas; ++i) {
        const auto ficha = lector.en(posicion, largo_de_la_ficha);
        if (final - posicion < largo_de_la_ficha || !ficha || !ficha->starts_with(firma_de_ficha))
            return fallo("el directorio central está dañado");
        const uint64_t nombre = numero(*ficha, 28, 2);
        const uint64_t resto = numero(*ficha, 30, 2) + numero(*ficha, 32, 2);
        if (final - posicion - largo_de_la_ficha < nombre + resto)
            return fallo("el directorio central está dañado");
        cada(INTENTAR(lector.en(posicion + largo_de_la_ficha, nombre)));
        posicion += largo_de_la_ficha + nombre + resto;
    }
    return {};
}

}  // namespace tovel::catalogo
