"""The full-screen backgrounds and the key art of the loading screen."""

import random
from functools import partial

from football import ball
from logo import logo
from svg import BLUE, GOLD, INK, LIME, WHITE, box, drawn, oval, polygon

WIDTH, HEIGHT = 540, 844
_MIDDLE = WIDTH / 2
_SHIRTS = ("#C3FD50", "#FFFFFF", "#4AB0FF", "#FF9412", "#6F86E8", "#4A62C9", "#4A62C9", "#FF6B8A")
_MENUS = {
    "backgrounds/menu": ("#1A2F8F", BLUE[1]),
    "non_retina/back_grounds/inventory_bg": ("#0F4A7A", "#2FD1C0"),
    "non_retina/back_grounds/light_blue_bg": ("#1E56C8", BLUE[0]),
    "non_retina/back_grounds/shop_bg": ("#45209A", "#C06BFF"),
    "non_retina/back_grounds/tier_bg": ("#16287F", "#4F7BFF"),
    "non_retina/back_grounds/spin_wheel_bg": ("#7A1E6E", "#FF7AC8"),
}


def _bowl(x, y):
    """Stands curve up towards the sides of the picture, the more the higher they are."""
    return y - ((x - _MIDDLE) / _MIDDLE) ** 2 * (470 - y) * 0.24


def _tier(top, bottom):
    across = range(0, WIDTH + 1, 30)
    return polygon([(x, _bowl(x, top)) for x in across] + [(x, _bowl(x, bottom)) for x in reversed(across)])


def _floodlight(p, x, y, lean):
    p.fill(polygon([(x - 26, y), (x + 26, y), (x + lean * 330, 600), (x + lean * 40, 600)]),
           p.linear((0, "#CFEBFF", 0.22), (1, "#CFEBFF", 0)))
    p.glow(x, y, 130, 120, "#8FCBFF", 0.7)

    def lamps(q):
        q.fill(box(-31, -18, 62, 36, 6), "#22357F")
        q.fill("".join(oval(column * 14 - 21, row * 15 - 7.5, 5.5) for column in range(4) for row in range(2)), WHITE)

    p.place(lamps, f"translate({x} {y}) rotate({lean * 12})")
    p.glow(x, y, 62, 46, WHITE, 0.75)


def _stands(p, dice):
    p.line("M112 190V300M428 190V300", "#16246B", 7)
    p.fill(_tier(278, 450), p.linear("#101B5C", "#1D3496"))
    crowd = {colour: [] for colour in _SHIRTS}
    for y in (*range(304, 350, 8), *range(368, 428, 8)):
        for x in range(y % 16 // 2, WIDTH, 8):
            crowd[dice.choice(_SHIRTS)].append(f"M{x + dice.randint(-1, 1)} {_bowl(x, y) + dice.uniform(-1, 1):.0f}v1")
    # A head to a shape: Qt's raster engine fills one shape of a hundred heads several times more slowly than
    # the hundred one by one, and no two heads meet.
    for colour, heads in crowd.items():
        p.group(heads, fill="none", stroke=colour, stroke_width=4.4, stroke_linecap="round", stroke_opacity=0.42)
    p.fill(_tier(272, 294), p.linear("#22378F", "#0A1242"))
    p.fill(_tier(270, 273), "#6FB6FF")
    p.fill(_tier(351, 361), "#0C1650")
    p.fill(_tier(355, 357), LIME[1], opacity=0.7)
    for x in range(20, WIDTH, 36):
        p.sparkle(x, round(_bowl(x, dice.randint(305, 420))), dice.randint(4, 8))
    for index, x in enumerate(range(0, WIDTH, 60)):
        p.fill(box(x, 430, 60, 20), "#1E5BE0" if index % 2 else "#12237A")
        p.line("".join(f"M{x + step} 436l5 4l-5 4" for step in (18, 28, 38)), WHITE if index % 2 else LIME[1], 2)


def _pitch(p):
    p.fill(box(0, 450, WIDTH, HEIGHT - 450), p.linear("#3FBF4F", "#1F9440", "#12662F"))
    top, depth = 450, 9
    while top < HEIGHT:
        p.fill(box(0, top, WIDTH, depth), "#04381C", opacity=0.14)
        top, depth = top + depth * 2.25, depth * 1.62
    p.line("M0 466H540M150 466L116 490H424L390 466M44 466L-70 540H610L496 466M170 540Q270 580 370 540", WHITE, 2.2,
           stroke_opacity=0.55)
    net = "".join(f"M{x} 408V464" for x in range(198, 346, 8)) + "".join(f"M192 {y}H348" for y in range(414, 464, 8))
    p.fill(box(190, 406, 160, 60), INK, opacity=0.35)
    p.line(net, WHITE, 0.7, stroke_opacity=0.45)
    p.line("M190 466V406H350V466", "#E6F0FF", 3.5)


def stadium(p):
    dice = random.Random(7)
    p.fill(box(0, 0, WIDTH, HEIGHT), p.linear((0, "#070D33", 1), (0.2, "#12267F", 1), (0.38, "#2B62DB", 1)))
    p.line("".join(f"M{dice.randint(0, WIDTH)} {dice.randint(10, 220)}h0.1" for _ in range(46)), WHITE, 1.6,
           stroke_opacity=0.5)
    _stands(p, dice)
    _pitch(p)
    _floodlight(p, 112, 186, 1)
    _floodlight(p, 428, 186, -1)
    p.glow(_MIDDLE, 570, 260, 100, "#E4FF9E", 0.4)
    p.fill(box(0, 590, WIDTH, HEIGHT - 590), p.linear((0, "#070D33", 0), (0.6, "#070D33", 0.72), (1, "#070D33", 0.95)))


def menu(top, light, p):
    p.fill(box(0, 0, WIDTH, HEIGHT), p.linear(top, "#101C5E", "#080E36"))
    p.glow(_MIDDLE, 130, 400, 330, light, 0.35)
    for x, width in ((250, 110), (390, 36), (450, 12), (720, 150)):
        p.fill(f"M{x} 0h{width}l-340 {HEIGHT}h{-width}Z", p.linear((0, WHITE, 0.05), (1, WHITE, 0.01)))
    p.line(oval(_MIDDLE, 600, 130) + "M0 600H540", WHITE, 3, stroke_opacity=0.035)


def key_art(p):
    """The logo over a ball in flight, on 390 by 600 units."""
    p.glow(195, 130, 195, 130, INK, 0.7)
    p.place(logo, "translate(15 8)")
    for path, colour in (("M176 338C20 370 40 510 226 558L236 420C120 420 90 372 176 338Z", BLUE[0]),
                         ("M176 338C50 372 70 480 204 528L230 444C120 430 90 372 176 338Z", LIME[1]),
                         ("M176 338C70 374 96 460 210 500L220 466C116 440 84 374 176 338Z", WHITE)):
        p.fill(path, p.linear((0, colour, 0.15), (0.7, colour, 0.9), (1, colour, 0.9)))
    p.glow(240, 488, 130, 112, LIME[0], 0.9)
    p.place(ball, "translate(163 411) scale(1.2)")
    for x, y, size in ((322, 420, 15), (340, 470, 8), (128, 532, 10), (70, 400, 7)):
        p.sparkle(x, y, size, GOLD[0])


def pictures():
    for name, colours in _MENUS.items():
        yield name, drawn(partial(menu, *colours), WIDTH, HEIGHT)
    yield "non_retina/loading/background/bg", drawn(stadium, WIDTH, HEIGHT)
    yield "non_retina/loading/background/composite", drawn(key_art, 390, 600, baked=True)
