"""The pictures of an online match: consumables, the tutorial's hand and arrows, and the rest of the HUD."""

import re
from functools import partial

from football import ball
from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, Picture, box, drawn, oval

_CYAN = ("#B8FBFF", "#22CFE8", "#0B7FB8")
_SLATE = ("#B9C4DE", "#7482AB", "#414D78")
_SKIN = ("#FFE3C4", "#FFC694", "#E89A62")


def _ball(p, x, y, size):
    p.place(ball, f"translate({x - size / 2} {y - size / 2}) scale({size / 128})")


def _boot(p, ramp):
    """Points to the right."""
    for x in (36, 50, 78, 92):
        p.solid(box(x, 84, 7, 10, 2), SILVER, 5)
    p.solid("M32 44Q44 52 56 42L62 54Q76 64 96 68Q108 72 104 84H32Q26 66 32 44Z", ramp)
    p.line("M31 84H104", WHITE, 5)
    p.line("M59 63l6-6M68 68l5-6M78 72l4-6", WHITE, 3.5)


def _arrow_head(p, x, y, degrees, ramp):
    p.place(lambda q: q.solid("M0-15L15 9H-15Z", ramp), f"translate({x} {y}) rotate({degrees})")


def rabona(p):
    p.band("M76 24L66 54L66 92", _SKIN, 14)
    p.band("M50 24L48 50L84 78", _SKIN, 14)
    p.band("M64 63L84 78", SILVER, 14)
    p.solid("M42 20H86L80 42H40Z", BLUE)
    p.solid("M74 90H58L42 98Q38 106 46 106H74Z", LIME, 6)
    p.solid("M78 84L90 72L108 72Q112 78 106 81L86 92Z", LIME, 6)


def shoe_lace(p):
    p.place(partial(_boot, ramp=RED), "translate(10 -14) rotate(18 40 40) scale(0.95)")
    _ball(p, 90, 42, 36)


def switch(p):
    p.band("M28 56A38 38 0 0 1 86 34", GOLD, 9)
    p.band("M100 72A38 38 0 0 1 42 94", SILVER, 9)
    _arrow_head(p, 90, 39, 135, GOLD)
    _arrow_head(p, 38, 89, -45, SILVER)
    _ball(p, 64, 64, 44)


def hologram(p):
    p.fill(oval(80, 52, 26), "#11F7FF", opacity=0.55)
    p.line(oval(80, 52, 26) + "M62 40H98M56 52H104M62 64H98", "#D6FEFF", 3)
    _ball(p, 50, 76, 58)


def camouflage(p):
    _ball(p, 64, 58, 68)
    p.solid("M24 92L22 62L38 78L42 48L56 76L68 52L76 78L92 52L92 80L108 66L102 92Q64 118 24 92Z", LIME, 6)


def power_shot(p):
    p.solid("M76 16L34 72H58L50 112L96 52H70Z", GOLD)


def accuracy_shot(p):
    for radius, ramp in ((36, SILVER), (24, RED), (11, SILVER)):
        p.solid(oval(64, 64, radius), ramp, 5)
    p.band("M64 20V38M64 90V108M20 64H38M90 64H108", (GOLD[1], GOLD[1]), 5, 6)


def curve_shot(p):
    p.band("M48 88Q110 78 72 38", GOLD, 12)
    _arrow_head(p, 66, 32, -48, GOLD)
    _ball(p, 44, 86, 44)


def smoke(p):
    _ball(p, 78, 46, 46)
    cloud = oval(40, 78, 17) + oval(58, 64, 20) + oval(88, 80, 16) + oval(66, 84, 19)
    p.rounded(cloud, INK, 7)
    p.fill(cloud, p.linear(*SILVER), fill_rule="nonzero")
    p.line("M50 80q6-9 16-4M76 74q8-6 15 0", SILVER[2], 3)


def wall(p):
    p.solid("M22 34L44 44V82L22 94Z", _CYAN, 6)
    p.solid("M106 34L84 44V82L106 94Z", _CYAN, 6)
    p.band("M60 104L80 72L64 48", GOLD, 6, 6)
    _ball(p, 62, 38, 34)


_CONSUMABLES = {rabona: RED, shoe_lace: ORANGE, switch: BLUE, hologram: PURPLE, camouflage: GREEN,
                power_shot: BLUE, accuracy_shot: RED, curve_shot: PURPLE, smoke: _SLATE, wall: BLUE}


def _medallion(symbol, ramp, p):
    p.fill(oval(64, 64, 63), INK)
    p.fill(oval(64, 64, 59), p.linear(*SILVER))
    p.fill(oval(64, 64, 54), p.radial(*ramp, centre=(0.5, 0.25), radius=0.8))
    p.place(symbol, "translate(3.2 3.2) scale(0.95)")


class _Greyed(Picture):
    """Draws in dull greys, whatever colours it is given."""

    def text(self):
        def grey(colour):
            red, green, blue = bytes.fromhex(colour[1])
            return "#" + f"{int(40 + 0.18 * red + 0.35 * green + 0.07 * blue):02X}" * 3

        return re.sub("#([0-9A-F]{6})", grey, super().text())


def consumable_ring(p):
    p.line(oval(64, 64, 55), WHITE, 16, opacity=0.3)
    p.line(oval(64, 64, 53), WHITE, 9)


def whistle(p):
    p.line(oval(104, 46, 11), INK, 11)
    p.line(oval(104, 46, 11), GOLD[1], 5)
    p.solid("M10 46H76A32 32 0 1 1 45 72L10 64Z", SILVER)
    p.fill(box(44, 46, 18, 9), INK)
    p.solid(oval(77, 78, 15), BLUE, 5)
    p.band("M52 32V18M36 34L28 22M68 34L76 22", (GOLD[1], GOLD[1]), 5, 6)


def wall_pane(p):
    p.fill(box(0, 0, 512, 128), p.linear((0, "#3DE0EA", 0.12), (1, "#3DE0EA", 0.5)))
    p.line("".join(f"M{x} 0V128" for x in range(32, 512, 32)) + "M0 32H512M0 64H512M0 96H512", "#B8FBFF", 1.5,
           opacity=0.6)
    p.line(box(2, 2, 508, 124), "#D6FEFF", 4)


def wall_glow(p):
    p.fill(box(0, 0, 128, 128), p.linear((0, "#6FF3FF", 0), (0.7, "#6FF3FF", 0.5), (1, "#D6FEFF", 0.95)))


def wall_end(p):
    """A pane's glowing edge, lying down, with chevrons that point the way a ball bounces off it."""
    p.fill(box(0, 0, 512, 100), p.linear((0, "#3DE0EA", 0), (0.75, "#3DE0EA", 0.7), (1, "#6FF3FF", 0.95)))
    p.fill(box(0, 80, 512, 20), "#E9FEFF")
    p.line("".join(f"M{x - 26} 58L{x} 30L{x + 26} 58" for x in range(64, 512, 128)), "#E9FEFF", 10)


def highlight(p):
    p.fill(oval(64, 64, 56), GOLD[0], opacity=0.35)
    p.line(oval(64, 64, 54), GOLD[0], 13)


def hand(p):
    p.line(oval(43, 16, 13), WHITE, 3, opacity=0.85)
    p.solid("M34 20A9 9 0 0 1 52 18L56 52A9 9 0 0 1 73 53A9 9 0 0 1 90 57A9 9 0 0 1 106 64L108 86Q108 98 102 108"
            "H58Q42 98 22 76A9 9 0 0 1 34 64L41 72Z", SILVER)
    p.line("M56 52l2 16M73 54l1 15M90 58v13", SILVER[2], 3)
    p.solid(box(54, 106, 52, 16, 4), LIME)


def _swipe(stem, tilt, p):
    """The overlay's hand follows these paths, from the bottom of the picture to its top."""
    p.line(stem, INK, 20, opacity=0.3)
    p.line(stem, WHITE, 13)
    p.line(stem, LIME[1], 7)
    p.place(lambda q: q.solid("M0-22L21 14L0 7L-21 14Z", LIME, 5), f"translate({100 - tilt * 0.42} 27) rotate({tilt})")


def pictures():
    folder = "non_retina/zure_vodor/customise/consumables"
    for symbol, ramp in _CONSUMABLES.items():
        yield f"{folder}/{symbol.__name__}", drawn(partial(_medallion, symbol, ramp))
        greyed = _Greyed()
        _medallion(symbol, ramp, greyed)
        yield f"{folder}/disabled_icons/{symbol.__name__}", greyed
    yield "hud/consumable_ring", drawn(consumable_ring)
    yield "hud/whistle", drawn(whistle)
    yield "hud/wall_pane", drawn(wall_pane, 512, 128)
    yield "hud/wall_end", drawn(wall_end, 512, 100)
    yield "hud/wall_glow", drawn(wall_glow)
    yield "tutorial/highlight", drawn(highlight)
    yield "tutorial/hand", drawn(hand)
    yield "tutorial/straight_swipe", drawn(partial(_swipe, "M100 278V34", 0), 200, 290)
    yield "tutorial/curved_swipe", drawn(partial(_swipe, "M108 278Q226 150 124 33", -40), 200, 290)
