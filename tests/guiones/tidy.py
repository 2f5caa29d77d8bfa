#!/usr/bin/env python3
"""When scripts/tidy.py takes a file for unchanged since it passed: the key of its pass, and a run
over a small tree with a batch of the build, a stand-in clang-tidy and the compiler.

    tidy.py <source folder> <c++ compiler>
"""

import hashlib
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

FUENTE = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parents[2]).resolve()
COMPILADOR = sys.argv[2] if len(sys.argv) > 2 else "c++"
GUION = FUENTE / "scripts" / "tidy.py"

especificacion = importlib.util.spec_from_file_location("tidy", GUION)
tidy = importlib.util.module_from_spec(especificacion)
especificacion.loader.exec_module(tidy)


def clave_de_la_version_1(version, configuracion, raiz, entrada, archivos):
    """The key that the first version of the script kept a pass under: it named neither the key's
    version nor the file checked."""
    clave = hashlib.sha256()
    for parte in (b"1", version.encode(), configuracion):
        clave.update(hashlib.sha256(parte).digest())
    argumentos = tidy.sin_salida(entrada["arguments"], entrada["file"])
    clave.update("\0".join(argumentos).replace(raiz, "@").encode())
    for archivo in archivos:
        huella = hashlib.sha256(Path(archivo).read_bytes()).hexdigest()
        clave.update(f"\0{archivo.replace(raiz, '@')}\0{huella}".encode())
    return clave.hexdigest()


class Clave(unittest.TestCase):
    """Two sources of one batch, as the build gives them: the same options, and the same files read,
    those that the batch was compiled from."""

    ARBOL = {"src/a.cpp": "int a();\n", "src/b.cpp": "int b();\n", "src/c.hpp": "int c();\n",
             "build/lotes/l_1.cpp": '#include "../../src/a.cpp"\n#include "../../src/b.cpp"\n'}

    def setUp(self):
        carpeta = tempfile.TemporaryDirectory()
        self.addCleanup(carpeta.cleanup)
        self.raiz = Path(carpeta.name).resolve()
        # The same tree in another clone.
        for raiz in (self.raiz, self.raiz / "otra"):
            for nombre, texto in self.ARBOL.items():
                (raiz / nombre).parent.mkdir(parents=True, exist_ok=True)
                (raiz / nombre).write_text(texto)
        (self.raiz / "pasadas").mkdir()

    def pasadas(self, raiz=None):
        return tidy.Pasadas(self.raiz / "pasadas", "clang-tidy 22", b"Checks: x", raiz or self.raiz)

    def entrada(self, fuente, opciones=("-O1",), raiz=None):
        raiz = raiz or self.raiz
        return {"directory": str(raiz / "build"), "file": str(raiz / fuente),
                "arguments": ["c++", *opciones, "-o", "lotes/l_1.o", "-c", str(raiz / fuente)]}

    def leidos(self, raiz=None):
        raiz = raiz or self.raiz
        return [str(raiz / n) for n in ("build/lotes/l_1.cpp", "src/a.cpp", "src/b.cpp",
                                        "src/c.hpp")]

    def test_each_source_and_each_thing_it_is_read_from_has_a_key_of_its_own(self):
        pasadas = self.pasadas()
        base = pasadas.clave(self.entrada("src/a.cpp"), self.leidos())
        otra = self.raiz / "otra"
        casos = [
            ("the other source of its batch", lambda: (self.entrada("src/b.cpp"), self.leidos())),
            ("another option", lambda: (self.entrada("src/a.cpp", ("-O2",)), self.leidos())),
            ("one more option", lambda: (self.entrada("src/a.cpp", ("-O1", "-DX")), self.leidos())),
            ("another file read", lambda: (self.entrada("src/a.cpp"), self.leidos()[:-1])),
        ]
        for caso, hacer in casos:
            with self.subTest(caso):
                self.assertNotEqual(pasadas.clave(*hacer()), base)
        for archivo in ("src/a.cpp", "src/c.hpp", "build/lotes/l_1.cpp"):
            with self.subTest(f"{archivo} changed"):
                (otra / archivo).write_text(self.ARBOL[archivo] + "int d();\n")
                cambiada = self.pasadas(otra).clave(self.entrada("src/a.cpp", raiz=otra),
                                                    self.leidos(otra))
                (otra / archivo).write_text(self.ARBOL[archivo])
                self.assertNotEqual(cambiada.name, base.name)
        with self.subTest("the same sources in another clone"):
            propia = self.pasadas(otra).clave(self.entrada("src/a.cpp", raiz=otra),
                                              self.leidos(otra))
            self.assertEqual(propia.name, base.name)

    def test_a_pass_kept_by_the_first_version_is_not_taken(self):
        pasadas = self.pasadas()
        for fuente in ("src/a.cpp", "src/b.cpp"):
            vieja = clave_de_la_version_1("clang-tidy 22", b"Checks: x", str(self.raiz),
                                          self.entrada(fuente), self.leidos())
            (self.raiz / "pasadas" / vieja).touch()
        for fuente in ("src/a.cpp", "src/b.cpp"):
            with self.subTest(fuente):
                clave = pasadas.clave(self.entrada(fuente), self.leidos())
                self.assertFalse(tidy.Pasadas.sin_cambios(clave))
                clave.touch()
                self.assertTrue(tidy.Pasadas.sin_cambios(clave))


# Says what it is asked to check in registro.txt beside itself: the file, and the checks where it
# is given them. It finds a fault in each file read that says "finding", and, where it is given
# the checks that see only the file given, in that file if it says "unused". Its checks are those
# that .clang-tidy names.
REVISOR = """#!/usr/bin/env python3
import re
import sys
from pathlib import Path
if "--version" in sys.argv:
    sys.exit(print("stand-in clang-tidy 1"))
if "--list-checks" in sys.argv:
    nombradas = Path(".clang-tidy").read_text().partition(":")[2].strip(" '\\n").split(",")
    sys.exit(print("Enabled checks:", *[c for c in nombradas if c != "-*"], sep="\\n    "))
archivo = Path(sys.argv[-1])
revisiones = [a for a in sys.argv if a.startswith("--checks=")]
with open(Path(__file__).with_name("registro.txt"), "a") as registro:
    registro.write(archivo.name + "".join(" " + r for r in revisiones) + "\\n")
leidos = [archivo] + [archivo.parent / i for i in re.findall(r'#include "(.+)"', archivo.read_text())]
hallados = [f for f in leidos if "finding" in f.read_text() and not revisiones]
if revisiones and "unused" in archivo.read_text():
    hallados.append(archivo)
for leido in hallados:
    print(f"{leido.resolve()}:1:1: warning: a finding [stand-in]")
sys.exit(1 if hallados else 0)
"""

SOLO_DEL_PRINCIPAL = "--checks=-*,misc-unused-using-decls,misc-unused-alias-decls"


class Ejecucion(unittest.TestCase):
    """The script over a batch of three sources that the build compiled as one object."""

    FUENTES = {"a.cpp": "int a() { return 1; }\n", "b.cpp": "int b() { return 2; } // finding\n",
               "c.cpp": '#include "c.hpp"\nint c() { return C; }\n', "c.hpp": "#define C 3\n"}
    REVISIONES = "Checks: '-*,misc-unused-using-decls,misc-unused-alias-decls'\n"

    def setUp(self):
        carpeta = tempfile.TemporaryDirectory()
        self.addCleanup(carpeta.cleanup)
        self.raiz = raiz = Path(carpeta.name).resolve()
        (raiz / "src").mkdir()
        for nombre, texto in self.FUENTES.items():
            (raiz / "src" / nombre).write_text(texto)
        (raiz / ".clang-tidy").write_text(self.REVISIONES)
        lotes = raiz / "build" / "lotes"
        lotes.mkdir(parents=True)
        # What clang-tidy would read precompiled, were the batch bigger.
        for nombre, texto in [("cabeceras_comunes.hpp", '#include "comun.hpp"\n'),
                              ("comun.hpp", "#define COMUN 1\n"), ("otra.hpp", "#define OTRA 1\n")]:
            (raiz / "build" / nombre).write_text(texto)
        lote = lotes / "l_1.cpp"
        lote.write_text("".join(f'#include "../../src/{n}"\n' for n in ("a.cpp", "b.cpp", "c.cpp")))
        (raiz / "build" / "build.ninja").write_text(textwrap.dedent(f"""\
            rule cxx
              command = {COMPILADOR} -MD -MF $out.d -o $out -c $in
              depfile = $out.d
              deps = gcc
            build lotes/l_1.cpp.o: cxx {lote}
            """))
        orden = [COMPILADOR, "-o", "lotes/l_1.cpp.o", "-c", str(lote)]
        (raiz / "build" / "compile_commands.json").write_text(
            json.dumps([{"directory": str(raiz / "build"), "arguments": orden, "file": str(lote)}]))
        self.construir()
        self.revisor = raiz / "revisor" / "clang-tidy"
        self.revisor.parent.mkdir()
        self.revisor.write_text(REVISOR)
        self.revisor.chmod(0o755)

    def construir(self):
        subprocess.run(["ninja", "-C", self.raiz / "build", "--quiet"], check=True,
                       capture_output=True)

    def revisar(self):
        """What the script said, and what it had clang-tidy read."""
        registro = self.revisor.with_name("registro.txt")
        registro.unlink(missing_ok=True)
        hecho = subprocess.run([sys.executable, GUION, "build", "1", self.revisor], cwd=self.raiz,
                               env={**os.environ, "XDG_CACHE_HOME": str(self.raiz / "cache")},
                               capture_output=True, text=True)
        revisados = registro.read_text().splitlines() if registro.exists() else []
        return hecho.returncode, hecho.stdout.splitlines()[-1], sorted(revisados)

    def test_a_batch_is_read_whole_until_every_source_of_it_passes(self):
        self.assertEqual(self.revisar(), (
            1, "clang-tidy: 3 files, 0 of them unchanged since they passed, 1 with findings",
            ["l_1.cpp"]))
        self.assertEqual(self.revisar()[:2], (
            1, "clang-tidy: 3 files, 0 of them unchanged since they passed, 1 with findings"))
        # A header of one source is read by the batch, so the batch is read again.
        (self.raiz / "src" / "c.hpp").write_text("#define C 4\n")
        (self.raiz / "src" / "b.cpp").write_text("int b() { return 2; }\n")
        self.construir()
        self.assertEqual(self.revisar(), (
            0, "clang-tidy: 3 files, 0 of them unchanged since they passed, 0 with findings",
            ["l_1.cpp"]))
        self.assertEqual(self.revisar(), (
            0, "clang-tidy: 3 files, 3 of them unchanged since they passed, 0 with findings", []))
        # So it is once the common headers change, which the build does not read.
        comunes = '#include "comun.hpp"\n#include "otra.hpp"\n'
        for archivo, texto in [("cabeceras_comunes.hpp", comunes), ("otra.hpp", "#define OTRA 2\n"),
                               ("comun.hpp", "#define COMUN 2\n")]:
            with self.subTest(archivo):
                (self.raiz / "build" / archivo).write_text(texto)
                self.assertEqual(self.revisar(), (
                    0, "clang-tidy: 3 files, 0 of them unchanged since they passed, "
                    "0 with findings", ["l_1.cpp"]))

    def test_a_source_that_brings_in_names_is_read_alone_for_the_checks_that_see_only_it(self):
        fuentes = {"a.cpp": "#include <cstddef>\nnamespace n { using std::size_t; }  // unused\n",
                   "b.cpp": "#include <cstddef>\nusing Entero = int;  // unused\n"
                            "using namespace std;  // unused\n",
                   "c.cpp": "#include <filesystem>\nnamespace fs = std::filesystem;\n"}
        for nombre, texto in fuentes.items():
            (self.raiz / "src" / nombre).write_text(texto)
        self.construir()
        self.assertEqual(self.revisar(), (
            1, "clang-tidy: 3 files, 0 of them unchanged since they passed, 1 with findings",
            [f"a.cpp {SOLO_DEL_PRINCIPAL}", f"c.cpp {SOLO_DEL_PRINCIPAL}", "l_1.cpp"]))
        (self.raiz / "src" / "a.cpp").write_text(fuentes["a.cpp"].replace("  // unused", ""))
        self.construir()
        self.assertEqual(self.revisar()[:2], (
            0, "clang-tidy: 3 files, 0 of them unchanged since they passed, 0 with findings"))
        # Where .clang-tidy does not ask for those checks, nothing is read alone.
        (self.raiz / "src" / "a.cpp").write_text(fuentes["a.cpp"])
        (self.raiz / ".clang-tidy").write_text("Checks: '-*,bugprone-use-after-move'\n")
        self.construir()
        self.assertEqual(self.revisar(), (
            0, "clang-tidy: 3 files, 0 of them unchanged since they passed, 0 with findings",
            ["l_1.cpp"]))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
