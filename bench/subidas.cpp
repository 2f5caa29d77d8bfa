// usa: publicar servicios; programas: subidor
#include "publicar/subidas.hpp"

#include "apoyo/llavero.hpp"
#include "medir.hpp"
#include "servicios/subidor.hpp"

// Prepares and measures one upload of 16 MB and then one of 1,024 MB through the same Drive
// account, and holds the difference between their memory peaks to 2 MB, so that memory use may not
// grow with the file.
int main() {
    using namespace tovel;
    const apoyo::Entorno entorno;
    apoyo::usar_llavero();
    servicios::Google google;
    publicar::Subidas subidas(publicar::Cuentas::abrir(
        apoyo::carpeta_datos(), plataforma::almacen_del_sistema(), google.extremos()));
    const auto cuenta = google.conectar(subidas.cuentas(), publicar::Servicio::Drive).id;

    const auto pico_con = [&](uint64_t megas) {
        const Ruta archivo = apoyo::escribir("video.mp4", "");
        // Extends the empty file without writing its contents: 16 << 20 gives 16,777,216 bytes,
        // which read as zeros.
        std::filesystem::resize_file(archivo, megas << 20);
        const auto id =
            apoyo::bien(subidas.preparar({cuenta, archivo, {}, publicar::DatosDrive{"video"}})).id;
        const double pico = servicios::megas_al_subir(google, id);
        medir::dato(fmt::format("upload of {} MB, peak memory", megas), pico, "MB");
        return pico;
    };
    const double pequeno = pico_con(16);
    // Subtracting the small upload's peak leaves out the memory that both sizes need alike.
    medir::como_mucho("upload, memory that 64 times the size adds", pico_con(1024) - pequeno, 2,
                      "MB");
}
