#pragma once

#include <functional>
#include <map>
#include <set>
#include <stop_token>

#include "base/canal.hpp"
#include "fuentes/fuentes.hpp"
#include "fuentes/piezas.hpp"

namespace tovel::fuentes {

/// Takes above this size are sent as a smaller copy.
inline constexpr uint64_t maximo_sin_convertir = 90 << 20;

/// Re-encodes a take as the M4A file `destino`.
using ConvertidorAudio =
    std::function<Resultado<>(const Ruta& origen, const Ruta& destino, std::stop_token parar)>;

/// One attempt at delivering a take. The upload address comes from a project file, which anybody
/// may have written, so the source's token only goes to the source's own server or to one that its
/// list names for uploads.
class Entrega {
public:
    Entrega(Ruta raiz_de_datos, plataforma::Almacen almacen, ConvertidorAudio convertidor);

    Intento<> enviar(std::string_view fuente, const Ruta& archivo, const std::string& url,
                     std::stop_token parar);

    /// Remembers the servers that a list names, which spares fetching it again and still vouches
    /// for a piece that has since left it. From any thread.
    void anotar_lista(const Fuente& fuente, const std::vector<Pieza>& piezas);

private:
    Intento<> comprobar_destino(std::string_view id, const std::string& token,
                                const std::string& url, std::stop_token parar);
    Intento<> convertir(const Ruta& archivo, const Ruta& copia, std::stop_token parar) const;

    const Ruta raiz_;
    const plataforma::Almacen almacen_;
    const ConvertidorAudio convertidor_;
    /// By the address of the list that named them.
    base::Protegido<std::map<std::string, std::set<std::string>>> origenes_;
};

}  // namespace tovel::fuentes
