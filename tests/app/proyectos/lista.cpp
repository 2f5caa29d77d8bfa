/*
 * Checks the model behind the project list: how a folder is summarized, what a scan finds, what
 * may be deleted, which state the agent is shown in and how a request to it is queued. The tests
 * write real files and folders, start scans and moves through a Banco, and read the outcome after
 * terminar_trabajos(). Some assertions come before that call on purpose, to see the state while
 * work is still pending. The agent and time texts need no files, as they are computed from plain
 * values.
 */
#include "app/proyectos/agente.hpp"
#include "app/proyectos/detalle.hpp"
#include "app/proyectos/eliminar.hpp"
#include "comun.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

using namespace std::chrono_literals;
using std::filesystem::create_directory_symlink;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Optional;

// Compares the name alone, so a list can be checked without spelling out paths and dates.
auto se_llama(const std::string& nombre) {
    return Field(&EntradaProyecto::nombre, nombre);
}

TEST(Carpetas, ASummaryLooksTwoLevelsDownButNotInWorkFoldersOrLinks) {
    // Each file is a minute newer than the one before: backup.tovel is 99 minutes old, work.tovel
    // 97 and segs/nuevo.tovel 94.
    int minutos = 100;
    for (const char* archivo : {"clip CON MÚSICA.mov", "backup.tovel", "a/final editado.mp4",
                                "work.tovel", "raw.mp4", "a/b/hondo.mp4", "segs/nuevo.tovel"}) {
        envejecer(escribir(Ruta("p") / archivo, "12345"), std::chrono::minutes(minutos--));
    }
    // If links were followed, otro.mp4 would join the videos and raise the file count below to 8.
    create_directory_symlink(escribir("fuera/otro.mp4", "x").parent_path(), "p/enlace");

    const EntradaProyecto entrada = resumir_carpeta("p");
    // work.tovel wins over backup.tovel because it is newer. The still newer segs/nuevo.tovel does
    // not count, as segs is a work folder.
    EXPECT_EQ(entrada.archivo, "p/work.tovel");
    const auto video = [](const char* ruta) { return Field(&VideoProyecto::ruta, ruta); };
    // Path order, not age: raw.mp4 is the newest of the three and comes last. a/b/hondo.mp4 is one
    // level too deep.
    EXPECT_THAT(entrada.videos, ElementsAre(video("p/a/final editado.mp4"),
                                            video("p/clip CON MÚSICA.mov"), video("p/raw.mp4")));
    EXPECT_EQ(texto_meta(entrada), "ahora · 2 versiones");
    EXPECT_EQ(resumir_carpeta("p/segs").archivo, "p/segs/nuevo.tovel")
        << "a folder with a project file in it is a project, whatever its name";
    // Counting has no depth limit and enters work folders: 7 files of 5 bytes give 35. A folder
    // that does not exist counts as empty.
    EXPECT_EQ(contar_archivos("p"), (Recuento{7, 35}));
    EXPECT_EQ(contar_archivos("nada"), Recuento{});
}

TEST(Lista, NewestFirstEachOnceAndOnlyTheLastRequestCounts) {
    envejecer(crear_proyecto("Discord deja Electron"), 5min);
    const Ruta viejo = crear_proyecto("Viejo");
    const Ruta fuera = crear_proyecto("Fuera", apoyo::carpeta());
    envejecer(viejo, 9min);
    // A folder without a project file must stay out of the list.
    escribir(carpeta_de_proyectos() / "vacía/notas.txt", "");
    Banco banco;
    // Viejo is already found in the projects folder, so registering it as an extra must not list
    // it twice. The trailing slash on Fuera must not make it a different folder either.
    bien(banco.recientes.anadir_extra(viejo, "/otra"));
    bien(banco.recientes.anadir_extra(fuera / "", "/otra"));
    banco.lista.buscar_proyectos();
    banco.terminar_trabajos();
    EXPECT_THAT(
        banco.lista.proyectos(),
        ElementsAre(se_llama("Fuera"), se_llama("Discord deja Electron"), se_llama("Viejo")));

    // Case is ignored but accents are not, so "Electrón" misses "Electron". A lone space is not
    // trimmed: it matches the one name that contains spaces.
    for (const auto& [texto, cuantos] : {std::pair("DIS", 1), {"Electrón", 0}, {" ", 1}, {"", 3}}) {
        banco.lista.busqueda = texto;
        EXPECT_EQ(banco.lista.filtrados().size(), cuantos) << texto;
    }

    ASSERT_TRUE(banco.lista.es_extra(fuera));
    // Both calls are made before any work finishes, so the removal has to win over what opening
    // set going. Fuera leaves the list and the selection, yet remains the project to continue
    // with.
    banco.lista.abrir(fuera);
    banco.lista.quitar_de_la_lista(fuera);
    banco.terminar_trabajos();
    EXPECT_EQ(banco.lista.proyectos().size(), 2);
    EXPECT_EQ(banco.lista.seleccionado(), nullptr);
    EXPECT_EQ(banco.lista.para_continuar()->nombre, "Fuera");
}

TEST(Lista, AProjectIsListedWhateverItsName) {
    const auto nombres = {"qa", "trabajo", "hoja", "logos", "engine", "research"};
    for (const char* nombre : nombres) crear_proyecto(nombre);
    Banco banco;
    banco.lista.buscar_proyectos();
    banco.terminar_trabajos();
    for (const char* nombre : nombres)
        EXPECT_THAT(banco.lista.proyectos(), testing::Contains(se_llama(nombre)));
}

TEST(Lista, AutomaticScansAreThreeSecondsApart) {
    // Taken before the Banco exists, so it cannot be later than any scan made with it. The other
    // reading is at least three seconds after the work finished.
    const auto antes = base::Reloj::now();
    Banco banco;
    banco.terminar_trabajos();
    ListaProyectos& lista = banco.lista;
    const auto despues = base::Reloj::now() + 3s;
    EXPECT_FALSE(lista.revisar(true, false, antes));
    EXPECT_FALSE(lista.revisar(false, true, despues));
    EXPECT_FALSE(lista.buscando());

    // The early reading yields the number 3 and starts nothing. The late one, with both flags off,
    // starts a scan, which is seen before it is finished.
    EXPECT_THAT(lista.revisar(true, true, antes), Optional(3));
    EXPECT_FALSE(lista.buscando());
    lista.revisar(false, false, despues);
    EXPECT_TRUE(lista.buscando());
}

TEST(Proteccion, WhatADeletionWouldTakeAlong) {
    using enum Proteccion;
    // The links make the same folder reachable under two names, so protection has to compare real
    // locations and not just text.
    const Ruta aqui = apoyo::carpeta();
    escribir("disco/medios/Library/a.png", "");
    escribir("Videos/proyectos/Demo/a.tovel", "");
    create_directory_symlink(aqui / "disco/medios", "atajo");
    create_directory_symlink(aqui / "Videos/proyectos", "a_proyectos");
    const CarpetasProtegidas protegidas{aqui / "Videos/proyectos",
                                        aqui / "datos",
                                        {aqui / "atajo/Library"},
                                        plataforma::carpetas_del_sistema()};
    // Relative paths and paths with ".." are refused outright as Raiz. A folder that contains a
    // protected one is protected too: Videos holds proyectos. What lies inside differs: Demo and
    // Library/clips may go, but datos/estilos may not. Videos/proy shares only leading letters
    // with proyectos, so it is no parent of it.
    const std::pair<Ruta, std::optional<Proteccion>> casos[] = {
        {"/", Raiz},
        {"/.", Raiz},
        {"videos/proyecto", Raiz},
        {aqui / "x/../y", Raiz},
        {aqui / "Videos/./proyectos/", Proyectos},
        {aqui / "Videos", Proyectos},
        {aqui / "a_proyectos", Proyectos},
        {aqui / "Videos/proyectos/Demo", {}},
        {aqui / "Videos/proy", {}},
        {aqui / "datos/estilos", Datos},
        {aqui / "atajo", Biblioteca},
        {aqui / "disco", Biblioteca},  // The setting names it through a link.
        {aqui / "atajo/Library/clips", {}},
        {*plataforma::carpeta_personal(), Sistema},
        {*plataforma::carpeta_personal() / "Documents", Sistema},
        {"/usr", Sistema},
        {"/media", Sistema},
    };
    for (const auto& [ruta, esperada] : casos)
        EXPECT_EQ(carpeta_protegida(ruta, protegidas), esperada) << ruta;
}

TEST(Eliminacion, EverythingIsCheckedAgainOnConfirmingAndAFailureForgetsNothing) {
    const Ruta carpeta = crear_proyecto("Demo", apoyo::carpeta());
    Banco banco;
    Eliminacion eliminacion(banco.lista, banco.sesion, banco.config, apoyo::carpeta_datos(),
                            banco.trabajos, banco.mensajes);
    // The session opens the project through the link, while the deletion names the real folder;
    // both must be recognized as the same.
    create_directory_symlink(carpeta, "enlace");
    bien(banco.sesion.abrir("enlace/Demo.tovel"));
    eliminacion.pedir(carpeta);
    EXPECT_THAT(eliminacion.negativa(), Optional(HasSubstr("abierto en el Editor")));
    banco.sesion.cerrar();
    // The refusal follows the current state: closing the project lifts it without asking again.
    EXPECT_FALSE(eliminacion.negativa());

    // The library is set after the request was made, so only a second check inside confirmar() can
    // catch it.
    banco.config.bibliotecas = {carpeta / "Library"};
    eliminacion.confirmar();
    EXPECT_THAT(banco.lista.mensaje, Optional(HasSubstr("Biblioteca")));
    EXPECT_FALSE(eliminacion.moviendo());

    banco.terminar_trabajos();
    // The folder is noted as opened but never created, which makes the move fail.
    bien(banco.recientes.anotar_abierto(apoyo::carpeta() / "ido"));
    eliminacion.pedir(apoyo::carpeta() / "ido");
    eliminacion.confirmar();
    // The first move is still pending here, so a second request has to wait. Once the work ends,
    // the same request is no longer refused.
    eliminacion.pedir(apoyo::carpeta() / "otro");
    EXPECT_THAT(eliminacion.negativa(), Optional(HasSubstr("Espera")));
    banco.terminar_trabajos();
    EXPECT_FALSE(eliminacion.negativa());
    EXPECT_THAT(banco.lista.mensaje, Optional(HasSubstr("No se pudo mover «ido»")));
    // The registry entry survives because nothing was moved.
    EXPECT_TRUE(escritorio::Registro::cargar().ultimo);
}

TEST(Agente, EachStateOutranksTheOnesBeforeIt) {
    using cola::EstadoNota;
    // Neither question belongs to /p/Demo: the first names the folder where a project file is
    // expected, and "Demo 2" merely starts with the same letters.
    std::vector<cola::NotaCola> notas{{.proyecto = "/p/Demo", .estado = EstadoNota::Pregunta},
                                      {.video = "/p/Demo 2/a.mp4", .estado = EstadoNota::Pregunta}};
    TrabajoEnCurso en_curso;
    const auto texto = [&] {
        const auto estado = estado_agente("/p/Demo", notas, en_curso);
        return estado ? estado->texto(true) : "";
    };
    // From here each step adds or changes one thing and keeps the rest, so every new text proves
    // that its state outranks those already present.
    const Ruta archivo = "/p/Demo/a.tovel";
    EXPECT_EQ(texto(), "");
    notas.push_back({.carpeta = "/p/Demo", .estado = EstadoNota::Hecha});
    EXPECT_EQ(texto(), "Todo hecho");
    notas.push_back({.video = "/p/Demo/a.mp4", .estado = EstadoNota::Error});
    EXPECT_EQ(texto(), "1 con error");
    notas.push_back({.proyecto = archivo});
    EXPECT_EQ(texto(), "1 en cola");
    en_curso.actividades = {{archivo, "esperando", "la voz"}};
    EXPECT_EQ(texto(), "Esperando: la voz");
    notas.back().estado = EstadoNota::EnCurso;
    EXPECT_EQ(texto(), "Editando…");
    en_curso.actividades[0].estado = "editando";
    EXPECT_EQ(texto(), "Editando: la voz");
    en_curso.tareas = {{"voz", archivo}};
    EXPECT_EQ(texto(), "Procesando la voz…");
    // NaN is passed over and .259 is cut to 25, not rounded to 26. The later .5 does not replace
    // it.
    for (const double fraccion : {std::nan(""), .259, .5})
        en_curso.tareas.push_back({"render-audio", archivo, {}, fraccion});
    EXPECT_EQ(texto(), "Renderizando 25 %");
    notas.back().estado = EstadoNota::Pregunta;
    EXPECT_EQ(texto(), "Espera tu respuesta");
}

TEST(Agente, TimeTexts) {
    // Ages are in milliseconds, and the cases sit on both sides of a limit: one millisecond short
    // of 48 hours is still "ayer".
    constexpr uint64_t hora = 3'600'000;
    const std::pair<uint64_t, const char*> edades[] = {{59'999, "ahora"},
                                                       {60'000, "hace 1 min"},
                                                       {24 * hora - 1, "hace 23 h"},
                                                       {48 * hora - 1, "ayer"},
                                                       {48 * hora, "hace 2 días"}};
    for (const auto& [edad, texto] : edades) EXPECT_EQ(hace_cuanto(5, 5 + edad), texto);
    // A time in the future must not wrap around in the unsigned subtraction.
    EXPECT_EQ(hace_cuanto(hora, 0), "ahora");
    EXPECT_EQ(tiempo_de_nota(307.3), "05:07,3");
    // Rounding to tenths comes before the split into units; otherwise this would show 60 seconds
    // instead of carrying into the hour.
    EXPECT_EQ(tiempo_de_nota(3599.99), "1:00:00,0");
}

TEST(Pedidos, ADraftThatCouldNotBeQueuedIsKept) {
    const Ruta ruta = apoyo::carpeta() / "cola.jsonl";
    cola::Cola cola(ruta);
    Mensajes mensajes;
    PedidosAlAgente pedidos(cola, mensajes);
    // A folder in place of the queue file makes every write to it fail.
    bien(plataforma::borrar(ruta));
    bien(plataforma::crear_carpetas(ruta));
    pedidos.pedido.texto = " Más corto ";
    pedidos.enviar_pedido("/p/Demo");
    EXPECT_EQ(pedidos.pedido.texto, " Más corto ");
    EXPECT_EQ(pedidos.error("/p/Demo"), cola.error().value());
    EXPECT_FALSE(pedidos.error("/p/Otro")) << "shown on every project";
    EXPECT_EQ(mensajes.breve(), "");

    bien(plataforma::borrar_arbol(ruta));
    // Any successful write to the queue clears the error, not just a new request.
    bien(cola.borrar("otra"));  // As the editor does when a note is taken back.
    EXPECT_FALSE(pedidos.error("/p/Demo")) << "shown after the queue works again";
    pedidos.enviar_pedido("/p/Demo");
    EXPECT_FALSE(pedidos.error("/p/Demo"));
    // The draft was emptied by the successful send, so sending again adds no second note and gives
    // no error.
    pedidos.enviar_pedido("/p/Demo");
    EXPECT_THAT(cola.notas(), ElementsAre(Field(&cola::NotaCola::texto, "Más corto")));
}

}  // namespace
}  // namespace tovel::app::proyectos
