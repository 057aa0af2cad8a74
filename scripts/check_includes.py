#!/usr/bin/env python3
"""Refuses an include that points up the layers (see docs/architecture.md)."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# Each layer with those directly under it. A folder that is not listed is a feature.
BELOW = {
    "base": [],
    "engine": ["base"],
    "protocol": ["base"],
    "tables": ["protocol"],
    "battle/script": ["base"],
    "battle/simulation": ["battle/script", "tables"],
    "core": ["engine", "tables"],
    "resources": ["core"],
    "ui": ["resources"],
    "flow": ["ui"],
    "features": ["flow", "battle/simulation"],
    "app": ["features"],
    "localserver": [],
}


def layer_of(path):
    return next((layer for layer in BELOW if path.startswith(layer + "/")), "features")


def visible_from(layer):
    return {layer}.union(*(visible_from(lower) for lower in BELOW[layer]))


def findings():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name = file.relative_to(SOURCES).as_posix()
        allowed = visible_from(layer_of(name))
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = re.match(r'#include "(.+/.+)"', line)
            if include and layer_of(include[1]) not in allowed:
                yield f"src/{name}:{number}: {layer_of(name)} may not include {include[1]}"


if __name__ == "__main__":
    sys.exit("\n".join(findings()) or None)
