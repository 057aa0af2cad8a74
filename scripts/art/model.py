"""Runs the statements of a model: joints, pieces of mesh, clips and collision shapes."""

import math
from dataclasses import dataclass, field

from . import paint, shapes, space
from .placing import placements
from .source import ArtError, numbers, run
from .terrain import Terrain

FLAGS = ("mirror", "flat", "fine", "decal")
MAX_JOINTS = 40
NO_DECAL = (-1.0, -1.0)


@dataclass
class Joint:
    name: str
    parent: int | None
    position: tuple
    rotation: tuple
    world: tuple


@dataclass
class Piece:
    """One mesh with a node of its own. A vertex is (position, normal, paint, decal coordinates, joint)."""

    name: str
    settings: dict = field(default_factory=dict)
    vertices: list = field(default_factory=list)
    indices: list = field(default_factory=list)


@dataclass
class Clip:
    length: float
    closed: bool
    turns: dict = field(default_factory=dict)
    shifts: dict = field(default_factory=dict)


class Model:
    """The result of a `model` block."""

    def __init__(self, statements, palette):
        self.joints = []
        self.pieces = {"Body": Piece("Body")}
        self.clips = {}
        self.blocks = []
        self.settings = {}
        self.crowd = None
        self.size = 1.0
        self._palette = palette
        self._piece = self.pieces["Body"]
        self._clip = None
        self._joint = None
        self._detail = 1.0
        self._terrain = None
        self._solids = {}
        self._run_all(statements, space.IDENTITY)

    def _run_all(self, statements, frame):
        for statement in statements:
            if statement.flag("fine") and self._detail < 1:
                continue
            action = self._shape if statement.word in shapes.SHAPES else getattr(self, "_do_" + statement.word, None)
            if action is None:
                raise ArtError(f"{statement.place}: unknown statement '{statement.word}'")
            run(statement, action, frame)

    def _joint_index(self, name):
        return [joint.name for joint in self.joints].index(name)

    def _joint_frame(self):
        return space.IDENTITY if self._joint is None else self.joints[self._joint].world

    def _frames(self, statement, frame):
        return [space.multiply(frame, placement) for placement in placements(statement, self._terrain)]

    def _do_use(self, statement, frame):
        joint = self._joint
        for placed in self._frames(statement, frame):
            self._run_all(statement.children, placed)
            self._joint = joint

    def _do_joint(self, statement, _frame):
        if len(self.joints) == MAX_JOINTS:
            raise ValueError(f"a model has at most {MAX_JOINTS} joints")
        position, rotation = numbers(statement.args[1]), space.euler(statement.vector("turn", space.ZERO))
        world = space.multiply(self._joint_frame(), space.matrix(position, rotation))
        self.joints.append(Joint(statement.args[0], self._joint, position, rotation, world))
        self._joint = len(self.joints) - 1

    def _do_on(self, statement, _frame):
        self._joint = self._joint_index(statement.args[0])

    def _do_piece(self, statement, _frame):
        name = statement.args[0]
        self._piece = self.pieces.setdefault(name, Piece(name))
        self._piece.settings.update({**statement.options, **{flag: True for flag in statement.args[1:]}})

    def _do_size(self, statement, _frame):
        self.size = float(statement.args[0])

    def _do_detail(self, statement, _frame):
        self._detail = float(statement.args[0])

    def _do_capsule(self, statement, _frame):
        self.settings["capsule"] = numbers(statement.args[0])

    def _do_autoplay(self, statement, _frame):
        self.settings["autoplay"] = statement.args[0]

    def _do_crowd(self, statement, _frame):
        self.crowd = {**(self.crowd or {}), **statement.options}

    def _do_block(self, statement, frame):
        """An unseen box collider, kept parallel to the axes of the model."""
        for placed in self._frames(statement, frame):
            corners = [space.point(placed, p) for face in shapes.box(statement, statement.args, 1) for p in face]
            low, high = tuple(map(min, zip(*corners))), tuple(map(max, zip(*corners)))
            layer = statement.options.get("layer", "Default")
            self.blocks.append((space.mix(low, high, 0.5), space.sub(high, low), layer))

    def _do_clip(self, statement, _frame):
        name = statement.args[0]
        if len(statement.args) > 1:
            self.clips[name] = Clip(float(statement.args[1]), closed=not statement.flag("once"))
        self._clip = self.clips[name]

    def _do_turn(self, statement, _frame):
        """Keys of one number turn about X alone, as knees and elbows do."""
        keys = [(numbers(key) + (0.0, 0.0))[:3] for key in statement.args[1:]]
        self._clip.turns[self._joint_index(statement.args[0])] = keys

    def _do_shift(self, statement, _frame):
        keys = [numbers(key) if "," in key else (0.0, float(key), 0.0) for key in statement.args[1:]]
        self._clip.shifts[self._joint_index(statement.args[0])] = keys

    def _do_ground(self, statement, frame):
        terrain = Terrain(statement)
        vertices, indices = shapes.triangulate(terrain.faces(), smooth=not statement.flag("flat"))
        color = paint.gradient(statement.args[0], self._palette)
        painted = [(p, n, color(terrain.mottle(p[0], p[2])), NO_DECAL, None) for p, n in vertices]
        for placed in self._frames(statement, frame):
            self._add(painted, indices, placed)
        self._terrain = terrain

    def _shape(self, statement, frame):
        key = (id(statement), self._detail)
        if key not in self._solids:
            self._solids[key] = self._solid(statement)
        for placed in self._frames(statement, frame):
            self._add(*self._solids[key], placed)

    def _solid(self, statement):
        color_text, *values = [arg for arg in statement.args if arg not in FLAGS]
        faces = shapes.SHAPES[statement.word](statement, values, self._detail)
        smooth = statement.word in shapes.ROUND and not statement.flag("flat")
        vertices, indices = shapes.triangulate(faces, smooth)
        low, high = (tuple(map(pick, zip(*(p for p, _ in vertices)))) for pick in (min, max))
        color = paint.gradient(color_text, self._palette)
        bends = [self._joint_index(name) for name in statement.options.get("bend", "").split(",") if name]

        def finish(position, normal):
            across, up = ((position[i] - low[i]) / (high[i] - low[i] or 1) for i in (0, 1))
            shade = math.hypot(*position) / float(values[0]) if statement.word == "disc" else up
            decal = (1 - across if normal[2] > 0 else across, up) if statement.flag("decal") else NO_DECAL
            return (position, normal, color(shade), decal, bends[round(across * (len(bends) - 1))] if bends else None)

        return [finish(*vertex) for vertex in vertices], indices

    def _add(self, vertices, indices, frame):
        world = space.multiply(self._joint_frame(), frame)
        normals = space.normal_matrix(world)
        first = len(self._piece.vertices)
        for position, normal, color, decal, joint in vertices:
            joint = (self._joint or 0) if joint is None else joint
            normal = space.unit(space.direction(normals, normal))
            self._piece.vertices.append((space.point(world, position), normal, color, decal, joint))
        mirrored = space.determinant(world) < 0
        self._piece.indices += [first + index for index in (reversed(indices) if mirrored else indices)]
