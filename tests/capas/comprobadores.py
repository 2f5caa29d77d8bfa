#!/usr/bin/env python3
"""The layering checks on small trees: the rows at configure time (cmake/Capas.cmake) and the
includes (cmake/capas.py), joined by the capas.json that the first writes for the second.

    comprobadores.py <source folder> <cmake>
"""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

FUENTE = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parents[2]
CMAKE = sys.argv[2] if len(sys.argv) > 2 else "cmake"

FILAS = ["a", "b c sub", "d"]


def en(raiz, ruta):
    """Where a fixture's folder or file is: under tests/ when it says so, else under src/."""
    return raiz / (ruta if ruta.startswith("tests/") else f"src/{ruta}")


def configurar(raiz, objetivos, sin_ciclos="d"):
    """Declares `objetivos`, (folder, name, kind, arguments) each, as the build does."""
    lineas = [
        "cmake_minimum_required(VERSION 3.25)",
        f'set(PROJECT_SOURCE_DIR "{raiz}")',
        f'set(CMAKE_BINARY_DIR "{raiz}/build")',
        f'include("{FUENTE}/cmake/Capas.cmake")',
        "tovel_filas(" + " ".join(f'"{fila}"' for fila in FILAS) + ")",
    ]
    for carpeta, nombre, tipo, argumentos in objetivos:
        lineas.append(f'set(CMAKE_CURRENT_SOURCE_DIR "{en(raiz, carpeta)}")')
        lineas.append(f"tovel_registrar({nombre} {tipo} {argumentos})")
    lineas.append(f"tovel_cerrar_capas(SIN_CICLOS {sin_ciclos})")
    guion = raiz / "capas.cmake"
    guion.write_text("\n".join(lineas) + "\n")
    return subprocess.run([CMAKE, "-P", guion], capture_output=True, text=True)


def biblioteca(nombre, argumentos=""):
    return (nombre, nombre, "biblioteca", argumentos)


# Every library below uses another one, so that none is declared for nothing.
DECLARADOS = [biblioteca("a"), biblioteca("b", "USA a"), biblioteca("c", "PRIVADAS b"),
        biblioteca("d", "USA c b PRIVADAS externa::algo")]


class Filas(unittest.TestCase):
    CASOS = [
        ("a row above and its own row without a cycle", DECLARADOS, None),
        ("a lower row", [biblioteca("b", "USA d")],
         "library `b` (row 2) uses `d`, which is in row 3, below it"),
        ("a lower row among private ones", [biblioteca("a", "PRIVADAS externa::x b")],
         "library `a` (row 1) uses `b`"),
        ("a cycle in one row", [biblioteca("b", "USA c"), biblioteca("c", "PRIVADAS b")],
         "libraries of one row use each other in a cycle: b -> c -> b"),
        ("a library with no row", [biblioteca("e", "USA a")], "library `e` has no row"),
    ]

    def test_configuring_fails_on_a_broken_layering(self):
        for caso, objetivos, error in self.CASOS:
            with self.subTest(caso), tempfile.TemporaryDirectory() as carpeta:
                hecho = configurar(Path(carpeta), objetivos)
                if error is None:
                    self.assertEqual(hecho.returncode, 0, hecho.stderr)
                else:
                    self.assertNotEqual(hecho.returncode, 0)
                    self.assertIn(error, " ".join(hecho.stderr.split()))

    def test_what_tests_share_is_above_every_row(self):
        with tempfile.TemporaryDirectory() as carpeta:
            raiz = Path(carpeta)
            guion = raiz / "fuera.cmake"
            guion.write_text(textwrap.dedent(f"""\
                cmake_minimum_required(VERSION 3.25)
                set(PROJECT_SOURCE_DIR "{raiz}")
                set(CMAKE_BINARY_DIR "{raiz}")
                include("{FUENTE}/cmake/Capas.cmake")
                set(CMAKE_CURRENT_SOURCE_DIR "{raiz}/tests/servicios")
                tovel_registrar(servicios biblioteca USA app)
                tovel_cerrar_capas()
                """))
            hecho = subprocess.run([CMAKE, "-P", guion], capture_output=True, text=True)
            self.assertEqual(hecho.returncode, 0, hecho.stderr)
            self.assertIn('"carpeta": "tests/servicios"', (raiz / "capas.json").read_text())


class Inclusiones(unittest.TestCase):
    def comprobar(self, objetivos, archivos):
        with tempfile.TemporaryDirectory() as carpeta:
            raiz = Path(carpeta)
            for ruta, lineas in archivos.items():
                archivo = en(raiz, ruta)
                archivo.parent.mkdir(parents=True, exist_ok=True)
                archivo.write_text("".join(f'#include "{linea}"\n' for linea in lineas))
            hecho = configurar(raiz, objetivos)
            self.assertEqual(hecho.returncode, 0, hecho.stderr)
            hecho = subprocess.run(
                [sys.executable, FUENTE / "cmake/capas.py", raiz / "build/capas.json", raiz],
                capture_output=True, text=True)
            return hecho.returncode, hecho.stdout

    # The files of a tree whose libraries all include what they use, and no more.
    ARCHIVOS = {"a/a.hpp": [], "b/b.hpp": ["a/a.hpp"], "c/c.cpp": ["b/b.hpp", "a/a.hpp", "c/c.hpp"],
            "c/c.hpp": [], "d/d.cpp": ["c/c.hpp", "b/b.hpp", "a/a.hpp", "externo/x.h"]}

    CASOS = [
        ("everything declared, through the headers of what is used", DECLARADOS, ARCHIVOS, None),
        ("a library that is not declared",
         DECLARADOS, {**ARCHIVOS, "b/b.cpp": ["b/b.hpp", "d/d.hpp"]},
         "src/b/b.cpp:2: includes d/d.hpp of library `d`, which target `b` does not use at all"),
        ("what a used library only uses privately",
         DECLARADOS[:3] + [biblioteca("d", "USA c")],
         {**ARCHIVOS, "d/d.cpp": ["c/c.hpp", "b/b.hpp"]},
         "src/d/d.cpp:2: includes b/b.hpp of library `b`, which target `d` does not use at all"),
        ("a header that includes a private library",
         DECLARADOS, {**ARCHIVOS, "c/c.hpp": ["b/b.hpp"]},
         "src/c/c.hpp:1: includes b/b.hpp of library `b`, which target `c` does not use in its "
         "headers"),
        ("a header under interno/ is the library's own",
         DECLARADOS, {**ARCHIVOS, "c/interno/h.hpp": ["b/b.hpp"]}, None),
        ("a library that is declared and not included",
         DECLARADOS, {**ARCHIVOS, "c/c.cpp": ["c/c.hpp", "a/a.hpp"]},
         "target `c` uses `b`, but none of its files includes it"),
        ("a sub-folder that is a target of its own",
         DECLARADOS + [("b/sub", "sub", "biblioteca", "USA a")],
         {**ARCHIVOS, "b/sub/s.hpp": ["a/a.hpp", "b/b.hpp"]},
         "src/b/sub/s.hpp:2: includes b/b.hpp of library `b`, which target `sub` does not use in "
         "its headers"),
        ("files that no target builds",
         [biblioteca("a"), biblioteca("b", "USA a SIN trabajador")],
         {"a/a.hpp": [], "b/b.cpp": ["a/a.hpp"], "b/trabajador/main.cpp": ["a/a.hpp"],
          "b/otro/main.cpp": ["a/a.hpp"]},
         "src/b/otro/main.cpp:1: includes a/a.hpp, but no target builds this file\n"
         "src/b/trabajador/main.cpp:1: includes a/a.hpp, but no target builds this file"),
        ("a program in a folder that its library leaves out, with headers of its own",
         [biblioteca("a"), biblioteca("b", "USA a SIN trabajador")],
         {"a/a.hpp": [], "b/b.cpp": ["a/a.hpp"], "b/trabajador/main.cpp": ["b/trabajador/h.hpp"],
          "b/trabajador/h.hpp": []},
         None),
        ("a program that includes what it does not use",
         DECLARADOS + [("d", "prog", "programa", "PRINCIPAL main.cpp PRIVADAS c")],
         {**ARCHIVOS, "d/main.cpp": ["c/c.hpp", "d/d.hpp"], "d/otro/main.cpp": []},
         "src/d/main.cpp:2: includes d/d.hpp of library `d`, which target `prog` does not use at "
         "all"),
        ("a test that includes what its program does not use",
         DECLARADOS + [("tests/t", "pruebas_t", "programa", "USA c")],
         {**ARCHIVOS, "tests/t/t.cpp": ["c/c.hpp", "d/d.hpp"]},
         "tests/t/t.cpp:2: includes d/d.hpp of library `d`, which target `pruebas_t` does not use "
         "at all"),
        ("a test's header is checked for every test that includes it",
         DECLARADOS + [("tests/t", "pruebas_t", "programa", "USA d"),
                       ("tests/u", "pruebas_u", "programa", "USA c")],
         {**ARCHIVOS, "tests/t/t.hpp": ["b/b.hpp"], "tests/t/t.cpp": ["t.hpp", "d/d.hpp"],
          "tests/u/u.cpp": ["../t/t.hpp", "c/c.hpp"]},
         "tests/t/t.hpp:1: includes b/b.hpp of library `b`, which target `pruebas_u` does not use "
         "at all"),
        ("folders that include each other one way",
         DECLARADOS,
         {**ARCHIVOS, "d/uno/u.cpp": ["d/dos/d.hpp", "d/d.hpp"], "d/dos/d.hpp": ["d/tres.hpp"]},
         None),
        ("folders that include each other both ways",
         DECLARADOS, {**ARCHIVOS, "d/uno/u.cpp": ["d/dos/d.hpp"], "d/dos/d.hpp": ["c/c.hpp"],
                "d/dos/d.cpp": ["d/uno/u.hpp"], "b/uno/u.cpp": ["b/dos/d.hpp"],
                "b/dos/d.cpp": ["b/uno/u.hpp"]},
         "folders of `d` include each other: dos, uno\n"
         "  dos -> uno (src/d/dos/d.cpp:1)\n"
         "  uno -> dos (src/d/uno/u.cpp:1)"),
    ]

    def test_a_file_includes_only_what_its_target_uses(self):
        for caso, objetivos, archivos, error in self.CASOS:
            with self.subTest(caso):
                codigo, salida = self.comprobar(objetivos, archivos)
                if error is None:
                    self.assertEqual((codigo, salida), (0, ""))
                else:
                    self.assertEqual((codigo, salida), (1, error + "\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
