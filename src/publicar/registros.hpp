#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/ruta.hpp"

// What the publishing folder's files hold. No token or secret is ever written with them.
namespace tovel::publicar {

enum class Servicio { YouTube, Drive };
JSON_DECLARAR(Servicio);

std::string_view nombre_de(Servicio servicio);  ///< "YouTube", "Google Drive".
std::string_view clave_de(Servicio servicio);   ///< "youtube", "drive".
/// Its key in any letter case, with or without white space around it.
std::optional<Servicio> servicio_desde_texto(std::string_view texto);

/// The scope that playlists and captions need.
inline constexpr std::string_view alcance_completo =
    "https://www.googleapis.com/auth/youtube.force-ssl";

struct Cuenta {
    std::string id;  ///< The service's key, ":" and the channel or the identity.
    Servicio servicio = Servicio::YouTube;
    std::string nombre;
    std::string email;
    std::optional<std::string> foto;
    std::optional<std::string> canal;
    std::vector<std::string> alcances;
    std::string conectada;

    /// A YouTube identity that has nowhere to upload to.
    bool sin_canal() const { return servicio == Servicio::YouTube && !canal; }
    bool permite_listas_y_subtitulos() const;

    bool operator==(const Cuenta&) const = default;
};
JSON_DECLARAR(Cuenta);

/// The OAuth client that the person registered with the service.
struct Cliente {
    std::string id;
    std::optional<std::string> secreto;  ///< Read from a file that has one, but never written.

    bool operator==(const Cliente&) const = default;
};
JSON_DECLARAR(Cliente);

struct Visibilidad {
    enum class Tipo { Privado, NoListado, Publico, Programado };

    Tipo tipo = Tipo::Privado;
    std::string fecha;  ///< For `Programado`, as the person typed it.

    bool operator==(const Visibilidad&) const = default;
};
JSON_DECLARAR(Visibilidad);

struct DatosYouTube {
    std::string titulo;
    std::string descripcion;
    std::vector<std::string> etiquetas;
    std::string categoria = "22";
    Visibilidad visibilidad;
    bool para_ninos = false;
    std::optional<std::string> idioma;
    std::optional<Ruta> miniatura;
    std::optional<std::string> lista;
    std::optional<std::pair<Ruta, std::string>> subtitulos;  ///< The file and its language.

    bool operator==(const DatosYouTube&) const = default;
};
JSON_DECLARAR(DatosYouTube);

struct DatosDrive {
    std::string nombre;
    std::string carpeta = "tovel";  ///< Found or created by name; blank for none.

    bool operator==(const DatosDrive&) const = default;
};
JSON_DECLARAR(DatosDrive);

struct Destino : std::variant<DatosYouTube, DatosDrive> {
    using variant::variant;

    Servicio servicio() const { return index() == 0 ? Servicio::YouTube : Servicio::Drive; }
    /// The video's title or the file's name, as typed.
    const std::string& titulo() const;
};
JSON_DECLARAR(Destino);

enum class EstadoRegistro { Pendiente, AMedias, Hecha, Error };
JSON_DECLARAR(EstadoRegistro);

/// One upload. `bytes` and `modificado` are the file's when it was prepared: if either changes,
/// it is another file.
struct Registro {
    std::string id;
    Servicio servicio = Servicio::YouTube;
    std::string cuenta;
    Ruta archivo;
    uint64_t bytes = 0;
    uint64_t modificado = 0;
    std::optional<Ruta> proyecto;
    std::string titulo;
    Destino destino;
    EstadoRegistro estado = EstadoRegistro::Pendiente;
    uint64_t subido = 0;  ///< Bytes that the service has confirmed.
    std::optional<std::string> enlace;
    std::optional<std::string> recurso;
    std::string creada;
    std::optional<std::string> terminada;
    std::optional<std::string> detalle;  ///< The error that ended the last run.

    bool operator==(const Registro&) const = default;
};
JSON_DECLARAR(Registro);

/// The present moment as the records keep it.
std::string ahora_texto();

}  // namespace tovel::publicar
