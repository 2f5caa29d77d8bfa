/*
 * Runs child programs, feeds their input and gathers what they write. Proceso::lanzar makes the
 * streams and engendrar starts the child; escribir, leer_linea and esperar then move data through
 * Estado::bombear, so output that arrives during one call is kept in fin for the next. The pid
 * stays nonzero until the child is reaped, and only until then may its group be signalled.
 * lanzar_suelto instead starts a child on the null device and leaves the reaping to a detached
 * thread.
 */
#include "plataforma/procesos.hpp"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/linux/posix.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

using Flujos = std::array<Descriptor, 3>;

std::unexpected<std::string> fallo_numero(int numero) {
    return fallo(std::generic_category().message(numero));
}

// The pointers lead into textos, which must outlive the list unchanged. The null at the end is how
// the system finds where the list stops.
std::vector<char*> punteros(std::vector<std::string>& textos) {
    std::vector<char*> lista;
    for (std::string& texto : textos) lista.push_back(texto.data());
    lista.push_back(nullptr);
    return lista;
}

std::vector<std::string> entorno_de(const Comando& comando) {
    std::vector<std::string> entorno;
    for (char** variable = environ; *variable; ++variable) {
        const std::string texto = *variable;
        // An inherited variable that the command also sets is left out, so that its name does not
        // appear twice.
        if (!comando.entorno.contains(texto.substr(0, texto.find('=')))) entorno.push_back(texto);
    }
    for (const auto& [nombre, valor] : comando.entorno) entorno.push_back(nombre + '=' + valor);
    return entorno;
}

/// Starts the program in a process group of its own, so that its children can be ended with it.
/// A stream without a descriptor is the null device.
Resultado<pid_t> engendrar(const Comando& comando, const Flujos& flujos) {
    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acciones);
    posix_spawnattr_init(&atributos);
    const base::AlSalir liberar([&] {
        posix_spawn_file_actions_destroy(&acciones);
        posix_spawnattr_destroy(&atributos);
    });
    // Here i is the number that the stream gets in the child: 0 for input, 1 for output, 2 for
    // errors.
    for (int i = 0; const Descriptor& flujo : flujos) {
        flujo ? posix_spawn_file_actions_adddup2(&acciones, *flujo, i++)
              : posix_spawn_file_actions_addopen(&acciones, i++, "/dev/null", O_RDWR, 0);
    }
    // Actions run in the order they were added, so this closes the originals only after they have
    // been copied to 0, 1 and 2.
    posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
    if (!comando.carpeta.empty()) {
        // The child changes folder before it loads the program, so a relative program path with a
        // slash in it is looked up from this folder.
        posix_spawn_file_actions_addchdir_np(&acciones, comando.carpeta.c_str());
    }
    sigset_t senales;
    sigemptyset(&senales);
    // A new program inherits blocked and ignored signals; the empty mask and the default actions
    // keep this thread's settings from reaching it.
    posix_spawnattr_setsigmask(&atributos, &senales);
    sigfillset(&senales);
    posix_spawnattr_setsigdefault(&atributos, &senales);
    posix_spawnattr_setflags(
        &atributos, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    auto argumentos = comando.argumentos;
    argumentos.insert(argumentos.begin(), comando.programa.string());
    auto entorno = entorno_de(comando);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, comando.programa.c_str(), &acciones, &atributos,
                                   punteros(argumentos).data(), punteros(entorno).data());
    // posix_spawnp returns its error and does not report it through errno.
    if (error != 0) return fallo_numero(error);
    return pid;
}

int recoger(pid_t pid) {
    int estado = 0;
    sin_interrupcion([&] { return waitpid(pid, &estado, 0); });
    // As shells do, a death by signal is told as 128 plus its number: SIGKILL, which is 9, gives
    // 137.
    return WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : WEXITSTATUS(estado);
}

}  // namespace

struct Proceso::Estado {
    pid_t pid = 0;  ///< Zero once it has been waited for.
    Flujos flujos;
    FinDeProceso fin;

    // A child that was not waited for is killed with its group and then reaped, so that no zombie
    // is left.
    ~Estado() {
        if (pid == 0) return;
        kill(-pid, SIGKILL);
        recoger(pid);
    }

    /// It stays a zombie, so its process group cannot be reused before we are done with it.
    bool ha_terminado() const {
        siginfo_t datos{};
        // With WNOHANG the call also succeeds when the child is still running, and si_pid then
        // stays zero. A call that fails counts as an end, so that nobody waits forever.
        return waitid(P_PID, static_cast<id_t>(pid), &datos, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               datos.si_pid != 0;
    }

    void leer(Descriptor& flujo, std::string& destino) {
        char bufer[65536];
        const ssize_t leidos = sin_interrupcion([&] { return read(*flujo, bufer, sizeof bufer); });
        if (leidos > 0) {
            destino.append(bufer, static_cast<size_t>(leidos));
        } else {
            // End of file and a read error both close the stream, which tells the callers that no
            // more will come.
            flujo = {};
        }
    }

    /// Moves whatever is ready, in both directions so that neither side blocks the other.
    bool bombear(std::string_view& pendiente, int espera_ms) {
        // poll passes over negative descriptors, so a closed stream, or the input when there is
        // nothing to send, is not watched.
        pollfd listos[] = {{pendiente.empty() ? -1 : *flujos[0], POLLOUT, 0},
                           {*flujos[1], POLLIN, 0},
                           {*flujos[2], POLLIN, 0}};
        if (poll(listos, 3, espera_ms) <= 0) return false;
        if (listos[0].revents) {
            // A blocking send could wait on a child that is itself waiting for us to read its
            // output. This one takes what fits, and the rest stays in pendiente.
            const ssize_t escritos =
                send(*flujos[0], pendiente.data(), pendiente.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (escritos >= 0) {
                pendiente.remove_prefix(static_cast<size_t>(escritos));
            } else if (errno != EAGAIN && errno != EINTR) {
                // The child no longer takes input; closing the stream is what ends the loop in
                // escribir.
                flujos[0] = {};
            }
        }
        if (listos[1].revents) leer(flujos[1], fin.salida);
        if (listos[2].revents) leer(flujos[2], fin.errores);
        return true;
    }
};

Proceso::Proceso(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
Proceso::Proceso(Proceso&&) noexcept = default;
Proceso& Proceso::operator=(Proceso&&) noexcept = default;
Proceso::~Proceso() = default;

Resultado<Proceso> Proceso::lanzar(const Comando& comando) {
    auto estado = std::make_unique<Estado>();
    Flujos suyos;
    for (size_t i = 0; i < suyos.size(); ++i) {
        // Its input is a socket, which can be written to without risking SIGPIPE.
        int par[2];
        if ((i == 0 ? socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par)
                    : pipe2(par, O_CLOEXEC))) {
            return fallo_numero(errno);
        }
        // The two ends of a socket pair are alike, and the first end of a pipe is the one to read,
        // so par[0] is ours in all three cases.
        estado->flujos[i] = Descriptor(par[0]);
        suyos[i] = Descriptor(par[1]);
    }
    estado->pid = INTENTAR(engendrar(comando, suyos));
    // Our copies of the child's ends close on return; while they were open, its output would never
    // reach end of file.
    return Proceso(std::move(estado));
}

uint32_t Proceso::id() const {
    return static_cast<uint32_t>(estado_->pid);
}

// Output is gathered meanwhile, so a child that fills its pipe does not block. The result is false
// if the input closed before everything was sent.
bool Proceso::escribir(std::string_view datos) {
    while (!datos.empty() && estado_->flujos[0]) estado_->bombear(datos, -1);
    return datos.empty();
}

std::optional<std::string> Proceso::leer_linea(std::chrono::milliseconds plazo) {
    std::string& salida = estado_->fin.salida;
    const auto limite = base::Reloj::now() + plazo;
    // Each wait lasts at most 20 ms, so the limit is checked often. With "uno\ndos" read, the
    // result is "uno" and "dos" stays for later; text without a line break is not returned.
    for (std::string_view nada; !salida.contains('\n'); estado_->bombear(nada, 20)) {
        if (!estado_->flujos[1] || base::Reloj::now() > limite) return std::nullopt;
    }
    std::string linea = salida.substr(0, salida.find('\n'));
    salida.erase(0, linea.size() + 1);
    return linea;
}

void Proceso::matar() {
    // A negative number addresses the whole process group.
    if (estado_->pid != 0) kill(-estado_->pid, SIGKILL);
}

FinDeProceso Proceso::esperar(const OpcionesDeProceso& opciones) {
    Estado& estado = *estado_;
    const auto inicio = base::Reloj::now();
    for (std::string_view pendiente = opciones.entrada; estado.pid != 0;) {
        // Closing the input once all is sent gives the child its end of file; many programs wait
        // for it before they finish.
        if (pendiente.empty()) estado.flujos[0] = {};
        // A child of its own may keep the pipes open, so its end is not told by them alone.
        const bool terminado = estado.ha_terminado();
        // With both outputs closed poll is little more than a pause, kept to 1 ms so that the end
        // is noticed soon.
        const bool callado = !estado.flujos[1] && !estado.flujos[2];
        const bool hubo_datos = estado.bombear(pendiente, terminado ? 0 : callado ? 1 : 20);
        if (opciones.al_leer && !estado.fin.salida.empty()) {
            opciones.al_leer(std::exchange(estado.fin.salida, {}));
        }
        // The child is reaped only after a round that found nothing ready, so output left in the
        // pipes is collected first.
        if (terminado && !hubo_datos) {
            estado.fin.codigo = recoger(std::exchange(estado.pid, 0));
        } else if (opciones.parar.stop_requested() ||
                   (opciones.plazo && base::Reloj::now() - inicio > *opciones.plazo)) {
            // A child that had already ended is not marked as interrupted, even if its descendants
            // are still writing. The loop goes on after the kill until the child is reaped.
            estado.fin.interrumpido |= !terminado;
            matar();
        }
    }
    return estado.fin;
}

Resultado<FinDeProceso> ejecutar(const Comando& comando, const OpcionesDeProceso& opciones) {
    return INTENTAR(Proceso::lanzar(comando)).esperar(opciones);
}

Resultado<> lanzar_suelto(const Comando& comando) {
    const pid_t pid = INTENTAR(engendrar(comando, {}));
    if (auto hilo = lanzar_hilo("tovel-hijo", [pid](std::stop_token) { recoger(pid); })) {
        hilo->detach();
    }
    return {};
}

// Folders are ruled out first, since for them X_OK means that they may be entered.
bool es_ejecutable(const Ruta& ruta) {
    return es_archivo(ruta) && access(ruta.c_str(), X_OK) == 0;
}

std::optional<Ruta> buscar_programa(std::string_view nombre) {
    const std::string carpetas = variable_de_entorno("PATH").value_or("");
    for (const Ruta carpeta : base::partir(carpetas, ':')) {
        if (!carpeta.empty() && es_ejecutable(carpeta / nombre)) return carpeta / nombre;
    }
    return std::nullopt;
}

uint32_t id_de_proceso() {
    return static_cast<uint32_t>(getpid());
}

bool proceso_vivo(uint32_t id) {
    const auto pid = static_cast<pid_t>(id);
    // kill gives zero and negative numbers a wider meaning: 4294967295 would become -1 and address
    // every process within reach. Ids that are no valid pid count as alive.
    if (pid <= 0 || static_cast<uint32_t>(pid) != id) return true;
    // A process of another user gives EPERM, which still proves that it exists; only ESRCH means
    // that it is gone.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

void tolerar_tuberias_cerradas() {
    // A handler, since the programs that we start would inherit an ignored signal.
    ::signal(SIGPIPE, [](int) {});
}

}  // namespace tovel::plataforma
