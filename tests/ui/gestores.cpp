#include <csignal>

#include "conductor/conductor.hpp"
#include "ui/ui.hpp"

namespace tovel::ui {
namespace {

using apoyo::bien;
using apoyo::Conductor;

/// Whether a window manager holds the window in a frame of its own.
bool enmarcada(int64_t ventana) {
    const auto fin =
        bien(plataforma::ejecutar({"xwininfo", {"-children", "-id", std::to_string(ventana)}}));
    const size_t padre = fin.salida.find("Parent window id:");
    return fin.bien() && padre != std::string::npos &&
           fin.salida.find("(the root window)", padre) > fin.salida.find('\n', padre);
}

TEST(Ui, WindowManagersThatStartAndEndUnderTheWindowLeaveItWorking) {
    Conductor conductor({500, 300});
    int pulsado = 0;
    conductor.mostrar([&] { panel_central([&] { pulsado += boton("uno").clic; }); });
    const int64_t id = conductor.ventana_x();
    ASSERT_NE(id, 0);
    // Each one takes the window into a frame and sets the focus; when it ends, the next one may
    // take over before the window has heard of it, and requests about the old frame fail. That
    // depends on timing, so a request that always fails comes last.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (const char* gestor : {"twm", "openbox"}) {
            plataforma::Proceso proceso = bien(plataforma::Proceso::lanzar({gestor, {}}));
            ASSERT_TRUE(conductor.esperar([&] { return enmarcada(id); })) << gestor;
            conductor.clic("uno");
            kill(static_cast<pid_t>(proceso.id()), SIGTERM);
            proceso.esperar();
        }
    }
    ASSERT_TRUE(conductor.esperar([&] { return !enmarcada(id); }));
    conductor.arrastre_de_programa_ido();
    conductor.clic("uno");
    EXPECT_EQ(pulsado, 7);
}

}  // namespace
}  // namespace tovel::ui
