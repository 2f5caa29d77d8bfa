/*
 * Keeps the registry of uploads: checks and records new ones, answers questions about them and
 * forgets them. The records live in one list on disk, and the queries filter or reorder a copy of
 * it. An upload's other traces hang from its id: a session in the credential store and a lock file
 * in the accounts' folder, both removed by `olvidar`. `preparar` must come first, since it makes
 * the id that the rest works with.
 */
#include "publicar/subidas.hpp"

#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "plataforma/azar.hpp"
#include "publicar/lista_en_disco.hpp"
#include "publicar/metadatos.hpp"

namespace tovel::publicar {
namespace {

constexpr std::string_view archivo_de_subidas = "subidas.json";

/// Also pins its files down, since the upload may be continued from another folder.
Intento<> preparar_video(DatosYouTube& video, const Cuenta& cuenta) {
    // Just the first problem is reported, even if there are several.
    if (const auto problemas = validar(video); !problemas.empty()) {
        return fallar(Error::Formato, problemas.front().texto());
    }
    // Checked before anything is sent. Found out later, the lack of permission would leave a video
    // already uploaded without its playlist or captions. The error's detail is the scope to ask
    // for.
    if ((video.lista || video.subtitulos) && !cuenta.permite_listas_y_subtitulos()) {
        return fallar(Error::FaltaPermiso, std::string(alcance_completo));
    }
    if (video.miniatura) video.miniatura = plataforma::absoluta(*video.miniatura);
    if (video.subtitulos) video.subtitulos->first = plataforma::absoluta(video.subtitulos->first);
    return {};
}

}  // namespace

// Nanoseconds become whole seconds: 1,999,999,999 gives 1. A time before 1970 is negative and
// becomes 0, since converting it to unsigned would give a huge number. Records store these same
// units, so changing them would make old records stop matching their files.
Intento<Huella> huella_archivo(const Ruta& archivo) {
    const auto sello = INTENTAR(de_archivo(plataforma::metadatos(archivo))).sello;
    return Huella{sello.bytes,
                  static_cast<uint64_t>(std::max<int64_t>(sello.modificado_ns / 1'000'000'000, 0))};
}

std::string clave_de_sesion(std::string_view id) {
    return fmt::format("subida:{}", id);
}

std::optional<std::string> Subidas::aviso() const {
    return registros_->aviso();
}

std::vector<Registro> subidas_a_medias(const Ruta& raiz_de_datos) {
    auto registros =
        ListaEnDisco<Registro>(carpeta_de_publicar(raiz_de_datos) / archivo_de_subidas).copia();
    // Narrower than `pendientes`, which also keeps those not started. Erasing leaves the order of
    // the rest as it was.
    std::erase_if(registros, [](const Registro& registro) {
        return registro.estado != EstadoRegistro::AMedias;
    });
    return registros;
}

// `registros_` is built from the member `cuentas_`, because the parameter has already been moved
// from. This needs `cuentas_` to stay declared before `registros_` in the class. `cuentas` must
// not be null.
Subidas::Subidas(std::shared_ptr<Cuentas> cuentas, AjustesSubida ajustes)
    : cuentas_(std::move(cuentas)),
      ajustes_(ajustes),
      registros_(
          std::make_unique<ListaEnDisco<Registro>>(cuentas_->carpeta() / archivo_de_subidas)) {}

// Defined here, where `lista_en_disco.hpp` is included, because the `unique_ptr` needs the
// complete list type to delete it.
Subidas::~Subidas() = default;

std::optional<Registro> Subidas::buscar(std::string_view id) const {
    return registros_->buscar(id);
}

std::vector<Registro> Subidas::pendientes() const {
    auto registros = registros_->copia();
    std::erase_if(registros, [](const Registro& registro) {
        return registro.estado == EstadoRegistro::Hecha || registro.estado == EstadoRegistro::Error;
    });
    return registros;
}

std::vector<Registro> Subidas::historial() const {
    auto registros = registros_->copia();
    std::ranges::reverse(registros);
    return registros;
}

std::optional<Registro> Subidas::ya_subida(std::string_view cuenta, const Ruta& archivo) const {
    const auto huella = huella_archivo(archivo);
    // A file whose size and time cannot be read counts as not uploaded, not as an error.
    if (!huella) return std::nullopt;
    // `historial` goes from newest to oldest, so the first match is the latest upload. It returns
    // a copy, which is why the record can be moved out.
    for (auto& registro : historial()) {
        if (registro.estado == EstadoRegistro::Hecha && registro.cuenta == cuenta &&
            huella->es_la_de(registro) && plataforma::mismo_archivo(registro.archivo, archivo)) {
            return std::move(registro);
        }
    }
    return std::nullopt;
}

// Nothing is recorded until every check has passed, so a refused request leaves no trace in the
// registry.
Intento<Registro> Subidas::preparar(NuevaSubida nueva) {
    const auto cuenta = cuentas_->buscar(nueva.cuenta);
    if (!cuenta) return fallar(Error::SinCuenta, nueva.cuenta);
    if (cuenta->servicio != nueva.destino.servicio()) {
        return fallar(Error::Formato, fmt::format("la cuenta {} es de {}", cuenta->id,
                                                  nombre_de(cuenta->servicio)));
    }
    // Works on `nueva.destino` itself, so the record below gets the absolute paths.
    if (auto* video = std::get_if<DatosYouTube>(&nueva.destino))
        INTENTAR(preparar_video(*video, *cuenta));
    const auto huella = INTENTAR(huella_archivo(nueva.archivo));
    if (huella.bytes == 0) return fallar(Error::Formato, "archivo vacío");

    // Six random bytes give an id of 12 hexadecimal digits. The state is left at its default,
    // `Pendiente`, with no bytes sent. `titulo` is trimmed, while `destino` keeps it as typed.
    const Registro registro{.id = base::a_hex(plataforma::bytes_al_azar(6)),
                            .servicio = cuenta->servicio,
                            .cuenta = cuenta->id,
                            .archivo = plataforma::absoluta(nueva.archivo),
                            .bytes = huella.bytes,
                            .modificado = huella.modificado,
                            .proyecto = nueva.proyecto,
                            .titulo = std::string(base::recortar(nueva.destino.titulo())),
                            .destino = nueva.destino,
                            .creada = ahora_texto()};
    // A record that cannot be written would keep every other one from being saved.
    INTENTAR(como(Error::Formato, json::a_texto_fiel(registro)));
    INTENTAR(registros_->poner(registro));
    return registro;
}

// Failing to delete the session or the lock file is ignored, since an upload may have neither. The
// result is that of removing the record.
Intento<> Subidas::olvidar(const std::string& id) {
    olvidar_sesion(id);
    std::ignore = plataforma::borrar(archivo_de_turno(id));
    return registros_->quitar(id);
}

void Subidas::olvidar_sesion(const std::string& id) {
    std::ignore = cuentas_->almacen().borrar(clave_de_sesion(id));
}

// Ids made by `preparar` are hexadecimal and need no encoding; it is for other text that a caller
// may pass as an id.
Ruta Subidas::archivo_de_turno(std::string_view id) const {
    return cuentas_->carpeta() / fmt::format(".{}.lock", base::codificar_porcentajes(id));
}

Intento<std::vector<ListaReproduccion>> Subidas::listas_reproduccion(const std::string& cuenta,
                                                                     std::stop_token parar) const {
    const auto token = INTENTAR(cuentas_->token_acceso(cuenta, parar));
    const auto pagina = INTENTAR(Api(parar).obtener_json(
        cuentas_->extremos().api + "/youtube/v3/playlists?part=snippet&mine=true&maxResults=50",
        token));
    std::vector<ListaReproduccion> listas;
    for (const auto& lista : pagina["items"].elementos()) {
        // An entry without a text id is skipped, since nothing could be added to it; one without a
        // title is kept. Further pages are not requested.
        if (const auto* id = lista["id"].texto())
            listas.push_back({*id, lista["snippet"]["title"].texto_o()});
    }
    return listas;
}

}  // namespace tovel::publicar
