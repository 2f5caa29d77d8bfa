/*
 * Runs one upload from its registry entry to its published result, resuming an earlier attempt
 * where possible. `Subidas::ejecutar` takes a lock for the upload, rereads the registry and hands
 * the entry to an `Ejecucion`. That object continues the stored session or opens a new one, sends
 * the bytes and completes the video or file. Progress and outcome go back to the registry, while
 * the session address lives in the credential store. The session is forgotten only after the
 * outcome is written, so an interruption in between can still be recovered.
 */
#include "publicar/lista_en_disco.hpp"
#include "publicar/subidas.hpp"

namespace tovel::publicar {
namespace {

// Least time between two progress notes in the registry during a transfer; the caller's `avance`
// hears of every step.
constexpr std::chrono::seconds entre_anotaciones{5};

bool ha_caducado(const Intento<json::Valor>& envio) {
    return !envio && envio.error().tipo == Error::Sesion;
}

/// Two runs of one upload would publish it twice.
Intento<plataforma::Bloqueo> tomar_turno(const Ruta& archivo) {
    INTENTAR(de_archivo(plataforma::Archivo::abrir(archivo, plataforma::Archivo::Modo::Editar)));
    auto turno = INTENTAR(de_archivo(plataforma::Bloqueo::probar(archivo)));
    // No lock without an error means that another run holds it.
    if (!turno) return fallar(Error::Formato, "la subida ya está en marcha");
    return std::move(*turno);
}

}  // namespace

/// One run of one upload, on the caller's thread.
class Subidas::Ejecucion {
public:
    Ejecucion(Subidas& subidas, const Registro& registro, const AvanceSubida& avance,
              std::stop_token parar)
        : subidas_(subidas),
          cuentas_(*subidas.cuentas_),
          registro_(registro),
          avance_(avance),
          parar_(parar),
          api_(parar, subidas.ajustes_.plazo) {}

    Intento<ResultadoSubida> hacer() {
        if (!INTENTAR(huella_archivo(registro_.archivo)).es_la_de(registro_)) {
            return fallar(Error::Formato, "el archivo cambió desde que se preparó la subida");
        }
        // Taken after the content check and passed along with each `Envio`, which ties the sending
        // to the file as it was at this moment.
        sello_ = plataforma::sello(registro_.archivo);
        auto creado = seguir_o_empezar();
        // A session can also expire while bytes are being sent. The upload then starts over once,
        // from byte 0; a second expiry is returned as the error.
        if (ha_caducado(creado)) creado = empezar();
        return completar(INTENTAR(std::move(creado)));
    }

private:
    Intento<json::Valor> seguir_o_empezar() {
        const auto sesion =
            INTENTAR(como(Error::Almacen, cuentas_.almacen().leer(clave_de_sesion(registro_.id))));
        if (!sesion) return empezar();
        const Envio envio{*sesion, registro_.archivo, registro_.bytes, sello_};
        // The service, not the registry, says where to resume. The answer holds either the JSON of
        // an upload that had already finished or the number of bytes received, from which sending
        // goes on.
        auto estado = consultar(api_, envio);
        // Only an expired session justifies starting again. Other errors, such as a lost network,
        // are returned and leave the stored session for a later run.
        if (!estado)
            return estado.error().tipo == Error::Sesion ? empezar() : fallo(estado.error());
        if (auto* creado = std::get_if<json::Valor>(&*estado)) return std::move(*creado);
        return enviar(envio, std::get<uint64_t>(*estado));
    }

    Intento<json::Valor> empezar() {
        const auto sesion = INTENTAR(abrir_sesion());
        // Saved before the first byte travels, so that an interruption at any later point finds a
        // session to resume.
        INTENTAR(como(Error::Almacen,
                      cuentas_.almacen().guardar(clave_de_sesion(registro_.id), sesion)));
        subidas_.marcar_progreso(registro_.id, 0);
        return enviar({sesion, registro_.archivo, registro_.bytes, sello_}, 0);
    }

    Intento<std::string> abrir_sesion() {
        const auto pedir = [this](std::string token) {
            const Acceso acceso{api_, cuentas_.extremos(), std::move(token)};
            return std::visit(
                [&](const auto& datos) { return pedir_sesion(acceso, registro_, datos); },
                registro_.destino);
        };
        auto sesion = pedir(INTENTAR(cuentas_.token_acceso(registro_.cuenta, parar_)));
        // A token may be refused before its expected expiry, for instance when access was
        // withdrawn. One 401 gets one fresh token and one more try; other errors are returned as
        // they are.
        if (sesion || sesion.error().codigo != 401) return sesion;
        return pedir(INTENTAR(cuentas_.refrescar(registro_.cuenta, parar_)));
    }

    Intento<json::Valor> enviar(const Envio& envio, uint64_t desde) {
        auto anotado = base::Reloj::now();
        uint64_t confirmado = desde;
        const auto informar = [&](const Progreso& progreso) {
            if (avance_) avance_(progreso);
            confirmado = progreso.enviado;
            if (base::Reloj::now() - anotado < entre_anotaciones) return;
            anotado = base::Reloj::now();
            subidas_.marcar_progreso(registro_.id, confirmado);
        };
        auto creado = enviar_trozos(api_, envio, desde, subidas_.ajustes_, informar, parar_);
        // Notes made during the transfer can lag by up to the interval, so a failure records the
        // last confirmed count. Success needs no note here, since `anotar_final` sets the full
        // size.
        if (!creado) subidas_.marcar_progreso(registro_.id, confirmado);
        return creado;
    }

    Intento<ResultadoSubida> completar(const json::Valor& creado) {
        const auto* video = std::get_if<DatosYouTube>(&registro_.destino);
        if (!video) return completar_archivo(creado);
        // Past stopping: the video is published, and no later run would make up for a step.
        Api api({}, subidas_.ajustes_.plazo);
        // Returns the failure to get a token instead of leaving `completar`, so that
        // `completar_video` can turn it into warnings for a video that is already up.
        const auto acceder = [&]() -> Intento<Acceso> {
            return Acceso{api, cuentas_.extremos(),
                          INTENTAR(cuentas_.token_acceso(registro_.cuenta))};
        };
        return completar_video(acceder(), *video, creado);
    }

    Subidas& subidas_;
    Cuentas& cuentas_;
    // This and `avance_` are references to the caller's objects, so an `Ejecucion` must not
    // outlive the call that made it.
    const Registro& registro_;
    const AvanceSubida& avance_;
    const std::stop_token parar_;
    Api api_;
    std::optional<plataforma::Sello> sello_;
};

Intento<ResultadoSubida> Subidas::ejecutar(const std::string& id, const AvanceSubida& avance,
                                           std::stop_token parar) {
    const auto no_existe = fallar(Error::Formato, "no hay subida " + id);
    // Another program may have prepared it since this one read the registry.
    if (!buscar(id)) registros_->releer();
    if (!buscar(id)) return no_existe;
    const auto turno = INTENTAR(tomar_turno(archivo_de_turno(id)));
    // Another program may have finished it, or forgotten it, since this one looked.
    registros_->releer();
    // Looked up again under the lock. An entry that is already `Hecha` gives back its stored link
    // and id without uploading, and one that has vanished gives `no_existe`.
    const auto registro = buscar(id);
    const bool queda_por_hacer = registro && registro->estado != EstadoRegistro::Hecha;

    Intento<ResultadoSubida> final = no_existe;
    if (queda_por_hacer) {
        final = Ejecucion(*this, *registro, avance, parar).hacer();
        INTENTAR(anotar_final(id, final));
        // After an error that allows continuing, the session is kept for the next run. If the
        // outcome could not be written, the line above has already returned and the session also
        // stays.
        if (final || !final.error().se_puede_seguir()) olvidar_sesion(id);
    } else if (registro) {
        final = ResultadoSubida{registro->enlace.value_or(""), registro->recurso.value_or("")};
    }
    // The lock file goes once the upload is done or no longer registered; after a failed run it
    // stays for the next attempt.
    if (final || !registro) std::ignore = plataforma::borrar(archivo_de_turno(id));
    return final;
}

void Subidas::marcar_progreso(const std::string& id, uint64_t subido) {
    // Failure to note progress is ignored: it must not stop a transfer that is going well, and
    // resuming asks the service for the count.
    std::ignore = registros_->modificar(id, [subido](Registro& registro) {
        registro.estado = EstadoRegistro::AMedias;
        registro.subido = subido;
    });
}

Intento<> Subidas::anotar_final(const std::string& id, const Intento<ResultadoSubida>& final) {
    return registros_->modificar(id, [final, ahora = ahora_texto()](Registro& registro) {
        // Clears the message of an earlier attempt, so that neither success nor a cancellation
        // shows an old error.
        registro.detalle.reset();
        if (!final) {
            const Error& error = final.error();
            registro.estado =
                error.se_puede_seguir() ? EstadoRegistro::AMedias : EstadoRegistro::Error;
            if (error.tipo != Error::Cancelada) registro.detalle = error.texto();
            return;
        }
        registro.estado = EstadoRegistro::Hecha;
        registro.subido = registro.bytes;
        registro.enlace = final->enlace;
        registro.recurso = final->recurso;
        registro.terminada = ahora;
    });
}

}  // namespace tovel::publicar
