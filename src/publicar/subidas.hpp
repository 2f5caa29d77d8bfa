#pragma once

#include "publicar/cuentas.hpp"
#include "publicar/destinos.hpp"
#include "publicar/envio.hpp"

namespace tovel::publicar {

struct NuevaSubida {
    std::string cuenta;
    Ruta archivo;
    std::optional<Ruta> proyecto;
    Destino destino;
};

struct ListaReproduccion {
    std::string id;
    std::string titulo;

    bool operator==(const ListaReproduccion&) const = default;
};

/// The registry of uploads, kept on disk so that any of the programs can continue one that another
/// left. Any thread may use it; what takes a `parar` goes to the network.
class Subidas {
public:
    explicit Subidas(std::shared_ptr<Cuentas> cuentas, AjustesSubida ajustes = {});
    ~Subidas();

    Cuentas& cuentas() const { return *cuentas_; }
    /// The record of uploads could not be read, and where its copy is kept.
    std::optional<std::string> aviso() const;

    std::optional<Registro> buscar(std::string_view id) const;
    /// Those not started or left half way, oldest first.
    std::vector<Registro> pendientes() const;
    /// All of them, newest first.
    std::vector<Registro> historial() const;
    /// The latest finished upload to that account of this very file, unchanged since.
    std::optional<Registro> ya_subida(std::string_view cuenta, const Ruta& archivo) const;

    /// Checks the request and records it. Nothing is sent.
    Intento<Registro> preparar(NuevaSubida nueva);

    /// Runs an upload to its end, from wherever an earlier run left it, and records the outcome.
    /// A finished one is never sent again, and one that is running elsewhere is refused.
    Intento<ResultadoSubida> ejecutar(const std::string& id, const AvanceSubida& avance = {},
                                      std::stop_token parar = {});

    /// Drops the record and its session; what the service already has stays there.
    Intento<> olvidar(const std::string& id);

    /// The first 50 of the account's channel.
    Intento<std::vector<ListaReproduccion>> listas_reproduccion(const std::string& cuenta,
                                                                std::stop_token parar = {}) const;

private:
    class Ejecucion;

    void marcar_progreso(const std::string& id, uint64_t subido);
    Intento<> anotar_final(const std::string& id, const Intento<ResultadoSubida>& final);
    void olvidar_sesion(const std::string& id);
    Ruta archivo_de_turno(std::string_view id) const;

    const std::shared_ptr<Cuentas> cuentas_;
    const AjustesSubida ajustes_;
    const std::unique_ptr<ListaEnDisco<Registro>> registros_;
};

/// The uploads of a data root that were left half way, oldest first. Unlike opening the registry,
/// this never touches the credential store.
std::vector<Registro> subidas_a_medias(const Ruta& raiz_de_datos);

/// The size and the modification second by which an upload knows its file.
struct Huella {
    uint64_t bytes = 0;
    uint64_t modificado = 0;

    bool es_la_de(const Registro& registro) const {
        return bytes == registro.bytes && modificado == registro.modificado;
    }
};

Intento<Huella> huella_archivo(const Ruta& archivo);

/// The credential store's key for the address of an upload's session.
std::string clave_de_sesion(std::string_view id);

}  // namespace tovel::publicar
