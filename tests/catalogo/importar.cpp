/*
 * Imports styles from ZIP archives and folders, most of them damaged or hostile on purpose, and
 * checks both the error and what is left on disk. An import picks a free id, writes into a hidden
 * folder beside the destination and ends with a complete style or with nothing. instalar_paquete
 * differs in replacing one given folder, whose old content must survive a refused package. Many
 * archives are made with libzip and then patched byte by byte at the fixed offsets of the ZIP
 * format, so the helpers rely on stored entries and on signatures that do not occur in the data.
 */
#include "catalogo/estilos/importar.hpp"

#include <fstream>

#include <sys/stat.h>
#include <zip.h>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "catalogo/estilos/directorio_zip.hpp"
#include "catalogo/estilos/paquete.hpp"
#include "catalogo/nombres.hpp"

namespace tovel::catalogo {
namespace {

namespace fs = std::filesystem;
using apoyo::bien;
using apoyo::error_de;
using apoyo::escribir;
using apoyo::nombres_en;
using testing::ElementsAre;
using testing::StartsWith;
using Entradas = std::vector<std::pair<std::string, std::string>>;

// The unknown key "extra" shows whether an import that rewrites the document keeps what it does
// not understand.
const std::string documento = R"({"formato": "tovel-estilo", "id": "mio", "extra": [1]})";

/// Stored unless told otherwise, so that a test can find an entry's bytes in the archive.
Ruta comprimir(const Ruta& ruta, const Entradas& entradas, zip_int32_t metodo = ZIP_CM_STORE) {
    zip_t* zip = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [nombre, bytes] : entradas) {
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so
        // `entradas` has to stay alive until then.
        const auto indice = zip_file_add(zip, nombre.c_str(),
                                         zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), metodo, 0);
    }
    // The archive is written here; before this call there is nothing on disk to read.
    EXPECT_EQ(zip_close(zip), 0);
    return ruta;
}

std::vector<std::string> archivos_bajo(const Ruta& carpeta) {
    // Directory iteration has no fixed order, so the set sorts the paths for the comparisons.
    std::set<std::string> archivos;
    for (const auto& entrada : fs::recursive_directory_iterator(carpeta)) {
        if (!entrada.is_directory()) archivos.insert(entrada.path().lexically_relative(carpeta));
    }
    return {archivos.begin(), archivos.end()};
}

TEST(Importar, EachImportGetsAFreeNameAndThatId) {
    // Everything that counts lies under "Mio/", which is taken off, and the __MACOSX entry does
    // not prevent that.
    const Ruta zip = comprimir(
        "a.zip", {{"Mio/estilo.json", documento}, {"Mio/b/c.txt", "c"}, {"__MACOSX/x", ""}});
    for (const char* id : {"mio", "mio-2", "mio-3"})
        EXPECT_EQ(bien(importar_estilo(zip, "d")).id, id);
    EXPECT_THAT(archivos_bajo("d/mio"), ElementsAre("b/c.txt", "estilo.json"));
    // When the id is already right the document is copied byte for byte; only a changed id makes
    // it be written anew, with "extra" still in it.
    EXPECT_EQ(apoyo::leer("d/mio/estilo.json"), documento);
    EXPECT_EQ(
        apoyo::leer("d/mio-2/estilo.json"),
        "{\n  \"extra\": [\n    1\n  ],\n  \"formato\": \"tovel-estilo\",\n  \"id\": \"mio-2\"\n}");

    const Entradas sin_id = {{"estilo.json", R"(["quendril-estilo"])"}};
    // A name without any letter or digit to use gives the fallback "estilo".
    EXPECT_EQ(bien(importar_estilo(comprimir("★★★.zip", sin_id), "d")).id, "estilo");
    EXPECT_EQ(bien(importar_estilo(comprimir("Paleta Otoño.zip", sin_id), "d")).id, "paleta-otono");
    EXPECT_EQ(bien(json::leer<Estilo>(apoyo::leer("d/paleta-otono/estilo.json"))).id,
              "paleta-otono");
    EXPECT_EQ(identificador("  Café Ñandú — 2024!"), "cafe-nandu-2024");
}

TEST(Importar, NoEntryIsWrittenOutsideTheStyle) {
    // Names that climb out of the package are dropped, also when written with backslashes. A
    // leading slash or a drive is taken off, and "a/./c/../b" stays inside and becomes "a/b". The
    // id is reduced to "x" in the same spirit, since it names the folder to write.
    comprimir("a.zip", {{"estilo.json", R"({"formato": "tovel-estilo", "id": "../../x"})"},
                        {"../fuera", ""},
                        {"a/../../fuera", ""},
                        {"..\\..\\fuera", ""},
                        {"a/..", ""},
                        {"/raiz", ""},
                        {"C:\\unidad", ""},
                        {"a/./c/../b", ""},
                        {"a/.DS_Store", ""},
                        {"a\xA4o", ""}});
    bien(importar_estilo("a.zip", "lib/estilos"));
    // The byte 0xA4 is "ñ" in code page 437, the traditional encoding of ZIP names that are not
    // marked as UTF-8.
    EXPECT_THAT(archivos_bajo("."), ElementsAre("a.zip", "lib/estilos/x/a/b", "lib/estilos/x/año",
                                                "lib/estilos/x/estilo.json", "lib/estilos/x/raiz",
                                                "lib/estilos/x/unidad"));
}

TEST(Importar, AFolderGivesOnlyItsOwnRegularFiles) {
    escribir("secreto/clave", "s");
    escribir("origen/estilo.json", documento);
    escribir("origen/escenas/a.html", "a");
    escribir("origen/escenas/Thumbs.db", "");
    // The three links lead to a file outside, to a folder outside and back to the package itself.
    // None of them may be followed.
    fs::create_symlink("../secreto/clave", "origen/enlace");
    fs::create_directory_symlink("../secreto", "origen/carpeta");
    fs::create_directory_symlink("..", "origen/escenas/ciclo");
    // Opening a pipe to read it would wait for a writer that never comes, so its type has to be
    // checked first.
    ASSERT_EQ(mkfifo("origen/tubo", 0600), 0);

    EXPECT_THAT(archivos_bajo(bien(importar_estilo("origen/", "d")).carpeta),
                ElementsAre("escenas/a.html", "estilo.json"));
    EXPECT_THAT(error_de(importar_estilo("origen/tubo", "d")), StartsWith("origen/tubo: "));
}

TEST(Importar, ARefusedPackageLeavesNothing) {
    // The first case has a file outside "a/", so there is no common folder to take off. In the
    // last one "x" is a file and would also have to be a folder, which fails only once writing has
    // begun.
    const std::pair<Entradas, std::string> casos[] = {
        {{{"a/estilo.json", documento}, {"otro.txt", ""}}, "no es un estilo: "},
        {{{"estilo.json", "{}"}}, "estilo.json: missing field `formato`"},
        {{{"estilo.json", R"(["otro"])"}}, "estilo.json no es un estilo de tovel (formato «otro»)"},
        {{{"estilo.json", R"(["tovel-estilo", 2])"}}, "estilo.json: versión 2 del formato"},
        {{{"estilo.json", documento}, {"x", ""}, {"x/y", ""}}, "d/.importando-mio/x: "},
    };
    // The folder must exist beforehand so that it can be listed at the end even though no import
    // succeeds.
    fs::create_directory("d");
    for (const auto& [entradas, error] : casos) {
        EXPECT_THAT(error_de(importar_estilo(comprimir("a.zip", entradas), "d")),
                    StartsWith(error));
    }
    EXPECT_THAT(error_de(importar_estilo(escribir("b.zip", "hola"), "d")),
                testing::HasSubstr("b.zip: no es un zip ("));

    const std::string sano =
        apoyo::leer(comprimir("a.zip", {{"estilo.json", documento}, {"x", "12345"}}));
    // The new bytes have the same length, so the archive stays well formed and only the checksum
    // of "x" is wrong.
    EXPECT_THAT(
        error_de(importar_estilo(escribir("a.zip", base::reemplazar(sano, "12345", "54321")), "d")),
        StartsWith("x: "));
    EXPECT_THAT(nombres_en("d"), ElementsAre());
}

TEST(Importar, LimitsAreCheckedBeforeReading) {
    escribir("grande/estilo.json", documento);
    // The file is grown without writing data to it. Its 2 GiB plus the document go over the limit,
    // which is noticed from the sizes alone.
    fs::resize_file(escribir("grande/hueco", ""), uint64_t{1} << 31);
    EXPECT_EQ(error_de(importar_estilo("grande", "d")), "grande: el paquete es demasiado grande");

    zip_t* z = zip_open("a.zip", ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const std::string t(1000, 'a');
    zip_file_add(z, "x", zip_source_buffer(z, t.data(), t.size(), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    std::string zip = apoyo::leer("a.zip");
    // The uncompressed size is 24 bytes into an entry's header in the central directory.
    const size_t tamano_declarado = zip.find("PK\x01\x02") + 24;
    // Read in little-endian order this is 0x80010101, just over 2 GiB. None of the bytes is zero
    // because replace takes them as a C string, which a zero would cut short.
    escribir("a.zip", zip.replace(tamano_declarado, 4, "\x01\x01\x01\x80"));
    EXPECT_EQ(error_de(importar_estilo("a.zip", "d")), "a.zip: el paquete pasa de 2 GB");

    Entradas muchas;
    // The loop includes 20'000, which makes 20'001 entries.
    for (int i = 0; i <= 20'000; ++i) muchas.emplace_back(fmt::format("{}/", i), "");
    EXPECT_EQ(error_de(importar_estilo(comprimir("a.zip", muchas), "d")),
              "a.zip: demasiados archivos (20001)");
}

/// Little-endian, as every number in a ZIP archive.
std::string numero(uint64_t valor, size_t bytes) {
    std::string escrito;
    // The cast keeps the lowest 8 bits of each shift, so numero(45, 2) gives 0x2D and 0x00.
    // `bytes` must not exceed 8, the width of the value.
    for (size_t i = 0; i < bytes; ++i) escrito += static_cast<char>(valor >> (8 * i));
    return escrito;
}

/// The archive at `ruta` with its central directory moved `hueco` bytes on, over a hole that
/// takes no room on the disk, so that it may declare that much more without looking like a bomb.
void agrandar(const Ruta& ruta, uint64_t hueco) {
    std::string zip = apoyo::leer(ruta);
    // The end record is the last thing in the archive, so it is searched for from the back, while
    // the directory starts at the first of its signatures.
    const size_t fin = zip.rfind("PK\x05\x06");
    const size_t directorio = zip.find("PK\x01\x02");
    // The end record keeps the position of the directory 16 bytes in. It has 4 bytes there, so the
    // moved position must stay below 4 GiB.
    zip.replace(fin + 16, 4, numero(directorio + hueco, 4));
    // The order matters: the entries are written alone, the file is then stretched to make the
    // hole, and the directory is appended after it. The local entries do not move, so the
    // positions that the directory gives for them remain right.
    escribir(ruta, zip.substr(0, directorio));
    fs::resize_file(ruta, directorio + hueco);
    std::ofstream(ruta, std::ios::app | std::ios::binary) << zip.substr(directorio);
}

TEST(Importar, AnEntryNamedWithANulIsPassedOver) {
    const std::string sano = apoyo::leer(
        comprimir("a.zip", {{"estilo.json", documento}, {"nul\x01x.txt", "n"}, {"b", "b"}}));
    // libzip takes names as C strings and could not write the zero itself, so another byte holds
    // its place. The explicit length 5 keeps the zero in the string, and the equal length keeps
    // every offset valid.
    escribir("a.zip", base::reemplazar(sano, "nul\x01x", std::string("nul\0x", 5)));
    EXPECT_THAT(archivos_bajo(bien(importar_estilo("a.zip", "d")).carpeta),
                ElementsAre("b", "estilo.json"));
}

TEST(Importar, AnEntryTakesTheMemoryOfWhatItHoldsNotOfWhatItDeclares) {
    const std::string texto(1000, 'a');
    std::string zip = apoyo::leer(comprimir("a.zip", {{"x", texto}}, ZIP_CM_DEFLATE));
    const size_t tamano_declarado = zip.find("PK\x01\x02") + 24;
    // The entry now declares exactly 2 GiB, which does not go over the limit, while it holds 1000
    // bytes.
    escribir("a.zip", zip.replace(tamano_declarado, 4, numero(uint64_t{1} << 31, 4)));
    // With 64 MiB of file the declared size is only about 32 times as large, so the archive is not
    // refused for its ratio and its entry is really read.
    agrandar("a.zip", uint64_t{1} << 26);
    const ArchivosPaquete paquete = bien(leer_zip("a.zip", {}));
    EXPECT_EQ(paquete.at("x"), texto);
    // Reserving the declared size would leave a capacity of 2 GiB here.
    EXPECT_LT(paquete.at("x").capacity(), size_t{1} << 20);
}

/// The archive with its end record deferring to the larger one that archives past 4 GiB need.
std::string con_final_de_64_bits(std::string zip) {
    const size_t fin = zip.rfind("PK\x05\x06");
    const size_t directorio = zip.find("PK\x01\x02");
    // Only the low byte of the count is read, which is enough for the few entries of these tests
    // and would be wrong from 128 on.
    const uint64_t entradas = zip[fin + 10];
    // The 44 is the length of what follows that field: two versions of 2 bytes, two disk numbers
    // of 4, and four numbers of 8 for the counts, the size and the position of the directory.
    const std::string final_64 = "PK\x06\x06" + numero(44, 8) + numero(45, 2) + numero(45, 2) +
                                 numero(0, 8) + numero(entradas, 8) + numero(entradas, 8) +
                                 numero(fin - directorio, 8) + numero(directorio, 8);
    // The locator says where the larger record starts, which is where the old end record was.
    const std::string localizador = "PK\x06\x07" + numero(0, 4) + numero(fin, 8) + numero(1, 4);
    // Fields filled with ones tell the reader to take the value from the larger record. The
    // comment's length is kept from the original.
    return zip.substr(0, fin) + final_64 + localizador + "PK\x05\x06" + numero(0, 4) +
           numero(0xFFFF, 2) + numero(0xFFFF, 2) + numero(0xFFFF'FFFF, 4) + numero(0xFFFF'FFFF, 4) +
           zip.substr(fin + 20);
}

TEST(Importar, TheDirectoryIsFoundOnlyWithinTheFile) {
    const Entradas entradas = {{"estilo.json", documento}, {"b", "b"}};
    const std::string sano = apoyo::leer(comprimir("a.zip", entradas));
    const size_t fin = sano.rfind("PK\x05\x06");
    const size_t directorio = sano.find("PK\x01\x02");
    // Overwrites without changing the length, so that one field is wrong and every other offset
    // still holds.
    const auto cambiado = [&](size_t desde, std::string_view bytes) {
        return std::string(sano).replace(desde, bytes.size(), bytes);
    };
    const std::string con_64 = con_final_de_64_bits(sano);
    const size_t localizador = con_64.rfind("PK\x06\x07");
    // A comment that holds what looks like an end record, leading outside the file.
    const std::string falso =
        "PK\x05\x06" + numero(0, 6) + numero(2, 2) + numero(0xFFFF'FF00, 8) + numero(0, 2);
    // The "x" leaves one byte after the false record, which declares no comment. It therefore does
    // not end where the file does, and the true record does.
    const std::string comentado =
        sano.substr(0, sano.size() - 2) + numero(falso.size() + 1, 2) + falso + "x";

    // The refused cases put the directory's position, its size or a name's length beyond the end.
    // The last two move the larger record: to 2^64 - 9, where adding its 56 bytes wraps round to
    // 47, and to 30 bytes from the end, where it does not fit.
    const std::pair<std::string, bool> casos[] = {
        {con_64, true},
        {comentado, true},
        {cambiado(fin + 16, numero(0xFFFF'FF00, 4)), false},
        {cambiado(fin + 12, numero(0xFFFF'FF00, 4)), false},
        {cambiado(directorio + 28, numero(0xFFFF, 2)), false},
        {std::string(con_64).replace(localizador + 8, 8, numero(~uint64_t{0} - 8, 8)), false},
        {std::string(con_64).replace(localizador + 8, 8, numero(con_64.size() - 30, 8)), false},
    };
    // Both the walk over the directory and the whole import must agree on each archive. This
    // `sano` is the expected outcome and hides the archive of the same name above.
    for (const auto& [zip, sano] : casos) {
        SCOPED_TRACE(testing::PrintToString(zip));
        std::vector<std::string> nombres;
        const auto recorrido =
            recorrer_directorio_zip(escribir("a.zip", zip), 2,
                                    [&](std::string_view nombre) { nombres.emplace_back(nombre); });
        const auto importado = importar_estilo("a.zip", "d");
        if (sano) {
            bien(recorrido);
            EXPECT_THAT(nombres, ElementsAre("estilo.json", "b"));
            EXPECT_THAT(archivos_bajo(bien(importado).carpeta), ElementsAre("b", "estilo.json"));
            // Without this the next accepted archive would be imported as "mio-2".
            fs::remove_all("d");
        } else {
            EXPECT_FALSE(recorrido);
            EXPECT_THAT(error_de(importado), testing::HasSubstr("a.zip: no es un zip ("));
        }
    }

    // A comment that holds a directory of its own, which the ZIP library passes over: the names
    // read would not be the names taken.
    const std::string otro_directorio =
        base::reemplazar(sano.substr(directorio, fin - directorio), "estilo.json", "estilo.jsox");
    // This second directory is consistent in itself: its end record closes the file and points to
    // fin + 22, just after the first end record, whose fixed part is 22 bytes long. The changed
    // name has the same length, so the copied headers stay valid.
    const std::string doble = otro_directorio + "PK\x05\x06" + numero(0, 4) + numero(2, 2) +
                              numero(2, 2) + numero(otro_directorio.size(), 4) +
                              numero(fin + 22, 4) + numero(0, 2);
    // Everything up to the comment's length is kept, and the second directory becomes the comment.
    escribir("a.zip", sano.substr(0, fin + 20) + numero(doble.size(), 2) + doble);
    EXPECT_THAT(
        error_de(importar_estilo("a.zip", "d")),
        testing::EndsWith("a.zip: no es un zip (su directorio central no es el que se lee)"));
}

TEST(Importar, AnArchiveThatWouldFillTheDiskIsRefusedUnread) {
    // The zeros must outlive zip_close, which is when they are compressed.
    const std::string ceros(size_t{64} << 20, '\0');
    zip_t* zip = zip_open("bomba.zip", ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(zip, "estilo.json", zip_source_buffer(zip, documento.data(), documento.size(), 0),
                 0);
    zip_file_add(zip, "escenas/a.html", zip_source_buffer(zip, ceros.data(), ceros.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    // Makes sure that the archive really shrank, to less than a 64th of its content, or the
    // refusal below would prove nothing.
    ASSERT_LT(fs::file_size("bomba.zip"), 1u << 20);
    fs::create_directory("d");
    EXPECT_THAT(
        error_de(importar_estilo("bomba.zip", "d")),
        testing::MatchesRegex("bomba\\.zip: se descomprime a [0-9]+ veces su tamaño: no es un "
                              "paquete de estilo"));
    EXPECT_THAT(nombres_en("d"), ElementsAre());

    // One that shrinks as much but stays small is still a style.
    comprimir("a.zip", {{"estilo.json", documento}});
    // Opened without ZIP_TRUNCATE, the archive keeps the document and gains the page.
    zip = zip_open("a.zip", 0, nullptr);
    const std::string texto(size_t{8} << 20, 'a');
    zip_file_add(zip, "escenas/a.html", zip_source_buffer(zip, texto.data(), texto.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    EXPECT_EQ(bien(importar_estilo("a.zip", "d")).id, "mio");
}

TEST(Importar, AStopWhileWritingLeavesNothing) {
    std::stop_source fuente;
    // The stop is asked for from inside the progress callback once more than half is reported, so
    // it arrives with the import already under way.
    const auto avance = [&](double parte) {
        if (parte > 0.5) fuente.request_stop();
    };
    const Ruta zip = comprimir("a.zip", {{"estilo.json", documento}, {"x", ""}});
    EXPECT_EQ(error_de(importar_estilo(zip, "d", avance, fuente.get_token())), "cancelado");
    // Listing "d" shows that the hidden folder used while writing is gone too.
    EXPECT_THAT(nombres_en("d"), ElementsAre());
}

TEST(Instalar, ReplacesTheStyleOnlyWithOneThatReads) {
    bien(instalar_paquete(comprimir("a.zip", {{"estilo.json", documento}, {"antiguo", ""}}),
                          "d/mio"));
    // A version too new, a broken document and a package without estilo.json must each be refused
    // before the installed style is touched. Unlike an import, a lone tokens.json is not enough
    // here.
    const std::pair<Entradas, std::string> casos[] = {
        {{{"estilo.json", R"(["tovel-estilo", 2])"}}, "estilo.json: versión 2 del formato"},
        {{{"estilo.json", "{"}}, "estilo.json no se puede leer"},
        {{{"tokens.json", "{}"}}, "el paquete no trae estilo.json"},
    };
    for (const auto& [entradas, error] : casos) {
        EXPECT_THAT(error_de(instalar_paquete(comprimir("a.zip", entradas), "d/mio")),
                    StartsWith(error));
        // Checked after every refusal: the old files are intact and no hidden folder stays beside
        // them.
        EXPECT_THAT(archivos_bajo("d"), ElementsAre("mio/antiguo", "mio/estilo.json"));
    }

    // Remains of an installation that was cut short must neither block the next one nor end up in
    // the style.
    escribir("d/.mio-nuevo/resto", "");
    escribir("d/.mio-viejo/resto", "");
    EXPECT_TRUE(
        bien(instalar_paquete(comprimir("a.zip", {{"estilo.json", documento}, {"ESTILO.md", ""}}),
                              "d/mio"))
            .reglas);
    // The folder is replaced and not merged, so "antiguo" is gone along with both remains.
    EXPECT_THAT(archivos_bajo("d"), ElementsAre("mio/ESTILO.md", "mio/estilo.json"));
}

}  // namespace
}  // namespace tovel::catalogo
