#include "medios/error.hpp"

#include "base/texto.hpp"
#include "medios/interno/ffmpeg.hpp"

namespace tovel::medios {

ErrorMedios ErrorMedios::abrir(Ruta ruta, std::string causa) {
    return {Tipo::Abrir, std::move(causa), std::move(ruta)};
}

ErrorMedios ErrorMedios::escribir(Ruta ruta, std::string causa) {
    return {Tipo::Escribir, std::move(causa), std::move(ruta)};
}

ErrorMedios ErrorMedios::ffmpeg(std::string causa) {
    return {Tipo::Ffmpeg, std::move(causa)};
}

ErrorMedios ErrorMedios::de_ffmpeg(int codigo) {
    return ffmpeg(texto_de_codigo(codigo));
}

std::string ErrorMedios::texto() const {
    switch (tipo) {
        case Tipo::Abrir:
            // Whole and in Spanish whatever the language, as every text of this type: its causes,
            // the library's own among them, are Spanish.
            return fmt::format("no se pudo abrir {}: {}", base::sanear_utf8(ruta.string()), causa);
        case Tipo::Escribir: return fmt::format("{}: {}", base::sanear_utf8(ruta.string()), causa);
        case Tipo::SinVideo: return "el archivo no tiene video";
        case Tipo::SinAudio: return "el archivo no tiene audio";
        case Tipo::Cancelado: return "cancelado";
        case Tipo::Ffmpeg: break;
    }
    return "ffmpeg: " + causa;
}

}  // namespace tovel::medios
