/*
 * Works the widgets as a user would and checks what they did. Each test hands `mostrar` a function
 * that draws the interface, which the `Conductor` runs again for every frame, and then sends
 * clicks, keys and drags to controls found by name. Results come back through the variables the
 * function captures, through the rectangles of the controls, or through the pixels of a capture.
 * As the function runs many times, whatever it adds up must come from events, such as a click,
 * that are true for a single frame.
 */
#include "conductor/conductor.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "ui/markdown.hpp"
#include "ui/ui.hpp"

namespace tovel::ui {
namespace {

using apoyo::Conductor;

TEST(Ui, RowsWrapAlignAndShortenWithinTheirBox) {
    Conductor conductor({700, 500});
    bool marcada = true;
    double valor = 30;
    std::string texto = "texto";
    conductor.mostrar([&] {
        panel("lado", Lado::Izquierda, {.tamano = 260, .minimo = 100, .maximo = 400}, [&] {
            fila_envuelta([&] {
                for (const char* nombre : {"▶ Uno", "⚙", "🚀 Tres", "📜 Cuatro", "↶ Cinco", "último"})
                    boton(nombre);
            });
            extremos(
                [&] {
                    // 200 letters cannot fit in a panel of 260, so the label has to be shortened
                    // to leave room for the button. The second text is the name it is found by.
                    etiqueta({std::string(200, 'x'), "larga"});
                },
                [&] { boton("derecha", {.aspecto = Aspecto::Principal}); });
            tarjeta("ficha", {}, [&] {
                formulario([&] {
                    propiedad("Corto", [&] { campo_texto("a", texto); });
                    propiedad("Más largo", [&] {
                        deslizador("b", valor,
                                   {.minimo = 0, .maximo = 100, .sufijo = " %", .ancho = todo});
                    });
                });
                casilla("Una casilla", marcada);
                radio("Una opción", true);
            });
            barra_de_progreso(.4, "40 %");
        });
        panel_central([&] {
            (void)markdown(
                "# Título\nCon **negrita**, `código` y [un enlace](x).\n\n1. uno\n2. dos\n   - "
                "tres\n\n> cita\n\n|a|b|\n|---|---|\n|1|2|\n\n    código");
        });
    });
    conductor.capturar("controles");
    // The row is too narrow for all the buttons, so the last one must lie wholly below the second.
    EXPECT_GT(conductor.control("último").rect.min.y, conductor.control("⚙").rect.max.y);
    // The panel is 260 wide and leaves a margin of 10, hence 250. The drag below asks for 650 but
    // the panel stops at 400, hence 390.
    EXPECT_EQ(conductor.control("derecha").rect.max.x, 250);
    EXPECT_LT(conductor.control("larga").rect.max.x, conductor.control("derecha").rect.min.x);
    // The labels differ in length, yet the form starts both fields at the same x.
    EXPECT_EQ(conductor.control("a").rect.min.x, conductor.control("b").rect.min.x);

    conductor.arrastrar(conductor.control("lado").rect.centro(), {650, 100});
    EXPECT_EQ(conductor.control("derecha").rect.max.x, 390) << "the panel stops at its maximum";
}

TEST(Ui, ATextAreaWrapsWithoutChangingItsText) {
    Conductor conductor({300, 300});
    std::string texto;
    int enviados = 0;
    conductor.mostrar([&] {
        panel_central([&] {
            // `intro` is true only in the frame that confirms, so the sum counts confirmations.
            enviados += campo_texto("nota", texto, {.lineas = 6, .intro_confirma = true}).intro;
        });
    });
    const std::string frase =
        "una frase tan larga que no cabe en una sola línea del área, ni tampoco en dos de ellas";
    conductor.rellenar("nota", frase);
    // Removes the final s of the sentence, a single byte, which is why `esperado` drops one
    // `char`.
    conductor.tecla("Backspace");
    // With `intro_confirma` a plain Enter would confirm, so a line break needs Shift.
    conductor.tecla("Shift+Enter");
    conductor.teclear("fin");
    conductor.capturar("area");
    const std::string esperado = frase.substr(0, frase.size() - 1) + "\nfin";
    EXPECT_EQ(texto, esperado);

    conductor.tecla("Ctrl+A");
    conductor.tecla("Ctrl+C");
    // The area shows the sentence on several lines, but those breaks are only visual: the
    // clipboard gets just the one that was typed.
    EXPECT_EQ(texto_del_portapapeles(), esperado);
    conductor.tecla("Escape");
    EXPECT_FALSE(escribiendo());
    EXPECT_EQ(texto, esperado) << "Escape must not throw the draft away";

    // Escape took the focus away, so the field must be clicked before Enter can reach it. Enter
    // then confirms without adding a line to the text.
    conductor.clic("nota");
    conductor.tecla("Enter");
    EXPECT_EQ(enviados, 1);
    EXPECT_EQ(texto, esperado);
}

TEST(Ui, ANumberIsDraggedOrTypedAndConfirmsOnce) {
    Conductor conductor({300, 100});
    double valor = 500;
    int confirmados = 0;
    conductor.mostrar([&] {
        confirmados += numero("n", valor, {.minimo = 0, .maximo = 100, .decimales = 1}).confirmado;
    });
    // 500 is beyond the maximum of 100, and it must not be clamped until someone edits it.
    EXPECT_EQ(valor, 500) << "merely showing it changes nothing";

    // A comma is accepted as the decimal separator.
    conductor.rellenar("n", "12,5");
    conductor.tecla("Enter");
    EXPECT_EQ(valor, 12.5);
    conductor.rellenar("n", "7");
    // Escape drops the 7 that was typed and leaves the earlier value.
    conductor.tecla("Escape");
    EXPECT_EQ(valor, 12.5);
    const Punto centro = conductor.control("n").rect.centro();
    // Each point dragged adds one here: 12.5 + 40 = 52.5.
    conductor.arrastrar(centro, centro + Punto{40, 0});
    EXPECT_EQ(valor, 52.5);
    // Three in all, after an Enter, an Escape and a drag, so a drag that lasts many frames does
    // not confirm in each of them.
    EXPECT_EQ(confirmados, 3);
}

TEST(Ui, MenusAndModalsTakeTheInput) {
    Conductor conductor({700, 400});
    std::string hecho;
    bool dialogo = false;
    conductor.mostrar([&] {
        // Outside the menu and the modal, this would take any Space pressed, so it shows whether
        // they keep the keyboard to themselves.
        if (tomar_tecla(Tecla::Espacio)) hecho += "espacio ";
        if (boton("fondo").menu([&] {
                if (opcion("inactiva", {.activa = false, .atajo = "Ctrl+I"})) hecho += "inactiva ";
                separador();
                // `|=` keeps the dialog open in later frames, when the option is no longer being
                // clicked.
                submenu("más", [&] { dialogo |= opcion("abrir").clic; });
            })) {
            hecho += "fondo ";
        }
        if (dialogo) {
            // `modal` returns whether it is still open, which is how Escape closes it.
            dialogo = modal("Diálogo", [&] {
                desplegable("lista", "uno", 160, [&] { hecho += opcion("dos") ? "dos " : ""; });
            });
        }
    });
    conductor.clic_secundario("fondo");
    // An inactive option does nothing and does not close the menu either, or the next click would
    // not find its submenu.
    conductor.clic_en(conductor.control("inactiva").rect.centro());
    conductor.clic("más");
    conductor.capturar("menu");
    conductor.clic("abrir");
    // The button and the Space now lie behind the modal, so neither may add to `hecho`.
    conductor.clic("fondo");
    conductor.tecla("Space");
    conductor.clic("lista");
    conductor.capturar("modal");
    // The first Escape belongs to the open list. Only the later one, with the list closed by a
    // choice, reaches the dialog.
    conductor.tecla("Escape");
    EXPECT_TRUE(dialogo) << "Escape only closed the list";
    conductor.clic("lista");
    conductor.clic("dos");
    conductor.tecla("Escape");
    conductor.clic("fondo");
    conductor.tecla("Space");
    // Only what happened in the list and after the dialog closed is here; the earlier click and
    // Space left nothing.
    EXPECT_EQ(hecho, "dos fondo espacio ");
}

TEST(Ui, AnItemOfALongListIsDraggedToAnotherPanel) {
    Conductor conductor({600, 400});
    size_t dibujados = 0;
    std::vector<size_t> soltados;
    conductor.mostrar([&] {
        // Reset on every frame, so it holds the count of the last one and not a running total.
        dibujados = 0;
        panel("lista", Lado::Izquierda, {.tamano = 250}, [&] {
            desplazable("celdas", [&] {
                cuadricula(100'000, {100, 60}, 0, [&](size_t i) {
                    ++dibujados;
                    arrastrar(tarjeta("celda", {.alto = 60, .pulsable = true},
                                      [&] { etiqueta(std::to_string(i)); }),
                              i, "celda");
                });
            });
        });
        panel_central([&] {
            // Null unless something is dropped in this frame. The type asked for must be that of
            // the value given to `arrastrar`, here the `size_t` index.
            if (const auto* cual = soltado<size_t>(disponible())) soltados.push_back(*cual);
        });
    });
    // Two columns of 100 fit in the panel and about seven rows of 60 in the window, so some 14 of
    // the 100,000 cells are drawn.
    EXPECT_LT(dibujados, 20);
    conductor.arrastrar(conductor.control("3").rect.centro(), {400, 200});
    // One element, not several: the drop is delivered in a single frame.
    EXPECT_EQ(soltados, std::vector<size_t>{3});
}

/// Relative luminance, as contrast between colours is measured.
double luminancia(const uint8_t* rgba) {
    // Undoes the sRGB curve, which is linear near black and a power above that, because luminance
    // can only be added up in linear light.
    const auto lineal = [](uint8_t nivel) {
        const double c = nivel / 255.0;
        return c <= .04045 ? c / 12.92 : std::pow((c + .055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return .2126 * lineal(rgba[0]) + .7152 * lineal(rgba[1]) + .0722 * lineal(rgba[2]);
}

TEST(Ui, AWheelNotchTurnsAPageAndTheThumbIsEasyToSeeAndHold) {
    for (const tema::Base tema : {tema::Base::oscuro, tema::Base::negro, tema::Base::claro}) {
        SCOPED_TRACE(static_cast<int>(tema));
        Conductor conductor({400, 400}, tema);
        float desplazado = 0;
        conductor.mostrar([&] {
            // Without a margin the list fills all 400 points, which the page limits below rely on,
            // and its bar touches the window's edge.
            panel_central({.margen = Punto{}}, [&] {
                desplazado = desplazable("lista", [&] {
                    lista_virtual(1000, 24, [](size_t i) { etiqueta(fmt::format("fila {}", i)); });
                });
            });
        });
        // The wheel acts on what lies under the pointer, so it must be over the list first.
        conductor.mover({200, 200});
        conductor.rueda(-1);
        const float pagina = desplazado;
        EXPECT_GE(pagina, 360) << "a notch turns most of the 400 points in view";
        EXPECT_LE(pagina, 400) << "and leaves something of what was in view";
        conductor.rueda(-2);
        EXPECT_EQ(desplazado, 3 * pagina) << "at a steady pace";

        // The thumb: what differs from the bar in its middle column, and across at its middle.
        const ui::Pixeles& foto = conductor.capturar();
        const auto pixel = [&](uint32_t x, uint32_t y) {
            return &foto.rgba[4 * (y * foto.ancho + x)];
        };
        // Seven pixels in from the right edge, a column that runs through the bar.
        const uint32_t medio = foto.ancho - 7;
        // Three pages down a list of 24,000 points the thumb is still near the top, so the lowest
        // pixel shows the bare bar.
        const double fondo = luminancia(pixel(medio, foto.alto - 1));
        const auto destaca = [&](uint32_t x, uint32_t y) {
            const double l = luminancia(pixel(x, y));
            // The contrast ratio of WCAG, lighter over darker with .05 added to each; from 1.8 on,
            // a pixel counts as thumb.
            return (std::max(l, fondo) + .05) / (std::min(l, fondo) + .05) >= 1.8;
        };
        uint32_t arriba = 0;
        while (arriba < foto.alto && !destaca(medio, arriba)) ++arriba;
        // One past the thumb's last pixel, as `derecha` is below, so the differences are its
        // height and width.
        uint32_t abajo = arriba;
        while (abajo < foto.alto && destaca(medio, abajo)) ++abajo;
        const uint32_t fila = (arriba + abajo) / 2;
        uint32_t izquierda = medio;
        while (izquierda > 0 && destaca(izquierda - 1, fila)) --izquierda;
        uint32_t derecha = medio;
        while (derecha < foto.ancho && destaca(derecha, fila)) ++derecha;
        EXPECT_GE(abajo - arriba, 30) << "tall";
        EXPECT_GE(derecha - izquierda, 8) << "wide";
    }
}

TEST(Ui, ADialogWithNoFolderOfItsOwnStartsInTheVideosFolder) {
    // The folder must exist before the dialog is opened for it to be the starting place.
    const Ruta videos = *plataforma::carpeta_personal() / "Videos";
    apoyo::bien(plataforma::crear_carpetas(videos));
    Conductor conductor({300, 200});
    conductor.mostrar([&] {
        panel_central([&] {
            // No folder is given, so the videos folder is used; the other dialog names its own and
            // must keep it.
            if (boton("abrir")) (void)elegir_archivo({});
            if (boton("guardar"))
                (void)elegir_destino({.carpeta = "/srv/tomas", .nombre = "a.mp4"});
        });
    });
    conductor.clic("abrir");
    EXPECT_EQ(conductor.carpeta_del_dialogo(), videos);
    conductor.clic("guardar");
    EXPECT_EQ(conductor.carpeta_del_dialogo(), "/srv/tomas");
}

TEST(Ui, FloatingAndSeparateWindowsAreWorkedAndClosed) {
    Conductor conductor({700, 400});
    bool flotante = true;
    bool aparte = true;
    int clics = 0;
    conductor.mostrar([&] {
        // Each window returns whether it stays open, and is not drawn again once that is false.
        if (flotante) flotante = ventana("Flotante", {}, [&] { clics += boton("aquí").clic; });
        if (aparte)
            aparte = ventana_aparte("Aparte", {200, 100}, {100, 50}, false,
                                    [&] { clics += boton("allí").clic; });
    });
    conductor.capturar("ventana");
    conductor.clic("allí");
    conductor.cerrar_ventana_aparte();
    conductor.clic("aquí");
    // The close button is found by the title of its window followed by `_cerrar`.
    conductor.clic("Flotante_cerrar");
    // One click for each window's button; closing them must not count as another.
    EXPECT_EQ(clics, 2);
    EXPECT_FALSE(flotante || aparte);
}

TEST(Ui, AFrameThatDrawsNothingNewIsNotShownAgain) {
    Conductor conductor({300, 200});
    std::string texto = "quieto";
    const auto textura = Textura::de_rgba(1, 1, std::array<uint8_t, 4>{255, 0, 0, 255});
    // A copy, so that its version can be raised without touching the texture.
    Imagen dibujo = *textura;
    conductor.mostrar([&] {
        panel_central([&] {
            etiqueta(texto);
            imagen(dibujo, {20, 20});
        });
    });
    // Runs three frames and tells how many of them reached the screen. A single change gives 1, as
    // the second and third frames repeat the first.
    const auto mostrados = [&] {
        const uint64_t antes = conductor.cuadros_mostrados();
        conductor.cuadros(3);
        return conductor.cuadros_mostrados() - antes;
    };
    EXPECT_EQ(mostrados(), 0);
    texto = "movido";
    EXPECT_EQ(mostrados(), 1);
    // The pixels are the same; the version alone tells that the picture must be shown again.
    ++dibujo.version;
    EXPECT_EQ(mostrados(), 1) << "a picture drawn into again";
}

// Copied, not drawn, an opaque picture shows its pixels as they are, upright, only inside its clip;
// a frame that shows it anew draws nothing else again, and leaves what drawing the whole window
// gives.
TEST(Ui, AnOpaquePictureIsCopiedUprightInsideItsClip) {
    Conductor conductor({300, 200});
    constexpr uint32_t ancho = 40, alto = 30;
    std::vector<uint8_t> pixeles;
    for (uint32_t y = 0; y < alto; ++y) {
        for (uint32_t x = 0; x < ancho; ++x) {
            // Red encodes the column and green the row, so a flipped or shifted copy is noticed.
            // The largest values, 6 * 39 = 234 and 8 * 29 = 232, still fit in a byte.
            const std::array<uint8_t, 4> pixel{static_cast<uint8_t>(6 * x),
                                               static_cast<uint8_t>(8 * y), 200, 255};
            pixeles.insert(pixeles.end(), pixel.begin(), pixel.end());
        }
    }
    const auto textura = Textura::de_rgba(ancho, alto, pixeles);
    Imagen dibujo = *textura;
    const Rect sitio = Rect::en({50, 40}, {ancho, alto});
    // Covers only the left 20 columns of the first copy; the second, 60 points lower, is shown
    // whole.
    const Rect recorte = Rect::en({50, 40}, {ancho / 2, alto});
    conductor.mostrar([&] {
        panel_central([&] {
            etiqueta("al lado");
            pintar::recortado(recorte, [&] { pintar::imagen_opaca(dibujo, sitio); });
            pintar::imagen_opaca(dibujo, sitio.movido({0, 60}));
        });
    });
    const auto comprobar = [&](const Pixeles& captura) {
        const auto en = [&](uint32_t x, uint32_t y) {
            const uint8_t* pixel = &captura.rgba[4 * (size_t{y} * captura.ancho + x)];
            return std::array<uint8_t, 3>{pixel[0], pixel[1], pixel[2]};
        };
        for (uint32_t y = 0; y < alto; ++y) {
            for (uint32_t x = 0; x < ancho; ++x) {
                SCOPED_TRACE(testing::Message() << x << ", " << y);
                const std::array<uint8_t, 3> suyo{pixeles[4 * (y * ancho + x)],
                                                  pixeles[4 * (y * ancho + x) + 1], 200};
                EXPECT_EQ(en(50 + x, 100 + y), suyo);
                if (x < ancho / 2) {
                    EXPECT_EQ(en(50 + x, 40 + y), suyo);
                } else {
                    // Right of the clip the window's own background must remain.
                    EXPECT_NE(en(50 + x, 40 + y), suyo) << "outside the clip";
                }
            }
        }
    };
    comprobar(conductor.capturar());

    ++dibujo.version;
    const uint64_t antes = conductor.cuadros_mostrados();
    conductor.cuadros();
    EXPECT_EQ(conductor.cuadros_mostrados(), antes + 1);
    // Cutting a part by the allowed area leaves it equal only if it was inside. That area goes
    // from (50, 40) to (90, 130), grown by 2 on each side for soft edges.
    for (const Rect& parte : conductor.dibujado()) {
        const Rect entre = recorte.unido(sitio.movido({0, 60})).ampliado(2);
        EXPECT_EQ(parte.cortado(entre), parte) << "the frame drew only the pictures again";
    }
    const Pixeles en_partes = conductor.capturar();
    comprobar(en_partes);
    // The frame redrawn in parts must match one drawn whole, byte for byte. Comparing inside
    // `EXPECT_TRUE` keeps a failure from printing both buffers.
    EXPECT_TRUE(en_partes.rgba == conductor.capturar_entera().rgba);
}

}  // namespace
}  // namespace tovel::ui
