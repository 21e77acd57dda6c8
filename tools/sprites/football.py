"""A football: the panels of a truncated icosahedron, projected from the sphere."""

import itertools
import math

from svg import INK, WHITE, oval, polygon

_PHI = (1 + math.sqrt(5)) / 2


def _turned(point, yaw=0.32, pitch=0.3):
    x, y, z = point
    x, z = x * math.cos(yaw) + z * math.sin(yaw), z * math.cos(yaw) - x * math.sin(yaw)
    return x, y * math.cos(pitch) - z * math.sin(pitch), z * math.cos(pitch) + y * math.sin(pitch)


_CORNERS = [_turned(corner) for a in (-1, 1) for b in (-_PHI, _PHI) for corner in ((0, a, b), (a, b, 0), (b, 0, a))]


def _adjacent(a, b):
    return 0 < math.dist(a, b) < 2.01


def _mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def _arc(a, b):
    return [_mix(a, b, step / 5) for step in range(6)]


def _project(point):
    """Points behind the ball are pushed out to its rim, which clips the panels there."""
    x, y, z = point
    length = math.hypot(x, y, z) if z > 0 else math.hypot(x, y)
    return 64 + 56 * x / length, 64 + 56 * y / length


def _pentagon(corner):
    around = [other for other in _CORNERS if _adjacent(corner, other)]
    ring = [around.pop()]
    while around:
        ring.append(next(other for other in around if _adjacent(ring[-1], other)))
        around.remove(ring[-1])
    tips = [_mix(corner, other, 1 / 3) for other in ring]
    return [point for a, b in zip(tips, tips[1:] + tips[:1]) for point in _arc(a, b)]


def ball(p):
    p.fill(oval(64, 64, 59.5), INK)
    p.fill(oval(64, 64, 56), p.radial(WHITE, "#F1F5FF", "#9DB0DE", centre=(0.36, 0.3), radius=0.78))
    for a, b in itertools.combinations(_CORNERS, 2):
        seam = [point for point in _arc(_mix(a, b, 1 / 3), _mix(a, b, 2 / 3)) if point[2] > 0]
        if _adjacent(a, b) and len(seam) > 1:
            p.line(polygon(map(_project, seam))[:-1], "#5A6BA3", 1.6)
    for corner in _CORNERS:
        outline = _pentagon(corner)
        if any(z > 0 for _, _, z in outline):
            p.fill(polygon(map(_project, outline)), p.linear("#33448C", "#111A4A", to=(0.6, 1)))
    p.glow(44, 36, 28, 24, WHITE, 0.55)
