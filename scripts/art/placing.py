"""The options that place a shape or a part, once or many times."""

import random

from . import space

MIRROR = space.matrix(scale=(-1, 1, 1))
SCATTER_TRIES = 200


def _scattered(statement, terrain):
    chance = random.Random(repr((statement.args, statement.options)))
    width, depth = statement.vector("area")
    hole = statement.vector("hole", (0, 0))
    for _ in range(int(statement.number("scatter"))):
        for _ in range(SCATTER_TRIES):
            x, z = chance.uniform(-width, width) / 2, chance.uniform(-depth, depth) / 2
            if abs(x) >= hole[0] / 2 or abs(z) >= hole[1] / 2:
                position = (x, terrain.height(x, z) if terrain else 0, z)
                size = chance.uniform(0.7, 1.3)
                yield space.matrix(position, space.euler((0, chance.uniform(0, 360), 0)), (size,) * 3)
                break


def _copies(statement, terrain):
    if "scatter" in statement.options:
        return list(_scattered(statement, terrain))
    if "ring" in statement.options:
        count = int(statement.number("ring"))
        return [space.matrix(rotation=space.euler((0, 360 * i / count, 0))) for i in range(count)]
    step = statement.vector("step", space.ZERO)
    return [space.matrix(space.scaled(step, i)) for i in range(int(statement.number("repeat", 1)))]


def placements(statement, terrain):
    """One matrix for each copy that the statement asks for."""
    scale = (statement.vector("scale", space.ONE) * 3)[:3]
    own = space.matrix(statement.vector("at", space.ZERO), space.euler(statement.vector("turn", space.ZERO)), scale)
    result = [space.multiply(copy, own) for copy in _copies(statement, terrain)]
    if statement.flag("mirror"):
        result += [space.multiply(MIRROR, placement) for placement in result]
    return result
