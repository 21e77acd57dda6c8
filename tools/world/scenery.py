"""What lies beyond the stands: the sky, and the small models that the views are composed of.

A view is modelled as the striker sees it over the end stand, 40 wide and from 12 to 38 high, facing -z.
"""

import math

import numpy as np

from mesh import UP, circle, mix, rgb, vec

FRONT = vec(0, 0, -1)
SKY_RADIUS = 420


def add_sky(mesh, theme):
    elevations = [math.radians(degrees) for degrees in (-1, 2, 4.2, 7.5, 13, 40, 90)]
    colors = [rgb(color) for color in (theme.sky[0], *theme.sky, theme.sky[-1])]
    rings = [[vec(c * math.cos(e), math.sin(e), s * math.cos(e)) * SKY_RADIUS for c, s in circle(20)] for e in elevations]
    for low, high, low_color, high_color in zip(rings, rings[1:], colors, colors[1:]):
        for i in range(len(low)):
            mesh.face([low[i - 1], low[i], high[i], high[i - 1]], [low_color] * 2 + [high_color] * 2, -low[i], lit=False)


def add_land(mesh, theme):
    """The ground outside the turf, out to the horizon."""
    inner = [vec(x, -0.05, z) for x, z in ((-45, -62), (45, -62), (45, theme.back_wall + 2), (-45, theme.back_wall + 2))]
    outer = [np.sign(corner) * vec(SKY_RADIUS, 0.05, SKY_RADIUS) for corner in inner]
    near = rgb(theme.grass) * 0.72
    for i in range(4):
        mesh.face([inner[i - 1], inner[i], outer[i], outer[i - 1]], [near] * 2 + [mix(near, rgb(theme.sky[0]), 0.6)] * 2, UP)


def cloud(mesh, theme, foot, width):
    top, under = (rgb(color) for color in theme.cloud)
    for i, (offset, radius) in enumerate(((-0.36, 0.15), (0.34, 0.17), (0.13, 0.25), (-0.13, 0.21))):
        arc = [vec(math.cos(a), math.sin(a) * 0.85, 0) * radius * width for a in np.linspace(0, math.pi, 9)]
        colors = [mix(under, top, min(1, point[1] / (0.12 * width))) for point in arc]
        mesh.face([foot + vec(offset * width, 0, -0.2 * i) + point for point in arc], colors, FRONT, lit=False)


def tower(mesh, foot, width, height, color, window, spire=0.0):
    """An office block with bands of glass."""
    mesh.box(foot, (width, height, width), color * 0.8, top=color)
    mesh.face([foot + vec(x * width, y, -width / 2 - 0.05) for x, y in ((0.28, 0), (0.5, 0), (0.5, height), (0.28, height))],
              color * 0.68, FRONT)
    for y in np.arange(height - 1.3, 9, -1.25):
        mesh.panel(foot + vec(-0.1 * width, y, -width / 2 - 0.1), width * 0.62, 0.55, window, FRONT)
    if spire:
        mesh.box(foot + UP * height, (width * 0.62, spire * 0.25, width * 0.62), color)
        mesh.lathe(foot + UP * (height + spire * 0.25), [(width * 0.28, 0), (0.14, spire * 0.3), (0, spire * 0.75)], color, 4)


def hill(mesh, rng, foot, radius, height, low, high, roundness=0.6):
    """Faceted; a small `roundness` gives a dome and 1 a cone."""
    levels = (0, 0.3, 0.55, 0.75, 0.9, 0.975, 1)
    rings = [[foot + vec(c, 0, s * 0.6) * radius * (1 - t) ** roundness * rng.uniform(0.9, 1.1) + UP * height * t
              for c, s in circle(9, level * 0.12)] for level, t in enumerate(levels)]
    mesh.loft(rings, [mix(low, high, t * t) for t in levels], cap=False)


def house(mesh, foot, width, height, color, roof, window):
    mesh.box(foot, (width, height, width), color)
    if roof is not None:
        mesh.lathe(foot + UP * height, [(width * 0.8, 0), (0, width * 0.42)], roof, 4)
    for x in (-0.22, 0.22):
        mesh.panel(foot + vec(x * width, height - width * 0.45, -width / 2 - 0.05), width * 0.2, width * 0.27, window, FRONT)


def arch(mesh, foot, width, height, color):
    curve = [foot + vec(math.cos(a) * width / 2, height - width / 2 + math.sin(a) * width / 2, 0) for a in np.linspace(0, math.pi, 7)]
    mesh.face([foot + vec(width / 2, 0, 0), *curve, foot - vec(width / 2, 0, 0)], color, FRONT, lit=False)


def clock(mesh, centre, radius):
    dark = rgb(0x232A44)
    mesh.disc(centre, radius * 1.15, dark, FRONT)
    mesh.disc(centre + FRONT * 0.05, radius, rgb(0xFFF1BE), FRONT)
    for hand in (vec(0, 0.8, 0), vec(0.5, -0.25, 0)):
        mesh.rod(centre + FRONT * 0.1, centre + FRONT * 0.1 + hand * radius, radius * 0.09, dark)


def palm(mesh, foot, height, lean):
    spine = [foot + vec(lean * t * t, height * t, 0) for t in np.linspace(0, 1, 5)]
    for start, end in zip(spine, spine[1:]):
        mesh.rod(start, end, height * 0.016, rgb(0x9A7146))
    for i, angle in enumerate(np.linspace(-0.35, math.pi + 0.35, 7)):
        reach = vec(math.cos(angle), math.sin(angle) * 0.9, 0) * height * 0.22
        rib = [spine[-1] + reach * t - UP * height * 0.085 * t * t + FRONT * (0.5 + 0.05 * i) for t in (0, 0.35, 0.7, 1)]
        across = np.cross(reach, FRONT)
        edges = [across * width for width in (0.02, 0.15, 0.13, 0)]
        for k in range(3):
            for side, green in ((1, rgb(0x2FAE4A)), (-1, rgb(0x168040))):
                mesh.face([rib[k], rib[k + 1], rib[k + 1] + edges[k + 1] * side, rib[k] + edges[k] * side], green, FRONT, lit=False)


def tree(mesh, foot, height, green):
    mesh.lathe(foot, [(height * 0.04, 0), (height * 0.03, height * 0.35)], rgb(0x7A5636), 4)
    crown = [(0.14, 0.27), (0.3, 0.42), (0.32, 0.62), (0.2, 0.88), (0, 1)]
    mesh.lathe(foot, [(r * height, y * height) for r, y in crown], [green * (0.62 + 0.5 * y) for _, y in crown], 7)


def fir(mesh, foot, height, green):
    for low, high, radius in ((0.1, 0.6, 0.24), (0.38, 0.82, 0.18), (0.62, 1, 0.12)):
        mesh.lathe(foot, [(radius * height, low * height), (0, high * height)], [green * 0.75, green * 1.1], 6)


def windmill(mesh, foot, height):
    mesh.lathe(foot, [(height * 0.27, 0), (height * 0.22, height)], rgb(0xFFF6EA))
    mesh.lathe(foot + UP * height, [(height * 0.26, 0), (0, height * 0.32)], rgb(0x5A3548))
    hub = foot + vec(0, height * 0.95, -height * 0.32)
    for c, s in circle(4, 0.6):
        arm, across = vec(c, s, 0) * height * 0.8, vec(-s, c, 0) * height * 0.17
        mesh.face([hub, hub + arm, hub + arm + across, hub + arm * 0.25 + across], rgb(0x6B3B44), FRONT, lit=False)


def balloon(mesh, foot, size, colors):
    profile = [(0.12, 0.3), (0.4, 0.68), (0.5, 0.95), (0.42, 1.22), (0.22, 1.38), (0, 1.42)]
    bands = [colors[i % len(colors)] for i in range(len(profile))]
    for low, high, color in zip(profile, profile[1:], bands):
        mesh.loft([[foot + vec(c * r, y, s * r) * size for c, s in circle(10)] for r, y in (low, high)], color, cap=False)
    mesh.box(foot + UP * size * 0.08, vec(0.16, 0.13, 0.16) * size, rgb(0x8A5E38))
