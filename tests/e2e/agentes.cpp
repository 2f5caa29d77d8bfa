#include <fstream>

#include <sys/stat.h>

#include "base/texto.hpp"
#include "cola/archivo.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/estado.hpp"
#include "terminal.hpp"

namespace tovel::e2e {
namespace {

using json::Objeto;
using json::Valor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

Ruta la_cola() {
    return cola::ruta_cola(apoyo::carpeta_datos());
}

/// Appends those very bytes, as a program that dies halfway would.
void anadir(std::string_view bytes) {
    apoyo::bien(plataforma::crear_carpetas(apoyo::carpeta_datos()));
    std::ofstream(la_cola(), std::ios::app | std::ios::binary) << bytes;
}

void anotar(const char* id, const char* archivo) {
    anadir(json::a_texto(Objeto{{"tipo", "nota"},
                                {"id", id},
                                {"texto", "corta"},
                                {"t", 83.5},
                                {"proyecto", apoyo::carpeta() / archivo}}) +
           '\n');
}

/// The values under one key, in a list of objects.
std::vector<std::string> columna(const Valor& lista, const char* clave) {
    std::vector<std::string> valores;
    for (const Valor& fila : lista.elementos()) valores.push_back(fila[clave].texto_o());
    return valores;
}

std::vector<std::string> pendientes(Palabras opciones = {}) {
    opciones.insert(opciones.begin(), {"cola", "pendientes"});
    return columna(en_json(opciones), "id");
}

void envejecer(const Ruta& archivo, int horas) {
    std::filesystem::last_write_time(
        archivo, std::chrono::file_clock::now() - std::chrono::minutes(horas * 60 + 1));
}

/// The editor with that project open, and a render of it. Readers never find it stale.
void abrir_y_renderizar(const Ruta& archivo) {
    const Ruta ruta = apoyo::carpeta() / archivo;
    const proyecto::EstadoPrograma app{
        .programa = "app",
        .pid = 1,
        .actualizado_ms = base::ahora_ms() + 600'000,
        .proyecto = ruta,
        .editor = {{.tiempo = 65.25, .reproduciendo = true, .seleccion = {"c1", "c2"}}},
        .tareas = {{.tipo = "render",
                    .proyecto = ruta,
                    .salida = "/v/clase.mp4",
                    .fraccion = 0.45,
                    .velocidad = 1.5,
                    .inicio_ms = base::ahora_ms() - 3'600'000}}};
    apoyo::escribir(proyecto::estado::ruta_archivo(app, apoyo::carpeta_datos()),
                    json::a_texto(app));
}

TEST(Cola, ANoteGoesRoundAmongDamagedLines) {
    EXPECT_EQ(texto({"cola", "pendientes"}), "No hay notas pendientes.");
    anotar("n1", "a.tovel");
    anadir("{\"tipo\":\"nota\",\"id\":\"\xff\"}\n");
    anotar("n2", "b.tovel");
    anadir(R"({"tipo":"nota","id":"a med)");
    EXPECT_EQ(texto({"cola", "pendientes", "--proyecto", "./b.tovel"}),
              "n2 [nota] b.tovel línea 01:23,5 :: corta");

    EXPECT_EQ(texto({"cola", "estado", "n1", "pregunta", "¿dónde?"}), "n1 → pregunta");
    EXPECT_THAT(pendientes(), ElementsAre("n2"));
    EXPECT_THAT(pendientes({"--todo"}), ElementsAre("n1", "n2"));

    anadir(R"({"tipo":"respuesta","id":"n1","texto":"al final"})"
           "\n");
    apoyo::poner_variable("TOVEL_AGENTE", "ana");
    texto({"cola", "estado", "n1", "en-curso"});
    EXPECT_THAT(pendientes(), ElementsAre("n1", "n2"));
    EXPECT_THAT(columna(en_json({"cola", "ver", "n1"})["historial"], "por"),
                ElementsAre("agente", "", "ana"));
}

TEST(Cola, ARefusalAppendsNothing) {
    anotar("n1", "a.tovel");
    const std::string antes = apoyo::leer(la_cola());
    EXPECT_THAT(error({"cola", "estado", "n1", "Hecha"}),
                HasSubstr("estado «Hecha»: usa en-curso, hecha, error, pregunta, pendiente"));
    EXPECT_THAT(error({"cola", "estado", "n2", "hecha"}), HasSubstr("no existe la nota n2"));
    EXPECT_THAT(error({"cola", "avisar", " "}), HasSubstr("El aviso no puede ir vacío"));
    EXPECT_EQ(apoyo::leer(la_cola()), antes);
}

// An agent's first note on a new install is its first write to the data folder: it makes it, for
// the person alone.
TEST(Cola, TheFirstNoteMakesAPrivateDataFolder) {
    const mode_t antes = umask(022);
    ASSERT_FALSE(plataforma::existe(apoyo::carpeta_datos()));
    EXPECT_THAT(texto({"cola", "avisar", "hola"}), HasSubstr("Aviso enviado"));
    const auto permisos = [](const Ruta& ruta) {
        return apoyo::bien(plataforma::metadatos(ruta)).permisos;
    };
    EXPECT_EQ(permisos(apoyo::carpeta_datos()), 0700U);
    EXPECT_EQ(permisos(la_cola()), 0600U);
    EXPECT_THAT(apoyo::leer(la_cola()), HasSubstr("hola"));
    umask(antes);
}

TEST(Cola, WatchingPrintsEachWholeLineOfThePerson) {
    auto vigia = apoyo::bien(plataforma::Proceso::lanzar(comando({"cola", "vigilar"})));
    // It starts at the end of the file, so only an answer shows that it has started.
    ASSERT_TRUE(apoyo::esperar([&] {
        anadir(R"({"tipo":"borrada","id":"n0"})"
               "\n");
        return vigia.leer_linea(std::chrono::seconds(1)).has_value();
    }));
    const auto siguiente = [&] {
        std::string linea;
        do linea = vigia.leer_linea(std::chrono::seconds(60)).value();
        while (linea == "BORRADA n0");
        return linea;
    };

    anadir(
        "{\"tipo\":\"borrada\",\"id\":\"n9\"}\n{\"tipo\":\"pedido\",\"id\":\"n1\",\"texto\":"
        "\"a\xc3");
    EXPECT_EQ(siguiente(), "BORRADA n9");
    anadir(
        "\xb1o\"}\n\xff\n"
        R"({"tipo":"estado","id":"n1","estado":"hecha"})"
        "\n"
        R"({"tipo":"respuesta","id":"n1","texto":"así","adjuntos":["a",1,"b"],"enlaces":[]})"
        "\n");
    EXPECT_EQ(siguiente(), "NUEVA n1 [pedido] -  :: año");
    EXPECT_EQ(siguiente(), "RESPUESTA n1 :: así · adjuntos: a, b");
}

TEST(Estado, WithNothingRunning) {
    EXPECT_EQ(texto({"estado"}), "La app no está abierta.");
    EXPECT_EQ(json::a_texto(en_json({"estado"})),
              R"({"actividades":[],"app":null,"programas":[],"renders":[],"tareas":[]})");
    EXPECT_THAT(error({"estado", "."}), HasSubstr("No existe el proyecto ."));
    EXPECT_THAT(texto({"proyectos"}), StartsWith("No hay proyectos en "));
    EXPECT_FALSE(plataforma::existe(apoyo::carpeta_datos() / "config.json"));
}

TEST(Estado, TellsEverythingOrOnlyWhatConcernsAProject) {
    const Ruta raiz = apoyo::carpeta_datos();
    const Ruta clase = apoyo::escribir("clase.tovel", "");
    envejecer(clase, 24);
    abrir_y_renderizar(clase);
    anotar("n1", "clase.tovel");
    anotar("n2", "otra.tovel");
    const proyecto::Actividad marca{.proyecto = clase,
                                    .estado = "editando",
                                    .detalle = "cortes",
                                    .por = "ana",
                                    .actualizado_ms = base::ahora_ms() + 600'000};
    apoyo::bien(marca.escribir(raiz));
    proyecto::RenderHecho render{.tipo = "render",
                                 .proyecto = clase,
                                 .salida = "/v/a.mp4",
                                 .resultado = "hecho",
                                 .por = "app"};
    render.fechar(base::ahora_ms() - 7'242'000, base::ahora_ms() - 7'200'000);
    apoyo::bien(proyecto::renders::anotar(raiz, render));
    apoyo::bien(proyecto::renders::anotar(raiz, {.tipo = "render",
                                                 .salida = "/v/b.mp4",
                                                 .resultado = "error",
                                                 .detalle = "sin sitio",
                                                 .por = "tovel",
                                                 .fin = "ayer"}));

    const std::string editor = "    cursor en 1:05,250 · reproduciendo · elegidos: c1, c2";
    const std::string tarea = "render del video 45 % (1,5×) → /v/clase.mp4 · app · empezó hace 1 h";
    const std::string hecho = "terminado · hace 2 h · /v/a.mp4 (42 s, app)";
    const std::string actividad = "editando: cortes (ana, hace 0 s)";
    const std::string todo = texto({"estado"});
    EXPECT_THAT(
        base::lineas(todo),
        ElementsAre("La app está editando «clase» (pid 1).", "    " + clase.string(), editor, "",
                    "En curso:", "  «clase» " + tarea, "",
                    "Agentes trabajando:", "  «clase» " + actividad, "", "Últimos renders:",
                    "  «» falló · ayer · /v/b.mp4 (0 s, tovel): sin sitio", "  «clase» " + hecho));
    const std::string suyo = texto({"estado", "clase.tovel"});
    EXPECT_THAT(base::lineas(suyo),
                ElementsAre("«clase» está abierto en la app (pid 1).", editor,
                            "Guardado por última vez hace 1 día.", "En curso:", "  " + tarea,
                            "Último render: " + hecho, "Agente: " + actividad,
                            "1 nota pendiente en la cola: n1"));
    const Valor informe = en_json({"estado", "clase.tovel"});
    EXPECT_EQ(informe["abierto_en"], Valor(Objeto{{"programa", "app"}, {"pid", 1}}));
    EXPECT_THAT(columna(informe["tareas"], "por"), ElementsAre("app"));

    apoyo::escribir("otra.tovel", "");
    const Valor otra = en_json({"estado", "otra.tovel"});
    EXPECT_EQ(otra["abierto"], false);
    EXPECT_EQ(otra["actividad"], nullptr);
    EXPECT_TRUE(otra["tareas"].elementos().empty() && otra["renders"].elementos().empty());
}

TEST(Proyectos, ListsEachOnceWithOpenAndRecentOnesFirst) {
    apoyo::escribir("videos/a/hondo/perdido.tovel", "");
    apoyo::escribir("videos/notas.json", "{}");
    envejecer(apoyo::escribir("fuera/roto\xff.TOVEL", "{"), 3);
    texto({"nuevo", "videos/a/voz.tovel", "--solo-audio"});
    envejecer("videos/a/voz.tovel", 2);
    texto({"nuevo", "clase.tovel"});
    texto({"texto", "clase.tovel", "Hola", "--en", "62.25"});
    envejecer("clase.tovel", 50);
    abrir_y_renderizar("clase.tovel");
    apoyo::escribir(apoyo::carpeta_datos() / "config.json",
                    R"({"carpeta_proyectos":"videos","idioma":7})");
    apoyo::escribir(apoyo::carpeta_datos() / "proyectos.json",
                    R"({"extra":[3,"./videos/a/"],"recientes":{"fuera":{}}})");

    const std::string lista = texto({"proyectos"});
    EXPECT_THAT(
        base::lineas(lista),
        ElementsAre("● clase — 1:05,250 · 1920×1080 · 1 clip · modificado hace 2 días · "
                    "abierto en la app · render 45 %",
                    "    " + (apoyo::carpeta() / "clase.tovel").string(),
                    "  voz — 0:00,000 · solo audio · 0 clips · modificado hace 2 h",
                    "    videos/a/voz.tovel", StartsWith("  roto\ufffd — no se puede leer: "),
                    "    fuera/roto\ufffd.TOVEL"));
    const json::Lista proyectos = en_json({"proyectos"})["proyectos"].elementos();
    EXPECT_EQ(json::a_texto(proyectos.at(0)["lienzo"]), R"({"alto":1080,"ancho":1920,"fps":30.0})");
    EXPECT_FALSE(proyectos.at(1).tiene("lienzo"));
    EXPECT_TRUE(proyectos.at(2).tiene("error") && !proyectos.at(2).tiene("clips"));
}

}  // namespace
}  // namespace tovel::e2e
