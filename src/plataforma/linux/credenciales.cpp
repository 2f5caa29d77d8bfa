#include "plataforma/credenciales.hpp"

#include <mutex>

#include <libsecret/secret.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::plataforma {
namespace {

constexpr const char* servicio = "tovel";
constexpr std::string_view sin_acceso = "Couldn't access platform secure storage";

const SecretSchema esquema = {
    .name = "tovel.Credencial",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {"username", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

Resultado<> comprobar(GError* error) {
    const base::Dueno<GError, g_error_free> dueno(error);
    if (error) return fallo("{}: {}", sin_acceso, error->message);
    return {};
}

/// D-Bus only carries UTF-8 without NUL.
Resultado<std::string> como_texto(std::string_view bytes) {
    if (!base::es_utf8(bytes) || bytes.contains('\0')) return fallo("Data is not UTF-8 encoded");
    return std::string(bytes);
}

/// Whether there is an entry, asking the person to unlock it if need be. libsecret's plain calls
/// treat an entry that stays locked as missing, and so a refusal as a success.
Resultado<bool> existe(const std::string& clave) {
    GError* error = nullptr;
    GList* halladas =
        secret_password_search_sync(&esquema, SECRET_SEARCH_UNLOCK, nullptr, &error, "service",
                                    servicio, "username", clave.c_str(), nullptr);
    const base::AlSalir liberar([&] { g_list_free_full(halladas, g_object_unref); });
    INTENTAR(comprobar(error));
    if (!halladas) return false;
    if (SECRET_IS_ITEM(halladas->data) && secret_item_get_locked(SECRET_ITEM(halladas->data))) {
        return fallo("{}: the keyring is locked", sin_acceso);
    }
    return true;
}

class AlmacenSistema final : public AlmacenCredenciales {
public:
    Resultado<> guardar(std::string_view clave, std::string_view valor) override {
        const auto nombre = INTENTAR(como_texto(clave));
        auto secreto = INTENTAR(como_texto(valor));
        const auto etiqueta = fmt::format("{}.{}", nombre, servicio);
        const std::lock_guard cierre(mutex_);
        GError* error = nullptr;
        const bool guardado = secret_password_store_sync(
            &esquema, SECRET_COLLECTION_DEFAULT, etiqueta.c_str(), secreto.c_str(), nullptr, &error,
            "service", servicio, "username", nombre.c_str(), nullptr);
        secret_password_wipe(secreto.data());
        INTENTAR(comprobar(error));
        if (!guardado) return fallo("{}: the keyring is locked", sin_acceso);
        return {};
    }

    Resultado<std::optional<std::string>> leer(std::string_view clave) override {
        const auto nombre = INTENTAR(como_texto(clave));
        const std::lock_guard cierre(mutex_);
        if (!INTENTAR(existe(nombre))) return std::optional<std::string>();
        GError* error = nullptr;
        const base::Dueno<gchar, secret_password_free> secreto(secret_password_lookup_sync(
            &esquema, nullptr, &error, "service", servicio, "username", nombre.c_str(), nullptr));
        INTENTAR(comprobar(error));
        if (!secreto) return fallo("{}: the entry could not be read", sin_acceso);
        return std::optional(INTENTAR(como_texto(secreto.get())));
    }

    Resultado<> borrar(std::string_view clave) override {
        const auto nombre = INTENTAR(como_texto(clave));
        const std::lock_guard cierre(mutex_);
        if (!INTENTAR(existe(nombre))) return {};
        GError* error = nullptr;
        secret_password_clear_sync(&esquema, nullptr, &error, "service", servicio, "username",
                                   nombre.c_str(), nullptr);
        return comprobar(error);
    }

private:
    /// libsecret shares one session with the service, and opening it from two threads breaks it.
    std::mutex mutex_;
};

}  // namespace

Almacen almacen_del_sistema() {
    static const Almacen unico = std::make_shared<AlmacenSistema>();
    return unico;
}

}  // namespace tovel::plataforma
