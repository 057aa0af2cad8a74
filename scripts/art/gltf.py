"""Writes a model as binary glTF. That format is right-handed, so X is negated on the way out."""

import json
import struct

from . import space

SAMPLES_PER_SECOND = 16
COMPONENT_TYPES = {"f": 5126, "B": 5121, "I": 5125}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _vector(v, factor=1.0):
    return (-v[0] * factor, v[1] * factor, v[2] * factor)


def _rotation(q):
    return (q[0], -q[1], -q[2], q[3])


def _column_major(m, size):
    sign = (-1, 1, 1)
    linear = [value for c in range(3) for value in (*(m[r][c] * sign[r] * sign[c] for r in range(3)), 0)]
    return (*linear, *_vector([row[3] for row in m], size), 1)


class _Writer:
    def __init__(self, model):
        self.model = model
        self.data = bytearray()
        self.root = {"name": "Model", "children": [], "extras": dict(model.settings)}
        self.lists = {"nodes": [self.root]}

    def append(self, kind, item):
        self.lists.setdefault(kind, []).append(item)
        return len(self.lists[kind]) - 1

    def accessor(self, rows, code="f", bounded=False, **extra):
        flat = [value for row in rows for value in row]
        packed = struct.pack(f"<{len(flat)}{code}", *flat)
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed
        if bounded:
            extra.update(min=list(map(min, zip(*rows))), max=list(map(max, zip(*rows))))
        shape = {"componentType": COMPONENT_TYPES[code], "type": ELEMENT_TYPES[len(rows[0])], "count": len(rows)}
        return self.append("accessors", {"bufferView": view, **shape, **extra})

    def node(self, node, parent=0):
        index = self.append("nodes", node)
        self.lists["nodes"][parent].setdefault("children", []).append(index)

    def skeleton(self):
        """The joints come straight after the root, so joint i is node i + 1."""
        joints, size = self.model.joints, self.model.size
        for joint in joints:
            rest = {"translation": _vector(joint.position, size), "rotation": _rotation(joint.rotation)}
            self.node({"name": joint.name, **rest}, 0 if joint.parent is None else joint.parent + 1)
        binds = self.accessor([_column_major(space.inverse(joint.world), size) for joint in joints])
        self.append("skins", {"joints": list(range(1, len(joints) + 1)), "inverseBindMatrices": binds})

    def piece(self, piece):
        positions, normals, paints, decals, joints = zip(*piece.vertices)
        attributes = {
            "POSITION": self.accessor([_vector(p, self.model.size) for p in positions], bounded=True),
            "NORMAL": self.accessor([_vector(n) for n in normals]),
            "COLOR_0": self.accessor([[round(c * 255) for c in p[:4]] for p in paints], "B", normalized=True),
            "TEXCOORD_0": self.accessor([(u, 1 - v) for u, v in decals]),
            "_TINT": self.accessor([p[4:] for p in paints]),
        }
        node = {"name": piece.name, "extras": piece.settings}
        if self.model.joints and not piece.settings.get("still"):
            attributes["JOINTS_0"] = self.accessor([(joint, 0, 0, 0) for joint in joints], "B")
            attributes["WEIGHTS_0"] = self.accessor([(255, 0, 0, 0)] * len(joints), "B", normalized=True)
            node["skin"] = 0
        indices = self.accessor([(index,) for index in reversed(piece.indices)], "I")
        mesh = self.append("meshes", {"primitives": [{"attributes": attributes, "indices": indices}]})
        self.node({**node, "mesh": mesh})

    def clip(self, name, clip):
        steps = max(1, round(clip.length * SAMPLES_PER_SECOND))
        moments = [step / steps for step in range(steps + 1)]
        times = self.accessor([(moment * clip.length,) for moment in moments], bounded=True)
        animation = {"name": name, "samplers": [], "channels": []}

        def channel(index, path, values):
            target = {"node": index + 1, "path": path}
            animation["channels"].append({"sampler": len(animation["samplers"]), "target": target})
            animation["samplers"].append({"input": times, "output": self.accessor(values)})

        for index, keys in clip.turns.items():
            turns = [space.euler(space.spline(keys, moment, clip.closed)) for moment in moments]
            channel(index, "rotation", [_rotation(space.compose(self.model.joints[index].rotation, t)) for t in turns])
        for index, keys in clip.shifts.items():
            places = [space.add(self.model.joints[index].position, space.spline(keys, m, clip.closed)) for m in moments]
            channel(index, "translation", [_vector(place, self.model.size) for place in places])
        self.append("animations", animation)

    def colliders(self):
        size = self.model.size
        if "capsule" in self.model.settings:
            self.root["extras"]["capsule"] = [value * size for value in self.model.settings["capsule"]]
        for centre, extent, layer in self.model.blocks:
            extras = {"box": space.scaled(extent, size), "layer": layer}
            self.node({"name": "Block", "translation": _vector(centre, size), "extras": extras})


def encode(model):
    writer = _Writer(model)
    if model.joints:
        writer.skeleton()
    for piece in model.pieces.values():
        if piece.vertices:
            writer.piece(piece)
    for name, clip in model.clips.items():
        writer.clip(name, clip)
    writer.colliders()
    document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], **writer.lists}
    document["buffers"] = [{"byteLength": len(writer.data)}]
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    chunks += struct.pack("<I4s", len(writer.data), b"BIN\0") + writer.data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
