#!/usr/bin/env python3
"""Both languages have the same keys and variables, the code names only keys that exist, and
every key is named by the code, and a count shown next to a word that agrees with it is chosen
on by its plural category.

A string literal in src/ counts as a key when it is kebab case and starts like one of the
catalogue's areas. One that ends in "-" is a prefix that the code completes, and a key followed
by "-ayuda" is the tooltip that the code finds from it.
"""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
MESSAGE = re.compile(r"^([a-z][\w-]*) *=(.*(?:\n(?:[ {}].*)?$)*)", re.M)
LITERAL = re.compile(r'"(([a-z]+)-[a-z0-9-]*)"')
problems = []
# Kept so that every catalogue has the same keys, but never shown: tovel ships no client of its own.
UNUSED = {"ajustes-cuentas-cliente-incluido"}


# Variables that hold a count, and the words after one that read the same for any number.
COUNTS = {"n", "frases", "palabras", "escenas", "tramos", "propuestas", "aceptadas", "hechos",
          "cuadros", "segmentos", "archivos"}
SAME_FOR_ANY = {"s", "min", "h", "ms", "db", "hz", "khz", "de", "of", "en", "in", "con", "failed",
                "queued"}


def plural_problems(language, key, value):
    chosen = set(re.findall(r"\{\s*\$(\w+)\s*->", value))
    if "(s)" in value:
        yield f"{language}: {key} spells a plural as (s)"
    for count, word in re.findall(r"\{\s*\$(\w+)\s*\}\s+([^\W\d_]+)", value):
        if count in COUNTS and count not in chosen and word.lower() not in SAME_FOR_ANY:
            yield f"{language}: {key} shows {count} before “{word}” without a plural form"


def catalogue(language):
    messages = {}
    for file in sorted((SRC / "i18n/mensajes" / language).glob("*.ftl")):
        for key, value in MESSAGE.findall(file.read_text()):
            if key in messages:
                problems.append(f"{language}/{file.name}: {key} is defined twice")
            messages[key] = set(re.findall(r"\{\s*\$([\w-]+)", value))
            problems.extend(plural_problems(language, key, value))
    return messages


es, en = catalogue("es"), catalogue("en")
for key in sorted(es.keys() | en.keys()):
    if es.get(key) != en.get(key):
        problems.append(f"{key}: es has {es.get(key, 'no message')}, en has {en.get(key, 'no message')}")

areas = {key.split("-")[0] for key in es}
named = set()
for file in sorted(SRC.rglob("*.[ch]pp")):
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if line.lstrip().startswith("//"):
            continue
        for match in LITERAL.finditer(line):
            name, area = match.groups()
            named.add(name)
            if "not a message" in line:
                continue
            known = any(key.startswith(name) for key in es) if name.endswith("-") else name in es
            if not known and (area in areas or re.search(r"\bt\($", line[: match.start()])):
                problems.append(f"{file.relative_to(SRC)}:{number}: no message {name}")

prefixes = tuple(name for name in named if name.endswith("-"))
for key in sorted(es.keys() - named - UNUSED):
    if not key.startswith(prefixes) and key.removesuffix("-ayuda") not in named:
        problems.append(f"{key}: no code names it")

print("\n".join(problems) or f"{len(es)} messages in each language")
sys.exit(bool(problems))
