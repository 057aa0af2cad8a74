"""The solids of the model language. Each gives a list of convex faces, clockwise seen from outside."""

import math
from collections import defaultdict

from . import space
from .source import numbers

CREASE_COSINE = math.cos(math.radians(62))


def _loft(rings):
    """Joins rings of equal length, listed from bottom to top, and caps both ends."""
    faces = [rings[0][::-1], rings[-1]]
    for low, high in zip(rings, rings[1:]):
        faces += [[low[i - 1], low[i], high[i], high[i - 1]] for i in range(len(low))]
    return faces


def _sides(statement, detail, default=10):
    return max(4, round(statement.number("sides", default) * detail))


def _revolve(profile, sides):
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    return _loft([[(r * math.sin(a), y, r * math.cos(a)) for a in angles] for r, y in profile])


def _rectangle(width, depth, y):
    x, z = width / 2, depth / 2
    return [(x, y, z), (x, y, -z), (-x, y, -z), (-x, y, z)]


def box(statement, values, _detail):
    """box W,H,D: stands on its origin; top=W,D tapers it."""
    width, height, depth = numbers(values[0])
    return _loft([_rectangle(width, depth, 0), _rectangle(*statement.vector("top", (width, depth)), height)])


def lathe(statement, values, detail):
    """lathe R,Y R,Y ...: a profile from bottom to top, turned about Y."""
    return _revolve([numbers(value) for value in values], _sides(statement, detail))


def ball(statement, values, detail):
    """ball R or ball RX,RY,RZ: centred on its origin."""
    radii = (numbers(values[0]) * 3)[:3]
    sides = _sides(statement, detail)
    bands = max(3, sides * 2 // 3)
    profile = [(math.sin(math.pi * i / bands), -math.cos(math.pi * i / bands)) for i in range(bands + 1)]
    return [[(x * radii[0], y * radii[1], z * radii[2]) for x, y, z in face] for face in _revolve(profile, sides)]


def rod(statement, values, detail):
    """rod X,Y,Z,R X,Y,Z,R ...: a tube through the points, with a radius at each."""
    knots = [numbers(value) for value in values]
    sides = _sides(statement, detail, 7)
    angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
    rings, across = [], None
    for index, knot in enumerate(knots):
        along = space.unit(space.sub(knots[min(index + 1, len(knots) - 1)], knots[max(index - 1, 0)]))
        across = across or ((1, 0, 0) if abs(along[0]) < 0.8 else (0, 0, 1))
        front = space.unit(space.cross(across, along))
        across = space.cross(along, front)
        spokes = [space.add(space.scaled(across, math.sin(a)), space.scaled(front, math.cos(a))) for a in angles]
        rings.append([space.add(knot, space.scaled(spoke, knot[3])) for spoke in spokes])
    return _loft(rings)


def blade(statement, values, _detail):
    """blade Z,Y Z,Y ...: an outline in the side plane, sharp at its edge and thick=T at its middle."""
    outline = [(0.0, y, z) for z, y in map(numbers, values)]
    middle = tuple(sum(axis) / len(outline) for axis in zip(*outline))
    if sum(space.cross(outline[i - 1], outline[i])[0] for i in range(len(outline))) < 0:
        outline.reverse()
    bulge = (statement.number("thick", 0.03) / 2, 0, 0)
    right, left = space.add(middle, bulge), space.sub(middle, bulge)
    edges = [(outline[i - 1], outline[i]) for i in range(len(outline))]
    return [[a, b, right] for a, b in edges] + [[b, a, left] for a, b in edges]


def roof(statement, values, _detail):
    """roof W,H,D: a hipped roof with sagging slopes and raised corners; ridge=L is the length of its top."""
    width, height, depth = numbers(values[0])
    ridge = statement.number("ridge", max(width - depth * 0.7, 0.02))

    def ring(rise, drop=0.0):
        corners = _rectangle(width + (ridge - width) * rise, depth * (1 - rise) + 0.02, height * rise**1.7 - drop)
        lift = height * 0.24 * (1 - rise) ** 3
        return [
            space.add(space.mix(corners[side], corners[(side + 1) % 4], t), (0, lift if t == 0 else 0, 0))
            for side in range(4)
            for t in (0, 0.22, 0.78)
        ]

    faces = _loft([ring(0, height * 0.07), ring(0), ring(0.3), ring(0.65), ring(1)])
    underside = faces.pop(0)
    return faces + [[underside[i - 1], underside[i], space.ZERO] for i in range(len(underside))]


def disc(statement, values, detail):
    """disc R: a flat circle facing up; a gradient runs from its centre to its rim."""
    rim = _revolve([(float(values[0]), 0)], _sides(statement, detail, 16))[1]
    return [[space.ZERO, rim[i - 1], rim[i]] for i in range(len(rim))]


def sheet(statement, values, _detail):
    """sheet W,H: cloth seen from both sides, hanging from its origin along +X, in cells=COLUMNS,ROWS."""
    width, height = numbers(values[0])
    columns, rows = map(int, statement.vector("cells", (1, 1)))
    faces = [
        [(width * (c + dc) / columns, -height * (r + dr) / rows, 0) for dc, dr in ((0, 0), (1, 0), (1, 1), (0, 1))]
        for c in range(columns)
        for r in range(rows)
    ]
    return faces + [face[::-1] for face in faces]


SHAPES = {shape.__name__: shape for shape in (box, lathe, ball, rod, blade, roof, disc, sheet)}
ROUND = ("lathe", "ball", "rod")


def _key(point):
    return (round(point[0], 5), round(point[1], 5), round(point[2], 5))


def _area_vector(face):
    total = space.ZERO
    for a, b in zip(face[1:], face[2:]):
        total = space.add(total, space.cross(space.sub(a, face[0]), space.sub(b, face[0])))
    return total


def triangulate(faces, smooth):
    """(position, normal) vertices and triangle indices. Smooth faces share normals except across a crease."""
    faces = [list(dict.fromkeys(map(_key, face))) for face in faces]
    faces = [(face, space.unit(_area_vector(face))) for face in faces if len(face) >= 3]
    around = defaultdict(list)
    for face, normal in faces:
        for point in face:
            around[point].append(normal)

    def normal_at(point, own):
        near = [other for other in around[point] if space.dot(own, other) > CREASE_COSINE] if smooth else [own]
        return _key(space.unit(tuple(map(sum, zip(*near)))))

    vertices, indices = {}, []
    for face, normal in faces:
        ids = [vertices.setdefault((point, normal_at(point, normal)), len(vertices)) for point in face]
        for second, third in zip(ids[1:], ids[2:]):
            indices += [ids[0], second, third]
    return list(vertices), indices
