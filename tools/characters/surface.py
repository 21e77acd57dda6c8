"""A small lofting kit: rings of points joined into skinned, texture-mapped surfaces."""
import math

import bpy
import numpy as np
from mathutils import Vector

X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))


def oval(centre, u, v, count, squareness=2.0):
    """Points of a rounded loop with half axes u and v, starting at +v and turning towards +u."""

    def shaped(value):
        return math.copysign(abs(value) ** (2 / squareness), value)

    turns = [math.tau * i / count for i in range(count)]
    return [Vector(centre) + u * shaped(math.sin(a)) + v * shaped(math.cos(a)) for a in turns]


class Surface:
    """Points, the polygons between them, and a texture coordinate for each polygon corner."""

    def __init__(self):
        self.points, self.weights, self.faces, self.uvs = [], [], [], []

    def ring(self, points):
        first = len(self.points)
        self.points += [Vector(point) for point in points]
        self.weights += [{} for _ in points]
        return list(range(first, len(self.points)))

    def bridge(self, rings, area, skip=()):
        """Joins rings of point numbers into a tube that is unrolled into `area` of the texture."""
        left, top, right, bottom = area
        count, last = len(rings[0]), len(rings) - 1
        gaps = [
            sum((self.points[a] - self.points[b]).length for a, b in zip(lower, upper))
            for lower, upper in zip(rings, rings[1:])
        ]
        rows = np.concatenate([[0], np.cumsum(gaps)]) / sum(gaps)
        for row in range(last):
            for column in range(count):
                if (row, column) in skip:
                    continue
                corners = {}
                for r, c in ((row, column), (row, column + 1), (row + 1, column + 1), (row + 1, column)):
                    uv = (left + (right - left) * c / count, top + (bottom - top) * rows[r])
                    corners.setdefault(rings[r][c % count], uv)
                self.faces.append(tuple(corners))
                self.uvs.append(tuple(corners.values()))

    def add(self, other):
        first = len(self.points)
        self.points += other.points
        self.weights += other.weights
        self.faces += [tuple(first + i for i in face) for face in other.faces]
        self.uvs += other.uvs
        return self

    def weighted(self, weigh):
        """Binds every point to the joints that `weigh(point)` names."""
        self.weights = [{joint: w for joint, w in weigh(p).items() if w > 1e-3} for p in self.points]
        return self

    def moved(self, move):
        self.points = [Vector(move(point)) for point in self.points]
        return self

    def facing_out(self):
        centre = sum(self.points, Vector()) / len(self.points)
        corners = np.array(self.points)[self.triangles()[0]] - np.array(centre)
        return self if np.linalg.det(corners).sum() > 0 else self._turned_over()

    def with_left_side(self):
        """Adds the mirror image of a right-hand part; the two share their piece of the texture."""
        left = Surface()
        left.points = [Vector((-p.x, p.y, p.z)) for p in self.points]
        left.weights = [{joint.replace(".R", ".L"): w for joint, w in old.items()} for old in self.weights]
        left.faces, left.uvs = self.faces, self.uvs
        return self.add(left._turned_over())

    def subdivided(self):
        """The smooth surface that this one is the control cage of."""
        mesh = bpy.data.meshes.new("cage")
        mesh.from_pydata(self.points, [], self.faces)
        mesh.uv_layers.new().data.foreach_set("uv", [n for face in self.uvs for uv in face for n in uv])
        cage = bpy.data.objects.new("cage", mesh)
        bpy.context.collection.objects.link(cage)
        modifier = cage.modifiers.new("smooth", "SUBSURF")
        modifier.levels, modifier.uv_smooth = 1, "NONE"
        smooth = cage.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
        used = sorted({i for face in smooth.polygons for i in face.vertices})
        result = Surface()
        number = dict(zip(used, result.ring([smooth.vertices[i].co for i in used])))
        for face in smooth.polygons:
            result.faces.append(tuple(number[i] for i in face.vertices))
            result.uvs.append(tuple(tuple(smooth.uv_layers[0].data[i].uv) for i in face.loop_indices))
        bpy.data.objects.remove(cage)
        return result

    def triangles(self):
        """Point numbers and texture coordinates, three of each for a triangle."""
        fans = [(f, uv, (0, i, i + 1)) for f, uv in zip(self.faces, self.uvs) for i in range(1, len(f) - 1)]
        return (
            np.array([[face[i] for i in fan] for face, _, fan in fans]),
            np.array([[uvs[i] for i in fan] for _, uvs, fan in fans]),
        )

    def normals(self):
        points, normals = np.array(self.points), np.zeros((len(self.points), 3))
        for face in self.faces:
            corners = points[list(face)]
            normals[list(face)] += np.cross(corners, np.roll(corners, -1, axis=0)).sum(axis=0)
        return normals / np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-12)

    def _turned_over(self):
        self.faces = [face[::-1] for face in self.faces]
        self.uvs = [uvs[::-1] for uvs in self.uvs]
        return self


def loft(sections, area):
    """A tube through loops of points. A lone point in place of a loop closes that end."""
    surface = Surface()
    count = max(len(section) for section in sections if isinstance(section, list))
    rings = [surface.ring(s) if isinstance(s, list) else surface.ring([s]) * count for s in sections]
    surface.bridge(rings, area)
    return surface.facing_out()


def strand(path, radii, flat_side, area, count=5, flatness=1.0):
    """A tube that follows `path`, comes to a point at its end and is flattened along `flat_side`."""
    path = [Vector(point) for point in path]
    sections = []
    for i, radius in enumerate(radii):
        tangent = (path[i + 1] - path[max(i - 1, 0)]).normalized()
        across = tangent.cross(Vector(flat_side)).normalized()
        flat_side = across.cross(tangent)
        sections.append(oval(path[i], across * radius, flat_side * radius * flatness, count))
    return loft(sections + [path[-1]], area)
