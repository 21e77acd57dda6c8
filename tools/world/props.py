"""The goal, the ball, the target and the small meshes that effects are made of."""

import math

import numpy as np

from mesh import UP, WHITE, Mesh, circle, mix, rgb, vec

GOAL_WIDTH, GOAL_HEIGHT, GOAL_DEPTH, POST_RADIUS = 6.172, 2.32, 2.0, 0.06
BALL_RADIUS = 0.12
TARGET_RADIUS = 0.48
NET_CELL = 0.165
FRONT = vec(0, 0, -1)


def _grid(mesh, columns, rows, vertex, toward=None):
    """A sheet of `vertex(u, v)` -> (position, normal, uv, colour), for u and v from 0 to 1."""
    for i in range(columns):
        for j in range(rows):
            corners = [vertex((i + a) / columns, (j + b) / rows) for a, b in ((0, 0), (1, 0), (1, 1), (0, 1))]
            points, normals, uvs, colors = (list(column) for column in zip(*corners))
            mesh.face(points, colors, sum(normals) if toward is None else toward, uvs=uvs, normals=normals, lit=False)


def goal_frame():
    """The origin is the middle of the goal line. Posts and bar are one round tube with mitred corners."""
    mesh, half = Mesh(), GOAL_WIDTH / 2
    path = [(vec(-half, 0, 0), vec(-1, 0, 0)), (vec(-half, GOAL_HEIGHT, 0), vec(-1, 1, 0)),
            (vec(half, GOAL_HEIGHT, 0), vec(1, 1, 0)), (vec(half, 0, 0), vec(1, 0, 0))]
    steps = circle(12)
    for (start, start_out), (end, end_out), outward in zip(path, path[1:], (vec(-1, 0, 0), UP, vec(1, 0, 0))):
        for pair in zip(steps, steps[1:] + steps[:1]):
            normals = [outward * c + vec(0, 0, s) for c, s in pair]
            colors = [np.minimum(mesh.light(normal) * 1.12, 1) for normal in normals]
            low, high = ([point + (out * c + vec(0, 0, s)) * POST_RADIUS for c, s in pair]
                         for point, out in ((start, start_out), (end, end_out)))
            mesh.face(low + high[::-1], colors + colors[::-1], sum(normals), lit=False)

    steel = rgb(0x33415E)
    back = [vec(side * half, 0.02, GOAL_DEPTH) for side in (-1, 1)]
    mesh.rod(*back, 0.025, WHITE * 0.9)
    for corner in back:
        stay = corner + vec(np.sign(corner[0]) * 0.12, 0, 0.5)
        mesh.rod(corner, corner - vec(0, 0, GOAL_DEPTH), 0.025, WHITE * 0.9)
        mesh.rod(stay, stay + UP * (GOAL_HEIGHT + 0.2), 0.028, steel, sides=6)
        mesh.rod(stay + UP * (GOAL_HEIGHT + 0.17), corner + UP * (GOAL_HEIGHT - 0.02), 0.01, WHITE)
    return mesh


def goal_net():
    """A normal is the way its vertex gives when the ball strikes; the hems, which are tied down, have vertex alpha 0."""
    mesh, half = Mesh(), GOAL_WIDTH / 2

    def sheet(origin, across, along, outward, sag, columns, rows, light):
        def vertex(u, v):
            slack = (math.sin(math.pi * u) * math.sin(math.pi * v) + 1e-9) ** 0.5
            uv = (u * np.linalg.norm(across) / NET_CELL, v * np.linalg.norm(along) / NET_CELL)
            return origin + across * u + along * v - outward * sag * slack, outward, uv, vec(*WHITE * light, slack)

        _grid(mesh, columns, rows, vertex)

    width, height, depth = vec(GOAL_WIDTH, 0, 0), UP * GOAL_HEIGHT, vec(0, 0, GOAL_DEPTH)
    sheet(vec(-half, 0, GOAL_DEPTH), width, height, -FRONT, 0.05, 22, 9, 0.93)
    sheet(vec(-half, GOAL_HEIGHT, 0), width, depth, UP, 0.13, 12, 5, 1)
    for side in (-1, 1):
        sheet(vec(side * half, 0, 0), depth, height, vec(side, 0, 0), 0.04, 6, 7, 0.97)
    return mesh


def goal_shadow():
    mesh, half, cast = Mesh(), GOAL_WIDTH / 2, vec(0.9, 0, 1.1)

    def patch(corners, alpha, height):
        mesh.face([corner + UP * height for corner in corners], vec(0.02, 0.1, 0.06, alpha), UP, lit=False)

    left, right, post, bar = vec(-half, 0, 0), vec(half, 0, 0), vec(0.07, 0, 0), vec(0, 0, 0.2)
    patch([left, right, right + vec(0.3, 0, GOAL_DEPTH + 0.4), left + vec(0, 0, GOAL_DEPTH + 0.4)], 0.14, 0.002)
    for foot in (left, right):
        patch([foot - post, foot + post, foot + cast + post, foot + cast - post], 0.3, 0.004)
    patch([left + cast, right + cast, right + cast + bar, left + cast + bar], 0.25, 0.004)
    return mesh


def ball():
    def vertex(u, v):
        normal = vec(math.sin(math.pi * v) * math.cos(math.tau * u), math.cos(math.pi * v),
                     math.sin(math.pi * v) * math.sin(math.tau * u))
        return normal * BALL_RADIUS, normal, (u, v), WHITE

    mesh = Mesh()
    _grid(mesh, 24, 14, vertex)
    return mesh


def target():
    """A bull's-eye that faces the striker, with a dark rim to set it off from the net."""
    mesh, red = Mesh(), rgb(0xF0353F)
    rings = [(1, rgb(0x18244A)), (0.94, red), (0.74, WHITE), (0.55, red), (0.36, WHITE), (0.19, rgb(0xFFC61F))]
    for layer, (share, color) in enumerate(rings):
        points = [vec(c, s, 0) * TARGET_RADIUS * share + FRONT * 0.004 * layer for c, s in circle(32)]
        mesh.face(points, [color * (0.93 + 0.14 * point[1] / TARGET_RADIUS) for point in points], FRONT, lit=False)
    mesh.disc(vec(0, 0, 0), TARGET_RADIUS, rings[0][1], -FRONT, 32)
    return mesh


def shard():
    """A wedge of a broken target, 1 long."""
    mesh = Mesh()
    left, right, tip = vec(-0.35, 0.5, 0), vec(0.4, 0.35, 0), vec(0, -0.5, 0)
    for low, high, color in ((0, 0.4, rgb(0xF0353F)), (0.4, 0.7, WHITE), (0.7, 1, rgb(0xF0353F))):
        points = [mix(tip, left, low), mix(tip, right, low), mix(tip, right, high), mix(tip, left, high)]
        mesh.face(points, color, FRONT, uvs=[(0.5, 0.5)] * 4, lit=False)
    return mesh


def quad():
    """Upright, 1 by 1 about the origin, and facing -z."""
    mesh = Mesh()
    _grid(mesh, 1, 1, lambda u, v: (vec(u - 0.5, 0.5 - v, 0), FRONT, (u, v), WHITE))
    return mesh


def flag_cloth():
    """1.5 by 1, hanging from the origin along +x."""
    mesh = Mesh()
    _grid(mesh, 8, 2, lambda u, v: (vec(1.5 * u, -v, 0), FRONT, (u, v), WHITE))
    return mesh


def flag_pole():
    mesh = Mesh()
    mesh.rod(vec(0, -2.6, 0), vec(0, 0.05, 0), 0.035, rgb(0xE8ECF2))
    mesh.lathe(vec(0, 0.03, 0), [(0, 0), (0.07, 0.07), (0, 0.14)], rgb(0xFFC61F), 5)
    return mesh
