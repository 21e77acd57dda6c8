"""The turf and its markings. The centre spot is the origin and the goal that is shot at stands at +z."""

import math

import numpy as np

from mesh import UP, Mesh, rgb, vec

GOAL_LINE = 52.45
TOUCH_LINE = 34.0
SIDE_WALL = 39.0
FAR_WALL = -58.0
STRIPE = GOAL_LINE / 19
# The turf lies a little low, so that lines and shadows never flicker through it.
TURF_Y, LINE_Y, SHADOW_Y = -0.02, -0.008, 0.002
CHALK = rgb(0xF4FAEE)
# About where the keeper's camera stands, behind the goal.
KEEPER_EYE = GOAL_LINE + 22


def turf(theme):
    """Mown bands in vertex colours, over a grass texture stretched along z, since it is always seen at a slant."""
    mesh = Mesh()
    lanes = np.concatenate([[-46], (np.arange(-7, 7) + 0.5) * 2 * STRIPE, [46]])
    if theme.mowing == "stripes":
        lanes = np.array([-46, -20, -7, 0, 7, 20, 46])
    for row in range(-23, math.ceil((theme.back_wall + 3) / STRIPE)):
        for lane, (left, right) in enumerate(zip(lanes, lanes[1:])):
            dark = {"stripes": 0.13 * (row % 2), "checks": 0.1 * (row % 2) + 0.06 * (lane % 2),
                    "lanes": 0.11 * (lane % 2) + 0.05 * (row // 2 % 2)}[theme.mowing]
            corners = [(left, row * STRIPE), (right, row * STRIPE), (right, (row + 1) * STRIPE), (left, (row + 1) * STRIPE)]
            colors = [vec(1 - 1.25 * dark, 1 - dark, 1 - dark) * _pool_of_light(x, z) for x, z in corners]
            mesh.face([(x, TURF_Y, z) for x, z in corners], colors, UP, uvs=[(x / 3, z / 11) for x, z in corners], lit=False)
    return mesh


def _pool_of_light(x, z):
    """Brightest in the penalty area, which draws the eye there."""
    return 0.8 + 0.2 * math.exp(-((x / 30) ** 2) - ((z - 44) / (15 if z > 44 else 22)) ** 2)


def _line(mesh, points):
    # Lines across the pitch are seen edge-on and would vanish at their true width, the far ones most of all.
    # From the keeper's camera, high behind the goal, they must still be over a pixel deep on the smallest
    # screen, which has no multisampling, or they break into dashes: their depth grows with the square of the
    # distance from it.
    points = [vec(x, LINE_Y, z) for x, z in points]
    edges = []
    for i, point in enumerate(points):
        along = points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)]
        across = np.cross(UP, along / np.linalg.norm(along))
        depth = max(0.09 + max(0, 25 - point[2]) * 0.006, 7e-5 * (KEEPER_EYE - point[2]) ** 2)
        half = across * vec(0.06 if point[2] > 20 else 0.09, 0, depth)
        edges.append((point - half, point + half))
    for (a, b), (d, c) in zip(edges, edges[1:]):
        mesh.face([a, b, c, d], CHALK, UP, lit=False)


def _arc(x, z, radius, start, end, steps):
    return [(x + radius * math.sin(a), z + radius * math.cos(a)) for a in np.linspace(start, end, steps + 1)]


def _spot(mesh, z):
    mesh.face([(x, LINE_Y, z) for x, z in _arc(0, z, 0.16, 0, math.tau, 12)[:-1]], CHALK, UP, lit=False)


def add_markings(mesh):
    _line(mesh, [(-TOUCH_LINE, 0), (TOUCH_LINE, 0)])
    _line(mesh, _arc(0, 0, 9.15, 0, math.tau, 48))
    _spot(mesh, 0)
    for end in (-1, 1):
        goal_line = end * GOAL_LINE
        _line(mesh, [(end * TOUCH_LINE, -GOAL_LINE), (end * TOUCH_LINE, GOAL_LINE)])
        _line(mesh, [(-TOUCH_LINE, goal_line), (TOUCH_LINE, goal_line)])
        for half_width, depth in ((20.16, 16.5), (9.16, 5.5)):
            front = goal_line - end * depth
            _line(mesh, [(-half_width, front), (half_width, front)])
            for x in (-half_width, half_width):
                _line(mesh, [(x, goal_line), (x, front)])
        _spot(mesh, goal_line - end * 11)
        inward, opening = (math.pi if end > 0 else 0), math.acos(5.5 / 9.15)
        _line(mesh, _arc(0, goal_line - end * 11, 9.15, inward - opening, inward + opening, 28))
        for side in (-1, 1):
            corner = vec(side * TOUCH_LINE, 0, goal_line)
            _line(mesh, _arc(corner[0], goal_line, 1, inward, inward + side * end * math.pi / 2, 5))
            mesh.rod(corner, corner + UP * 1.6, 0.03, CHALK)
            for toward in (vec(0, 0, 1), vec(0, 0, -1)):
                mesh.face([corner + UP * 1.6, corner + UP * 1.2, corner + vec(0.5, 1.4, 0)], rgb(0xFFD21F), toward)


def add_far_goal(mesh):
    """The other end's goal is only ever seen from afar, so a frame is enough."""
    left, right = vec(-3.1, 0, -GOAL_LINE), vec(3.1, 0, -GOAL_LINE)
    for start, end in ((left, left + UP * 2.32), (right, right + UP * 2.32), (left + UP * 2.32, right + UP * 2.32)):
        mesh.rod(start, end, 0.1, CHALK * 1.3)


def stand_shadow(theme):
    """The strip along the sunny touch line that the stand's shadow falls on."""
    mesh = Mesh()
    corners = [(-SIDE_WALL, FAR_WALL), (-15, FAR_WALL), (-15, theme.back_wall), (-SIDE_WALL, theme.back_wall)]
    mesh.face([(x, SHADOW_Y, z) for x, z in corners], vec(1, 1, 1), UP, uvs=[(0, 0), (1, 0), (1, 1), (0, 1)], lit=False)
    return mesh
