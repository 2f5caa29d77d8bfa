#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "base/canal.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivo_json.hpp"
#include "publicar/error.hpp"

namespace tovel::publicar {

/// The pretty JSON text of `valor` as the whole of a file, whose folder must exist, that only the
/// person may read.
template <class T>
Intento<> escribir_archivo(const Ruta& ruta, const T& valor) {
    const auto texto = INTENTAR(como(Error::Formato, json::a_texto_fiel(valor)));
    return de_archivo(plataforma::escribir_atomico(ruta, texto, 0600));
}

/// A list of records with an `id`, in a file that the editor and the terminal both change. Each
/// change is applied, under the folder's lock, to what the file holds at that moment, so neither
/// undoes the other's. A change that could not be written stays in memory and goes with the next.
/// Any thread may use it, and reading never waits for the disk.
template <class T>
class ListaEnDisco {
public:
    using Lista = std::vector<T>;

    /// A file that cannot be read opens as an empty list, and is copied aside before it is
    /// replaced.
    explicit ListaEnDisco(Ruta ruta) : ruta_(std::move(ruta)) { releer(); }

    Lista copia() const { return lista_.copia(); }

    /// The file could not be read when it was last read, and where its copy is kept.
    std::optional<std::string> aviso() const { return aviso_.copia(); }

    std::optional<T> buscar(std::string_view id) const {
        return lista_.con([&](const Lista& lista) {
            const auto* hallado = base::buscar(lista, id, &T::id);
            return hallado ? std::optional(*hallado) : std::nullopt;
        });
    }

    /// Takes in what other programs have written.
    void releer() {
        const std::lock_guard cierre(cambiando_);
        poner_al_dia();
    }

    /// Replaces the record of that id where it stands, or adds it at the end.
    Intento<> poner(T registro) {
        return cambiar([registro = std::move(registro)](Lista& lista) {
            auto* anterior = base::buscar(lista, registro.id, &T::id);
            (anterior ? *anterior : lista.emplace_back()) = registro;
        });
    }

    /// Does not bring back a record that has gone. `cambio` may be kept and called again.
    Intento<> modificar(std::string id, std::function<void(T&)> cambio) {
        return cambiar([id = std::move(id), cambio = std::move(cambio)](Lista& lista) {
            if (auto* registro = base::buscar(lista, id, &T::id)) cambio(*registro);
        });
    }

    Intento<> quitar(std::string id) {
        return cambiar([id = std::move(id)](Lista& lista) {
            std::erase_if(lista, [&](const T& registro) { return registro.id == id; });
        });
    }

private:
    using Cambio = std::function<void(Lista&)>;

    /// False when the file could not be read; what is in memory then stands in for it.
    bool poner_al_dia() {
        auto leida = plataforma::leer_o_apartar<Lista>(ruta_);
        const bool legible = leida.hallado && !leida.danado();
        Lista lista = legible ? std::move(leida.valor) : lista_.copia();
        for (const auto& cambio : sin_escribir_) cambio(lista);
        lista_.poner(std::move(lista));
        aviso_.poner(!leida.danado() ? std::nullopt
                                     : std::optional(i18n::archivo_danado(ruta_, {}, leida.copia,
                                                                          leida.sin_copia)));
        return legible;
    }

    Intento<> cambiar(Cambio cambio) {
        const std::lock_guard cierre(cambiando_);
        sin_escribir_.push_back(std::move(cambio));
        const Ruta carpeta = plataforma::carpeta_de(ruta_);
        const auto creada = plataforma::crear_carpeta_privada(carpeta);
        const auto bloqueo = creada ? plataforma::Bloqueo::tomar(carpeta) : fallo(creada.error());
        const bool legible = poner_al_dia();
        INTENTAR(de_archivo(bloqueo));
        if (!legible && plataforma::existe(ruta_))
            INTENTAR(de_archivo(plataforma::apartar_copia(ruta_)));
        INTENTAR(escribir_archivo(ruta_, lista_.copia()));
        sin_escribir_.clear();
        return {};
    }

    const Ruta ruta_;
    std::mutex cambiando_;
    std::vector<Cambio> sin_escribir_;
    mutable base::Protegido<Lista> lista_;
    base::Protegido<std::optional<std::string>> aviso_;
};

}  // namespace tovel::publicar
