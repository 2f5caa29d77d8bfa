/*
 * Fills in the pictures, cover and demo video that an installed style lacks, by running a headless
 * browser and `ffmpeg`. `capturar_escenas` drives it: it photographs the HTML scenes that have no
 * picture, reads the style's folder again to learn which pictures exist now, and makes the cover
 * and the demo from those. The order matters, since both later steps work from pictures on disk.
 * Failures are gathered as texts in the `ResultadoVistas`, while the stop token is passed down to
 * each program that runs.
 */
#include "catalogo/estilos/vistas.hpp"

#include <algorithm>
#include <chrono>
#include <ranges>
#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "catalogo/estilos/instalados.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::catalogo {
namespace {

using namespace std::chrono_literals;
using Argumentos = std::vector<std::string>;

// At 2.5 s for each scene, a demo lasts 30 s at most.
constexpr size_t escenas_en_demo = 12;

struct Tamano {
    uint32_t ancho;
    uint32_t alto;
};

// Used for the screenshots and the demo alike. Canvases other than 1:1 and 9:16 get the landscape
// size. All the sides are even, as the demo's `yuv420p` format requires.
Tamano tamano_de_lienzo(const Estilo& estilo) {
    if (estilo.lienzo_es("1:1")) return {720, 720};
    return estilo.lienzo_es("9:16") ? Tamano{540, 960} : Tamano{960, 540};
}

/// A component's page may state its own height, as in `<!-- @dsCard height="480" -->`.
std::optional<Tamano> tamano_de_tarjeta(const Ruta& html) {
    // A page that cannot be read counts as one without the mark, and the caller falls back to the
    // canvas size.
    const std::string texto = plataforma::leer_texto(html).value_or("");
    const size_t marca = texto.find("@dsCard");
    if (marca == std::string::npos) return std::nullopt;
    // The attribute is looked for within 200 bytes of the mark, so that a `height=` further down
    // the page is not taken for it.
    const auto atributo =
        base::partir_en_dos(std::string_view(texto).substr(marca, 200), "height=");
    if (!atributo) return std::nullopt;
    // From `"480" -->` the opening quote is trimmed and the digits up to the next other character
    // are kept, which gives 480. The width is fixed at 720, and the height is held between 120 and
    // 2000: 50 becomes 120 and 9000 becomes 2000.
    const std::string_view valor = base::recortar(atributo->second, "\"");
    const auto alto =
        base::leer_entero<uint32_t>(valor.substr(0, valor.find_first_not_of("0123456789")));
    return alto ? std::optional(Tamano{720, std::clamp(*alto, 120U, 2000U)}) : std::nullopt;
}

/// Absolute, so that no program takes it for an option or an address.
std::string como_argumento(const Ruta& ruta) {
    return plataforma::absoluta(ruta).string();
}

/// A program that makes one file, and says on its last line of errors why it did not.
struct Encargo {
    plataforma::Comando comando;
    // Must be the file that `comando` writes: it is deleted when the program fails or is
    // interrupted.
    Ruta salida;
    std::chrono::seconds plazo;
};

Resultado<> ejecutar_con_limite(const Encargo& encargo, std::stop_token parar) {
    if (parar.stop_requested()) return fallo("cancelado");
    const auto fin =
        INTENTAR(plataforma::ejecutar(encargo.comando, {.plazo = encargo.plazo, .parar = parar}));
    if (fin.bien()) return {};
    // A program that failed or was cut short may leave half a file, which a later reading of the
    // style could take for a finished one.
    std::ignore = plataforma::borrar(encargo.salida);
    // The deadline and the stop both interrupt the program; the token tells which it was.
    if (fin.interrumpido) return fallo(parar.stop_requested() ? "cancelado" : "tardó demasiado");
    const auto lineas = base::lineas(base::recortar(fin.errores));
    // Text that is not UTF-8 stays out of the message, and the exit code stands alone. Otherwise
    // the last line is added, as in `exit code: 1: Unknown encoder`.
    if (lineas.empty() || !base::es_utf8(fin.errores)) {
        return fallo("exit code: {}", fin.codigo);
    }
    return fallo("exit code: {}: {}", fin.codigo, base::recortar(lineas.back()));
}

/// What the browser said of itself when it would not start: the message of its last line of the
/// form "[pid:tid:time:ERROR:file(line)] message". None for a page that went wrong.
std::optional<std::string> motivo_del_navegador(std::string_view errores) {
    std::optional<std::string> motivo;
    for (const std::string_view linea : base::lineas(errores)) {
        const size_t cierre = linea.find("] ");
        if (!linea.starts_with('[') || cierre == std::string_view::npos) continue;
        const std::string_view cabecera = linea.substr(0, cierre);
        if (!cabecera.contains(":ERROR:") && !cabecera.contains(":FATAL:")) continue;
        // Overwritten at each match, so the last one stays. `[7:7:0101/10:ERROR:a.cc(5)] Missing X
        // server` gives `Missing X server`.
        motivo = base::sanear_utf8(base::recortar(linea.substr(cierre + 2)));
    }
    return motivo;
}

/// The scene's picture; a browser that cannot start at all fails with `no_arranca` set.
Resultado<> capturar_html(const Ruta& navegador, const Ruta& html, Tamano tamano,
                          std::stop_token parar, std::optional<std::string>& no_arranca) {
    // The picture goes beside the page under the same name: `boton.html` gives `boton.png`.
    const Ruta png = Ruta(html).replace_extension("png");
    // With a profile of its own the browser starts as a separate process; with a shared one it
    // could hand the page over to a browser already open and exit without a picture. `perfil` must
    // stay alive until the browser has ended.
    const auto perfil = INTENTAR(plataforma::CarpetaTemporal::crear("tovel-captura-"));
    // The page is someone else's: the browser's sandbox is never switched off, and every request
    // that would leave the machine or reach one of its services is refused. The page's own files
    // are read from disk, which neither rule touches.
    const Argumentos argumentos = {"--headless=new",
                                   "--disable-gpu",
                                   "--hide-scrollbars",
                                   "--no-first-run",
                                   "--no-default-browser-check",
                                   "--disable-extensions",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--dns-prefetch-disable",
                                   "--host-resolver-rules=MAP * ~NOTFOUND",
                                   "--proxy-server=http://sin-red.invalid:1",
                                   "--proxy-bypass-list=<-loopback>",
                                   "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
                                   "--virtual-time-budget=4000",
                                   "--user-data-dir=" + como_argumento(perfil.ruta()),
                                   fmt::format("--window-size={},{}", tamano.ancho, tamano.alto),
                                   "--screenshot=" + como_argumento(png),
                                   como_argumento(html)};
    // The arguments work together. The resolver rule makes every host name fail, but a numeric
    // address needs no resolving, so the proxy that does not exist stops those; `<-loopback>`
    // takes away the usual exemption of the local machine from the proxy, and the WebRTC policy
    // covers traffic that would go around it. The virtual time budget lets the page's timers and
    // animations advance 4 s before the picture is taken.
    if (parar.stop_requested()) return fallo("cancelado");
    const auto fin =
        INTENTAR(plataforma::ejecutar({navegador, argumentos}, {.plazo = 45s, .parar = parar}));
    if (!fin.bien()) {
        std::ignore = plataforma::borrar(png);
        // Left unset after a deadline or a stop, which say nothing about whether the browser can
        // start; the caller then goes on to the next scene.
        if (!fin.interrumpido) no_arranca = motivo_del_navegador(fin.errores);
        if (fin.interrumpido)
            return fallo(parar.stop_requested() ? "cancelado" : "tardó demasiado");
        return fallo("exit code: {}", fin.codigo);
    }
    // A browser can exit with code 0 without having written the picture.
    if (!plataforma::es_archivo(png)) return fallo("el navegador no dejó la imagen");
    return {};
}

void capturar_pendientes(const Estilo& estilo, const AvanceVistas& avance, std::stop_token parar,
                         ResultadoVistas& resultado) {
    std::vector<EscenaEstilo> pendientes = estilo.escenas;
    // What remains has a page and no picture, which is what allows `*escena.html` below.
    std::erase_if(pendientes,
                  [](const EscenaEstilo& escena) { return !escena.html || escena.imagen; });
    // Returns before the search, so that a style with nothing to photograph does not complain of a
    // missing browser.
    if (pendientes.empty()) return;
    const auto navegador = buscar_navegador();
    if (!navegador) {
        resultado.errores.emplace_back(
            "no hay Edge, Chrome ni Chromium para sacar la imagen de las escenas");
        return;
    }
    for (size_t i = 0; i < pendientes.size() && !parar.stop_requested(); ++i) {
        const EscenaEstilo& escena = pendientes[i];
        if (avance) avance(fmt::format("{} ({}/{})", escena.nombre, i + 1, pendientes.size()));
        // The height that the page states for itself comes before the style's canvas.
        const Tamano tamano = tamano_de_tarjeta(*escena.html).value_or(tamano_de_lienzo(estilo));
        std::optional<std::string> no_arranca;
        if (const auto hecha = capturar_html(*navegador, *escena.html, tamano, parar, no_arranca)) {
            ++resultado.capturas;
        } else if (no_arranca) {
            // Every other scene would fail the same way: the reason is said once.
            resultado.errores.push_back(
                i18n::t("catalogo-navegador-no-arranca",
                        {{"navegador", navegador->filename().string()}, {"motivo", *no_arranca}}));
            return;
        } else {
            // A stop during a capture also ends here, as that scene's error, and the loop's
            // condition then ends the rest.
            resultado.errores.push_back(fmt::format("{}: {}", escena.nombre, hecha.error()));
        }
    }
}

/// `escenas` all have a picture, and there is at least one.
std::optional<Ruta> hacer_portada(const Ruta& carpeta, std::span<const EscenaEstilo> escenas) {
    // The first scene whose name contains one of these words becomes the cover, so `Main Frame`
    // matches `frame`; with no match, the first scene does.
    const auto propuesta = std::ranges::find_if(escenas, [](const EscenaEstilo& escena) {
        const std::string nombre = base::minusculas(escena.nombre);
        return std::ranges::any_of(std::array{"cover", "portada", "frame", "escena"},
                                   [&](const char* palabra) { return nombre.contains(palabra); });
    });
    const Ruta& imagen = *(propuesta == escenas.end() ? escenas.front() : *propuesta).imagen;
    // The bytes are copied unchanged, so the cover has to keep the picture's extension.
    const Ruta portada = carpeta / ("portada." + plataforma::extension_minusculas(imagen));
    const auto bytes = plataforma::leer_bytes(imagen);
    if (!bytes || !plataforma::escribir_atomico(portada, *bytes)) return std::nullopt;
    return portada;
}

/// What makes `ffmpeg` show each picture for 2.5 s, fitted, padded and faded at both ends.
Argumentos argumentos_de_demo(const Estilo& estilo, std::span<const EscenaEstilo> escenas) {
    const Tamano tamano = tamano_de_lienzo(estilo);
    const auto rgb = estilo.paleta.empty() ? std::nullopt : leer_color_hex(estilo.paleta.front());
    // The first colour of the palette fills the borders: the components 255, 136 and 0 are written
    // one after another as `0xff8800`. Without a readable colour the borders are black.
    const std::string color = rgb ? fmt::format("0x{:02x}", fmt::join(*rgb, "")) : "black";

    // With the log reduced to errors, the last line that `ejecutar_con_limite` quotes is the
    // cause. `-y` overwrites an existing file instead of asking.
    Argumentos argumentos = {"-hide_banner", "-loglevel", "error", "-y"};
    std::string filtro;
    std::string entradas;
    for (size_t i = 0; i < escenas.size(); ++i) {
        argumentos.insert(argumentos.end(),
                          {"-loop", "1", "-t", "2.5", "-i", como_argumento(*escenas[i].imagen)});
        // `concat` needs segments of equal size, pixel shape and format, so each picture is scaled
        // to fit, padded to the full canvas and normalised before it is joined.
        filtro += fmt::format(
            "[{0}:v]scale={1}:{2}:force_original_aspect_ratio=decrease,"
            "pad={1}:{2}:(ow-iw)/2:(oh-ih)/2:color={3},setsar=1,fps=30,format=yuv420p,"
            "fade=t=in:st=0:d=0.25,fade=t=out:st=2:d=0.25[v{0}];",
            i, tamano.ancho, tamano.alto, color);
        entradas += fmt::format("[v{}]", i);
    }
    // For two scenes this adds `[v0][v1]concat=n=2:v=1:a=0[salida]`, and `-map` takes that label
    // as the video.
    filtro += fmt::format("{}concat=n={}:v=1:a=0[salida]", entradas, escenas.size());
    argumentos.insert(argumentos.end(), {"-filter_complex", filtro, "-map", "[salida]", "-an"});
    return argumentos;
}

Resultado<Ruta> hacer_demo(const Estilo& estilo, std::span<const EscenaEstilo> escenas,
                           std::stop_token parar) {
    const auto ffmpeg = buscar_ffmpeg();
    if (!ffmpeg) return fallo("no está ffmpeg para hacer la demo");
    const auto codificar = [&](std::string_view nombre,
                               const Argumentos& codificador) -> Resultado<Ruta> {
        const Ruta salida = estilo.carpeta / nombre;
        Argumentos argumentos =
            argumentos_de_demo(estilo, escenas.first(std::min(escenas.size(), escenas_en_demo)));
        // `ffmpeg` applies options to the output that follows them, so the encoder's go before the
        // file, and the file goes last.
        argumentos.insert(argumentos.end(), codificador.begin(), codificador.end());
        argumentos.push_back(como_argumento(salida));
        INTENTAR(ejecutar_con_limite({{*ffmpeg, argumentos}, salida, 180s}, parar));
        return salida;
    };
    // VP9 depends on an external library that some builds of `ffmpeg` lack, while the `mpeg4`
    // encoder of the second attempt is its own.
    const auto webm =
        codificar("demo.webm", {"-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "38", "-deadline",
                                "realtime", "-cpu-used", "8", "-row-mt", "1"});
    // A stop must not start the second encoder. Its error is returned as it is.
    if (webm || parar.stop_requested()) return webm;
    const auto mp4 =
        codificar("demo.mp4", {"-c:v", "mpeg4", "-q:v", "4", "-movflags", "+faststart"});
    if (mp4) return mp4;
    return fallo("demo: {} / {}", webm.error(), mp4.error());
}

}  // namespace

// The order is the preference: the first of these names that is found wins.
std::optional<Ruta> buscar_navegador() {
    for (const char* nombre : {"google-chrome", "google-chrome-stable", "chromium",
                               "chromium-browser", "microsoft-edge", "msedge"}) {
        if (auto ruta = plataforma::buscar_programa(nombre)) return ruta;
    }
    return std::nullopt;
}

std::optional<Ruta> buscar_ffmpeg() {
    // A copy beside this program comes before the one installed on the system.
    const Ruta propio = plataforma::ruta_del_programa().parent_path() / "ffmpeg";
    return plataforma::es_ejecutable(propio) ? propio : plataforma::buscar_programa("ffmpeg");
}

ResultadoVistas capturar_escenas(const EstiloInstalado& estilo, const AvanceVistas& avance,
                                 std::stop_token parar) {
    ResultadoVistas resultado;
    capturar_pendientes(estilo, avance, parar, resultado);

    // `estilo` was read before the captures and does not know the new pictures.
    const auto releido = leer_carpeta_estilo(estilo.carpeta);
    if (!releido || parar.stop_requested()) return resultado;
    std::vector<EscenaEstilo> con_imagen = releido->escenas;
    std::erase_if(con_imagen, [](const EscenaEstilo& escena) { return !escena.imagen; });
    // `hacer_portada` takes the first element without asking, and a demo needs at least one input.
    if (con_imagen.empty()) return resultado;

    // A cover that cannot be made is left out without an error, and the demo is still tried.
    if (!releido->portada) resultado.portada = hacer_portada(releido->carpeta, con_imagen);
    if (releido->demo) return resultado;
    if (avance) avance("demo");
    if (const auto demo = hacer_demo(*releido, con_imagen, parar)) {
        resultado.demo = *demo;
    } else {
        resultado.errores.push_back(demo.error());
    }
    return resultado;
}

}  // namespace tovel::catalogo
