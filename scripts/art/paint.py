"""Colours of the model language: #rrggbb[aa] or a name, times a brightness, or a gradient of two."""

from . import space

# A paint is red, green, blue, opacity and how much of the colour of the side is multiplied in.
TEAM = (1.0, 1.0, 1.0, 1.0, 1.0)


def solid(text, palette):
    name, *factors = text.split("*")
    if name == "team":
        paint = TEAM
    elif name.startswith("#"):
        channels = bytes.fromhex(name[1:].ljust(8, "f"))
        paint = (*(channel / 255 for channel in channels), 0.0)
    else:
        paint = solid(palette[name], palette)
    for factor in factors:
        paint = (*(min(1.0, channel * float(factor)) for channel in paint[:3]), *paint[3:])
    return paint


def gradient(text, palette):
    """A function from 0..1 to the paint; `a>b` runs from a to b."""
    ends = [solid(end, palette) for end in text.split(">")]
    return lambda t: space.mix(ends[0], ends[-1], t)
