"""Rolling, mottled ground with a level middle."""

import math
import random
from functools import lru_cache

from . import space
from .source import numbers


@lru_cache(maxsize=None)
def _lattice(x, z, seed):
    return random.Random(f"{x} {z} {seed}").random()


def noise(x, z, seed):
    """Smooth noise in 0..1 with features one unit wide."""
    cell_x, cell_z = math.floor(x), math.floor(z)
    fx, fz = space.smoothstep(x - cell_x), space.smoothstep(z - cell_z)
    rows = (cell_z, cell_z + 1)
    near, far = (_lattice(cell_x, row, seed) * (1 - fx) + _lattice(cell_x + 1, row, seed) * fx for row in rows)
    return near * (1 - fz) + far * fz


class Terrain:
    """ground W,D cell=C hills=H level=W,D: hills rise only outside the level rectangle."""

    def __init__(self, statement):
        self.size = numbers(statement.args[1])
        self.cell = statement.number("cell", max(self.size) / 32)
        self.hills = statement.number("hills", 0)
        self.level = statement.vector("level", (0, 0))
        self.seed = statement.options.get("seed", "0")

    def height(self, x, z):
        outside = max(abs(x) - self.level[0] / 2, abs(z) - self.level[1] / 2)
        shape = noise(x / self.cell / 4, z / self.cell / 4, self.seed) ** 2
        return self.hills * space.smoothstep(outside / self.cell / 6) * (0.15 + shape)

    def mottle(self, x, z):
        """Where between its two colours the ground is at a point."""
        broad = noise(x / self.cell / 5, z / self.cell / 5, self.seed + "broad")
        fine = noise(x / self.cell / 1.3, z / self.cell / 1.3, self.seed + "fine")
        return space.smoothstep(broad * 0.95 + fine * 0.55 - 0.25)

    def faces(self):
        columns, rows = (max(1, round(side / self.cell)) for side in self.size)

        def corner(column, row):
            x, z = self.size[0] * (column / columns - 0.5), self.size[1] * (row / rows - 0.5)
            return (x, self.height(x, z), z)

        grid = [[corner(column, row) for row in range(rows + 1)] for column in range(columns + 1)]
        cells = [(column, row) for column in range(columns) for row in range(rows)]
        return [[grid[c][r], grid[c][r + 1], grid[c + 1][r + 1], grid[c + 1][r]] for c, r in cells]
