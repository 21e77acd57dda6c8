"""The four hair styles: a cap that hugs the skull, and locks laid over it."""
import math
import random

import numpy as np
from mathutils import Vector

from head import CROWN, skull
from surface import X, Y, Z, loft, oval, strand

_CENTRE = Vector((0, 1.72, 0))
# The strand texture runs from root to tip; its last strip is plain, for ties and bands.
_CAP, _LOCK, _TIE = (0.0, 0.1, 1.0, 0.55), (0.1, 0.2, 0.35, 0.86), (0.1, 0.96, 0.9, 0.98)


def hairline(turn, front=1.775, side=1.712, nape=1.635):
    """The height at which hair starts, by the angle from straight ahead."""
    degrees = np.degrees(np.abs(turn))
    heights = (
        front,
        front + 0.002,
        front - 0.012,
        side - 0.025,
        side - 0.025,
        side,
        side,
        nape + 0.015,
        nape,
    )
    return np.interp(degrees, (0, 36, 52, 68, 80, 88, 100, 135, 180), heights)


def _lifted(point, distance):
    return point + (point - _CENTRE).normalized() * distance


def _cap(edge, thickness, columns=20, steps=(0, 0.08, 0.35, 0.62, 0.86)):
    """A shell from the height `edge(turn)` up to the crown, `thickness(point)` off the skull."""
    rings = []
    for step in steps:
        ring = []
        for turn in (math.tau * (i / columns - 0.5) for i in range(columns)):
            start = float(edge(turn))
            point = skull(turn, start + (CROWN.y - start) * math.sin(step * math.pi / 2))
            ring.append(_lifted(point, thickness(point) if step else -0.002))
        rings.append(ring)
    return loft([*rings, _lifted(CROWN, thickness(CROWN))], _CAP)


def _lock(root, bend, tip, width, flat_side=Y):
    root, bend, tip = Vector(root), Vector(bend), Vector(tip)
    path = [root.lerp(bend, t).lerp(bend.lerp(tip, t), t) for t in (0, 0.3, 0.66, 1)]
    return strand(path, (width * 0.85, width, width * 0.72), flat_side, _LOCK, count=5, flatness=0.7)


def quiff():
    hair = _cap(hairline, lambda p: 0.006 + 0.13 * max(p.y - 1.74, 0))
    for x, lift in ((-0.058, 0.0), (-0.029, 0.016), (0.002, 0.024), (0.032, 0.018), (0.06, 0.0)):
        z = 0.09 - 6.5 * x * x
        hair.add(
            _lock(
                (x, 1.782, z),
                (x + 0.004, 1.862 + lift, z + 0.055),
                (x + 0.022, 1.858 + lift, z - 0.07),
                0.027,
                Z,
            )
        )
    for x in (-0.052, -0.018, 0.018, 0.052):
        y = 1.84 - 6 * x * x
        hair.add(
            _lock(
                (x, y - 0.006, 0.035), (x * 1.15, y + 0.04, -0.03), (x * 1.1 + 0.01, y - 0.012, -0.112), 0.029
            )
        )
    return hair


def spikes():
    hair = _cap(hairline, lambda p: 0.007 + 0.1 * max(p.y - 1.73, 0))
    for x, drop in ((-0.05, 0.012), (-0.018, 0.0), (0.016, 0.004), (0.046, 0.016)):
        hair.add(
            _lock(
                (x + 0.018, 1.826, 0.035),
                (x, 1.84, 0.118),
                (x - 0.03, 1.752 + drop, 0.122 - 5 * (x - 0.03) ** 2),
                0.027,
            )
        )
    for turn, height in (
        (1.1, 1.8),
        (-1.2, 1.8),
        (2.0, 1.8),
        (-2.1, 1.8),
        (3.1, 1.8),
        (0.3, 1.83),
        (2.4, 1.831),
        (-1.7, 1.832),
    ):
        root = skull(turn, height)
        sweep = Vector((0, -0.004, -0.062))
        hair.add(_lock(_lifted(root, -0.01), _lifted(root, 0.04), _lifted(root, 0.034) + sweep, 0.033, Y))
    return hair


def curls():
    chance = random.Random(7)

    def thickness(point):
        return 0.003 + 0.36 * max(point.y - 1.735, 0) + chance.uniform(0, 0.012)

    steps = (0, 0.05, 0.16, 0.28, 0.4, 0.52, 0.64, 0.76, 0.88)
    return _cap(
        lambda turn: np.interp(abs(turn), (0, 0.9, 1.6, 3.14), (1.774, 1.77, 1.748, 1.72)),
        thickness,
        28,
        steps,
    )


def ponytail():
    hair = _cap(lambda turn: hairline(turn, 1.778, 1.705, 1.64), lambda p: 0.01 + 0.05 * max(p.y - 1.72, 0))
    hair.add(_lock((0.035, 1.812, 0.066), (-0.06, 1.80, 0.15), (-0.108, 1.70, 0.035), 0.031, Z))
    hair.add(_lock((0.028, 1.812, 0.068), (0.098, 1.79, 0.108), (0.107, 1.70, 0.03), 0.023, Z))
    for sign in (1, -1):
        hair.add(
            _lock(
                (sign * 0.092, 1.75, 0.04), (sign * 0.112, 1.69, 0.05), (sign * 0.09, 1.625, 0.048), 0.011, X
            )
        )
    tail = (
        (1.785, -0.09),
        (1.812, -0.135),
        (1.812, -0.178),
        (1.765, -0.212),
        (1.69, -0.21),
        (1.62, -0.188),
        (1.55, -0.192),
    )
    hair.add(
        strand([(0, y, z) for y, z in tail], (0.024, 0.02, 0.036, 0.044, 0.038, 0.023), X, _LOCK, count=8)
    )
    axis, across = Vector((0, 0.4, -0.92)), Vector((0, 0.92, 0.4))
    band = [
        oval(Vector((0, 1.808, -0.128)) + axis * at, X * r, across * r, 8)
        for at, r in ((-0.012, 0.02), (0, 0.031), (0.012, 0.02))
    ]
    return hair.add(loft(band, _TIE))


# By item id: the style and its colour.
STYLES = {
    "101eb3hb4el99": (quiff, "#5b3820"),
    "1010r9py7v7x0": (spikes, "#e2b354"),
    "101i983geu9qu": (curls, "#2b211f"),
    "101rz2crsy52m": (ponytail, "#9a431f"),
}
