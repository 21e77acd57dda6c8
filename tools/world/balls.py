"""The balls' patterns. Each colours directions from the ball's centre, which gives both its texture and its icon."""

import itertools

import numpy as np
from PIL import Image

from mesh import rgb
from textures import picture

GOLDEN = (1 + 5 ** 0.5) / 2


def _cyclic(*vectors):
    points = {tuple(np.roll(np.array(vector) * signs, shift) + 0.0) for vector in vectors for shift in range(3)
              for signs in itertools.product((-1, 1), repeat=3)}
    points = np.array(sorted(points))
    return points / np.linalg.norm(points, axis=1, keepdims=True)


PENTAGONS = _cyclic((0, 1, GOLDEN))
HEXAGONS = _cyclic((1, 1, 1), (0, GOLDEN, 1 / GOLDEN))


class Surface:
    """Measures of the 32-panel ball at each direction."""

    def __init__(self, directions):
        self.x, self.y, self.z = np.moveaxis(directions, -1, 0)
        self.directions = directions
        # A pentagon's plane lies a little further out than a hexagon's.
        closeness = np.concatenate([directions @ PENTAGONS.T / 1.0265, directions @ HEXAGONS.T], -1)
        ranked = np.sort(closeness, -1)
        self.panel = closeness.argmax(-1)
        self.pentagon = self.panel < 12
        self.inset = ranked[..., -1] - ranked[..., -2]
        self.longitude = np.arctan2(self.z, self.x)
        to_pentagons = np.sort(directions @ PENTAGONS.T, -1)
        self.from_pentagon = np.arccos(np.clip(to_pentagons[..., -1], -1, 1))
        to_hexagons = np.sort(directions @ HEXAGONS.T, -1)
        # Stars whose points reach from each pentagon's middle towards the five hexagons round it.
        self.star = self.from_pentagon + 2.6 * np.abs(to_hexagons[..., -1] - to_hexagons[..., -2])

    def waves(self, seed, frequency):
        rng = np.random.default_rng(seed)
        return sum(np.sin(self.directions @ rng.normal(size=3) * frequency + rng.uniform(0, 6)) for _ in range(6)) / 3


def _layers(ground, *layers):
    color = ground if not isinstance(ground, int) else rgb(ground)
    for mask, paint in layers:
        color = np.where(mask[..., None], rgb(paint), color)
    return color


def _ramp(t, *stops):
    colors = np.array([rgb(stop) for stop in stops])
    return np.stack([np.interp(t, np.linspace(-1, 1, len(stops)), colors[:, i]) for i in range(3)], -1)


# All are light, or far from green: a keeper has half a second to find the ball against the grass.
PATTERNS = {
    "777dkg0bo2gc4qw": lambda s: _layers(0xFAFAFA, (s.pentagon, 0x1B2030)),
    "777k2street7m1a": lambda s: _layers(0xF1EEE6, (s.from_pentagon < 0.42, 0x22304F), (s.from_pentagon < 0.33, 0xFF7A1F),
                                         (s.from_pentagon < 0.14, 0xF1EEE6)),
    "777p5sunset3v8c": lambda s: _layers(_ramp(s.y, 0xB43BC4, 0xFF5A6E, 0xFF9A3C, 0xFFE45C), (s.pentagon & (s.inset > 0.03), 0xFFF6E0)),
    "777w8ocean4r2dx": lambda s: _layers(_ramp(s.y, 0x0F4FC0, 0x1E9BEA, 0x6FE6F2),
                                         (np.sin(s.y * 9 + np.sin(s.longitude * 5) * 1.2) > 0.55, 0xF2FCFF)),
    "777j3jungle9t6e": lambda s: _layers(0xFFF8DC, (s.waves(3, 4) > 0.4, 0x2E9444), (s.waves(4, 5) > 0.7, 0x14532F),
                                         (s.waves(5, 5) > 0.5, 0xFFB02E)),
    "777c6candy1n5fz": lambda s: _layers(0xFFF7FA, (np.sin(s.longitude * 4 + s.y * 6) > 0.1, 0xFF4F93),
                                         (np.sin(s.longitude * 4 + s.y * 6) < -0.9, 0x4FDCC8)),
    "777f9frost2b7gy": lambda s: _layers(_ramp(s.from_pentagon * 3 - 1, 0x2D8FE6, 0x8ADAFB, 0xD8F5FF), (s.star < 0.42, 0xFFFFFF)),
    "777v4volt8q3hwk": lambda s: _layers(0xF4FF3C, (~s.pentagon & (s.inset > 0.07), 0xFFFFFF), (s.pentagon & (s.inset > 0.03), 0x16213F)),
    "777m7magma5s9iu": lambda s: _ramp(np.abs(s.waves(8, 4)) * 1.9 - 1, 0xFFF07A, 0xFF8A1A, 0xD9301A, 0x47201F, 0x2A1B20),
    "777g1galaxy6d4j": lambda s: _layers(_ramp(s.waves(2, 2.5), 0x5B3BE0, 0xB56BFF, 0xFF8AF0, 0x8AE8FF),
                                         (s.star < 0.2, 0xFFFFFF), (s.waves(9, 26) > 1.3, 0xFFF3C4)),
    "777r0royal3x8kt": lambda s: _layers(_ramp(s.inset * 16 - 1, 0xC98A12, 0xFFC933, 0xFFE98A), (s.pentagon, 0x3A1C7A),
                                         (s.pentagon & (s.star < 0.27), 0xFFF6D0)),
}


def _paint(pattern, directions):
    surface = Surface(directions)
    seams = 0.6 + 0.33 * np.clip(surface.inset / 0.012, 0, 1) + 0.07 * np.clip(surface.inset / 0.07, 0, 1)
    return pattern(surface) * seams[..., None]


def texture(pattern):
    around, down = np.meshgrid((np.arange(1024) + 0.5) / 1024 * 2 * np.pi, (np.arange(512) + 0.5) / 512 * np.pi)
    directions = np.dstack([np.sin(down) * np.cos(around), np.cos(down), np.sin(down) * np.sin(around)])
    return picture(_paint(pattern, directions)).resize((512, 256), Image.LANCZOS)


def icon(pattern):
    x, y = np.meshgrid(np.linspace(-1.04, 1.04, 576), np.linspace(1.04, -1.04, 576))
    normals = np.dstack([x, y, -np.sqrt(np.clip(1 - x * x - y * y, 0, 1))])
    normals /= np.linalg.norm(normals, axis=-1, keepdims=True)
    tilt = np.array([[0.94, 0.1, 0.33], [0, 0.96, -0.29], [-0.34, 0.27, 0.9]])
    directions = normals @ tilt
    sun = np.clip(normals @ np.array([-0.45, 0.6, -0.66]), 0, 1)[..., None]
    color = _paint(pattern, directions / np.linalg.norm(directions, axis=-1, keepdims=True))
    color = color * (np.array([0.5, 0.54, 0.66]) * (1 - sun) + 1.04 * sun) + 0.3 * sun ** 30
    return picture(np.dstack([color, x * x + y * y < 1])).resize((192, 192), Image.LANCZOS)
