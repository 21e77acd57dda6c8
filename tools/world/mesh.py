"""Builds low-poly meshes in the game's axes, with their light baked into vertex colours, and writes glTF."""

import json
import math
import struct

import numpy as np

UP = np.array([0.0, 1.0, 0.0])
WHITE = np.ones(3)
# The game is left-handed and glTF is right-handed.
TO_FILE_AXES = np.array([1.0, 1.0, -1.0])


def vec(*components):
    return np.array(components, dtype=float)


def rgb(code):
    return vec(code >> 16 & 255, code >> 8 & 255, code & 255) / 255


def mix(start, end, t):
    return start + (end - start) * t


def unit(vector):
    return vector / (np.linalg.norm(vector) or 1)


def circle(count, start=0.0):
    """The (cos, sin) of `count` even steps round a circle."""
    return [(math.cos(a), math.sin(a)) for a in start + np.arange(count) * math.tau / count]


class Mesh:
    """Faces are shaded as they are added: `shade` colours those turned from the sun and `sun` those facing it."""

    def __init__(self, sun=WHITE, shade=vec(0.62, 0.66, 0.76)):
        self.sun, self.shade = sun, shade
        self.positions, self.colors, self.uvs, self.normals, self.indices = [], [], [], [], []

    def light(self, normal):
        # Both ends of the ground are looked at, so the sun favours neither.
        facing = -0.5 * normal[0] + 0.72 * normal[1] + 0.3 * abs(normal[2])
        return mix(self.shade, self.sun, np.clip(0.42 + 0.85 * facing, 0, 1))

    def face(self, points, color, toward, uvs=None, normals=None, lit=True):
        """A convex polygon seen from the side `toward` points to, in one colour or a list with one for each point."""
        points = [np.asarray(point, dtype=float) for point in points]
        normal = unit(sum(np.cross(a - points[0], b - points[0]) for a, b in zip(points[1:], points[2:])))
        facing = np.dot(normal, toward) > 0
        light = self.light(normal if facing else -normal) if lit else WHITE
        first = len(self.positions)
        self.positions += points
        for corner in color if isinstance(color, list) else [color] * len(points):
            self.colors.append([*(corner[:3] * light), corner[3] if len(corner) > 3 else 1])
        self.uvs += uvs or []
        self.normals += normals or []
        for i in range(first + 1, first + len(points) - 1):
            self.indices += [first, i + 1, i] if facing else [first, i, i + 1]

    def loft(self, rings, colors, cap=True):
        """Skins rings of equally many points, in one colour or a list with one for each ring."""
        rings = [np.asarray(ring, dtype=float) for ring in rings]
        colors = colors if isinstance(colors, list) else [colors] * len(rings)
        for low, high, low_color, high_color in zip(rings, rings[1:], colors, colors[1:]):
            middle = (low.mean(0) + high.mean(0)) / 2
            for i in range(len(low)):
                quad = np.array([low[i - 1], low[i], high[i], high[i - 1]])
                self.face(quad, [low_color, low_color, high_color, high_color], quad.mean(0) - middle)
        if cap:
            self.face(rings[-1], colors[-1], rings[-1].mean(0) - rings[0].mean(0))

    def box(self, foot, size, color, top=None):
        """Stands on `foot`, the middle of its base; `top` is the colour it fades to."""
        base = np.array([foot + vec(x * size[0], 0, z * size[2]) / 2 for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))])
        self.loft([base, base + UP * size[1]], [color, color if top is None else top])

    def lathe(self, foot, profile, colors, sides=8):
        """Turns a profile of (radius, height) about the upright through `foot`."""
        steps = circle(sides, math.pi / sides)
        rings = [[foot + vec(c * radius, height, s * radius) for c, s in steps] for radius, height in profile]
        self.loft(rings, colors, cap=profile[-1][0] > 0)

    def rod(self, start, end, radius, color, sides=4):
        along = unit(end - start)
        side = unit(np.cross(along, UP if abs(along[1]) < 0.99 else vec(1, 0, 0)))
        ring = np.array([(side * c + np.cross(along, side) * s) * radius for c, s in circle(sides, math.pi / sides)])
        self.loft([start + ring, end + ring], color, cap=False)

    def disc(self, centre, radius, color, toward, sides=16):
        """Unlit and upright, facing along z."""
        self.face([centre + vec(c, s, 0) * radius for c, s in circle(sides)], color, toward, lit=False)

    def panel(self, foot, width, height, color, toward, lit=False):
        """An upright rectangle that stands on `foot` and faces `toward`."""
        half = unit(np.cross(UP, toward)) * width / 2
        self.face([foot - half, foot + half, foot + half + UP * height, foot - half + UP * height], color, toward, lit=lit)

    def place(self, other, position, turn=0.0, scale=1.0, haze=None):
        """Copies a mesh in, turned about y by `turn` radians; `haze` is a (colour, amount) that it fades to."""
        c, s = math.cos(turn), math.sin(turn)
        rotation = np.array([[c, 0, -s], [0, 1, 0], [s, 0, c]])
        colors = np.array(other.colors)
        if haze:
            colors[:, :3] = mix(colors[:, :3], *haze)
        self.indices += [index + len(self.positions) for index in other.indices]
        self.positions += list(np.array(other.positions) @ rotation * scale + position)
        self.colors += colors.tolist()

    def blank(self):
        """An empty mesh in the same light."""
        return Mesh(self.sun, self.shade)


def _vertex_table(mesh):
    """The mesh's attributes by glTF name, with equal vertices merged, and its indices."""
    colors = np.clip(mesh.colors, 0, 1)
    colors[:, :3] **= 2.2
    columns = {"POSITION": np.array(mesh.positions) * TO_FILE_AXES, "COLOR_0": colors}
    if mesh.uvs:
        columns["TEXCOORD_0"] = np.array(mesh.uvs)
    if mesh.normals:
        columns["NORMAL"] = np.array(mesh.normals) * TO_FILE_AXES
    rows = np.hstack(list(columns.values())).round(4)
    _, kept, merged = np.unique(rows, axis=0, return_index=True, return_inverse=True)
    return {name: column[kept] for name, column in columns.items()}, merged[mesh.indices]


def write_glb(path, meshes):
    """Writes named meshes, each on a node of its own."""
    data, views, accessors, entries = bytearray(), [], [], []

    def add(array, **fields):
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": array.nbytes})
        data.extend(array.tobytes() + bytes(-array.nbytes % 4))
        accessors.append({"bufferView": len(views) - 1, "count": len(array),
                          "componentType": 5126 if array.dtype == np.float32 else 5123,
                          "type": f"VEC{array.shape[1]}" if array.ndim == 2 else "SCALAR", **fields})
        return len(accessors) - 1

    for name, mesh in meshes.items():
        columns, indices = _vertex_table(mesh)
        assert indices.max() < 65535, f"{name} has too many vertices"
        attributes = {"COLOR_0": add((columns.pop("COLOR_0") * 65535).round().astype(np.uint16), normalized=True)}
        for key, column in columns.items():
            column = column.astype(np.float32)
            attributes[key] = add(column, min=column.min(0).tolist(), max=column.max(0).tolist())
        entries.append({"name": name, "primitives": [{"attributes": attributes, "indices": add(indices.astype(np.uint16))}]})

    text = json.dumps({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": list(range(len(meshes)))}],
                       "nodes": [{"name": name, "mesh": i} for i, name in enumerate(meshes)], "meshes": entries,
                       "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(data)}]},
                      separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
