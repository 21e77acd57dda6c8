"""Writes figures and clips as binary glTF, whose z axis is the opposite of the game's."""
import json
import struct

import numpy as np

from skeleton import JOINTS, PARENT, REST, SOCKETS

_FLIP = np.array((1, 1, -1))
_COMPONENTS = {np.dtype("f4"): 5126, np.dtype("u2"): 5123, np.dtype("u1"): 5121}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_SAMPLES_PER_SECOND = 60


def _needed_keys(rows, tolerance):
    """The samples that straight lines cannot stand in for."""

    def split(first, last):
        line = np.linspace(rows[first], rows[last], last - first + 1)
        errors = np.abs(rows[first : last + 1] - line).max(axis=1)
        worst = first + int(errors.argmax())
        return split(first, worst) + split(worst, last) if errors.max() > tolerance else [last]

    return [0] + split(0, len(rows) - 1)


class File:
    def __init__(self):
        self.data = bytearray()
        self.tree = {
            key: [] for key in ("nodes", "meshes", "skins", "animations", "accessors", "bufferViews")
        }
        self.roots = []

    def _add(self, kind, item):
        self.tree[kind].append(item)
        return len(self.tree[kind]) - 1

    def _accessor(self, rows, dtype="f4", bounded=False):
        rows = np.asarray(rows).astype(dtype).reshape(len(rows), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": rows.nbytes}
        accessor = {
            "bufferView": self._add("bufferViews", view),
            "componentType": _COMPONENTS[rows.dtype],
            "count": len(rows),
            "type": _TYPES[rows.shape[1]],
        }
        if bounded:
            accessor.update(min=rows.min(axis=0).tolist(), max=rows.max(axis=0).tolist())
        self.data += rows.tobytes() + bytes(-rows.nbytes % 4)
        return self._add("accessors", accessor)

    def add_skeleton(self):
        names = JOINTS + SOCKETS
        for name in names:
            offset = REST[name] - REST[PARENT[name]] if PARENT[name] else REST[name]
            children = [i for i, child in enumerate(names) if PARENT[child] == name]
            node = {"name": name, "translation": (np.array(offset) * _FLIP).round(5).tolist()}
            self._add("nodes", {**node, "children": children} if children else node)
        self.roots.append(0)
        binds = np.tile(np.eye(4), (len(JOINTS), 1, 1))
        binds[:, 3, :3] = [-np.array(REST[name]) * _FLIP for name in JOINTS]
        self._add("skins", {"joints": list(range(len(JOINTS))), "inverseBindMatrices": self._accessor(binds)})

    def add_mesh(self, name, surface, shapes=None):
        numbers, uvs = surface.triangles()
        corners = np.column_stack([numbers[:, ::-1].ravel(), uvs[:, ::-1].reshape(-1, 2).round(5)])
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        used = vertices[:, 0].astype(int)
        attributes = {
            "POSITION": self._accessor(np.array(surface.points)[used] * _FLIP, bounded=True),
            "NORMAL": self._accessor(surface.normals()[used] * _FLIP),
            "TEXCOORD_0": self._accessor(vertices[:, 1:]),
        }
        mesh = {
            "name": name,
            "primitives": [{"attributes": attributes, "indices": self._accessor(indices, "u2")}],
        }
        node = {"name": name, "mesh": self._add("meshes", mesh)}
        if self.tree["skins"]:
            joints, weights = np.zeros((2, len(used), 4))
            for row, number in enumerate(used):
                strongest = sorted(surface.weights[number].items(), key=lambda item: -item[1])[:4]
                for column, (joint, weight) in enumerate(strongest):
                    joints[row, column], weights[row, column] = JOINTS.index(joint), weight
            attributes["JOINTS_0"] = self._accessor(joints, "u1")
            attributes["WEIGHTS_0"] = self._accessor(weights / weights.sum(axis=1, keepdims=True))
            node["skin"] = 0
        if shapes:
            offsets = [
                np.array([shape(p) for p in surface.points])[used] * _FLIP for shape in shapes.values()
            ]
            mesh["primitives"][0]["targets"] = [
                {"POSITION": self._accessor(o, bounded=True)} for o in offsets
            ]
            mesh["extras"] = {"targetNames": list(shapes)}
        self.roots.append(self._add("nodes", node))

    def add_clip(self, clip):
        times = np.linspace(0, clip.length, round(clip.length * _SAMPLES_PER_SECOND) + 1)
        poses = [clip.pose(time) for time in times]
        tracks = [(0, "translation", np.array([pose.position["Hips"] for pose in poses]) * _FLIP, 0.001)]
        for node, joint in enumerate(JOINTS):
            turns = np.array([(-q.x, -q.y, q.z, q.w) for q in (pose.local(joint) for pose in poses)])
            # A rotation and its negative are the same; keep to whichever continues the curve.
            turns[1:] *= np.cumprod(np.sign((turns[1:] * turns[:-1]).sum(axis=1)))[:, None]
            tracks.append((node, "rotation", turns, 0.0012))
        animation = {"name": clip.name, "channels": [], "samplers": []}
        for index, (node, path, rows, tolerance) in enumerate(tracks):
            keys = _needed_keys(rows, tolerance)
            animation["channels"].append({"sampler": index, "target": {"node": node, "path": path}})
            animation["samplers"].append(
                {"input": self._accessor(times[keys], bounded=True), "output": self._accessor(rows[keys])}
            )
        self._add("animations", animation)

    def save(self, path):
        tree = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self.roots}]}
        tree.update(
            {key: items for key, items in self.tree.items() if items},
            buffers=[{"byteLength": len(self.data)}],
        )
        text = json.dumps(tree, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON")
            + text
            + struct.pack("<I4s", len(self.data), b"BIN")
            + self.data
        )
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
