#!/usr/bin/env python3
"""Checks the includes of every target's files against what configuring declared (capas.json).

A target with a main file builds that file; any other builds its folder. An include names a file
beside the including one, or under one of the folders that are searched (RAICES). A header that no
library holds is built by every target whose files include it, as well as by its own. A file may
include its own library and what its target uses, with what those use in their headers.
A library's header, unless it is under an interno/ folder, may include only its own library and
what that library uses in its headers. A target includes every library that it says it uses. The
first-level folders of the libraries named in "sin_ciclos" may not include each other in a cycle.

    capas.py <capas.json> <source folder>
"""

import json
import os
import re
import sys
from pathlib import Path

INCLUSION = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
EXTENSIONES = {".cpp", ".hpp", ".h"}
RAICES = ("src", "tests")


class Objetivos:
    def __init__(self, declarados):
        self.todos = {o["nombre"]: o for o in declarados}
        self.carpetas = {o["carpeta"]: o["nombre"] for o in declarados if not o["principal"]}
        self.bibliotecas = {
            o["carpeta"]: o["nombre"] for o in declarados if o["tipo"] == "biblioteca"
        }
        self.principales = {
            f'{o["carpeta"]}/{o["principal"]}': o["nombre"]
            for o in declarados
            if o["principal"]
        }
        self._publicas = {}

    @staticmethod
    def de(carpetas, ruta):
        """The target of `carpetas` whose folder holds `ruta`, or None."""
        partes = ruta.split("/")[:-1]
        while partes:
            nombre = carpetas.get("/".join(partes))
            if nombre:
                return nombre
            partes.pop()
        return None

    def hallar(self, raiz, ruta, incluida):
        """The file that `ruta` includes as `incluida`, and its library; or (None, None)."""
        junto = os.path.normpath(f"{os.path.dirname(ruta)}/{incluida}")
        candidatas = [junto] + [f"{carpeta}/{incluida}" for carpeta in RAICES]
        for hallada in candidatas:
            biblioteca = self.de(self.bibliotecas, hallada)
            # A folder that a library leaves out is no part of it: a program of its own.
            if biblioteca and self.fuera(biblioteca, hallada):
                biblioteca = None
            if (raiz / hallada).is_file() or (biblioteca and hallada != junto):
                return hallada, biblioteca
        return None, None

    def fuera(self, nombre, ruta):
        """Whether `ruta` lies in a folder that the target `nombre` leaves out."""
        objetivo = self.todos[nombre]
        dentro = ruta[len(objetivo["carpeta"]) + 1 :]
        return any(dentro.startswith(carpeta + "/") for carpeta in objetivo["sin"])

    def dueno(self, ruta):
        """The target that builds a file, or None when none does."""
        if ruta in self.principales:
            return self.principales[ruta]
        nombre = self.de(self.carpetas, ruta)
        if nombre is None or ruta.endswith("/main.cpp"):
            return None
        return None if self.fuera(nombre, ruta) else nombre

    def publicas(self, nombre):
        """A library with everything that its headers bring along."""
        if nombre not in self._publicas:
            self._publicas[nombre] = {nombre}
            for usada in self.todos[nombre]["usa"]:
                if usada in self.todos:
                    self._publicas[nombre] |= self.publicas(usada)
        return self._publicas[nombre]

    def permitidas(self, nombre, publica):
        objetivo = self.todos[nombre]
        if publica:
            return self.publicas(nombre)
        permitidas = {nombre}
        for usada in objetivo["usa"] + objetivo["privadas"]:
            if usada in self.todos:
                permitidas |= self.publicas(usada)
        return permitidas


def inclusiones(archivo):
    with open(archivo, encoding="utf-8") as texto:
        for numero, linea in enumerate(texto, 1):
            encontrada = INCLUSION.match(linea)
            if encontrada:
                yield numero, encontrada.group(1)


def ciclos(aristas):
    """The groups of folders that reach each other (Tarjan's strongly connected components)."""
    indice, bajo, pila, en_pila, grupos = {}, {}, [], set(), []

    def visitar(nodo):
        indice[nodo] = bajo[nodo] = len(indice)
        pila.append(nodo)
        en_pila.add(nodo)
        for otro in sorted(aristas.get(nodo, {})):
            if otro not in indice:
                visitar(otro)
                bajo[nodo] = min(bajo[nodo], bajo[otro])
            elif otro in en_pila:
                bajo[nodo] = min(bajo[nodo], indice[otro])
        if bajo[nodo] == indice[nodo]:
            grupo = []
            while True:
                otro = pila.pop()
                en_pila.discard(otro)
                grupo.append(otro)
                if otro == nodo:
                    break
            if len(grupo) > 1:
                grupos.append(sorted(grupo))

    for nodo in sorted(aristas):
        if nodo not in indice:
            visitar(nodo)
    return grupos


def comprobar(declarados, raiz):
    objetivos = Objetivos(declarados["objetivos"])
    sin_ciclos = set(declarados.get("sin_ciclos", []))
    duenos, incluye = {}, {}
    arriba = sorted({o["carpeta"].split("/")[0] for o in declarados["objetivos"]})
    for archivo in sorted(a for carpeta in arriba for a in (raiz / carpeta).rglob("*")):
        if archivo.suffix in EXTENSIONES and archivo.is_file():
            ruta = archivo.relative_to(raiz).as_posix()
            dueno = objetivos.dueno(ruta)
            duenos[ruta] = {dueno} if dueno else set()
            incluye[ruta] = [
                (numero, incluida, *objetivos.hallar(raiz, ruta, incluida))
                for numero, incluida in inclusiones(archivo)
            ]
    cambia = True
    while cambia:
        cambia = False
        for ruta, suyas in incluye.items():
            for _, _, hallada, biblioteca in suyas:
                if hallada in duenos and biblioteca is None and not duenos[ruta] <= duenos[hallada]:
                    duenos[hallada] |= duenos[ruta]
                    cambia = True
    errores = []
    aristas = {nombre: {} for nombre in sin_ciclos}
    usadas = {nombre: set() for nombre in objetivos.todos}
    for ruta, suyas in incluye.items():
        for numero, incluida, hallada, biblioteca in suyas:
            if biblioteca is None:
                continue
            lugar = f"{ruta}:{numero}"
            if not duenos[ruta]:
                errores.append(f"{lugar}: includes {incluida}, but no target builds this file")
            for dueno in sorted(duenos[ruta]):
                usadas[dueno].add(biblioteca)
                publica = objetivos.todos[dueno]["tipo"] == "biblioteca" and not (
                    ruta.endswith(".cpp") or "/interno/" in ruta)
                if biblioteca not in objetivos.permitidas(dueno, publica):
                    como = "in its headers" if publica else "at all"
                    errores.append(f"{lugar}: includes {incluida} of library `{biblioteca}`, "
                                   f"which target `{dueno}` does not use {como}")
                if dueno == biblioteca and dueno in sin_ciclos:
                    carpeta = objetivos.todos[dueno]["carpeta"]
                    desde = ruta[len(carpeta) + 1 :].split("/")
                    hacia = hallada[len(carpeta) + 1 :].split("/")
                    if len(desde) > 1 and len(hacia) > 1 and desde[0] != hacia[0]:
                        aristas[dueno].setdefault(desde[0], {}).setdefault(hacia[0], lugar)
    for nombre, objetivo in sorted(objetivos.todos.items()):
        for declarada in objetivo["usa"] + objetivo["privadas"]:
            usada = objetivos.todos.get(declarada, {}).get("tipo") == "biblioteca"
            if usada and declarada not in usadas[nombre]:
                errores.append(f"target `{nombre}` uses `{declarada}`, but none of its files "
                               "includes it")
    for nombre, suyas in aristas.items():
        for grupo in ciclos(suyas):
            pasos = [
                f"  {desde} -> {hacia} ({lugar})"
                for desde in grupo
                for hacia, lugar in sorted(suyas.get(desde, {}).items())
                if hacia in grupo
            ]
            errores.append(f"folders of `{nombre}` include each other: {', '.join(grupo)}\n"
                           + "\n".join(pasos))
    return errores


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    declarados = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    errores = comprobar(declarados, Path(sys.argv[2]))
    for error in errores:
        print(error)
    return 1 if errores else 0


if __name__ == "__main__":
    sys.exit(main())
