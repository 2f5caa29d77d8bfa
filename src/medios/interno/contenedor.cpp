/*
 * Muxes encoded packets into a temporary file that takes its final name only when everything has
 * been written. The order is `crear`, `crear_pista` for each stream, `escribir_cabecera`,
 * `codificar` for every frame and once more with null for each encoder, and `cerrar`. Errors name
 * the final path, not the temporary one.
 */
#include "medios/interno/contenedor.hpp"

namespace tovel::medios {
namespace {

std::unexpected<ErrorMedios> no_se_pudo(const plataforma::ErrorArchivo& error) {
    return fallo(ErrorMedios::abrir(error.ruta, error.causa()));
}

}  // namespace

// Freeing the context does not close its file, so that goes first. `avio_closep` leaves the
// pointer null and accepts a null one, so this also works after `cerrar`.
void Contenedor::liberar(AVFormatContext* salida) {
    avio_closep(&salida->pb);
    avformat_free_context(salida);
}

ResultadoMedios<Contenedor> Contenedor::crear(const Ruta& ruta, const char* formato) {
    // The rename would only find this out after the whole export.
    if (plataforma::es_carpeta(ruta)) {
        return no_se_pudo({ruta, std::make_error_code(std::errc::is_a_directory)});
    }
    auto escritura = plataforma::EscrituraAtomica::empezar(ruta);
    if (!escritura) return no_se_pudo(escritura.error());

    const std::string url = url_de_archivo(escritura->temporal());
    AVFormatContext* salida = nullptr;
    int codigo = avformat_alloc_output_context2(&salida, nullptr, formato, url.c_str());
    // Takes ownership before `codigo` is looked at, so the returns below release the context and
    // the pending write. The file is opened only if there is a context to hold it.
    Contenedor contenedor(ruta, std::move(*escritura), salida);
    if (codigo >= 0) codigo = avio_open(&salida->pb, url.c_str(), AVIO_FLAG_WRITE);
    if (codigo < 0) return fallo(ErrorMedios::abrir(ruta, texto_de_codigo(codigo)));
    return contenedor;
}

ResultadoMedios<int> Contenedor::crear_pista(const AVCodecContext& codificador) {
    AVStream* pista = avformat_new_stream(salida_.get(), nullptr);
    if (!pista) return fallo_ffmpeg("no se pudo crear la pista");
    INTENTAR(comprobar(avcodec_parameters_from_context(pista->codecpar, &codificador)));
    // Only a proposal: the muxer may choose another base when it writes the header, which is why
    // `codificar` converts the times of each packet.
    pista->time_base = codificador.time_base;
    if (codificador.codec_type == AVMEDIA_TYPE_VIDEO) pista->avg_frame_rate = codificador.framerate;
    return pista->index;
}

// Each muxer takes the options that it knows.
ResultadoMedios<> Contenedor::escribir_cabecera() {
    Diccionario opciones;
    // Moves an MP4's index to the front at the end, so that playback can start before the whole
    // file has arrived.
    opciones.poner("movflags", "+faststart");
    opciones.poner("rf64", "auto");  // A plain WAV cannot pass 4 GiB.
    return escrito(avformat_write_header(salida_.get(), opciones.direccion()));
}

ResultadoMedios<> Contenedor::codificar(AVCodecContext& codificador, int pista,
                                        const AVFrame* marco) {
    // A null `marco` tells the encoder to give up what it holds back, and the loop then runs until
    // the end of its stream. With a real frame it stops when the encoder wants more input, perhaps
    // without a single packet.
    INTENTAR(comprobar(avcodec_send_frame(&codificador, marco)));
    while (true) {
        const int codigo = avcodec_receive_packet(&codificador, paquete_.get());
        if (codigo == AVERROR(EAGAIN) || codigo == AVERROR_EOF) return {};
        INTENTAR(comprobar(codigo));
        if (paquete_->size == 0 && paquete_->side_data_elems == 0) {
            return comprobar(AVERROR_INVALIDDATA);
        }
        // Without a duration, the last picture would fall outside the MP4.
        if (codificador.codec_type == AVMEDIA_TYPE_VIDEO) paquete_->duration = 1;
        paquete_->stream_index = pista;
        // Must follow the duration set above, which is in the encoder's units: at 30 fps, 1
        // becomes 512 in a base of 1/15360.
        av_packet_rescale_ts(paquete_.get(), codificador.time_base,
                             salida_->streams[pista]->time_base);
        // Takes over the packet's data and leaves `paquete_` blank for the next round.
        INTENTAR(escrito(av_interleaved_write_frame(salida_.get(), paquete_.get())));
    }
}

// If the output itself has recorded an error, that is the real cause, such as a full disk, and is
// reported as a failed write in place of the muxer's code.
ResultadoMedios<> Contenedor::escrito(int codigo) const {
    if (codigo < 0 && salida_->pb && salida_->pb->error < 0)
        return fallo(ErrorMedios::escribir(ruta_, texto_de_codigo(salida_->pb->error)));
    return comprobar(codigo);
}

ResultadoMedios<> Contenedor::cerrar() {
    // The trailer needs the file open, and the rename needs it closed and complete. A failure at
    // any step returns before `confirmar`, so the final path never receives a partial file.
    INTENTAR(escrito(av_write_trailer(salida_.get())));
    // What is still buffered is written here, so any failure is the file's.
    if (const int codigo = avio_closep(&salida_->pb); codigo < 0)
        return fallo(ErrorMedios::escribir(ruta_, texto_de_codigo(codigo)));
    if (const auto hecho = escritura_.confirmar(); !hecho) return no_se_pudo(hecho.error());
    return {};
}

}  // namespace tovel::medios
