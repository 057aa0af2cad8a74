#!/usr/bin/env python3
"""Builds the models and sounds described under an art folder, skipping those whose description is unchanged."""

import argparse
import hashlib
import json
import sys
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from art import gltf, sound
from art.model import Model
from art.source import ArtError, Library


def build(kind, statements, palette):
    """The files of one block, by extension."""
    if kind == "sound":
        return {".wav": sound.encode(statements)}
    model = Model(statements, palette)
    files = {".glb": gltf.encode(model)}
    if model.crowd is not None:
        files[".crowd"] = ElementTree.tostring(ElementTree.Element("SpriteModelAsset", model.crowd))
    return files


def used_colors(description, palette):
    """The palette entries that a description can reach, so that a new colour rebuilds nothing else."""
    used = {name: value for name, value in palette.items() if name in description}
    rest = {name: value for name, value in palette.items() if name not in used}
    return {**used, **used_colors(repr(used), rest)} if used else {}


def build_all(source, output, record):
    library = Library(sorted([*source.rglob("*.model"), *source.rglob("*.sound")]))
    generator = b"".join(path.read_bytes() for path in sorted(Path(__file__).with_name("art").glob("*.py")))
    before = json.loads(record.read_text()) if record.exists() else {}
    after = {}
    for name, block in library.outputs.items():
        statements = library.expand(block)
        description = repr(statements)
        inputs = repr((description, used_colors(description, library.colors)))
        digest = hashlib.sha1(generator + inputs.encode()).hexdigest()
        known = before.get(name)
        if known and known["digest"] == digest and all((output / file).exists() for file in known["files"]):
            after[name] = known
            continue
        files = {name + extension: data for extension, data in build(block.word, statements, library.colors).items()}
        for file, data in files.items():
            (output / file).parent.mkdir(parents=True, exist_ok=True)
            (output / file).write_bytes(data)
        after[name] = {"digest": digest, "files": list(files)}
    current = {file for entry in after.values() for file in entry["files"]}
    for stale in {file for entry in before.values() for file in entry["files"]} - current:
        (output / stale).unlink(missing_ok=True)
    record.write_text(json.dumps(after, indent=1))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="folder searched for *.model and *.sound")
    parser.add_argument("output", type=Path, help="folder that receives the assets")
    parser.add_argument("record", type=Path, help="file that remembers what was built")
    arguments = parser.parse_args()
    try:
        build_all(arguments.source, arguments.output, arguments.record)
    except ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
