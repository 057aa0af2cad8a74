#!/usr/bin/env python3
"""Writes the characters that a font draws, as ranges in C++, from its character map.

    drawn_characters.py FONT OUTPUT

FONT is a TrueType font or collection (of which the first font is read); OUTPUT holds one `{first, last},` line a
range, to be included inside an array of pairs. A character that the map sends to glyph 0 is not drawn.
"""

import struct
import sys


def font_offset(data):
    """Where the first font's table directory begins."""
    if data[:4] == b"ttcf":
        (first,) = struct.unpack_from(">I", data, 12)
        return first
    return 0


def table(data, tag):
    start = font_offset(data)
    (count,) = struct.unpack_from(">H", data, start + 4)
    for entry in range(count):
        name, _, offset, length = struct.unpack_from(">4sIII", data, start + 12 + 16 * entry)
        if name == tag:
            return data[offset : offset + length]
    raise SystemExit(f"the font has no {tag.decode()} table")


def format4(sub):
    (segments,) = struct.unpack_from(">H", sub, 6)
    segments //= 2
    ends = struct.unpack_from(f">{segments}H", sub, 14)
    starts = struct.unpack_from(f">{segments}H", sub, 16 + 2 * segments)
    deltas = struct.unpack_from(f">{segments}h", sub, 16 + 4 * segments)
    ranges_at = 16 + 6 * segments
    offsets = struct.unpack_from(f">{segments}H", sub, ranges_at)
    drawn = set()
    for index in range(segments):
        for code in range(starts[index], ends[index] + 1):
            if code == 0xFFFF:
                continue
            if offsets[index] == 0:
                glyph = (code + deltas[index]) & 0xFFFF
            else:
                at = ranges_at + 2 * index + offsets[index] + 2 * (code - starts[index])
                (glyph,) = struct.unpack_from(">H", sub, at)
                if glyph:
                    glyph = (glyph + deltas[index]) & 0xFFFF
            if glyph:
                drawn.add(code)
    return drawn


def format12(sub):
    (groups,) = struct.unpack_from(">I", sub, 12)
    drawn = set()
    for group in range(groups):
        first, last, glyph = struct.unpack_from(">III", sub, 16 + 12 * group)
        for code in range(first, last + 1):
            if glyph + code - first:
                drawn.add(code)
    return drawn


def drawn_characters(data):
    cmap = table(data, b"cmap")
    (count,) = struct.unpack_from(">H", cmap, 2)
    drawn = set()
    for entry in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", cmap, 4 + 8 * entry)
        if (platform, encoding) not in ((3, 1), (3, 10), (0, 3), (0, 4)):
            continue
        (kind,) = struct.unpack_from(">H", cmap, offset)
        if kind == 4:
            drawn |= format4(cmap[offset:])
        elif kind == 12:
            drawn |= format12(cmap[offset:])
    if not drawn:
        raise SystemExit("the font maps no Unicode character")
    return drawn


def ranges(codes):
    ordered = sorted(codes)
    first = last = ordered[0]
    for code in ordered[1:]:
        if code != last + 1:
            yield first, last
            first = code
        last = code
    yield first, last


def main():
    font, output = sys.argv[1:3]
    with open(font, "rb") as file:
        data = file.read()
    lines = [f"{{0x{first:X}, 0x{last:X}}}," for first, last in ranges(drawn_characters(data))]
    with open(output, "w", encoding="utf-8") as file:
        file.write(f"// Made from {font.rsplit('/', 1)[-1]} by scripts/drawn_characters.py.\n")
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
