#include "escritorio/miniaturas.hpp"

#include <atomic>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/procesadores.hpp"
#include "escritorio/adjuntos.hpp"

namespace tovel::escritorio {
namespace {

using enum ClaseMiniatura;
using medios::Cuadro;
using testing::ElementsAre;

// A failure comes back as an empty Fotograma, so tests recognise it by a width of 0.
apoyo::Fotograma miniatura(const Ruta& ruta, ClaseMiniatura clase, uint32_t lado) {
    const auto cuadro = crear_miniatura({ruta, clase, lado}, "copias");
    if (!cuadro) return {};
    return {static_cast<int>(cuadro->ancho), static_cast<int>(cuadro->alto), cuadro->rgba()};
}

std::pair<int, int> tamano_de(const apoyo::Fotograma& imagen) {
    return {imagen.ancho, imagen.alto};
}

TEST(Thumbnail, FitsPicturesDrawingsAndVideos) {
    EXPECT_EQ(tamano_de(miniatura(apoyo::crear_imagen("a.png", "red", 100, 50), Imagen, 240)),
              std::pair(240, 120));
    // The long side becomes 256 and the short one 10 * 256 / 1000 = 2.56, which is rounded to 3.
    EXPECT_EQ(tamano_de(miniatura(apoyo::crear_imagen("b.jpg", "red", 1000, 10), Imagen, 256)),
              std::pair(256, 3));

    const auto dibujo = miniatura(
        apoyo::escribir("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
        <rect width="10" height="10" fill="red" opacity="0.5"/></svg>)"),
        Svg, 200);
    EXPECT_EQ(tamano_de(dibujo), std::pair(200, 100));
    // The 20 by 10 viewBox is drawn ten times larger, so the red half ends at x = 100. Colour
    // stays 255 beside an alpha of 128, which means it is not premultiplied.
    EXPECT_THAT(dibujo.pixel(95, 95), ElementsAre(255, 0, 0, 128));
    EXPECT_THAT(dibujo.pixel(105, 5), ElementsAre(0, 0, 0, 0));

    const auto video = miniatura(apoyo::crear_video("a.mp4", {.segundos = 1.5}), Video, 240);
    // Unlike the 100 by 50 picture above, a video smaller than the requested side is not enlarged.
    EXPECT_EQ(tamano_de(video), std::pair(64, 48));
    EXPECT_EQ(video.numero(), 30);

    apoyo::escribir("roto", "no");
    for (const auto clase : {Imagen, Svg, Video}) EXPECT_EQ(miniatura("roto", clase, 100).ancho, 0);
}

TEST(Thumbnail, TheInstalledFfmpegIsAskedForVideosThatWeCannotRead) {
    // Like a clip under a second long, it only has a picture at the start.
    const std::string guion = fmt::format("#!/bin/sh\n[ $4 = 0 ] && /bin/cat '{}'",
                                          apoyo::crear_imagen("a.png", "red", 24, 12));
    apoyo::bien(plataforma::escribir_atomico("ffmpeg", guion, 0700));
    apoyo::poner_variable("PATH", apoyo::carpeta());
    EXPECT_EQ(tamano_de(miniatura(apoyo::escribir("raro.mp4", "?"), Video, 24)), std::pair(24, 12));
}

TEST(Thumbnail, IsKeptOnDiskAndADamagedCopyIsMadeAgain) {
    const Ruta ruta = apoyo::crear_imagen("a.png", "red");
    miniatura(ruta, Imagen, 32);
    const Ruta copia = "copias/" + apoyo::nombres_en("copias").at(0);
    // Twenty bytes are too few for a whole copy, so the next call has to go back to the picture.
    apoyo::escribir(copia, apoyo::leer(copia).substr(0, 20));
    EXPECT_EQ(miniatura(ruta, Imagen, 32).ancho, 32);

    apoyo::bien(plataforma::borrar(ruta));
    EXPECT_EQ(miniatura(ruta, Imagen, 32).ancho, 32);
    // With the picture deleted, the copy still serves the same request. Another byte count in the
    // stamp no longer matches that copy, and there is nothing left to make a new one from.
    EXPECT_FALSE(crear_miniatura({ruta, Imagen, 32, {.bytes = 1}}, "copias"));
}

/// Its "textures" are the pictures themselves. Files named "mala…" give none, or throw.
class ThumbnailCache : public testing::Test {
protected:
    std::shared_ptr<Cuadro> esperar(const PedidoMiniatura& pedido) {
        std::shared_ptr<Cuadro> textura;
        // pedir() comes first in each round because it also queues the request again if it was
        // dropped. Sixty seconds without a wake-up make value() throw, so a lost request fails the
        // test instead of hanging it.
        while (!(textura = cache.pedir(pedido)) && !cache.ha_fallado(pedido)) {
            despertares.recibir_en(std::chrono::seconds(60)).value();
            cache.recibir();
        }
        return textura;
    }

    std::atomic<int> hechas = 0;
    // Declared before the cache, as hechas is, so that both outlive it: the cache's callbacks use
    // them until it is destroyed.
    base::Canal<bool> despertares;
    Miniaturas<Cuadro> cache{
        [](const Cuadro& cuadro) { return std::make_shared<Cuadro>(cuadro); },
        [this] { despertares.enviar(true); },
        [this](const PedidoMiniatura& pedido, std::stop_token) -> std::optional<Cuadro> {
            ++hechas;
            if (pedido.ruta == "mala0") throw std::bad_alloc();
            if (pedido.ruta.string().starts_with("mala")) return std::nullopt;
            return Cuadro{};
        }};
};

TEST_F(ThumbnailCache, FailuresCostNoTextureAndAChangedFileIsAskedAgain) {
    const auto buena = esperar({"buena"});
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(esperar({fmt::format("mala{}", i)}));
    EXPECT_FALSE(cache.pedir({"mala0"}));
    EXPECT_EQ(cache.pedir({"buena"}), buena);
    // One good picture and 1000 failures make 1001 runs. Asking again for "mala0" and "buena"
    // added none, so failures are remembered too and did not push the good texture out.
    EXPECT_EQ(hechas, 1001);
    EXPECT_NE(esperar({.ruta = "buena", .sello = {.bytes = 1}}), buena);
}

TEST_F(ThumbnailCache, FreesTheTexturesUsedLongestAgo) {
    // Weak pointers, because a shared one held here would keep the texture alive whatever the
    // cache did.
    const std::weak_ptr<Cuadro> a_la_vista = esperar({"a la vista"}),
                                olvidada = esperar({"olvidada"});
    // With the two above, 901 textures pass through the cache. "a la vista" is asked for in each
    // round and so stays recent, while "olvidada" was last used before the loop.
    for (int i = 0; i < 899; ++i) {
        cache.pedir({"a la vista"});
        esperar({std::to_string(i)});
    }
    EXPECT_TRUE(olvidada.expired());
    EXPECT_FALSE(a_la_vista.expired());
}

TEST_F(ThumbnailCache, ARequestDroppedFromALongQueueIsServedWhenAskedAgain) {
    for (int i = 0; i < 5000; ++i) cache.pedir({std::to_string(i)});
    for (int i = 0; i < 5000; i += 100) EXPECT_TRUE(esperar({std::to_string(i)}));
}

/// The threads of this process now.
size_t hilos_del_proceso() {
    return apoyo::nombres_en("/proc/self/task").size();
}

TEST(ThumbnailWorkshop, StartsAThreadForEachProcessorItMayRunOnBetweenTwoAndSix) {
    // One processor is raised to two threads, three give three, and eight are cut down to six.
    const std::pair<unsigned, size_t> casos[] = {{1, 2}, {3, 3}, {8, 6}};
    for (const auto& [procesadores, hilos] : casos) {
        size_t empezados = 0;
        const bool cabe = apoyo::en_procesadores(procesadores, [&] {
            const size_t antes = hilos_del_proceso();
            const TallerDeMiniaturas taller(
                [] {},
                [](const PedidoMiniatura&, std::stop_token) { return std::optional<Cuadro>(); });
            // Counted while the workshop is still alive, since it goes away when this lambda ends.
            empezados = hilos_del_proceso() - antes;
        });
        if (cabe) {
            EXPECT_EQ(empezados, hilos) << "on " << procesadores << " processors";
        }
    }
}

TEST(Attachment, APastedPictureIsSavedAsItIs) {
    const Ruta ruta = ruta_de_adjunto_nuevo();
    const std::vector<uint8_t> rgba{255, 0, 0, 128, 1, 2, 3, 255};
    // Eight bytes are two RGBA pixels: 2 by 2 would need sixteen and is refused, 2 by 1 fits
    // exactly.
    EXPECT_FALSE(guardar_imagen_pegada(ruta, rgba, {2, 2}));
    EXPECT_EQ(apoyo::bien(guardar_imagen_pegada(ruta, rgba, {2, 1})).alto, 128u);
    EXPECT_EQ(apoyo::fotogramas_de(ruta).at(0).rgba, rgba);
    EXPECT_EQ(apoyo::bien(vista_previa_de_adjunto(ruta)).ancho, 256u);
}

}  // namespace
}  // namespace tovel::escritorio
