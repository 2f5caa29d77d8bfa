// subidor <data root> <server> <upload id> <chunk bytes>
//
// Runs one upload against a stand-in server, in a process that a test can kill and measure. It
// prints the confirmed bytes, a line each time, and at the end its peak memory in KiB.
#include <fstream>
#include <iostream>

#include "publicar/subidas.hpp"

int main(int argc, char** argv) {
    using namespace tovel;
    if (argc != 5) return 2;
    const std::string servidor = argv[2];
    const publicar::Extremos extremos{
        .token = servidor + "/token", .api = servidor, .subida = servidor + "/upload"};
    publicar::Subidas subidas(
        publicar::Cuentas::abrir(argv[1], plataforma::almacen_del_sistema(), extremos),
        {.trozo = std::stoull(argv[4])});
    const auto resultado = subidas.ejecutar(
        argv[3], [](const auto& progreso) { std::cout << progreso.enviado << std::endl; });
    if (!resultado) {
        std::cerr << resultado.error().texto() << '\n';
        return 1;
    }
    std::ifstream estado("/proc/self/status");
    std::string palabra;
    while (estado >> palabra && palabra != "VmHWM:") {
    }
    estado >> palabra;
    std::cout << palabra << '\n';
}
