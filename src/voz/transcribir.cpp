#include "voz/transcribir.hpp"

#include <algorithm>
#include <ranges>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "medios/audio.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"
#include "voz/lectura.hpp"
#include "voz/modelos.hpp"
#include "voz/silencios.hpp"
#include "voz/tokens.hpp"
#include "voz/voz_de_palabras.hpp"

namespace tovel::voz {
namespace {

/// What the worker says when whisper cannot read the model file.
constexpr std::string_view modelo_ilegible = "no se pudo cargar el modelo";

using proyecto::Transcripcion;

/// The recogniser tidies fillers away unless it seems to have written some already.
constexpr std::string_view pista_con_muletillas = "Eh... bueno, este, o sea, em, vamos a ver, ¿no?";

/// Beside this program, or in the "bin" next to its folder.
Resultado<Ruta> ruta_del_trabajador() {
    const Ruta carpeta = plataforma::ruta_del_programa().parent_path();
    for (const Ruta& lugar : {carpeta, carpeta.parent_path() / "bin"}) {
        const Ruta ruta = lugar / "tovel-whisper";  // not a message
        if (plataforma::es_ejecutable(ruta)) return ruta;
    }
    return fallo("whisper: {}", i18n::t("cli-voz-sin-whisper"));
}

std::string de_hex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(base::leer_entero<uint8_t>(hex.substr(i, 2), 16).value_or('?'));
    }
    return bytes;
}

/// Builds the transcript from the lines of the worker, which whisper/main.cpp describes.
struct Oyente {
    const ProgresoEtapa& progreso;
    const AlOir* al_oir = nullptr;
    Etapa etapa = Etapa::Transcripcion;  ///< An older worker names none.
    float hecho = 0;                     ///< Of the whole run.
    Transcripcion transcripcion;
    std::string error;
    std::vector<Token> tokens;
    std::vector<SegmentoDeTokens> segmentos;
    std::string pendiente;
    /// Where the sound heard has voice, when known, and whether its pauses show clearly.
    std::vector<proyecto::Tramo> voz;
    bool pausas_claras = true;

    void recibir(std::string_view datos) {
        for (const char byte : datos) {
            if (byte == '\n') {
                leer(std::exchange(pendiente, {}));
            } else {
                pendiente += byte;
            }
        }
    }

    void leer(const std::string& linea) {
        auto campos = base::partir(linea, ' ');
        // A token line of one set of times, as older workers wrote: it stands for both.
        if (campos.size() < 7) campos.resize(5);
        const auto numero = [&](size_t i) { return base::leer_real(campos[i]).value_or(0); };
        if (campos[0] == "progreso") {
            hecho = static_cast<float>(std::clamp(numero(1), 0.0, 100.0) / 100);
            informar(progreso, etapa, hecho);
        } else if (campos[0] == "etapa") {
            // Told as it begins, however soon it ends.
            for (const Etapa suya : {Etapa::Carga, Etapa::Idioma, Etapa::Transcripcion})
                if (campos[1] == nombre(suya)) etapa = suya;
            informar(progreso, etapa, hecho);
        } else if (campos[0] == "oido" && al_oir && *al_oir) {
            (*al_oir)({numero(1) / 100, numero(2) / 100});
        } else if (campos[0] == "oye" && al_oir && *al_oir) {
            // It goes on from the third time: that much is heard too.
            (*al_oir)({numero(1) / 100, numero(2) / 100});
            (*al_oir)({numero(3) / 100, numero(3) / 100});
        } else if (campos[0] == "idioma") {
            transcripcion.idioma = campos[1];
        } else if (campos[0] == "token") {
            const auto probabilidad = static_cast<float>(std::isfinite(numero(3)) ? numero(3) : 0);
            const bool con_ambos = campos.size() >= 7;
            tokens.push_back({.bytes = de_hex(campos[4]),
                              .t0 = numero(1) / 100,
                              .t1 = numero(2) / 100,
                              .probabilidad = probabilidad,
                              .t0_decodificado = numero(con_ambos ? 5 : 1) / 100,
                              .t1_decodificado = numero(con_ambos ? 6 : 2) / 100});
        } else if (campos[0] == "segmento") {
            segmentos.push_back({numero(1) / 100, numero(2) / 100,
                                 base::sanear_utf8(de_hex(campos[3])), std::exchange(tokens, {})});
        } else if (campos[0] == "error") {
            error =
                base::sanear_utf8(base::recortar(std::string_view(linea).substr(campos[0].size())));
        }
    }

    /// Once the worker has said everything: a failed alignment may show only in what follows.
    Transcripcion terminar() {
        auto& palabras = transcripcion.palabras;
        segmentos = sin_repetir_lo_no_oido(std::move(segmentos));
        const auto de_cada_uno = palabras_de_segmentos(segmentos, voz, pausas_claras);
        for (size_t i = 0; i < segmentos.size(); ++i) {
            const auto& nuevas = de_cada_uno[i];
            proyecto::Segmento segmento{segmentos[i].t0, segmentos[i].t1,
                                        std::string(base::recortar(segmentos[i].texto)),
                                        palabras.size(), nuevas.size()};
            // What was left out of it is heard again; the segment is what it kept.
            if (nuevas.size() < palabras_de_tokens(segmentos[i].tokens).size()) {
                if (nuevas.empty()) continue;
                segmento.t0 = nuevas.front().t0;
                segmento.t1 = std::max(segmento.t1, segmento.t0);
                segmento.texto =
                    base::unir(nuevas | std::views::transform([](const proyecto::Palabra& palabra) {
                                   return base::recortar(palabra.texto);
                               }),
                               " ");
            }
            transcripcion.segmentos.push_back(std::move(segmento));
            palabras.insert(palabras.end(), nuevas.begin(), nuevas.end());
        }
        return std::move(transcripcion);
    }
};

Resultado<> comprobar_idioma(const std::string& codigo) {
    const auto es_minuscula = [](char letra) { return letra >= 'a' && letra <= 'z'; };
    if ((codigo.size() == 2 || codigo.size() == 3) && std::ranges::all_of(codigo, es_minuscula))
        return {};
    return fallo("idioma «{}»: usa un código como es o en, o nada para detectarlo", codigo);
}

std::string nombre_de(std::string_view modelo) {
    const auto conocido = Modelo::por_nombre(modelo);
    return conocido ? conocido->nombre : "";
}

}  // namespace

std::string voz_para_el_trabajador(const Silencios& silencios) {
    // An argument of a program holds at most 128 KiB: the voice of a take of hours is told
    // across its shortest pauses, and then its longer ones, until it fits. Pauses taken for
    // voice only let a decoding go on where it might have ended.
    constexpr size_t cabe = 100'000;
    const std::vector<proyecto::Tramo> voz = silencios::entre_pausas(silencios);
    for (double pausa = 0;; pausa = std::max(2 * pausa, 0.1)) {
        std::string texto;
        const auto escribir = [&](const proyecto::Tramo& tramo) {
            if (!texto.empty()) texto += ',';
            texto += fmt::format("{}-{}", std::llround(tramo.desde * 100),
                                 std::llround(tramo.hasta * 100));
        };
        std::optional<proyecto::Tramo> junta;
        for (const proyecto::Tramo& tramo : voz) {
            if (junta && tramo.desde - junta->hasta < pausa) {
                junta->hasta = tramo.hasta;
                continue;
            }
            if (junta) escribir(*junta);
            junta = tramo;
        }
        if (junta) escribir(*junta);
        if (texto.size() <= cabe) return texto;
    }
}

namespace {

/// One run of the worker over `muestras`, in the language given or "auto"; times from their start.
/// Given `voz`, where the samples have voice as `voz_para_el_trabajador` writes it, no decoding
/// that the recogniser falls back on ends a half minute early over voice; given `con_voz`, the
/// same stretches, what it heard is read with them, as `leer_lo_oido` does, and with
/// `pausas_claras` as the pauses show there.
Resultado<Transcripcion> oir(const Ruta& programa, const Ruta& modelo,
                             std::span<const float> muestras, unsigned hilos,
                             const std::string& idioma, const ProgresoEtapa& progreso,
                             const AlOir& al_oir, std::stop_token parar,
                             const std::string& voz = {},
                             std::span<const proyecto::Tramo> con_voz = {},
                             bool pausas_claras = true) {
    const std::string pista(idioma == "auto" || idioma == "es" ? pista_con_muletillas : "");
    Oyente oyente{.progreso = progreso,
                  .al_oir = &al_oir,
                  .transcripcion = {.idioma = idioma},
                  .voz = {con_voz.begin(), con_voz.end()},
                  .pausas_claras = pausas_claras};
    std::vector<std::string> argumentos{modelo.string(), std::to_string(std::max(hilos, 1u)),
                                        idioma, pista};
    if (!voz.empty()) argumentos.push_back(voz);
    const auto fin = plataforma::ejecutar(
        {programa, std::move(argumentos)},
        {.entrada = {reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()},
         .parar = parar,
         .al_leer = [&](std::string_view datos) { oyente.recibir(datos); }});
    if (parar.stop_requested()) return cancelado();
    if (!fin) return fallo("whisper: {}: {}", programa, fin.error());
    if (!oyente.error.empty()) return fallo("whisper: {}", oyente.error);
    if (!fin->bien()) {
        const auto quejas = base::lineas(base::recortar(fin->errores));
        return fallo("whisper: terminó con el código {}{}", fin->codigo,
                     quejas.empty() ? "" : ": " + base::sanear_utf8(quejas.front()));
    }
    return oyente.terminar();
}

}  // namespace

Resultado<Transcripcion> leer_lo_oido(std::string_view salida,
                                      std::span<const proyecto::Tramo> voz) {
    const ProgresoEtapa sin_progreso;
    Oyente oyente{.progreso = sin_progreso, .voz = {voz.begin(), voz.end()}};
    oyente.recibir(salida);
    if (!oyente.pendiente.empty()) oyente.leer(std::exchange(oyente.pendiente, {}));
    if (!oyente.error.empty()) return fallo("whisper: {}", oyente.error);
    return oyente.terminar();
}

unsigned hilos_por_defecto() {
    return std::min(plataforma::procesadores_disponibles(), 4U);
}

RepartoDelRepaso reparto_del_repaso(unsigned hilos) {
    const unsigned a_la_vez = std::clamp(hilos, 1u, 2u);
    return {a_la_vez, std::max(hilos / a_la_vez, 1u)};
}

Resultado<Transcripcion> transcribir(const Ruta& modelo, std::span<const float> muestras,
                                     const OpcionesTranscripcion& opciones,
                                     const ProgresoEtapa& progreso, std::stop_token parar) {
    const unsigned hilos = opciones.hilos.value_or(hilos_por_defecto());
    const Ruta programa = INTENTAR(ruta_del_trabajador());
    const auto voz = silencios::detectar(muestras, frecuencia_de_analisis, {});
    // The first hearing is told where the voice is, so that it hears on through all of it. The
    // runs of hearing again hear stretches joined with quiet, and are heard as they always were.
    const std::string toda_la_voz = voz_para_el_trabajador(voz);
    const std::vector<proyecto::Tramo> tramos_de_voz = silencios::entre_pausas(voz);
    const OirDiciendo primera = [&](std::span<const float> tramo, const std::string& idioma,
                                    const ProgresoEtapa& parte, const AlOir& al_oir) {
        return oir(programa, modelo, tramo, hilos, idioma, parte, al_oir, parar, toda_la_voz,
                   tramos_de_voz, !voz.ruido_cercano);
    };
    const Oir oir_tramo = [&](std::span<const float> tramo, const std::string& idioma,
                              const ProgresoEtapa& parte) {
        return oir(programa, modelo, tramo, hilos, idioma, parte, {}, parar);
    };
    // The runs of a round of hearing again share the processors out. A run writes the same words
    // with fewer threads; where it aligns them may move by a few hundredths.
    const RepartoDelRepaso reparto = reparto_del_repaso(hilos);
    const Oir oir_junto = [&](std::span<const float> tramo, const std::string& idioma,
                              const ProgresoEtapa& parte) {
        return oir(programa, modelo, tramo, reparto.hilos, idioma, parte, {}, parar);
    };
    auto transcripcion =
        INTENTAR(oir_toda(muestras, voz, opciones.idioma.value_or("auto"), oir_tramo, progreso,
                          {oir_junto, reparto.a_la_vez}, primera));
    ajustar_a_la_voz(transcripcion,
                     silencios::voz_de_las_palabras(muestras, frecuencia_de_analisis),
                     como_paso(progreso, Etapa::Colocacion));
    return transcripcion;
}

std::optional<Transcripcion> transcripcion_guardada(const Ruta& audio, std::string_view modelo) {
    auto guardada = Transcripcion::leer(proyecto::transcripcion::ruta_junto_a(audio));
    if (!guardada) return std::nullopt;
    const auto huella = proyecto::Huella::de_archivo(audio);
    if (guardada->huella && huella && guardada->huella != huella) return std::nullopt;
    if (nombre_de(guardada->modelo) == "base" && nombre_de(modelo) == "small") return std::nullopt;
    return std::move(*guardada);
}

std::optional<std::string> transcripcion_ilegible(const Ruta& audio) {
    const Ruta ruta = proyecto::transcripcion::ruta_junto_a(audio);
    // A dangling link counts: what it would lead a write to is not known.
    if (!plataforma::metadatos_sin_seguir(ruta)) return std::nullopt;
    const auto leida = Transcripcion::leer(ruta);
    if (leida) return std::nullopt;
    return leida.error();
}

proyecto::ContextoSalida destino_en_proyecto(const proyecto::Proyecto& proyecto,
                                             const Ruta& archivo_proyecto, std::string_view medio) {
    const Ruta carpeta = plataforma::absoluta(archivo_proyecto).parent_path();
    proyecto::ContextoSalida contexto{.proyecto = &proyecto, .archivo_proyecto = archivo_proyecto};
    const auto audio = proyecto.ruta_medio(carpeta, medio);
    if (!audio) return contexto;
    contexto.entradas = {*audio};
    if (const proyecto::Medio* propio = proyecto.medio(medio); propio && propio->transcripcion)
        contexto.permitidas.push_back(carpeta / *propio->transcripcion);
    if (plataforma::esta_dentro(plataforma::absoluta(*audio), carpeta)) {
        contexto.permitidas.push_back(proyecto::transcripcion::ruta_junto_a(*audio));
        contexto.dentro_de = carpeta;
    }
    contexto.clave_usado = "voz-transcripcion-no-es-suya";
    return contexto;
}

Resultado<Transcripcion> transcribir_archivo(const Ruta& audio,
                                             const OpcionesTranscripcion& opciones,
                                             const ProgresoEtapa& progreso, std::stop_token parar) {
    const Modelo modelo = INTENTAR(Modelo::por_nombre(opciones.modelo));
    if (opciones.idioma) INTENTAR(comprobar_idioma(*opciones.idioma));
    const Ruta destino = proyecto::transcripcion::ruta_junto_a(audio);
    const auto ilegible = transcripcion_ilegible(audio);
    if (ilegible && !opciones.forzar) {
        return fallo(
            i18n::t("voz-transcripcion-ilegible",
                    {{"error", *ilegible}, {"copia", plataforma::copia_apartada(destino)}}));
    }
    if (!opciones.forzar) {
        if (auto guardada = transcripcion_guardada(audio, modelo.nombre))
            return std::move(*guardada);
    }
    if (opciones.destino) INTENTAR(proyecto::comprobar_salida(destino, *opciones.destino));

    // What would fail anyway fails before a download of hundreds of megabytes.
    INTENTAR(ruta_del_trabajador());
    INTENTAR(medios::LectorAudio::abrir(audio, frecuencia_de_analisis));
    informar(progreso, Etapa::Descarga, 0.0f);
    INTENTAR(modelo.descargar(como_paso(progreso, Etapa::Descarga), parar));

    return con_memoria_para(audio, [&]() -> Resultado<Transcripcion> {
        const auto huella = proyecto::Huella::de_archivo(audio);
        informar(progreso, Etapa::Lectura, 0.0f);
        const auto muestras = INTENTAR(
            leer_mono(audio, frecuencia_de_analisis, como_paso(progreso, Etapa::Lectura), parar));
        auto transcrita = transcribir(modelo.ruta(), muestras, opciones, progreso, parar);
        // A file of the model's size that whisper cannot load is fetched again, once, unless it
        // is the published file itself.
        if (!transcrita && transcrita.error().contains(modelo_ilegible) &&
            INTENTAR(modelo.descartar_si_danado())) {
            const auto bajado = modelo.descargar(como_paso(progreso, Etapa::Descarga), parar);
            if (!bajado) {
                return fallo("{} no era el modelo publicado y se borró; {}", modelo.ruta(),
                             bajado.error());
            }
            transcrita = transcribir(modelo.ruta(), muestras, opciones, progreso, parar);
        }
        auto transcripcion = INTENTAR(std::move(transcrita));
        transcripcion.modelo = modelo.ruta().stem().string();
        transcripcion.duracion = static_cast<double>(muestras.size()) / frecuencia_de_analisis;
        transcripcion.huella = huella;
        if (ilegible) {
            const auto copia = plataforma::apartar_copia(destino);
            if (!copia) {
                return fallo(i18n::t("voz-transcripcion-sin-copia",
                                     {{"ruta", destino}, {"error", copia.error().causa()}}));
            }
        }
        // A new file holds what the take says: it is no more anyone's to read than the take.
        const auto permisos =
            plataforma::existe(destino) ? std::nullopt : plataforma::permisos_junto_a(audio);
        INTENTAR(transcripcion.guardar(destino, permisos));
        return transcripcion;
    });
}

}  // namespace tovel::voz
