#!/usr/bin/env python3
"""ConstGen: writes the constant tables of the battle's arithmetic and script strings as one C++ source file.

Usage: const_gen.py OUTPUT

Battles must run alike everywhere, so nothing here may depend on the machine: the tests pin checksums of the tables,
and characters are classed by Unicode 3.2, which every Python carries unchanged beside its current version.
"""

import math
import struct
import sys
from unicodedata import ucd_3_2_0 as unicode_data

ENTRIES_PER_LINE = 17
UNITS = range(0x10000)


def from_float(value):
    single = struct.unpack("f", struct.pack("f", value))[0]
    return round(single * 4096)


def character_classes(unit):
    """The bits of CharacterClass in src/script/text/characters.h."""
    category = unicode_data.category(chr(unit))
    is_space = (category[0] == "Z" and unit != 0x200B) or 9 <= unit <= 13 or unit == 0x85
    tests = [category[0] == "L", category == "Ll", category == "Lu", category == "Nd", category[0] == "P",
             category == "Cc", is_space]
    return sum(1 << bit for bit, holds in enumerate(tests) if holds)


def other_case(unit):
    """The unit's partner in a pair of a lower-case and an upper-case letter, or the unit itself."""
    character = chr(unit)
    other = character.swapcase()
    if len(other) != 1 or other.swapcase() != character:
        return unit
    categories = {unicode_data.category(character), unicode_data.category(other)}
    return ord(other) if categories == {"Ll", "Lu"} else unit


def table(declaration, entries):
    lines = (",".join(map(str, entries[start:start + ENTRIES_PER_LINE]))
             for start in range(0, len(entries), ENTRIES_PER_LINE))
    return f"const {declaration}[{len(entries)}] = {{\n" + ",\n".join(lines) + "};\n"


def main(output):
    with open(output, "w", encoding="ascii") as source:
        source.writelines([
            "// Written by scripts/const_gen.py.\n",
            '#include "script/fixed/math_tables.h"\n',
            '#include "script/text/characters.h"\n',
            "namespace legions::FP::Math {\n",
            table("std::uint16_t SinTable_", [from_float(math.sin(i * 1.5707963267948966 / 6434)) for i in range(6435)]),
            table("std::uint16_t ASinTable_", [from_float(math.asin(i / 4096)) for i in range(4097)]),
            table("std::uint16_t SqrtTable_", [from_float(math.sqrt(i / 4096)) for i in range(409601)]),
            "}\nnamespace legions::lua {\n",
            table("std::uint8_t characterClasses", [character_classes(unit) for unit in UNITS]),
            table("char16_t otherCase", [other_case(unit) for unit in UNITS]),
            "}\n",
        ])


if __name__ == "__main__":
    main(sys.argv[1])
