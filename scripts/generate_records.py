#!/usr/bin/env python3
"""Turns the .schema files under src/ into C++; docs/records_and_tables.md describes both."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from schema import catalogue, messages, records, tables  # noqa: E402
from schema.model import SchemaError  # noqa: E402
from schema.parser import read_schema  # noqa: E402


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that nothing that includes it is rebuilt."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("sources", type=Path, help="the src/ folder")
    arguments.add_argument("output", type=Path, help="the folder that receives the generated code")
    options = arguments.parse_args()
    try:
        schema = read_schema(options.sources)
    except SchemaError as error:
        sys.exit(str(error))
    for emitter in (records, messages, tables, catalogue):
        for path, text in emitter.files(schema):
            write_if_changed(options.output / path, text)


if __name__ == "__main__":
    main()
