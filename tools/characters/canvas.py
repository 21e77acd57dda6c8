"""Paints textures in three dimensions: every texel knows the point of the surface it lands on."""
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree
from PIL import Image, ImageColor, ImageDraw, ImageFont

from curves import smoothstep
from surface import Surface

_OVERSAMPLING = 2
_FONT = "LeagueSpartan-Bold.otf"


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255.0


def within(distance, softness=0.0008):
    """A mask that is 1 where a signed distance is negative."""
    return smoothstep(softness, -softness, distance)


def between(value, low, high, softness=0.0008):
    return within(np.maximum(low - value, value - high), softness)


def save_picture(pixels, path, size=None):
    picture = Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8))
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.resize((size, size) if size else picture.size, Image.BOX).save(path, optimize=True)


def _openness(surface, surroundings):
    """For each point, the share of nearby directions that nothing blocks."""
    whole = Surface()
    for part in surroundings:
        whole.add(part)
    tree = BVHTree.FromPolygons(whole.points, whole.faces)
    rays = np.random.default_rng(1).normal(size=(96, 3))
    rays /= np.linalg.norm(rays, axis=1, keepdims=True)
    shares = []
    for point, normal in zip(surface.points, surface.normals()):
        start = point + Vector(normal) * 0.003
        hits = sum(tree.ray_cast(start, Vector(ray + normal * 1.05), 0.14)[0] is not None for ray in rays)
        shares.append(1 - hits / len(rays))
    return np.array(shares)


class Canvas:
    """The texture of one surface. `x`, `y` and `z` hold each texel's place on the resting figure."""

    def __init__(self, surface, size, surroundings):
        self.size = size
        values = np.column_stack(
            [np.array(surface.points), surface.normals(), _openness(surface, surroundings)]
        )
        texels = self._unwrap(surface, values, size * _OVERSAMPLING)
        self.x, self.y, self.z = np.moveaxis(texels[..., :3], 2, 0)
        self.normal, self.openness = texels[..., 3:6], texels[..., 6]
        self.pixels = np.zeros(texels.shape[:2] + (3,))

    @staticmethod
    def _unwrap(surface, values, size):
        texels, covered = np.zeros((size, size, values.shape[1])), np.zeros((size, size), bool)
        for numbers, uvs in zip(*surface.triangles()):
            corners = uvs * size - 0.5
            edges = np.array([corners[1] - corners[0], corners[2] - corners[0]])
            if abs(np.linalg.det(edges)) < 1e-6:
                continue
            low, high = np.maximum(np.floor(corners.min(0)), 0), np.minimum(np.ceil(corners.max(0)) + 1, size)
            rows, columns = np.mgrid[int(low[1]) : int(high[1]), int(low[0]) : int(high[0])]
            shares = (np.dstack([columns, rows]) - corners[0]) @ np.linalg.inv(edges)
            shares = np.dstack([1 - shares.sum(2), shares])
            # Mirrored parts share texels: the right-hand one comes first and keeps them.
            inside = (shares.min(2) > -1e-4) & ~covered[rows, columns]
            texels[rows[inside], columns[inside]] = shares[inside] @ values[numbers]
            covered[rows[inside], columns[inside]] = True
        while not covered.all():  # Spread the edges, so that filtering never finds unpainted texels.
            for step, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)):
                rows, columns = np.nonzero(np.roll(covered, step, axis) & ~covered)
                source = ((rows - step) % size, columns) if axis == 0 else (rows, (columns - step) % size)
                texels[rows, columns], covered[rows, columns] = texels[source], True
        return texels

    def fill(self, colour):
        self.pixels[:] = rgb(colour)

    def paint(self, colour, mask):
        self.pixels += (rgb(colour) - self.pixels) * np.clip(mask, 0, 1)[..., None]

    def shade(self, amount, tint="#000000"):
        self.pixels *= 1 - (1 - rgb(tint)) * amount[..., None]

    @staticmethod
    def lettering(text, across, up, height):
        """A mask of `text`, centred where the coordinates `across` and `up` are both zero."""
        sheet = Image.new("L", (1024, 256))
        font = ImageFont.truetype(_FONT, 240)
        left, top, right, bottom = font.getbbox(text)
        ImageDraw.Draw(sheet).text((512 - (left + right) / 2, 128 - (top + bottom) / 2), text, 255, font)
        scale = (bottom - top) / height
        rows, columns = np.clip(128 - up * scale, 0, 255), np.clip(512 + across * scale, 0, 1023)
        return np.asarray(sheet)[rows.astype(int), columns.astype(int)] / 255.0

    def save(self, path, shadow_tint="#20243c", shadow=0.75):
        self.shade((1 - self.openness) * shadow, shadow_tint)
        save_picture(self.pixels, path, self.size)
