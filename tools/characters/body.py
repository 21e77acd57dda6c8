"""The footballer from the neck down: kit, limbs, hands and gloves."""
from dataclasses import dataclass

from mathutils import Vector

from curves import bump, smoothstep
from skeleton import ARM_AXIS, FOREARM, PALM, PALM_NORMAL, SHOULDER, UPPER_ARM, along_arm, sided
from surface import X, Z, Surface, loft, oval, strand

WRIST = UPPER_ARM + FOREARM
SLEEVE_END = 0.185
SHORTS_HEM = 0.635
SOCK_TOP = 0.455
FOOT_X = 0.115


@dataclass(frozen=True)
class Build:
    """Proportions, as factors on the man's."""

    chest: float = 1.0
    waist: float = 1.0
    hips: float = 1.0
    arms: float = 1.0
    legs: float = 1.0
    neck: float = 1.0
    bust: float = 0.0


MALE = Build()
FEMALE = Build(chest=0.86, waist=0.8, hips=1.02, arms=0.8, legs=0.93, neck=0.78, bust=0.036)


def _blend(joints, borders, value):
    """Shares a point among a chain of joints; each border is the stretch where two of them meet."""
    weights, left = {}, 1.0
    for joint, border in zip(joints, borders):
        passed = float(smoothstep(*border, value))
        weights[joint], left = left * (1 - passed), left * passed
    return {**weights, joints[-1]: left}


def arm_distance(point):
    return (sided(point, 1 if point.x > 0 else -1) - SHOULDER).dot(ARM_AXIS)


def _arm_weights(point):
    borders = [(UPPER_ARM - 0.045, UPPER_ARM + 0.045), (WRIST - 0.04, WRIST + 0.015)]
    borders.append((WRIST + PALM - 0.025, WRIST + PALM + 0.035))
    return _blend(["UpperArm.R", "Forearm.R", "Hand.R", "Fingers.R"], borders, arm_distance(point))


def _leg_weights(point):
    return _blend(["Foot.R", "Shin.R", "Thigh.R"], [(0.07, 0.15), (0.46, 0.56)], point.y)


def _hip_weights(point):
    legs = 1 - float(smoothstep(0.78, 1.0, point.y))
    right = float(smoothstep(-0.035, 0.035, point.x)) if point.y > 0.76 else float(point.x > 0)
    return {"Hips": 1 - legs, "Thigh.R": legs * right, "Thigh.L": legs * (1 - right)}


def _shirt_weights(point):
    side = "R" if point.x > 0 else "L"
    below_arm = (sided(point, 1 if point.x > 0 else -1) - SHOULDER).dot(PALM_NORMAL)
    arm = float(smoothstep(-0.075, 0.075, arm_distance(point)) * (1 - smoothstep(0.075, 0.135, below_arm)))
    collar = float(smoothstep(0.05, 0.17, abs(point.x)) * smoothstep(1.25, 1.42, point.y))
    trunk = _blend(["Hips", "Spine", "Chest"], [(1.0, 1.14), (1.15, 1.33)], point.y)
    hips = trunk.pop("Hips")
    trunk.update({joint: weight * hips for joint, weight in _hip_weights(point).items()})
    weights = {joint: weight * (1 - collar) * (1 - arm) for joint, weight in trunk.items()}
    return {**weights, f"Collar.{side}": collar * (1 - arm), f"UpperArm.{side}": arm}


def _arm_ring(distance, radius, count, depth=None):
    return oval(along_arm(distance), PALM_NORMAL * radius, Z * (depth or radius), count)


def _aligned(cage, ring, points):
    """`points` reordered so that they face the points of `ring` without a twist."""
    orders = [order[i:] + order[:i] for order in (points, points[::-1]) for i in range(len(points))]
    return min(orders, key=lambda o: sum((cage.points[i] - p).length_squared for i, p in zip(ring, o)))


def shirt(build):
    cage = Surface()
    sections = (  # height, half width, half depth, forward shift, factor, rise of the sides
        (0.955, 0.150, 0.105, -0.004, build.hips, 0),
        (0.925, 0.192, 0.140, -0.004, build.hips, 0.008),
        (0.965, 0.186, 0.136, -0.004, build.hips, 0),
        (1.090, 0.160, 0.116, 0.002, build.waist, 0),
        (1.200, 0.176, 0.126, 0.002, (build.waist + build.chest) / 2, 0),
        (1.310, 0.194, 0.142, 0.004, build.chest, 0),
        (1.405, 0.200, 0.134, -0.004, build.chest, 0),
        (1.470, 0.180, 0.098, -0.014, 1, 0.028),
        (1.515, 0.082, 0.080, -0.008, (1 + build.neck) / 2, 0.016),
        (1.535, 0.072, 0.072, -0.008, (1 + build.neck) / 2, 0.006),
    )
    rings = []
    for height, width, depth, shift, factor, rise in sections:
        points = oval(
            (0, height, shift), X * width * factor, Z * -depth * factor, 12, 2.35 if width > 0.1 else 2
        )
        for point in points:
            point.y += rise * (point.x / width / factor) ** 2
            if height > 1.5:
                point.y -= 0.3 * max(point.z + 0.02, 0)
        rings.append(cage.ring(points))
    armholes = {(row, column) for row in (5, 6) for column in (2, 3, 8, 9)}
    cage.bridge(rings, (0.01, 0.99, 0.99, 0.27), armholes)

    for sign, middle, area in ((1, 3, (0.01, 0.01, 0.49, 0.25)), (-1, 9, (0.51, 0.01, 0.99, 0.25))):
        border = ((5, -1), (5, 0), (5, 1), (6, 1), (7, 1), (7, 0), (7, -1), (6, -1))
        sleeve = [[rings[row][middle + step] for row, step in border]]
        for distance, radius in (
            (0.04, 0.083),
            (0.14, 0.073),
            (SLEEVE_END + 0.012, 0.071),
            (SLEEVE_END, 0.05),
        ):
            points = [sided(p, sign) for p in _arm_ring(distance, radius * (0.15 + 0.85 * build.arms), 8)]
            sleeve.append(cage.ring(_aligned(cage, sleeve[-1], points)))
        cage.bridge(sleeve, area)

    def bust(p):
        swell = bump(p.y - 1.325, 0.07) * bump(abs(p.x) - 0.06, 0.085) * (p.z > 0)
        return p + Z * build.bust * float(swell)

    return cage.facing_out().subdivided().moved(bust).weighted(_shirt_weights)


def shorts(build):
    cage = Surface()
    seat = [
        cage.ring(oval((0, height, -0.006), X * width * build.hips, Z * -depth * build.hips, 12, 2.35))
        for height, width, depth in ((0.99, 0.15, 0.105), (0.87, 0.192, 0.132))
    ]
    cage.bridge(seat, (0.01, 0.01, 0.99, 0.3))
    crotch = cage.ring([(0, 0.785, 0)])
    halves = (
        (1, seat[1][:7], (0.01, 0.34, 0.49, 0.99)),
        (-1, seat[1][6:] + seat[1][:1], (0.51, 0.34, 0.99, 0.99)),
    )
    for sign, half, area in halves:
        leg = [(half + crotch)]
        for height, radius in (
            (0.77, 0.106),
            (0.66, 0.103),
            (SHORTS_HEM - 0.012, 0.102),
            (SHORTS_HEM + 0.02, 0.06),
        ):
            radius *= build.legs
            points = oval((sign * 0.106, height, 0.004), X * radius, Z * radius * 1.12, 8)
            leg.append(cage.ring(_aligned(cage, leg[-1], points)))
        cage.bridge([ring[::-1] for ring in leg][::-1], area)
    return cage.facing_out().subdivided().weighted(_hip_weights)


def _leg(sections, factor, area):
    """A stretch of the right leg from (height, half width, half depth, forward shift) rows."""
    rings = [
        oval((0.117 - 0.024 * height, height, shift), X * width * factor, Z * -depth * factor, 10)
        for height, width, depth, shift in sections
    ]
    return loft(rings, area).weighted(_leg_weights)


def socks(build):
    sections = (
        (0.075, 0.038, 0.044, -0.002),
        (0.150, 0.037, 0.042, -0.002),
        (0.240, 0.048, 0.055, -0.004),
        (0.330, 0.063, 0.071, -0.012),
        (0.395, 0.063, 0.070, -0.010),
        (0.410, 0.066, 0.072, -0.008),
        (SOCK_TOP, 0.062, 0.067, -0.002),
        (SOCK_TOP + 0.004, 0.050, 0.054, 0),
    )
    return _leg(sections, build.legs, (0.02, 0.98, 0.98, 0.02)).with_left_side()


def shoes(build):
    sections = (  # distance forward, half width, height
        (-0.058, 0.030, 0.105),
        (-0.030, 0.043, 0.122),
        (0.025, 0.045, 0.122),
        (0.075, 0.049, 0.092),
        (0.135, 0.054, 0.066),
        (0.185, 0.045, 0.053),
        (0.212, 0.026, 0.042),
    )
    profile = ((0, 0), (0.9, 0), (1.03, 0.2), (0.95, 0.6), (0.58, 0.92), (0, 1))
    profile += tuple((-x, y) for x, y in profile[-2:0:-1])
    rings = [
        [
            Vector((FOOT_X + x * width * build.legs, y * height + (1 - y) * max(z - 0.14, 0) * 0.16, z))
            for x, y in profile
        ]
        for z, width, height in sections
    ]
    boot = loft(
        [Vector((FOOT_X, 0.04, -0.07)), *rings, Vector((FOOT_X, 0.025, 0.221))], (0.02, 0.02, 0.98, 0.98)
    )
    return boot.weighted(lambda p: _blend(["Foot.R", "Toes.R"], [(0.1, 0.16)], p.z)).with_left_side()


def limbs(build):
    """The bare stretches of arm and leg."""
    arm_rows = (
        (0.15, 0.053, 0.056),
        (0.21, 0.050, 0.055),
        (0.262, 0.042, 0.044),
        (0.30, 0.042, 0.043),
        (0.355, 0.045, 0.049),
        (0.44, 0.034, 0.039),
        (WRIST - 0.02, 0.024, 0.031),
        (WRIST + 0.01, 0.021, 0.030),
    )
    rings = [_arm_ring(at, radius * build.arms, 8, depth * build.arms) for at, radius, depth in arm_rows]
    arm = loft(rings, (0.01, 0.77, 0.24, 0.99)).weighted(_arm_weights)
    knee_rows = (
        (0.44, 0.054, 0.058, -0.002),
        (0.48, 0.055, 0.060, 0.002),
        (0.515, 0.058, 0.065, 0.006),
        (0.555, 0.064, 0.069, 0.005),
        (0.61, 0.075, 0.082, 0.006),
        (0.70, 0.080, 0.088, 0.004),
    )
    return arm.add(_leg(knee_rows, build.legs, (0.26, 0.77, 0.49, 0.99))).with_left_side()


def _hand(size, padding, area, cuff=()):
    left, top, right, bottom = area
    split = left + (right - left) * 0.48

    def at(along, forward=0.0, inward=0.0):
        return along_arm(WRIST + along * size) + (Z * forward + PALM_NORMAL * inward) * size

    rows = (*cuff, (-0.006, 0.020, 0.029), (0.04, 0.022, 0.044), (0.092, 0.016, 0.048))
    rings = [
        oval(at(a), PALM_NORMAL * (t * size + padding), Z * (w * size + padding), 8, 2.6) for a, t, w in rows
    ]
    hand = loft([*rings, at(0.108)], (left, top, split, bottom))
    digits = [
        [
            at(0.08, z),
            at(0.08 + 0.55 * n, z * 1.13, 0.003),
            at(0.08 + 0.92 * n, z * 1.22, 0.012),
            at(0.08 + n, z * 1.23, 0.015),
        ]
        for z, n in ((0.034, 0.096), (0.0115, 0.104), (-0.0115, 0.097), (-0.034, 0.08))
    ]
    digits.append(
        [at(0.02, 0.02, 0.004), at(0.056, 0.058, 0.014), at(0.092, 0.072, 0.022), at(0.102, 0.074, 0.024)]
    )
    for i, path in enumerate(digits):
        radii = (0.02, 0.0145, 0.012) if i == 4 else (0.0138, 0.0128, 0.011)
        start, width = split + (right - split) * (i + 0.2) / 5, (right - split) * 0.15
        hand.add(
            strand(
                path,
                [r * size + padding / 2 for r in radii],
                PALM_NORMAL,
                (start, top, start + width, bottom),
            )
        )
    return hand.weighted(_arm_weights).with_left_side()


def hands(build):
    return _hand(0.5 + 0.5 * build.arms, 0, (0.51, 0.77, 0.74, 0.99))


def gloves(_build):
    cuff = ((-0.062, 0.02, 0.024), (-0.06, 0.028, 0.033), (-0.014, 0.026, 0.032))
    return _hand(1.16, 0.005, (0.02, 0.02, 0.98, 0.98), cuff)
