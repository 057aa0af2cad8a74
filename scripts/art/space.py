"""Vectors, quaternions and affine matrices as tuples. X is right, Y is up, Z is forward."""

import math

ZERO = (0.0, 0.0, 0.0)
ONE = (1.0, 1.0, 1.0)
NO_TURN = (0.0, 0.0, 0.0, 1.0)
IDENTITY = ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scaled(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.sqrt(dot(a, a))
    return scaled(a, 1 / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def compose(a, b):
    """The rotation b followed by a."""
    vector = add(add(scaled(b, a[3]), scaled(a, b[3])), cross(a, b))
    return (*vector, a[3] * b[3] - dot(a, b))


def euler(degrees):
    """Turns about Z, then X, then Y, as nodes do."""
    x, y, z = (math.radians(angle) / 2 for angle in degrees)
    pitch_and_roll = compose((math.sin(x), 0, 0, math.cos(x)), (0, 0, math.sin(z), math.cos(z)))
    return compose((0, math.sin(y), 0, math.cos(y)), pitch_and_roll)


def matrix(position=ZERO, rotation=NO_TURN, scale=ONE):
    x, y, z, w = rotation
    rows = (
        (1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)),
        (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)),
        (2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)),
    )
    return tuple((r[0] * scale[0], r[1] * scale[1], r[2] * scale[2], p) for r, p in zip(rows, position))


def multiply(a, b):
    columns = tuple(zip(*b))
    return tuple((dot(r, columns[0]), dot(r, columns[1]), dot(r, columns[2]), dot(r, columns[3]) + r[3]) for r in a)


def point(m, p):
    return (dot(m[0], p) + m[0][3], dot(m[1], p) + m[1][3], dot(m[2], p) + m[2][3])


def direction(m, v):
    return (dot(m[0], v), dot(m[1], v), dot(m[2], v))


def determinant(m):
    return dot(m[0], cross(m[1], m[2]))


def normal_matrix(m):
    """The inverse transpose of the linear part."""
    factor = 1 / determinant(m)
    return tuple(scaled(cross(m[(row + 1) % 3], m[(row + 2) % 3]), factor) for row in range(3))


def inverse(m):
    offset = (m[0][3], m[1][3], m[2][3])
    return tuple((*row, -dot(row, offset)) for row in zip(*normal_matrix(m)))


def spline(keys, t, closed):
    """A Catmull-Rom curve through evenly spaced keys at t in 0..1; a closed one returns to its first key."""
    count = len(keys)
    place = t * (count if closed else count - 1)
    index = int(place)
    f = place - index
    picked = [keys[i % count] if closed else keys[min(count - 1, max(0, i))] for i in range(index - 1, index + 3)]
    return tuple(
        b + 0.5 * f * (c - a + f * (2 * a - 5 * b + 4 * c - d + f * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(*picked)
    )
