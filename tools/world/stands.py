"""The bowl: eight stands round the pitch, low behind the goal so that the sky and the town show over it."""

import numpy as np

from mesh import UP, Mesh, circle, mix, rgb, unit, vec
from pitch import FAR_WALL, SIDE_WALL

CROWD_TILE = (14.4, 7.2)  # The metres that one copy of a crowd texture covers.
BOARD_TILE = 16.0
LAMP = rgb(0xFFFDE8)
STEEL = rgb(0xC5CEDA)


class Stand:
    """One side of the bowl. A point on it is given along it (0 to 1), back from the boards and up, in metres."""

    def __init__(self, before, start, end, after):
        self.start, self.end = start, end
        self.length = np.linalg.norm(end - start)
        self.back = np.cross(unit(end - start), UP)
        self.mitres = [self._mitre(before, start), self._mitre(end, after)]

    def _mitre(self, start, end):
        between = self.back + np.cross(unit(end - start), UP)
        return between / np.dot(between, self.back)

    def at(self, along, back, up):
        return mix(self.start + self.mitres[0] * back, self.end + self.mitres[1] * back, along) + UP * up

    def from_middle(self, metres, back, up):
        return (self.start + self.end) / 2 + unit(self.end - self.start) * metres + self.back * back + UP * up

    def band(self, mesh, low, high, colors, tile=None, toward=None, lit=True):
        """A surface the length of the stand between two (back, up) places, fading from one colour to another."""
        points = [self.at(0, *low), self.at(1, *low), self.at(1, *high), self.at(0, *high)]
        colors = colors if isinstance(colors, list) else [colors, colors]
        uvs = None
        if tile:
            along = unit(self.end - self.start)
            uvs = [(np.dot(p - self.from_middle(0, 0, 0), along) / tile[0] + 0.125, (low[1] - p[1]) / tile[1]) for p in points]
        toward = UP * 0.5 - self.back if toward is None else toward
        mesh.face(points, [colors[0], colors[0], colors[1], colors[1]], toward, uvs=uvs, lit=lit)

    def spaced(self, gap):
        """Distances from the middle, `gap` apart, that leave the middle itself free."""
        count = int(self.length / 2 / gap + 0.5)
        return (np.arange(-count, count) + 0.5) * gap


class Bowl:
    """The meshes of a stadium's stands, one for each material."""

    def __init__(self, theme):
        self.theme = theme
        self.structure, self.detail = theme.mesh(), theme.mesh()
        self.crowd, self.seats, self.boards = Mesh(), Mesh(), Mesh()
        self.team = [rgb(color) for color in theme.team]
        self.wall = rgb(theme.wall)

        x, near, far, cut = SIDE_WALL, theme.back_wall, FAR_WALL, 6
        outline = [(cut - x, near), (x - cut, near), (x, near - cut), (x, far + cut), (x - cut, far), (cut - x, far),
                   (-x, far + cut), (-x, near - cut)]
        corners = [vec(x, 0, z) for x, z in outline]
        self.stands = [Stand(*(corners[(i + k) % 8] for k in (-1, 0, 1, 2))) for i in range(8)]
        self.goal_end, self.far_end = self.stands[0], self.stands[4]
        self.terrace_top = (9.0, 5.6) if near > 70 else (8.6, 5.15)
        for i, stand in enumerate(self.stands):
            self._add_stand(stand, covered=2 <= i <= 6)

    def _add_stand(self, stand, covered):
        stand.band(self.boards, (0, 0), (0.1, 1), vec(0.72, 0.74, 0.8), tile=(BOARD_TILE, 1), lit=False)
        stand.band(self.structure, (0.1, 1), (1.8, 1), self.wall * 0.35)
        stand.band(self.structure, (1.8, 1), (1.8, 1.42), [self.team[0] * 0.45, self.team[0] * 0.8])
        stand.band(self.structure, (1.8, 1.42), (1.8, 1.55), self.wall * 0.6, lit=False)
        back, top = self.terrace_top
        self._add_tier(stand, self.crowd, (1.9, 1.55), (back, top), 0.66, 1.05)
        stand.band(self.structure, (back, top), (back, top + 0.42), [self.team[0] * 0.8, self.team[0]], lit=False)
        stand.band(self.structure, (back, top + 0.42), (back, top + 0.55), self.team[1], lit=False)
        back, top = self._add_upper_tier(stand, back, top + 0.55) if covered else (back, top + 0.55)

        stand.band(self.structure, (back + 0.3, 0), (back + 0.3, top), [self.wall * 0.7, self.wall], toward=stand.back)
        for along, outward in ((0, stand.start - stand.end), (1, stand.end - stand.start)) if covered else ():
            side = [(self.terrace_top[0], 0), (back, 0), (back, top), (self.terrace_top[0], self.terrace_top[1] + 2.4)]
            self.structure.face([stand.at(along, *place) for place in side], self.wall, outward)

    def _add_tier(self, stand, mesh, low, high, low_light, high_light):
        light = rgb(self.theme.crowd_light)
        stand.band(mesh, low, high, [light * low_light, light * high_light], tile=CROWD_TILE, lit=False)
        steps = 8 if stand is self.goal_end else 1
        for metres in stand.spaced(8.6):
            for step in range(steps):
                (b0, u0), (b1, u1) = (mix(vec(*low), vec(*high), (step + k) / steps) for k in (0, 1))
                stair = [stand.from_middle(metres + side, b - 0.08, u) for side, b, u in
                         ((-0.3, b0, u0), (0.3, b0, u0), (0.3, b1, u1), (-0.3, b1, u1))]
                dark, bright = self.wall * light * 0.55, self.wall * light * 0.85
                self.structure.face(stair, [dark, dark, bright, bright], -stand.back, lit=False)

    def _add_upper_tier(self, stand, back, up):
        """Boxes, a second tier and the roof; returns where they end."""
        mesh, roof = self.structure, rgb(self.theme.roof)
        stand.band(mesh, (back, up), (back, up + 1.3), [rgb(0x16233F), rgb(0x2D4A78)], lit=False)
        for metres in stand.spaced(2.6):
            self.detail.panel(stand.from_middle(metres, back - 0.05, up + 0.2), 2, 0.85,
                              [rgb(0xFFE6A6)] * 2 + [rgb(0xC99A55)] * 2, -stand.back)
        stand.band(self.boards, (back, up + 1.3), (back, up + 2.3), vec(1, 1, 1), tile=(BOARD_TILE, 1), lit=False)
        rear, top = back + 8, up + 7.7
        self._add_tier(stand, self.seats, (back, up + 2.3), (rear, top), 1.0, 0.5)
        stand.band(mesh, (rear, top), (rear, top + 1), self.wall * 0.3)
        eaves = (back - 1, top + 1.5)
        stand.band(mesh, (rear, top + 1), eaves, [roof * 0.45, roof * 0.9], toward=-UP)
        stand.band(mesh, eaves, (eaves[0], eaves[1] + 0.8), [roof * 0.9, roof], lit=False)
        stand.band(mesh, (eaves[0], eaves[1] + 0.8), (rear + 0.3, top + 1), roof, toward=UP)
        for metres in stand.spaced(8.6):
            tip = stand.from_middle(metres, eaves[0], eaves[1])
            mesh.rod(stand.from_middle(metres, rear - 0.5, top - 0.5), tip, 0.16, roof)
            self.detail.panel(tip - stand.back * 0.1 + UP * 0.15, 2.2, 0.5, LAMP, -stand.back)
        return rear, top + 1

    def add_floodlights(self, glow, lattice):
        back = self.terrace_top[0] + 1.5
        reach = 5.2 if self.theme.back_wall > 70 else 4.5
        for side in (-1, 1):
            for stand, metres, behind, height, size in ((self.goal_end, reach, back, self.terrace_top[1] + 3.9, 0.42),
                                                        (self.goal_end, 36, back, 22, 1.3),
                                                        (self.far_end, 17, 19, 21.5, 1.25)):
                foot = stand.from_middle(side * metres, behind, 0)
                self._add_mast(foot, height, size, -stand.back, lattice)
                add_glow(glow, foot + UP * (height + size) - stand.back * 0.6, size * (4.6 if lattice else 3.2), -stand.back)

    def _add_mast(self, foot, height, size, toward, lattice):
        mesh, across = self.structure, vec(size, 0, 0)
        if lattice:
            legs = [[foot + UP * height * t + across * side * mix(1.6, 0.4, t) for t in np.linspace(0, 1, 13)] for side in (-1, 1)]
            for leg, other in (legs, legs[::-1]):
                mesh.rod(leg[0], leg[-1], size * 0.11, STEEL)
                for start, end in zip(leg[6:], other[7:]):
                    mesh.rod(start, end, size * 0.06, STEEL, sides=3)
        else:
            mesh.lathe(foot, [(size * 0.45, 0), (size * 0.18, height)], STEEL, sides=6)
        mesh.box(foot + UP * height, (size * 3.6, size * 2, size * 0.4), rgb(0x46536B))
        for column in (-1.5, -0.5, 0.5, 1.5):
            for row in (0.56, 1.44):
                centre = foot + UP * (height + row * size) + across * column * 0.85 + toward * size * 0.25
                mesh.disc(centre, size * 0.36, LAMP, toward, sides=8)


def add_glow(mesh, centre, radius, toward, color=LAMP, strength=0.95):
    """A halo: rings that fade outwards."""
    stops = [(0, strength), (0.3, strength * 0.55), (0.6, strength * 0.16), (1, 0)]
    steps = [vec(c, s, 0) * radius for c, s in circle(14)]
    for (inner, inner_alpha), (outer, outer_alpha) in zip(stops, stops[1:]):
        for a, b in zip(steps, steps[1:] + steps[:1]):
            colors = [vec(*color, inner_alpha)] * 2 + [vec(*color, outer_alpha)] * 2
            mesh.face([centre + a * inner, centre + b * inner, centre + b * outer, centre + a * outer], colors, toward, lit=False)
