"""The landscape that each ground stands in."""

import math

import numpy as np

import scenery
from mesh import UP, circle, mix, rgb, vec
from scenery import FRONT


def _city(mesh, theme, rng, landmarks):
    glass = rgb(0xD8F1FF)
    for x in np.arange(-40, 41, 5.5 if landmarks else 16):
        mesh.box(vec(x, 0, 30), (5 if landmarks else 12, rng.uniform(18, 27), 4), rgb(0xB4DAF8), top=rgb(0x9CCBF6))
    blocks = [(-17, 4.4, 21, 0x5C8FD6, 0), (-11.5, 4.2, 25, 0xE9EEF5, 0), (-6.6, 4.6, 19, 0xD9785E, 0),
              (-1.5, 4.8, 23.5, 0x3F74C8, 8), (3.8, 4.2, 18, 0xF0D9B0, 0), (8.6, 4.2, 22.5, 0x49A6C9, 3.5),
              (14, 5, 17.5, 0x8497B8, 0), (20, 4.6, 24, 0xE9EEF5, 0), (-23.5, 5, 17, 0xF0D9B0, 0)]
    for x, width, height, color, spire in blocks if landmarks else [(x * 1.6, *rest) for x, *rest in blocks[::3]]:
        light = rgb(color).mean() > 0.75
        scenery.tower(mesh, vec(x, 0, rng.uniform(0, 6)), width, height, rgb(color), rgb(0x6FA3DC) if light else glass, spire)


def _coast(mesh, theme, rng, landmarks):
    for x, radius, height in ((-30, 26, 25), (-2, 26, 22), (30, 28, 24)):
        scenery.hill(mesh, rng, vec(x, 0, 40), radius, height, rgb(0x7FD3C0), rgb(0x69C2BC), 0.8)
    if not landmarks:
        return
    scenery.hill(mesh, rng, vec(7, 0, 18), 11, 30, rgb(0x1E9A4C), rgb(0x8CA388), 0.42)
    scenery.hill(mesh, rng, vec(-10, 0, 10), 20, 22.5, rgb(0x1C9448), rgb(0x55C255), 0.62)
    paints = [rgb(color) for color in (0xFF7A59, 0xFFD23F, 0x4FC3F7, 0xFF8FB8, 0xFFFFFF, 0xB388FF)]
    for row, count in enumerate((10, 8, 5, 2)):
        for i in range(count):
            foot = vec(-10 + (i - count / 2 + 0.5) * 2 + rng.uniform(-0.3, 0.3), 11 + row * 1.7 + rng.uniform(0, 0.7), row - 3)
            scenery.house(mesh, foot, 1.7, 1.9, paints[rng.integers(len(paints))] * 1.1, None, rgb(0x2C4A66))
    for x, height, lean in ((15.5, 19, -2), (19.5, 17, 1.5), (-21, 19, 2), (3, 16, -1)):
        scenery.palm(mesh, vec(x, 0, -14), height, lean)


def _old_town(mesh, theme, rng, landmarks):
    for x, radius, height in ((-30, 34, 21), (4, 30, 16), (32, 30, 22)):
        scenery.hill(mesh, rng, vec(x, 0, 40), radius, height, rgb(0xE58A80), rgb(0xB8608E), 0.9)
    if not landmarks:
        return
    mesh.disc(vec(1, 21.5, 70), 8.5, rgb(0xFFD98A), FRONT, 28)
    mesh.disc(vec(1, 21.5, 69), 7, rgb(0xFFF6CC), FRONT, 28)
    stone, tile, opening = rgb(0xF8CE96), rgb(0xD2552E), rgb(0x5E2F48)
    belfry = vec(-8, 0, 0)
    for width, height in ((4.2, 21), (3.1, 25)):
        mesh.box(belfry, (width, height, width), stone)
        mesh.box(belfry + UP * height, (width + 0.5, 0.4, width + 0.5), stone * 1.1)
    for x in (-0.9, 0.9):
        scenery.arch(mesh, belfry + vec(x, 17.6, -2.2), 1, 2.5, opening)
    scenery.arch(mesh, belfry + vec(0, 22, -1.65), 1.3, 2.4, opening)
    mesh.lathe(belfry + UP * 25.4, [(1.5, 0), (1.35, 1), (0.7, 1.9), (0.12, 2.3), (0, 3.8)], tile)
    for x in (-22, -18, -13, -3.5, 0.5):
        scenery.house(mesh, vec(x, 0, -3), 3.8, rng.uniform(14, 16.5), rgb(0xFFF0DC), tile, opening)
    scenery.hill(mesh, rng, vec(13, 0, 8), 22, 17, rgb(0x9A6A48), rgb(0xC08A4C))
    scenery.windmill(mesh, vec(9, 15.5, 2), 4.6)
    scenery.windmill(mesh, vec(19, 15, 4), 3.6)


def _mill_town(mesh, theme, rng, landmarks):
    brick, slate, lamp = rgb(0x5A4468), rgb(0x2A3560), rgb(0xFFD37A)
    for x in np.arange(-40, 41, 4.4 if landmarks else 7.5):
        width, height = 4.2, rng.uniform(14.5, 17.5) - (0 if landmarks else 6)
        scenery.house(mesh, vec(x, 0, 6), width, height, brick * rng.uniform(0.7, 1), slate, lamp)
        mesh.box(vec(x + 1.2, height, 6), (0.6, 2.3, 0.6), brick * 0.7)
    for _ in range(45 if landmarks else 14):
        centre = vec(rng.uniform(-42, 42), rng.uniform(24, 58), 75)
        mesh.disc(centre, rng.uniform(0.1, 0.22), rgb(0xE4ECFF), FRONT, 4)
    if not landmarks:
        return
    mesh.disc(vec(8, 31, 60), 3.3, rgb(0xFFF8DC), FRONT, 24)
    for x, y, radius in ((-1, 0.9, 0.7), (1.1, -0.4, 0.9), (-0.6, -1.6, 0.45)):
        mesh.disc(vec(8 + x, 31 + y, 59), radius, rgb(0xE6DFC4), FRONT, 10)
    stone = rgb(0x9A8AA0)
    mesh.box(vec(-7, 0, 0), (3.2, 21, 3.2), stone * 0.6, top=stone)
    mesh.box(vec(-7, 21, 0), (3.9, 3.9, 3.9), stone)
    mesh.lathe(vec(-7, 24.9, 0), [(3, 0), (1.2, 2), (0, 5.5)], slate * 1.6, 4)
    scenery.clock(mesh, vec(-7, 22.95, -2.1), 1.4)
    for x, height in ((3, 22), (5.2, 20)):
        mesh.lathe(vec(x, 0, 12), [(0.9, 0), (0.5, height), (0.7, height + 0.1), (0.7, height + 0.7)], brick, 6)


def _countryside(mesh, theme, rng, landmarks):
    for x, radius, height in ((-28, 30, 23), (6, 26, 27), (34, 30, 20)):
        scenery.hill(mesh, rng, vec(x, 0, 45), radius, height, rgb(0x8FC7C0), rgb(0xB4CFEA), 1.0)
    for x, radius, height in ((-18, 36, 14), (22, 40, 12)):
        scenery.hill(mesh, rng, vec(x, 0, 10), radius, height, rgb(0x58AE58), rgb(0x96D468))
    if landmarks:
        scenery.balloon(mesh, vec(-10, 22, 0), 4.4, [rgb(0xFF6B3D), rgb(0xFFF3D6)])


LANDSCAPES = {"usa": _city, "brazil": _coast, "spain": _old_town, "england": _mill_town, "training": _countryside}


def add_landscape(mesh, clouds, theme, rng):
    """The landmarks stand behind both ends, larger at the far one, whose stand is taller; the rest fills the ring."""
    for i, (c, s) in enumerate(circle(10)):
        at_end = i % 5 == 0
        view, sky = mesh.blank(), mesh.blank()
        LANDSCAPES[theme.name](view, theme, rng, at_end)
        for x, y, width in ((-17, 33, 15), (19, 38.5, 18), (-6, 54, 17)) if at_end else ((rng.uniform(-25, 25), rng.uniform(32, 60), 24),):
            scenery.cloud(sky, theme, vec(x, y, 55), width)
        scale = 1 if i == 0 else 1.55 if at_end else 1.5
        place = vec(s, 0, c) * (220 if i == 0 else 190)
        mesh.place(view, place, math.atan2(s, c), scale, haze=(rgb(theme.sky[1]), 0.12))
        clouds.place(sky, place, math.atan2(s, c), scale)


def add_training_ground(mesh, theme, rng):
    """A hedge, a fence, trees, a clubhouse and some kit left lying about."""
    wall, navy, lime = theme.back_wall, rgb(0x1B2C58), rgb(0xC3FD50)
    for x in (-42, 42):
        mesh.box(vec(x, 0, (wall - 60) / 2), (1.6, 1.6, wall + 62), rgb(0x24763A), top=rgb(0x3F9E45))
    for z in (-61, wall + 1.4):
        mesh.box(vec(0, 0, z), (85, 1.7, 1.6), rgb(0x24763A), top=rgb(0x45A848))
    for x in np.arange(-19.5, 20, 3):
        mesh.rod(vec(x, 0, wall + 0.3), vec(x, 3.4, wall + 0.3), 0.045, navy)
    for y in (2.3, 2.85, 3.4):
        mesh.rod(vec(-19.5, y, wall + 0.3), vec(19.5, y, wall + 0.3), 0.022, navy)

    greens = [rgb(color) for color in (0x3FA548, 0x62BC46, 0x2E9150, 0x8CC63F)]
    grove = [(x, wall + rng.uniform(10, 24), rng.uniform(5, 7.2)) for x in np.arange(-44, 45, 3.1) if not 0 < x < 6]
    grove += [(x, rng.uniform(-74, -66), rng.uniform(8, 13)) for x in np.arange(-44, 45, 5)]
    grove += [(x * rng.uniform(47, 54), z, rng.uniform(8, 12)) for x in (-1, 1) for z in np.arange(-55, wall, 10)]
    for x, z, height in grove:
        plant = scenery.fir if rng.random() < 0.3 else scenery.tree
        plant(mesh, vec(x, 0, z), height, greens[rng.integers(len(greens))])

    club = vec(3.4, 0, wall + 12)
    mesh.box(club, (6.4, 4.3, 4), rgb(0xE8B877))
    mesh.loft([[club + vec(x * w, y, z * d) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
               for w, d, y in ((3.7, 2.5, 4.3), (2.4, 0.05, 5.8))], rgb(0xE0603A))
    for x in (-2.2, -0.75, 0.75, 2.2):
        mesh.panel(club + vec(x, 2.7, -2.03), 1.05, 1.15, navy, FRONT)
        mesh.panel(club + vec(x, 2.78, -2.06), 0.89, 0.99, [rgb(0x6FB7EA)] * 2 + [rgb(0xCDEBFF)] * 2, FRONT)
    scenery.clock(mesh, club + vec(0, 5, -2.6), 0.42)

    for x, z in [(side * (3.9 + 0.25 * i), 56 + 3.2 * i) for side in (-1, 1) for i in range(5)]:
        orange = rgb(0xFF7A1F)
        mesh.box(vec(x, 0, z), (0.34, 0.03, 0.34), orange)
        mesh.lathe(vec(x, 0, z), [(0.13, 0), (0.025, 0.42)], [orange, mix(orange, lime, 0.2)])
