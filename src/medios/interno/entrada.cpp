#include "medios/interno/entrada.hpp"

#include <array>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/display.h>
}

#include "base/numeros.hpp"
#include "medios/interno/versiones.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::medios {
namespace {

/// More chunks than any writer puts before the sound: past them the file is walked no further, and
/// is refused as one that claims so many.
constexpr int mas_bloques_wav = 1'000'000;

/// The bytes of a file at any place, read a large piece at a time: a walk from chunk to chunk
/// costs one read for thousands of small ones.
class Lectura {
public:
    explicit Lectura(plataforma::Archivo& archivo) : archivo_(archivo) {}

    /// Fills `destino` from `posicion`; false when the file ends before.
    bool leer(uint64_t posicion, std::span<char> destino) {
        if (posicion < desde_ || posicion + destino.size() > desde_ + pieza_.size()) {
            pieza_.resize(64 * 1024);
            if (!archivo_.ir_a(posicion)) return false;
            pieza_.resize(archivo_.leer(pieza_).value_or(0));
            desde_ = posicion;
        }
        if (posicion + destino.size() > desde_ + pieza_.size()) return false;
        std::memcpy(destino.data(), pieza_.data() + (posicion - desde_), destino.size());
        return true;
    }

private:
    plataforma::Archivo& archivo_;
    std::string pieza_;
    uint64_t desde_ = 0;
};

/// How the walk over a WAV file's chunks ended.
struct CabeceraWav {
    uint64_t fin = 0;         ///< Where the last readable chunk ends.
    bool demasiados = false;  ///< It went on past `mas_bloques_wav`.
};

uint32_t numero_wav(std::string_view bytes, bool grande) {
    uint32_t valor = 0;
    for (size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[grande ? i : 3 - i]);
        valor = valor << 8U | byte;
    }
    return valor;
}

/// Where the chunks of a WAV file stop before its sound, as a recorder killed before its data chunk
/// leaves them; none when it is no WAV or its sound is there. The demuxer would walk such a file
/// eight bytes at a time to its end; this reads a few bytes for each chunk, however large the file.
std::optional<CabeceraWav> fin_de_cabecera_wav(const Ruta& ruta) {
    auto archivo = plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Leer);
    if (!archivo) return std::nullopt;
    std::string bloque(12, '\0');
    if (archivo->leer(bloque).value_or(0) < bloque.size()) return std::nullopt;
    const std::string_view riff = std::string_view(bloque).substr(0, 4);
    if (bloque.substr(8, 4) != "WAVE" ||
        (riff != "RIFF" && riff != "RIFX" && riff != "RF64" && riff != "BW64")) {
        return std::nullopt;
    }
    const bool grande = riff == "RIFX";
    const auto legible = [](char c) { return c >= ' ' && c <= '~'; };
    uint64_t posicion = 12, fin_bueno = 12;
    bloque.resize(8);
    Lectura lectura(*archivo);
    for (int bloques = 0;; ++bloques) {
        if (!lectura.leer(posicion, bloque)) break;
        if (bloque.starts_with("data")) return std::nullopt;
        const bool es_bloque = std::ranges::all_of(bloque.substr(0, 4), legible);
        // Past so many, chunks that are chunks are too many; zeros are where the recording stopped.
        if (bloques == mas_bloques_wav) {
            if (es_bloque) return CabeceraWav{.fin = posicion, .demasiados = true};
            break;
        }
        const uint64_t tamano = numero_wav(std::string_view(bloque).substr(4), grande);
        posicion += 8 + tamano + (tamano & 1U);
        if (es_bloque) fin_bueno = posicion;
    }
    return CabeceraWav{.fin = std::min(fin_bueno, archivo->tamano().value_or(fin_bueno))};
}

}  // namespace

ResultadoMedios<Entrada> abrir_entrada(const Ruta& ruta) {
    iniciar_ffmpeg();
    std::error_code error;
    if (ruta.native().contains('\0') || !std::filesystem::exists(ruta, error)) {
        return fallo(ErrorMedios::abrir(ruta, "no existe"));
    }
    // Opening a pipe would wait for a writer for ever.
    if (std::filesystem::is_other(ruta, error)) {
        return fallo(ErrorMedios::abrir(ruta, "no es un archivo"));
    }
    if (const auto cabecera = fin_de_cabecera_wav(ruta)) {
        return fallo(ErrorMedios::abrir(
            ruta,
            cabecera->demasiados
                ? fmt::format("su cabecera WAV sigue con más de {} bloques a los {} bytes sin "
                              "llegar al sonido: ningún programa que graba pone tantos, y no "
                              "se lee más allá",
                              mas_bloques_wav, cabecera->fin)
                : fmt::format("la cabecera WAV acaba a los {} bytes sin llegar al sonido, "
                              "como la deja una grabación cortada antes de empezar",
                              cabecera->fin)));
    }
    const Silencio silencio;  // A failure is told once, by the error.
    Diccionario opciones;
    opciones.poner("pattern_type", "none");  // "foto%d.png" is a file, not a sequence of them.
    AVFormatContext* cruda = nullptr;
    int codigo =
        avformat_open_input(&cruda, url_de_archivo(ruta).c_str(), nullptr, opciones.direccion());
    Entrada entrada(cruda);
    if (codigo >= 0) codigo = avformat_find_stream_info(cruda, nullptr);
    if (codigo < 0) return fallo(ErrorMedios::abrir(ruta, texto_de_codigo(codigo)));
    return entrada;
}

AVStream* mejor_pista(AVFormatContext& entrada, AVMediaType tipo) {
    const std::span pistas(entrada.streams, entrada.nb_streams);
    const auto sirve = [tipo](const AVStream* pista) {
        return pista->codecpar->codec_type == tipo &&
               (pista->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
    };
    const int mejor = av_find_best_stream(&entrada, tipo, -1, -1, nullptr, 0);
    if (mejor >= 0 && sirve(pistas[mejor])) return pistas[mejor];
    const auto primera = std::ranges::find_if(pistas, sirve);
    return primera == pistas.end() ? nullptr : *primera;
}

double inicio_de(const AVFormatContext& entrada) {
    if (entrada.start_time == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(entrada.start_time) / AV_TIME_BASE;
}

double duracion_de(const AVFormatContext& entrada) {
    return entrada.duration > 0 ? static_cast<double>(entrada.duration) / AV_TIME_BASE : 0;
}

InfoVideo info_video(const AVStream& pista) {
    const auto valor = [](AVRational r) { return r.num > 0 && r.den > 0 ? av_q2d(r) : 0; };
    const double media = valor(pista.avg_frame_rate);
    return {
        .codec = avcodec_get_name(pista.codecpar->codec_id),
        .fps = media > 0 ? media : valor(pista.r_frame_rate),
        .ancho = base::saturar<uint32_t>(pista.codecpar->width),
        .alto = base::saturar<uint32_t>(pista.codecpar->height),
        .rotacion = rotacion_de(matriz_de_pantalla(pista)).value_or(0),
    };
}

std::optional<uint32_t> rotacion_de(std::span<const uint8_t> matriz) {
    std::array<int32_t, 9> valores;
    if (matriz.size() < sizeof valores) return std::nullopt;
    std::memcpy(valores.data(), matriz.data(), sizeof valores);
    const auto cuartos =
        base::saturar<int>(std::round(av_display_rotation_get(valores.data()) / -90));
    return (cuartos % 4 + 4) % 4 * 90;
}

std::optional<uint32_t> rotacion_de(const AVFrame& marco) {
    const AVFrameSideData* dato = av_frame_get_side_data(&marco, AV_FRAME_DATA_DISPLAYMATRIX);
    return dato ? rotacion_de({dato->data, dato->size}) : std::nullopt;
}

}  // namespace tovel::medios
