/*
 * Stores secrets in the desktop's keyring through libsecret, under a fixed service name plus the
 * caller's key. Keys and values are first checked as text, and then one mutex lets a single
 * operation at a time reach the library. Reading and deleting begin with `existe`, which unlocks
 * the entry if needed and separates a missing one from a locked one. GLib errors pass through
 * `comprobar`, which turns them into results.
 */
#include "plataforma/credenciales.hpp"

#include <mutex>

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::plataforma {
namespace {

// Part of what each lookup matches, so a change would leave the entries already stored unfound.
constexpr const char* servicio = "tovel";
constexpr std::string_view sin_acceso = "Couldn't access platform secure storage";

// With no flags, libsecret matches the schema's name as well as the attributes.
const SecretSchema esquema = {
    .name = "tovel.Credencial",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {"username", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Takes ownership of the error and frees it once its message is copied; null is success. After a
// success the caller's pointer is still null, as GLib requires before it is passed to another
// call.
Resultado<> comprobar(GError* error) {
    const base::Dueno<GError, g_error_free> dueno(error);
    if (error) return fallo("{}: {}", sin_acceso, error->message);
    return {};
}

/// D-Bus only carries UTF-8 without NUL.
Resultado<std::string> como_texto(std::string_view bytes) {
    // C strings end at a NUL, so a key holding one would name a different entry.
    if (!base::es_utf8(bytes) || bytes.contains('\0')) return fallo("Data is not UTF-8 encoded");
    return std::string(bytes);
}

/// Whether there is an entry, asking the person to unlock it if need be. libsecret's plain calls
/// treat an entry that stays locked as missing, and so a refusal as a success. This goes by D-Bus
/// paths because its search for items leaks with each one that it finds.
Resultado<bool> existe(const std::string& clave) {
    GError* error = nullptr;
    const base::Dueno<SecretService, g_object_unref> secretos(
        secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error));
    INTENTAR(comprobar(error));
    const base::Dueno<GHashTable, g_hash_table_unref> atributos(
        secret_attributes_build(&esquema, "service", servicio, "username", clave.c_str(), nullptr));
    gchar** abiertas = nullptr;
    gchar** cerradas = nullptr;
    // Captures by reference, so it frees what the search puts there later, on the early returns
    // too.
    const base::AlSalir liberar([&] { g_strfreev(abiertas), g_strfreev(cerradas); });
    secret_service_search_for_dbus_paths_sync(secretos.get(), &esquema, atributos.get(), nullptr,
                                              &abiertas, &cerradas, &error);
    INTENTAR(comprobar(error));
    // With nothing locked, the unlocked list gives the answer. One locked match is enough to ask
    // for unlocking, even beside unlocked ones.
    if (!cerradas || !*cerradas) return abiertas && *abiertas;

    const int desbloqueadas = secret_service_unlock_dbus_paths_sync(
        secretos.get(), const_cast<const gchar**>(cerradas), nullptr, nullptr, &error);
    INTENTAR(comprobar(error));
    // No error is set when the person dismisses the prompt; the count of zero shows it.
    if (desbloqueadas <= 0) return fallo("{}: the keyring is locked", sin_acceso);
    return true;
}

class AlmacenSistema final : public AlmacenCredenciales {
public:
    // An entry with the same attributes is replaced.
    Resultado<> guardar(std::string_view clave, std::string_view valor) override {
        const auto nombre = INTENTAR(como_texto(clave));
        auto secreto = INTENTAR(como_texto(valor));
        const auto etiqueta = fmt::format("{}.{}", nombre, servicio);
        const std::lock_guard cierre(mutex_);
        GError* error = nullptr;
        const bool guardado = secret_password_store_sync(
            &esquema, SECRET_COLLECTION_DEFAULT, etiqueta.c_str(), secreto.c_str(), nullptr, &error,
            "service", servicio, "username", nombre.c_str(), nullptr);
        // Before the checks, which may return early and would leave this copy in memory.
        secret_password_wipe(secreto.data());
        INTENTAR(comprobar(error));
        if (!guardado) return fallo("{}: the keyring is locked", sin_acceso);
        return {};
    }

    // An empty optional means that there is no such entry; a locked or unreadable one is an error.
    Resultado<std::optional<std::string>> leer(std::string_view clave) override {
        const auto nombre = INTENTAR(como_texto(clave));
        const std::lock_guard cierre(mutex_);
        if (!INTENTAR(existe(nombre))) return std::optional<std::string>();
        GError* error = nullptr;
        const base::Dueno<gchar, secret_password_free> secreto(secret_password_lookup_sync(
            &esquema, nullptr, &error, "service", servicio, "username", nombre.c_str(), nullptr));
        INTENTAR(comprobar(error));
        // `existe` has just found it, so null cannot pass for a missing entry.
        if (!secreto) return fallo("{}: the entry could not be read", sin_acceso);
        // Checked again, since other programs can write to the keyring.
        return std::optional(INTENTAR(como_texto(secreto.get())));
    }

    // Deleting an entry that does not exist succeeds.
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
    // Built on first use, once even if threads race for it. A second instance would bring a second
    // mutex, and the two could enter libsecret together.
    static const Almacen unico = std::make_shared<AlmacenSistema>();
    return unico;
}

}  // namespace tovel::plataforma
