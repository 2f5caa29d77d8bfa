/*
 * Exercises three kinds of record kept on disk: the settings, the register of recent projects and
 * the live state of a running editor. The tests write a file by hand, load it through the class,
 * and compare both the result and what is then on disk. Settings and register share one rule: a
 * file that cannot be read in full is copied to a name ending in ".ilegible" and mentioned in a
 * notice. The live state is instead watched from outside, as another program would see it.
 */
#include "apoyo/apoyo.hpp"
#include "escritorio/config.hpp"
#include "escritorio/estado_vivo.hpp"
#include "escritorio/recientes.hpp"
#include "plataforma/archivo_json.hpp"

namespace tovel::escritorio {
namespace {

using apoyo::bien;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

TEST(Settings, AFirstRunWritesTheDefaultsUnderTheHomeFolder) {
    auto [config, aviso] = Config::cargar_y_avisar();
    EXPECT_EQ(aviso, std::nullopt);
    EXPECT_TRUE(config.actualizaciones.informes_errores);
    EXPECT_EQ(config.carpeta_proyectos, *plataforma::carpeta_personal() / "proyectos");
    EXPECT_THAT(config.bibliotecas, ElementsAre(*plataforma::carpeta_personal() / "Library"));
    EXPECT_THAT(apoyo::leer(Config::ruta()), testing::EndsWith("    8.0,\n    16.0\n  ]\n}"));
    EXPECT_EQ(bien(plataforma::metadatos(apoyo::carpeta_datos())).permisos, 0700u)
        << "the data root is the person's alone";
    EXPECT_EQ(bien(plataforma::metadatos(Config::ruta())).permisos, 0600u);

    // The very first version is not announced as new, but it is noted in the config. Once saved,
    // the same number gives false again and a different one gives true.
    EXPECT_FALSE(config.estrenar_version("1.0.0"));
    bien(config.guardar());
    EXPECT_FALSE(Config::cargar().estrenar_version("1.0.0"));
    EXPECT_TRUE(Config::cargar().estrenar_version("1.1.0"));
}

TEST(Settings, ShuttleSpeedsOutsideTheirRangeGiveWayToTheDefaults) {
    const std::pair<const char*, std::vector<double>> casos[] = {
        {"[1, 2, 100]", Config().shuttle}, {"[1, 1e308]", Config().shuttle},
        {"[1, 0.5, 2]", Config().shuttle}, {"[]", Config().shuttle},
        {"[1, 1.05, 16]", {1, 1.05, 16}},  {"[2, 4]", {2, 4}},
    };
    for (const auto& [velocidades, esperadas] : casos) {
        apoyo::escribir(Config::ruta(), fmt::format(R"({{"shuttle": {}}})", velocidades));
        EXPECT_EQ(Config::cargar().shuttle, esperadas) << velocidades;
    }
}

TEST(Settings, MissingKeysTakeTheirDefaults) {
    // An unknown key is ignored and a blank nube_url counts as missing, but an empty bibliotecas
    // is a real choice and does not bring the default folder back. Within avisos, the settings
    // that are not named keep their defaults.
    apoyo::escribir(Config::ruta(), R"({"otra": [1], "avisos": {"sonido": false}, "nube_url": " ",
        "panel_editor": "titulos", "bibliotecas": [], "microfono_preferido": ["a", "b"]})");
    Config esperada;
    esperada.avisos.sonido = false;
    esperada.panel_editor = PanelEditor::titulos;
    esperada.bibliotecas.clear();
    esperada.microfono_preferido = {"a", "b"};
    EXPECT_EQ(Config::cargar(), esperada);
}

TEST(Settings, AnUnreadableFileIsKeptAndAnUnwritableValueLeavesTheFile) {
    // Choices are matched by exact case, so "Estilos" is refused and just that setting falls back,
    // while idioma is kept.
    const std::string roto = R"({"idioma": "en", "panel_editor": "Estilos"})";
    apoyo::escribir(Config::ruta(), roto);
    Config config = Config::cargar();
    Config esperada;
    esperada.idioma = "en";
    EXPECT_EQ(config, esperada);
    bien(config.guardar());
    EXPECT_EQ(apoyo::leer(Config::ruta().string() + ".ilegible"), roto);

    // The byte 0xFF is not valid UTF-8 and cannot go into JSON. The save must fail before it
    // touches the file, which still loads as it was last saved.
    config.carpeta_proyectos = "/\xFF";
    EXPECT_FALSE(config.guardar());
    EXPECT_EQ(Config::cargar(), esperada);
}

TEST(Settings, OneBadValueResetsOneSettingAndAnUnreadableChoiceSendsNoReports) {
    struct Caso {
        std::string texto;
        std::vector<std::string> en_el_aviso;  ///< Empty: the file could not be read at all.
        bool informes;
    };
    const Caso casos[] = {
        {R"({"modo_ia": "yes", "medios_lista": 7, "idioma": "en", "bibliotecas": ["/b"]})",
         {"modo_ia, medios_lista"},
         true},
        {R"({"idioma": "en", "bibliotecas": ["/b"], "actualizaciones": {"informes_errores": "no"}})",
         {"actualizaciones.informes_errores"},
         false},
        {R"({"idioma": "en", "bibliotecas": ["/b"], "actualizaciones": [true, "beta", 3]})",
         {"actualizaciones.saltar"},
         true},
        {R"({"idioma": "en", "bibliotecas": ["/b"], "actualizaciones": 1})",
         {"actualizaciones"},
         false},
        {R"({"idioma": "en", "bibliotecas": ["/b"], "modo_ia": })", {}, false},
    };
    for (const auto& [texto, en_el_aviso, informes] : casos) {
        apoyo::escribir(Config::ruta(), texto);
        const auto [config, aviso] = Config::cargar_y_avisar();
        const bool entero = !en_el_aviso.empty();
        EXPECT_EQ(config.idioma, entero ? "en" : "auto") << texto;
        // One entry either way: "/b" when the file was read, or the default Library folder when it
        // was not.
        EXPECT_THAT(config.bibliotecas, testing::SizeIs(1)) << texto;
        EXPECT_EQ(config.modo_ia, std::nullopt) << texto;
        EXPECT_EQ(config.actualizaciones.informes_errores, informes) << texto;
        ASSERT_TRUE(aviso) << texto;
        for (const std::string& parte : en_el_aviso) EXPECT_THAT(*aviso, testing::HasSubstr(parte));
        const std::string copia = Config::ruta().string() + ".ilegible";
        EXPECT_THAT(*aviso, testing::HasSubstr(copia)) << texto;
        EXPECT_EQ(apoyo::leer(copia), texto);
        // Removed so that the next round can find no copy but the one it makes itself.
        bien(plataforma::borrar(copia));
    }
}

// Changes the register directly on disk, past any Recientes object, the way another process would.
void poner_candidatas(const Ruta& carpeta, std::vector<std::string> archivos) {
    bien(plataforma::actualizar_archivo_json<Registro>(
        Registro::ruta(), [&](Registro& registro) { registro.candidatas[carpeta] = archivos; }));
}

TEST(RecentProjects, ListsOnlyFoldersOutsideTheProjectsFolderAndOnce) {
    apoyo::escribir(Registro::ruta(), R"({"recientes": {"/a": {"posicion": 1}}})");
    Recientes recientes;
    EXPECT_THAT(recientes.aviso().value_or(""),
                testing::HasSubstr(Registro::ruta().string() + ".ilegible"));
    // "/p/dentro" lies inside the projects folder and is left out, while "/p2" merely begins with
    // the same letters. Names that differ in case are two folders, but a trailing slash does not
    // make a new one.
    for (const char* carpeta : {"/p/dentro", "/p2/Charla", "/p2/charla", "/p2/Charla/", "/otra"}) {
        bien(recientes.anadir_extra(carpeta, "/p"));
    }
    bien(recientes.anotar_abierto("/otra"));
    // This takes the folder off the list of extras only; it is still the last project and keeps
    // its opening time.
    bien(recientes.quitar_extra("/otra"));

    const Registro guardado = Registro::cargar();
    EXPECT_THAT(guardado.extra, ElementsAre("/p2/Charla", "/p2/charla"));
    EXPECT_EQ(guardado.ultimo, "/otra");
    EXPECT_THAT(guardado.recientes.at("/otra").abierto, testing::EndsWith("Z"));
    EXPECT_TRUE(plataforma::existe(Registro::ruta().string() + ".ilegible"));
}

TEST(RecentProjects, KeepsWhatOthersWriteMeanwhileButNotWhatItForgets) {
    const Ruta cancion = apoyo::escribir("viva/a.mp3", ""), viva = cancion.parent_path();
    const Ruta borrada = apoyo::carpeta() / "borrada", desconectada = "/sin-montar/disco/p";
    poner_candidatas(borrada, {});
    Recientes recientes;
    // Written after recientes was built, so its later saves must merge with the file and not
    // overwrite it with what it knew at the start.
    poner_candidatas(viva, {"/no/existe.mp3", cancion});
    for (const Ruta& carpeta : {viva, desconectada, borrada})
        bien(recientes.anotar_abierto(carpeta));

    // "borrada" is dropped because it is gone from a parent folder that exists, and the last
    // project goes with it. The unplugged disk lacks its parent as well, so that entry is kept.
    bien(recientes.podar());
    EXPECT_THAT(candidatas_de(viva), ElementsAre(cancion));
    EXPECT_THAT(Registro::cargar().candidatas, ElementsAre(Key(viva.string())));
    EXPECT_EQ(Registro::cargar().ultimo, std::nullopt);

    bien(recientes.olvidar(viva));
    EXPECT_THAT(Registro::cargar().candidatas, IsEmpty());
    EXPECT_THAT(Registro::cargar().recientes, ElementsAre(Key(desconectada.string())));
}

TEST(LiveState, OthersSeeChangesAndTheFileGoesWithTheEditor) {
    const Ruta raiz = apoyo::carpeta_datos();
    {
        EstadoVivo vivo(raiz);
        for (const Ruta abierto : {"/a.tovel", "/b.tovel"}) {
            vivo.cambiar([&](proyecto::EstadoPrograma& estado) { estado.proyecto = abierto; });
            EXPECT_TRUE(apoyo::esperar([&] {
                const auto estados = proyecto::estado::leer_estados(raiz);
                // Still one state after the second change: the editor updates its own entry and
                // does not add another. The wait is needed because a change may reach the disk a
                // little later.
                return estados.size() == 1 && estados[0].proyecto == abierto;
            }));
        }
    }
    EXPECT_THAT(apoyo::nombres_en(raiz / "estado"), IsEmpty());
}

}  // namespace
}  // namespace tovel::escritorio
