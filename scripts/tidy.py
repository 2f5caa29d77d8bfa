#!/usr/bin/env python3
"""tidy.py BUILD JOBS [CLANG_TIDY]: clang-tidy over every source under src/ that BUILD compiles.

A file whose check passed before is not checked again while nothing that the compiler reads for
it has changed: the same bytes of it, of every header it includes and of the common headers that
it may read precompiled, under the same options, with the same .clang-tidy and the same
clang-tidy. Those passes are kept under tovel/tidy in the user's cache folder, where clones and
work trees share them; a file with findings is never kept.

A batch of the build, which includes several sources, is read as the build compiles it: once, for
all of its sources, so that what they have in common is read and matched once. Two checks look
only at the file that clang-tidy is given, not at what it includes; each source that holds what
they look at is also read alone, for those two only.

The precompiled header of the build is left out of what clang-tidy reads: its format is the
compiler's own version's, and every source includes what it uses. Where many sources that are
checked share their options, the build's common headers are precompiled once for them by the clang
of clang-tidy's own version, which takes about a third off reading each of them.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import threading
from pathlib import Path

VERSION_DE_LA_CLAVE = "3"

# The checks that find nothing in a file that another includes: a batch hides its sources from them.
SOLO_DEL_PRINCIPAL = ("misc-unused-using-decls", "misc-unused-alias-decls")

# What those two look at: a using-declaration (neither a using-directive nor an alias of a type),
# or an alias of a namespace. A source without any is not read alone.
NOMBRES_TRAIDOS = re.compile(
    r"\busing\b(?!\s+namespace\b)(?!\s+\w+\s*(\[\[.*?\]\]\s*)?=)|\bnamespace\s+\w+\s*=")


def sin_precompilado(argumentos):
    """The compiler's arguments without those that use a precompiled header."""
    limpios = []
    i = 0
    while i < len(argumentos):
        actual = argumentos[i]
        siguiente = argumentos[i + 2] if i + 2 < len(argumentos) else ""
        if actual == "-Xclang" and argumentos[i + 1 : i + 2] in (["-include-pch"], ["-include"]):
            if siguiente == "-Xclang" and i + 3 < len(argumentos):
                i += 4
                continue
        if actual == "-include-pch" and i + 1 < len(argumentos):
            i += 2
            continue
        if actual == "-Winvalid-pch":
            i += 1
            continue
        limpios.append(actual)
        i += 1
    return limpios


def sin_salida(argumentos, archivo):
    """The compiler's arguments that say how it reads the file, not what it makes of it."""
    quedan = []
    i = 0
    while i < len(argumentos):
        if argumentos[i] == "-o":
            i += 2
            continue
        if argumentos[i] not in ("-c", archivo):
            quedan.append(argumentos[i])
        i += 1
    return quedan


def fuentes_de(entrada):
    """Each source that the entry compiles: those that a batch of the build includes, or the one it
    names."""
    lote = Path(entrada["directory"], entrada["file"]).resolve()
    if lote.parent.name != "lotes":
        return [lote]
    incluidas = []
    for linea in lote.read_text().splitlines():
        if linea.startswith('#include "') and linea.endswith('"'):
            incluidas.append((lote.parent / linea[len('#include "') : -1]).resolve())
    return incluidas


def a_solas(entrada, fuente):
    """The entry for one source of a batch read alone, with the batch's options: its object
    stands for the source's, and what the batch was compiled from holds what the source is."""
    lote = entrada["file"]
    return {
        "directory": entrada["directory"],
        "file": str(fuente),
        "arguments": [str(fuente) if a == lote else a for a in entrada["arguments"]],
    }


def de_la_construccion(construccion):
    """What each object of the build was last compiled from, as the build recorded it."""
    hecho = subprocess.run(
        ["ninja", "-C", str(construccion), "-t", "deps"], capture_output=True, text=True
    )
    objetos = {}
    actual = None
    for linea in hecho.stdout.splitlines():
        if not linea.strip():
            actual = None
        elif not linea.startswith(" "):
            objeto, _, estado = linea.partition(": #deps")
            actual = [] if estado.endswith("(VALID)") else None
            if actual is not None:
                objetos[str(Path(construccion, objeto).resolve())] = actual
        elif actual is not None:
            actual.append(str(Path(construccion, linea.strip()).resolve()))
    return objetos


def leidos(entrada):
    """Every file that the compiler reads for the entry, or None if it cannot tell."""
    argumentos = sin_salida(entrada["arguments"], entrada["file"])
    hecho = subprocess.run(
        argumentos + ["-M", "-MF", "-", entrada["file"]],
        cwd=entrada["directory"],
        capture_output=True,
        text=True,
    )
    if hecho.returncode != 0:
        return None
    # "target: file \\\n file ...": none of our paths has a space.
    palabras = hecho.stdout.replace("\\\n", " ").split()
    return [str(Path(entrada["directory"], p).resolve()) for p in palabras[1:]]


# A finding, and the file it is in.
HALLAZGO = re.compile(r"^(.+?):\d+:\d+: (?:warning|error):")
LUGAR = re.compile(r"^(/[^:]+)(:\d+:\d+: )")


def sin_rodeos(linea):
    """The line with the path it begins with, if any, as the file's own: a source of a batch is
    named through the batch's folder."""
    return LUGAR.sub(lambda m: os.path.normpath(m.group(1)) + m.group(2), linea, count=1)

# Fewer sources than this are read faster without a precompiled header than with one made for them.
PARA_PRECOMPILAR = 8


def de_su_grupo(argumentos, archivo):
    """The options that a precompiled header must share with the file: all but where it looks for
    headers and what it makes."""
    quedan = []
    i = 0
    argumentos = sin_salida(argumentos, archivo)
    while i < len(argumentos):
        if argumentos[i] in ("-I", "-isystem", "-iquote", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if not argumentos[i].startswith(("-I", "-isystem", "-iquote", "-M")):
            quedan.append(argumentos[i])
        i += 1
    return tuple(quedan)


class Precompilados:
    """The common headers precompiled for each group of options, made the first time a file of a
    big enough group is checked. A header that does not build leaves its files to read them all."""

    def __init__(self, entradas, construccion, clang_tidy):
        self.cabeceras = construccion / "cabeceras_comunes.hpp"
        self.carpeta = construccion / "tidy"
        version = clang_tidy.rpartition("-")[2]
        self.clang = f"clang++-{version}" if version.isdigit() else "clang++"
        self.grupos = {}
        for entrada in entradas:
            grupo = de_su_grupo(entrada["arguments"], entrada["file"])
            self.grupos.setdefault(grupo, []).append(entrada)
        self.hechos = {}
        self.cerrojo = threading.Lock()

    def leidos(self, grupo):
        """Every file that the common header reads under the group's options. A file of the group
        may read them precompiled, so that they are part of what it is checked from."""
        if not self.cabeceras.exists():
            return []
        primera = self.grupos[grupo][0]
        argumentos = [*sin_salida(primera["arguments"], primera["file"]), "-x", "c++-header"]
        cabecera = {"directory": primera["directory"], "file": str(self.cabeceras),
                    "arguments": argumentos}
        hecho = leidos(cabecera)
        return [cabecera["file"]] if hecho is None else hecho

    def para(self, entrada, pendientes):
        """The arguments that make clang-tidy read the header precompiled for the entry, if any."""
        grupo = de_su_grupo(entrada["arguments"], entrada["file"])
        if not self.cabeceras.exists() or pendientes.get(grupo, 0) < PARA_PRECOMPILAR:
            return []
        with self.cerrojo:
            futuro = self.hechos.get(grupo)
            propio = futuro is None
            if propio:
                futuro = self.hechos[grupo] = concurrent.futures.Future()
        if propio:
            futuro.set_result(self.hacer(grupo, len(self.hechos)))
        salida = futuro.result()
        return [] if salida is None else ["--extra-arg=-include-pch", f"--extra-arg={salida}"]

    def hacer(self, grupo, numero):
        primera = self.grupos[grupo][0]
        salida = self.carpeta / f"comunes_{numero}.pch"
        argumentos = sin_salida(primera["arguments"], primera["file"])
        hecho = subprocess.run(
            [self.clang, *argumentos[1:], "-x", "c++-header", str(self.cabeceras), "-o", str(salida)],
            cwd=primera["directory"],
            capture_output=True,
            text=True,
        )
        return salida if hecho.returncode == 0 else None


class Pasadas:
    """The passes kept between runs, an empty file for each, in `carpeta`. A pass is kept under a
    key that names the file checked, the options it is read under and the bytes of every file that
    the compiler reads for it, with this version of the key, clang-tidy's own version and the
    .clang-tidy: a change to any of them checks the file again. Paths under `raiz` are named from
    it, so that the same sources in another clone give the same key."""

    def __init__(self, carpeta, version, configuracion, raiz):
        self.carpeta = carpeta
        self.comun = hashlib.sha256()
        for parte in (VERSION_DE_LA_CLAVE.encode(), version.encode(), configuracion):
            self.comun.update(hashlib.sha256(parte).digest())
        self.raiz = str(raiz)
        self.huellas = {}
        self.cerrojo = threading.Lock()

    def propio(self, texto):
        return texto.replace(self.raiz, "@")

    def huella(self, archivo):
        with self.cerrojo:
            if archivo in self.huellas:
                return self.huellas[archivo]
        huella = hashlib.sha256(Path(archivo).read_bytes()).hexdigest()
        with self.cerrojo:
            self.huellas[archivo] = huella
        return huella

    def clave(self, entrada, archivos):
        """Where the entry's pass is kept, `archivos` being every file that the compiler reads for
        it."""
        clave = self.comun.copy()
        # The sources of one batch share its options and what it is compiled from: which of them
        # is checked is part of the key.
        clave.update(f"{self.propio(entrada['file'])}\0".encode())
        argumentos = sin_salida(entrada["arguments"], entrada["file"])
        clave.update(self.propio("\0".join(argumentos)).encode())
        for archivo in archivos:
            clave.update(f"\0{self.propio(archivo)}\0{self.huella(archivo)}".encode())
        return self.carpeta / clave.hexdigest()

    @staticmethod
    def sin_cambios(clave):
        """Whether the file passed before, and nothing it is read from has changed since."""
        return clave is not None and clave.exists()


def cache():
    raiz = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    carpeta = Path(raiz) / "tovel" / "tidy"
    carpeta.mkdir(parents=True, exist_ok=True)
    return carpeta


def main():
    construccion = Path(sys.argv[1]).resolve()
    trabajos = int(sys.argv[2])
    clang_tidy = sys.argv[3] if len(sys.argv) > 3 else "clang-tidy-22"
    fuentes = Path.cwd() / "src"

    # One entry for each object of the build that compiles a source under src/, with the sources
    # under src/ that it compiles; and one for each of those that is read alone.
    entradas, solas = [], []
    for entrada in json.loads((construccion / "compile_commands.json").read_text()):
        argumentos = entrada.get("arguments") or shlex.split(entrada["command"])
        archivo = Path(entrada["directory"], entrada["file"]).resolve()
        suyas = [f for f in fuentes_de(entrada) if fuentes in f.parents]
        if not suyas:
            continue
        argumentos = [str(archivo) if a == entrada["file"] else a for a in argumentos]
        unidad = {"directory": entrada["directory"], "file": str(archivo),
                  "arguments": sin_precompilado(argumentos)}
        unidad["solas"] = [
            a_solas(unidad, f) for f in suyas if f != archivo and NOMBRES_TRAIDOS.search(f.read_text())
        ]
        unidad["fuentes"] = suyas
        entradas.append(unidad)
        solas.extend(unidad["solas"])
    # The biggest first, so that the last to end are short.
    entradas.sort(key=lambda e: (-len(e["fuentes"]), e["file"]))

    base_de_datos = construccion / "tidy"
    base_de_datos.mkdir(exist_ok=True)
    leibles = [{c: e[c] for c in ("directory", "file", "arguments")} for e in entradas + solas]
    (base_de_datos / "compile_commands.json").write_text(json.dumps(leibles, indent=1))

    activas = subprocess.run([clang_tidy, "--list-checks"], capture_output=True, text=True).stdout
    solo_del_principal = [c for c in SOLO_DEL_PRINCIPAL if c in activas.split()]

    version = subprocess.run([clang_tidy, "--version"], capture_output=True, text=True).stdout
    configuracion = (Path.cwd() / ".clang-tidy").read_bytes()
    pasadas = Pasadas(cache(), version, configuracion, Path.cwd())

    # Where the objects are newer than everything they were compiled from, the files that the
    # build recorded for them are still those that the compiler reads; else it is asked.
    compilados = de_la_construccion(construccion)
    fechas = {}

    def fecha(archivo):
        if archivo not in fechas:
            try:
                fechas[archivo] = os.stat(archivo).st_mtime_ns
            except OSError:
                fechas[archivo] = None
        return fechas[archivo]

    def al_dia(objeto, archivos):
        hecho = fecha(objeto)
        return hecho is not None and all(
            fecha(archivo) is not None and fecha(archivo) <= hecho for archivo in archivos
        )

    def clave_de(entrada):
        argumentos = entrada["arguments"]
        objeto = ""
        if "-o" in argumentos[:-1]:
            objeto = str(Path(entrada["directory"], argumentos[argumentos.index("-o") + 1]))
        archivos = compilados.get(objeto)
        if archivos is None or not al_dia(objeto, archivos):
            archivos = leidos(entrada)
        if archivos is None:
            return None
        comunes = de_las_comunes[de_su_grupo(entrada["arguments"], entrada["file"])]
        return pasadas.clave(entrada, [*archivos, *comunes])

    precompilados = Precompilados(entradas, construccion, clang_tidy)
    claves = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=trabajos) as grupo:
        grupos = list(precompilados.grupos)
        de_las_comunes = dict(zip(grupos, grupo.map(precompilados.leidos, grupos)))
        for entrada, clave in zip(entradas, grupo.map(clave_de, entradas)):
            claves[entrada["file"]] = clave
    pendientes = {}
    for entrada in entradas:
        if not Pasadas.sin_cambios(claves[entrada["file"]]):
            suyo = de_su_grupo(entrada["arguments"], entrada["file"])
            pendientes[suyo] = pendientes.get(suyo, 0) + 1 + len(entrada["solas"])

    def leer(entrada, precompilado, *opciones):
        hecho = subprocess.run(
            [clang_tidy, "-p", str(base_de_datos), "--quiet", *opciones, *precompilado,
             entrada["file"]],
            capture_output=True,
            text=True,
        )
        # A precompiled header that this file cannot take is no finding of the file's.
        dicho = hecho.stdout + hecho.stderr
        if precompilado and hecho.returncode != 0 and ("precompiled" in dicho or "PCH" in dicho):
            return leer(entrada, [], *opciones)
        return hecho

    def revisar(entrada):
        """Whether the entry passed before unchanged, what clang-tidy said of it, and which files
        it found faults in."""
        clave = claves[entrada["file"]]
        if Pasadas.sin_cambios(clave):
            return True, "", set()
        precompilado = precompilados.para(entrada, pendientes)
        hechos = [leer(entrada, precompilado)]
        if solo_del_principal:
            revisiones = "--checks=-*," + ",".join(solo_del_principal)
            hechos += [leer(sola, precompilado, revisiones) for sola in entrada["solas"]]
        informes, fallidos = [], set()
        for hecho, leida in zip(hechos, [entrada, *entrada["solas"]]):
            informe = "\n".join(map(sin_rodeos, (hecho.stdout + hecho.stderr).strip().splitlines()))
            # Of a file without findings it says at most how many warnings it left out, in headers
            # that are not ours.
            lineas = [linea for linea in informe.splitlines() if HALLAZGO.match(linea)]
            fallidos.update(HALLAZGO.match(linea).group(1) for linea in lineas)
            if hecho.returncode != 0 and not lineas:
                informe = informe or f"{leida['file']}: clang-tidy ended with {hecho.returncode}"
                fallidos.add(leida["file"])
            if lineas or hecho.returncode != 0:
                informes.append(informe)
        if not fallidos and clave is not None:
            clave.touch()
        return False, "\n".join(informes), fallidos

    guardadas = 0
    fallidos = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=trabajos) as grupo:
        for entrada, (guardada, informe, suyos) in zip(entradas, grupo.map(revisar, entradas)):
            guardadas += len(entrada["fuentes"]) if guardada else 0
            fallidos |= suyos
            if informe:
                print(informe, flush=True)
    revisadas = sum(len(entrada["fuentes"]) for entrada in entradas)
    print(
        f"clang-tidy: {revisadas} files, {guardadas} of them unchanged since they passed, "
        f"{len(fallidos)} with findings"
    )
    return 1 if fallidos else 0


if __name__ == "__main__":
    sys.exit(main())
