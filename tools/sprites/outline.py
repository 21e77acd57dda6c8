"""Thick strokes turned into the shapes they cover.

A renderer fills a shape many times faster than it strokes a thick outline of it: Qt's raster engine fills
every piece of a wide round-joined stroke one over the other. A picture that must paint quickly (the loading
screen's, which the first frame waits for) is therefore written with its plain-coloured strokes already grown
into fills. Curves and rounded joins become polygons that stray from the true shape by at most TOLERANCE.
"""

import math
import re

import pyclipper

# Clipper works in integers: thousandths of a unit.
_SCALE = 1000
TOLERANCE = 0.04

_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGUMENTS = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7, Z=0)


def _segments(needed):
    """Straight pieces for a curve that needs `needed` of them to keep within TOLERANCE."""
    return max(1, math.ceil(needed))


def _cubic(points, p0, p1, p2, p3):
    bend = max(math.hypot(p0[0] - 2 * p1[0] + p2[0], p0[1] - 2 * p1[1] + p2[1]),
               math.hypot(p1[0] - 2 * p2[0] + p3[0], p1[1] - 2 * p2[1] + p3[1]))
    n = _segments(math.sqrt(0.75 * bend / TOLERANCE))
    for i in range(1, n + 1):
        t = i / n
        s = 1 - t
        points.append(tuple(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d
                            for a, b, c, d in zip(p0, p1, p2, p3)))


def _quadratic(points, p0, p1, p2):
    bend = math.hypot(p0[0] - 2 * p1[0] + p2[0], p0[1] - 2 * p1[1] + p2[1])
    n = _segments(math.sqrt(bend / (4 * TOLERANCE)))
    for i in range(1, n + 1):
        t = i / n
        s = 1 - t
        points.append(tuple(s * s * a + 2 * s * t * b + t * t * c for a, b, c in zip(p0, p1, p2)))


def _arc(points, start, rx, ry, rotation, large, sweep, end):
    """An elliptical arc from its end points, as SVG gives it, to its centre and angles."""
    rx, ry = abs(rx), abs(ry)
    if not rx or not ry or start == end:
        points.append(end)
        return
    phi = math.radians(rotation)
    cos, sin = math.cos(phi), math.sin(phi)
    dx, dy = (start[0] - end[0]) / 2, (start[1] - end[1]) / 2
    x1, y1 = cos * dx + sin * dy, -sin * dx + cos * dy
    grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
    if grow > 1:
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    factor = math.sqrt(max(0.0, numerator / (rx * rx * y1 * y1 + ry * ry * x1 * x1)))
    if large == sweep:
        factor = -factor
    cx1, cy1 = factor * rx * y1 / ry, -factor * ry * x1 / rx
    cx = cos * cx1 - sin * cy1 + (start[0] + end[0]) / 2
    cy = sin * cx1 + cos * cy1 + (start[1] + end[1]) / 2
    first = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    turn = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - first
    if sweep and turn < 0:
        turn += 2 * math.pi
    elif not sweep and turn > 0:
        turn -= 2 * math.pi
    step = 2 * math.acos(max(-1.0, 1 - TOLERANCE / max(rx, ry)))
    n = _segments(abs(turn) / step)
    for i in range(1, n):
        angle = first + turn * i / n
        x, y = rx * math.cos(angle), ry * math.sin(angle)
        points.append((cx + cos * x - sin * y, cy + sin * x + cos * y))
    points.append(end)


def subpaths(d):
    """The outlines of SVG path data as lists of points, each with whether it was closed."""
    tokens = _TOKEN.findall(d)
    outlines, points, closed = [], [], False
    here = start = (0.0, 0.0)
    # The last control point of a cubic or a quadratic curve, which a smooth one that follows mirrors.
    cubic_control = quadratic_control = None
    command = None
    i = 0

    def finish():
        if len(points) > 1:
            outlines.append((list(points), closed))

    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
        elif command is None:
            raise ValueError(f"path data does not start with a command: {d[:40]}")
        kind, relative = command.upper(), command.islower()
        arguments = tokens[i:i + _ARGUMENTS[kind]]
        if len(arguments) < _ARGUMENTS[kind] or any(value.isalpha() for value in arguments):
            raise ValueError(f"path data ends in the middle of {command}: {d[:40]}")
        values = [float(value) for value in arguments]
        i += len(values)
        origin = here if relative else (0.0, 0.0)

        def at(x, y):
            return origin[0] + x, origin[1] + y

        def mirrored(control):
            return (2 * here[0] - control[0], 2 * here[1] - control[1]) if control else here

        next_cubic = next_quadratic = None
        if kind == "M":
            finish()
            here = start = at(*values)
            points, closed = [here], False
            command = "l" if relative else "L"
        elif kind == "Z":
            closed = True
            finish()
            here, points, closed = start, [start], False
            command = None
        elif kind == "H":
            here = (origin[0] + values[0], here[1])
            points.append(here)
        elif kind == "V":
            here = (here[0], origin[1] + values[0])
            points.append(here)
        elif kind == "L":
            here = at(*values)
            points.append(here)
        elif kind == "C":
            next_cubic, end = at(*values[2:4]), at(*values[4:6])
            _cubic(points, here, at(*values[0:2]), next_cubic, end)
            here = end
        elif kind == "S":
            next_cubic, end = at(*values[0:2]), at(*values[2:4])
            _cubic(points, here, mirrored(cubic_control), next_cubic, end)
            here = end
        elif kind == "Q":
            next_quadratic, end = at(*values[0:2]), at(*values[2:4])
            _quadratic(points, here, next_quadratic, end)
            here = end
        elif kind == "T":
            next_quadratic, end = mirrored(quadratic_control), at(*values[0:2])
            _quadratic(points, here, next_quadratic, end)
            here = end
        elif kind == "A":
            end = at(*values[5:7])
            _arc(points, here, values[0], values[1], values[2], bool(values[3]), bool(values[4]), end)
            here = end
        cubic_control, quadratic_control = next_cubic, next_quadratic
    finish()
    return outlines


def _scaled(points):
    return [(round(x * _SCALE), round(y * _SCALE)) for x, y in points]


def _path(polygons):
    return "".join("M" + "L".join(f"{x / _SCALE:.2f} {y / _SCALE:.2f}".replace(".00", "") for x, y in polygon)
                   + "Z" for polygon in polygons if len(polygon) > 2)


def grown(d, width):
    """A closed shape and a round-joined stroke of it, of the given width, as one shape; None if the path has an
    open outline, whose stroke would not run along the side that its fill closes."""
    outlines = subpaths(d)
    if not outlines or not all(closed for _, closed in outlines):
        return None
    union = pyclipper.Pyclipper()
    union.AddPaths([_scaled(points) for points, _ in outlines], pyclipper.PT_SUBJECT, True)
    shape = union.Execute(pyclipper.CT_UNION, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO)
    offset = pyclipper.PyclipperOffset(arc_tolerance=TOLERANCE * _SCALE)
    offset.AddPaths(shape, pyclipper.JT_ROUND, pyclipper.ET_CLOSEDPOLYGON)
    return _path(offset.Execute(width / 2 * _SCALE))


def stroked(d, width):
    """What a stroke with round caps and joins covers, as a shape."""
    offset = pyclipper.PyclipperOffset(arc_tolerance=TOLERANCE * _SCALE)
    for points, closed in subpaths(d):
        offset.AddPath(_scaled(points), pyclipper.JT_ROUND,
                       pyclipper.ET_CLOSEDLINE if closed else pyclipper.ET_OPENROUND)
    return _path(offset.Execute(width / 2 * _SCALE))


def intersected(d, within):
    """The part of one shape that lies inside another, as a shape: patterns cut to a silhouette, for renderers
    that have no clipping."""
    clipper = pyclipper.Pyclipper()
    subject = [_scaled(points) for points, _ in subpaths(d)]
    if not subject:
        return ""
    clipper.AddPaths(subject, pyclipper.PT_SUBJECT, True)
    clipper.AddPaths([_scaled(points) for points, _ in subpaths(within)], pyclipper.PT_CLIP, True)
    return _path(clipper.Execute(pyclipper.CT_INTERSECTION, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO))
