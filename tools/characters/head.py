"""The head, and the blend shapes that tell one face from another."""
import math

from mathutils import Vector

from curves import Spline, bump, smoothstep
from surface import X, Y, Z, loft, oval

EYE_X, EYE_Y = 0.043, 1.700
NOSE_Y, MOUTH_Y = 1.652, 1.617
CROWN = Vector((0, 1.838, -0.004))

_PROFILE = (  # height, half width, front, back
    (1.560, 0.026, 0.088, 0.030),
    (1.570, 0.046, 0.102, 0.000),
    (1.590, 0.068, 0.108, -0.035),
    (1.617, 0.084, 0.110, -0.058),
    (1.650, 0.093, 0.110, -0.082),
    (1.690, 0.098, 0.107, -0.100),
    (1.730, 0.100, 0.109, -0.109),
    (1.770, 0.096, 0.102, -0.106),
    (1.805, 0.079, 0.080, -0.088),
    (1.828, 0.048, 0.046, -0.056),
    (CROWN.y, 0.0, -0.004, -0.004),
)
_SECTION = Spline([row[0] for row in _PROFILE], [row[1:] for row in _PROFILE])
_HEIGHTS = (1.560, 1.570, 1.588, 1.612, 1.638, 1.662, 1.684, 1.704, 1.726, 1.752, 1.782, 1.812)


def skull(turn, height):
    """The point of the head at a height and an angle from straight ahead."""
    width, front, back = _SECTION(height)
    power = 0.84 if math.cos(turn) > 0 else 0.96
    across, ahead = (math.copysign(abs(n) ** power, n) for n in (math.sin(turn), math.cos(turn)))
    return Vector((width * across, height, (front + back) / 2 + (front - back) / 2 * ahead))


def _sculpt(p):
    sockets = bump(abs(p.x) - EYE_X, 0.026) * bump(p.y - EYE_Y, 0.016)
    brow = bump(abs(p.x) - 0.04, 0.04) * bump(p.y - 1.727, 0.012)
    cheeks = bump(abs(p.x) - 0.056, 0.024) * bump(p.y - 1.662, 0.02)
    chin = bump(p.x, 0.028) * bump(p.y - 1.582, 0.016)
    return p + Z * float((0.003 * brow + 0.004 * cheeks + 0.004 * chin - 0.005 * sockets) * (p.z > 0.03))


def _nose():
    rows = (
        (1.643, 0.011, 0.014),
        (1.650, 0.0185, 0.025),
        (1.660, 0.017, 0.028),
        (1.678, 0.011, 0.019),
        (1.705, 0.009, 0.007),
    )
    rings = [oval((0, y, 0.104), X * width, Z * -depth, 8) for y, width, depth in rows]
    return loft([Vector((0, 1.641, 0.106)), *rings, Vector((0, 1.72, 0.1))], (0.885, 0.77, 0.935, 0.87))


def _ears():
    centre, up, back = Vector((0.1, 1.682, -0.004)), Vector((0.16, 1, -0.2)), Vector((0.55, 0, -0.83))
    out = Vector((0.83, 0, 0.55))
    rows = ((-0.012, 0.7), (0.0, 1.0), (0.006, 0.8))
    rings = [oval(centre + out * lift, up * 0.027 * size, back * 0.018 * size, 8) for lift, size in rows]
    return loft([*rings, centre - out * 0.001], (0.945, 0.77, 0.99, 0.87)).with_left_side()


def _feminine(p):
    jaw = float(smoothstep(1.69, 1.57, p.y))
    nose = float(bump(p.x, 0.03) * bump(p.y - 1.66, 0.035) * smoothstep(0.108, 0.13, p.z))
    return Vector((p.x * (1 - 0.17 * jaw - 0.2 * nose), p.y + 0.007 * jaw, p.z - 0.004 * jaw - 0.005 * nose))


def head(build, feminine):
    # Columns crowd towards the face, which so gets most of the points and of the texture.
    turns = [math.pi * (0.55 * t + 0.45 * t**3) for t in (i / 10 - 1 for i in range(20))]
    rings = [[_sculpt(skull(turn, height)) for turn in turns] for height in _HEIGHTS]
    surface = loft([Vector((0, 1.557, 0.058)), *rings, CROWN], (0.005, 0.755, 0.995, 0.005))
    surface.add(_nose()).add(_ears()).weighted(lambda p: {"Head": 1})
    if feminine:
        surface.moved(_feminine)

    def neck_weights(p):
        upper, lower = float(smoothstep(1.55, 1.62, p.y)), float(smoothstep(1.54, 1.48, p.y))
        return {"Head": upper, "Chest": lower, "Neck": 1 - upper - lower}

    rows = ((1.47, 0.085, -0.008), (1.52, 0.063, -0.008), (1.57, 0.057, -0.004), (1.64, 0.062, -0.006))
    rings = [oval((0, y, z), X * r * build.neck, Z * -r * build.neck, 10) for y, r, z in rows]
    return surface.add(loft(rings, (0.76, 0.77, 0.87, 0.99)).weighted(neck_weights))


def _on_face(p):
    return smoothstep(0.02, 0.07, p.z)


def _on_nose(p):
    return bump(p.x, 0.03) * bump(p.y - 1.655, 0.022) * smoothstep(0.1, 0.112, p.z)


def _on_jaw(p):
    return bump(p.y - 1.592, 0.035) * smoothstep(-0.01, 0.04, p.z)


# Each shape gives a point's offset at full weight. Men have the first four, women all ten.
SHAPES = {
    "LongChin": lambda p: Vector((-0.12 * p.x, -0.016, 0.006)) * float(_on_jaw(p) * _on_face(p)),
    "FullCheeks": lambda p: X * float(0.14 * p.x * bump(p.y - 1.64, 0.03) * _on_face(p)),
    "BroadNose": lambda p: Vector((0.45 * p.x, 0, -0.003)) * float(_on_nose(p)),
    "SquareJaw": lambda p: X * float(0.17 * p.x * _on_jaw(p)),
    "PointedNose": lambda p: Z * float(0.008 * _on_nose(p)),
    "UpturnedNose": lambda p: Y * float(0.006 * _on_nose(p)),
    "HighCheeks": lambda p: X * float(0.08 * p.x * bump(p.y - 1.675, 0.018) * _on_face(p)),
    "FullLips": lambda p: Z * float(0.007 * bump(p.x, 0.03) * bump(p.y - MOUTH_Y, 0.014) * _on_face(p)),
    "StrongBrow": lambda p: Z * float(0.006 * bump(p.y - 1.727, 0.014) * _on_face(p)),
    "SmallChin": lambda p: Vector((0, 0.008, -0.006)) * float(_on_jaw(p) * _on_face(p)),
}
