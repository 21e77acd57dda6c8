"""Makes the far footballers: the same figures in less than half the triangles, for the men of a wall.

A wall stands nine metres or more from the ball, and a camera never comes nearer to it than about twelve
metres, where a man is about a hundred and fifty pixels tall and the full figure spends a triangle on every
pixel or two. A software renderer pays for each triangle it sets up and for every block of pixels it touches,
and skins every vertex, so the far figure leaves out what a pixel there cannot show.

Each part is thinned on its own by collapsing edges, cheapest first, while a collapse moves the surface by
less than about a pixel at that distance. The vertex that is left goes where it strays least from the planes
of the faces around both ends, which keeps a rounded limb round, and takes its normal, picture coordinates,
joint weights and face shapes from that point along the edge. A collapse costs more the more it changes the
joint weights or the face shapes, and is refused if it would flip a face or tear the surface. Vertices on an
open edge, such as a seam of the picture, a cuff or a collar, stay where they are, so that no crack opens
between the parts or along a seam.

    python3 tools/characters/far_figure.py
"""

import heapq
import json
import struct
from pathlib import Path

import numpy as np

MODELS = Path(__file__).resolve().parents[2] / "assets" / "models" / "characters"
# How far, in metres, a collapse may move the surface, as the root of the mean squared distance over the faces
# around it: about a pixel where a wall is nearest to a camera.
LARGEST_ERROR = 0.012
# How many metres of shape a whole unit of joint weight or of face shape is worth. Picture coordinates and
# normals cost nothing: along an edge they change with the position, and seams are kept.
JOINT_WEIGHT = 0.05
SHAPE_WEIGHT = 1.0
# A collapse may turn no remaining face by more than this (the cosine of the largest angle).
LEAST_TURN_COSINE = 0.4

COMPONENTS = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Glb:
    def __init__(self, path):
        data = path.read_bytes()
        length = struct.unpack_from("<I", data, 12)[0]
        self.json = json.loads(data[20 : 20 + length])
        binary_at = 20 + length
        self.binary = data[binary_at + 8 : binary_at + 8 + struct.unpack_from("<I", data, binary_at)[0]]

    def read(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        kind = COMPONENTS[accessor["componentType"]]
        width = WIDTHS[accessor["type"]]
        if view.get("byteStride", 0) not in (0, np.dtype(kind).itemsize * width):
            raise ValueError(f"accessor {index} is interleaved")
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        values = np.frombuffer(self.binary, kind, accessor["count"] * width, start)
        return values.reshape(accessor["count"], width) if width > 1 else values.copy()

    def save(self, path, replaced):
        """Writes the file with each accessor in `replaced` holding new values, and every other as it was."""
        chunks, views = [], []
        offset = 0
        for index, accessor in enumerate(self.json["accessors"]):
            values = replaced[index] if index in replaced else self.read(index)
            values = np.ascontiguousarray(values, COMPONENTS[accessor["componentType"]])
            raw = values.tobytes()
            views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(raw)})
            accessor["bufferView"] = index
            accessor.pop("byteOffset", None)
            accessor["count"] = len(values)
            if "min" in accessor:
                shaped = values.reshape(len(values), -1)
                accessor["min"] = [float(x) for x in shaped.min(axis=0)]
                accessor["max"] = [float(x) for x in shaped.max(axis=0)]
            padded = raw + b"\0" * (-len(raw) % 4)
            chunks.append(padded)
            offset += len(padded)
        self.json["bufferViews"] = views
        self.json["buffers"] = [{"byteLength": offset}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        binary = b"".join(chunks)
        total = 12 + 8 + len(text) + 8 + len(binary)
        path.write_bytes(
            struct.pack("<III", 0x46546C67, 2, total)
            + struct.pack("<II", len(text), 0x4E4F534A)
            + text
            + struct.pack("<II", len(binary), 0x004E4942)
            + binary
        )


def face_normal(points, face):
    a, b, c = points[face[0]], points[face[1]], points[face[2]]
    return np.cross(b - a, c - a)


def thin(points, faces, traits, worth):
    """Collapses edges, cheapest first, while one moves the surface by less than LARGEST_ERROR.

    Returns the faces that are left, in the original numbering, and the points and traits of every vertex, those
    that are left moved to where their collapses put them. `traits` holds what each vertex carries besides its
    position, and `worth` how many metres of shape a unit of each column is worth.
    """
    count = len(points)
    points = points.copy()
    traits = traits.copy()
    faces = [list(face) for face in faces]
    alive = [True] * len(faces)
    around = [set() for _ in range(count)]
    for number, face in enumerate(faces):
        for vertex in face:
            around[vertex].add(number)

    edge_uses = {}
    for face in faces:
        for i in range(3):
            edge = tuple(sorted((face[i], face[(i + 1) % 3])))
            edge_uses[edge] = edge_uses.get(edge, 0) + 1
    locked = np.zeros(count, bool)
    for (a, b), uses in edge_uses.items():
        if uses != 2:
            locked[a] = locked[b] = True
    # A vertex that shares its position with another lies on a seam even where the seam closes.
    places = {}
    for vertex, point in enumerate(np.round(points, 5)):
        places.setdefault(tuple(point), []).append(vertex)
    for twins in places.values():
        if len(twins) > 1:
            locked[twins] = True

    quadrics = np.zeros((count, 4, 4))
    area_around = np.zeros(count)
    for face in faces:
        normal = face_normal(points, face)
        length = np.linalg.norm(normal)
        if length == 0:
            continue
        plane = np.append(normal / length, -np.dot(normal / length, points[face[0]]))
        for vertex in face:
            quadrics[vertex] += np.outer(plane, plane) * length / 2
            area_around[vertex] += length / 6

    def neighbours(vertex):
        return {other for number in around[vertex] for other in faces[number]} - {vertex}

    def placement(gone, kept_vertex):
        """Where the vertex left stands, how far along the edge from `gone` that is, and the cost."""
        quadric = quadrics[gone] + quadrics[kept_vertex]
        start, end = points[gone], points[kept_vertex]
        choices = [end] if locked[kept_vertex] else [end, start, (start + end) / 2]
        if not locked[kept_vertex]:
            try:
                best = np.linalg.solve(quadric[:3, :3], -quadric[:3, 3])
                # Only near the edge: far from it, the planes are nearly parallel and the answer is noise.
                if np.linalg.norm(best - (start + end) / 2) < np.linalg.norm(end - start):
                    choices.append(best)
            except np.linalg.LinAlgError:
                pass
        edge = end - start
        found = None
        for place in choices:
            along = float(np.clip(np.dot(place - start, edge) / max(np.dot(edge, edge), 1e-12), 0, 1))
            carried = (1 - along) * traits[gone] + along * traits[kept_vertex]
            homogeneous = np.append(place, 1)
            cost = homogeneous @ quadric @ homogeneous
            cost += np.sum((worth * (carried - traits[gone])) ** 2) * area_around[gone]
            cost += np.sum((worth * (carried - traits[kept_vertex])) ** 2) * area_around[kept_vertex]
            # As the mean squared distance over the faces that the collapse touches.
            cost /= area_around[gone] + area_around[kept_vertex]
            if found is None or cost < found[2]:
                found = (place, along, cost)
        return found

    stamps = [0] * count
    queue = []

    def offer(vertex):
        if locked[vertex] or not around[vertex]:
            return
        for other in neighbours(vertex):
            cost = placement(vertex, other)[2]
            heapq.heappush(queue, (cost, vertex, other, stamps[vertex], stamps[other]))

    def allowed(gone, kept_vertex, place):
        shared = around[gone] & around[kept_vertex]
        if len(neighbours(gone) & neighbours(kept_vertex)) != len(shared):
            return False
        for number in (around[gone] | around[kept_vertex]) - shared:
            face = faces[number]
            before = face_normal(points, face)
            corners = [place if v in (gone, kept_vertex) else points[v] for v in face]
            after = np.cross(corners[1] - corners[0], corners[2] - corners[0])
            length = np.linalg.norm(before) * np.linalg.norm(after)
            if length == 0 or np.dot(before, after) < LEAST_TURN_COSINE * length:
                return False
        return True

    for vertex in range(count):
        offer(vertex)
    while queue and queue[0][0] < LARGEST_ERROR**2:
        _, gone, kept_vertex, gone_stamp, kept_stamp = heapq.heappop(queue)
        if stamps[gone] != gone_stamp or stamps[kept_vertex] != kept_stamp or not around[gone]:
            continue
        place, along, _ = placement(gone, kept_vertex)
        if not allowed(gone, kept_vertex, place):
            continue
        for number in list(around[gone]):
            face = faces[number]
            if kept_vertex in face:
                alive[number] = False
                for vertex in face:
                    around[vertex].discard(number)
            else:
                face[face.index(gone)] = kept_vertex
                around[kept_vertex].add(number)
        around[gone] = set()
        traits[kept_vertex] = (1 - along) * traits[gone] + along * traits[kept_vertex]
        points[kept_vertex] = place
        quadrics[kept_vertex] += quadrics[gone]
        area_around[kept_vertex] += area_around[gone]
        for vertex in [kept_vertex, *neighbours(kept_vertex)]:
            stamps[vertex] += 1
        for vertex in [kept_vertex, *neighbours(kept_vertex)]:
            offer(vertex)
    return np.array([face for face, lives in zip(faces, alive) if lives], np.uint32), points, traits


def strongest_joints(weights):
    """A vertex's four strongest joints and their shares, which add up to one, from its share of each joint."""
    slots = np.argsort(-weights, axis=1)[:, :4]
    shares = np.take_along_axis(weights, slots, axis=1).clip(0)
    shares /= shares.sum(axis=1, keepdims=True)
    return slots.astype(np.uint8), shares.astype(np.float32)


def far_copy(name):
    model = Glb(MODELS / f"{name}.glb")
    joints = len(model.json["skins"][0]["joints"])
    replaced = {}
    before = after = 0
    for mesh in model.json["meshes"]:
        for primitive in mesh["primitives"]:
            attributes = primitive["attributes"]
            if any(set(target) != {"POSITION"} for target in primitive.get("targets", [])):
                raise ValueError(f"{name} {mesh['name']}: a face shape moves more than positions")
            targets = [target["POSITION"] for target in primitive.get("targets", [])]
            points = model.read(attributes["POSITION"]).astype(np.float64)
            faces = model.read(primitive["indices"]).reshape(-1, 3)
            weights = np.zeros((len(points), joints))
            for vertex, (slots, shares) in enumerate(
                zip(model.read(attributes["JOINTS_0"]), model.read(attributes["WEIGHTS_0"]))
            ):
                for slot, share in zip(slots, shares):
                    weights[vertex, slot] += share
            # What each vertex carries, and what a change of each is worth.
            columns = [
                ("TEXCOORD_0", model.read(attributes["TEXCOORD_0"]), 0),
                ("NORMAL", model.read(attributes["NORMAL"]), 0),
                ("weights", weights, JOINT_WEIGHT),
                *((target, model.read(target), SHAPE_WEIGHT) for target in targets),
            ]
            traits = np.hstack([values for _, values, _ in columns]).astype(np.float64)
            worth = np.hstack([np.full(values.shape[1], scale) for _, values, scale in columns])
            thinned, points, traits = thin(points, faces, traits, worth)
            used = np.unique(thinned)
            renumbered = np.searchsorted(used, thinned)
            carried = {}
            at = 0
            for key, values, _ in columns:
                width = values.shape[1]
                carried[key] = traits[used, at : at + width]
                at += width
            normals = carried["NORMAL"]
            replaced[attributes["NORMAL"]] = normals / np.linalg.norm(normals, axis=1, keepdims=True)
            replaced[attributes["POSITION"]] = points[used]
            replaced[attributes["TEXCOORD_0"]] = carried["TEXCOORD_0"]
            joints_now, weights_now = strongest_joints(carried["weights"])
            replaced[attributes["JOINTS_0"]], replaced[attributes["WEIGHTS_0"]] = joints_now, weights_now
            for target in targets:
                replaced[target] = carried[target]
            for key, accessor in attributes.items():
                if accessor not in replaced:
                    raise ValueError(f"{name} {mesh['name']}: {key} is not carried")
            replaced[primitive["indices"]] = renumbered.reshape(-1).astype(np.uint16)
            before += len(faces)
            after += len(thinned)
            print(f"{name} {mesh['name']}: {len(faces)} triangles to {len(thinned)}")
    model.save(MODELS / f"{name}_far.glb", replaced)
    print(f"{name}: {before} triangles to {after}")


def main():
    for name in ["male", "female"]:
        far_copy(name)


if __name__ == "__main__":
    main()
