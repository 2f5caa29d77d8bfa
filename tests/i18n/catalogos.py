#!/usr/bin/env python3
"""Both languages have the same keys and variables, and the code names only keys that exist.

A string literal in src/ counts as a key when it is kebab case and starts like one of the
catalogue's areas. One that ends in "-" is a prefix that the code completes.
"""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
MESSAGE = re.compile(r"^([a-z][\w-]*) *=(.*(?:\n(?:[ {}].*)?$)*)", re.M)
LITERAL = re.compile(r'"(([a-z]+)-[a-z0-9-]*)"')
problems = []


def catalogue(language):
    messages = {}
    for file in sorted((SRC / "i18n/mensajes" / language).glob("*.ftl")):
        for key, value in MESSAGE.findall(file.read_text()):
            if key in messages:
                problems.append(f"{language}/{file.name}: {key} is defined twice")
            messages[key] = set(re.findall(r"\{\s*\$([\w-]+)", value))
    return messages


es, en = catalogue("es"), catalogue("en")
for key in sorted(es.keys() | en.keys()):
    if es.get(key) != en.get(key):
        problems.append(f"{key}: es has {es.get(key, 'no message')}, en has {en.get(key, 'no message')}")

areas = {key.split("-")[0] for key in es}
for file in sorted(SRC.rglob("*.[ch]pp")):
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if line.lstrip().startswith("//") or "not a message" in line:
            continue
        for match in LITERAL.finditer(line):
            name, area = match.groups()
            known = any(key.startswith(name) for key in es) if name.endswith("-") else name in es
            if not known and (area in areas or re.search(r"\bt\($", line[: match.start()])):
                problems.append(f"{file.relative_to(SRC)}:{number}: no message {name}")

print("\n".join(problems) or f"{len(es)} messages in each language")
sys.exit(bool(problems))
