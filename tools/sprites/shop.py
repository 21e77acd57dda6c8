"""The shop's coin packs and the pictures of the popup for a player who is short of coins or gems."""

from icons import coin, gem
from functools import partial

from svg import BLUE, GOLD, INK, LIME, ORANGE, PURPLE, WHITE, box, drawn, oval

_SACK = ("#F2C77E", "#C98A3E", "#8A5422")
_WOOD = ("#D88B4A", "#A85A26", "#6B3412")


def _coins(p, spots):
    for x, y, scale in spots:
        p.place(coin, f"translate({x} {y}) scale({scale})")


def _stack(p, x, bottom, count, width=38):
    """Coins seen edge on, one upon another."""
    for level in range(count):
        y = bottom - level * 7
        p.rounded(oval(x, y + 2, width / 2, 7), "#5B2C05", 4)
        p.fill(oval(x, y + 2, width / 2, 7), "#D2740A")
        p.fill(oval(x, y, width / 2, 7), p.linear(*GOLD, to=(1, 0)))
    p.fill(oval(x, bottom - (count - 1) * 7, width / 2 - 6, 4), "#FFE27A")


def handful(p):
    p.glow(64, 74, 60, 40, "#FFC92B", 0.45)
    _stack(p, 40, 104, 4)
    _stack(p, 84, 108, 6)
    _coins(p, ((30, 22, 0.5), (58, 44, 0.46)))
    p.sparkle(100, 30, 9)


def sack(p):
    p.glow(64, 78, 62, 44, "#FFC92B", 0.45)
    body = "M40 44C14 62 10 118 40 120H88C118 118 114 62 88 44Z"
    p.solid(body, _SACK)
    p.fill("M88 44C108 62 112 104 96 118H84C100 100 98 66 80 46Z", _SACK[2], opacity=0.45)
    p.solid("M44 30Q64 40 84 30L80 46H48Z", _SACK)
    p.band("M42 46Q64 54 86 46", ORANGE, 6)
    p.line("M30 70C28 86 32 100 40 108", WHITE, 4, opacity=0.5)
    _coins(p, ((44, 6, 0.36), (62, 2, 0.34)))
    _stack(p, 100, 118, 3, 30)
    p.place(coin, "translate(40 70) scale(0.36)")


def chest(p):
    p.glow(64, 70, 64, 50, "#FFC92B", 0.6)
    # The lid stands open behind a heap of coins.
    p.solid("M16 44Q16 14 64 12Q112 14 112 44V54H16Z", _WOOD)
    p.fill("M22 44Q24 22 64 20Q104 22 106 44Z", "#3B1A08")
    _coins(p, ((22, 28, 0.3), (44, 20, 0.34), (66, 24, 0.32), (34, 40, 0.3), (58, 38, 0.3), (80, 34, 0.3)))
    p.solid(box(10, 62, 108, 54, 8), _WOOD)
    for x in (10, 104):
        p.fill(box(x, 62, 14, 54, 4), p.linear(*GOLD))
    p.fill(box(10, 60, 108, 10, 4), p.linear(*GOLD))
    p.solid(box(54, 74, 20, 24, 5), GOLD, 5)
    p.fill(oval(64, 84, 3.5), INK)
    p.line("M20 82H44", WHITE, 3, opacity=0.35)
    p.sparkle(104, 22, 10)
    p.sparkle(20, 56, 6)


def empty_purse(p):
    """Wide: an open purse with nothing in it, and the last coin rolling away."""
    p.glow(128, 76, 120, 50, "#FFC92B", 0.3)
    p.fill(oval(110, 118, 58, 8), INK, opacity=0.35)
    p.solid("M70 70C60 86 66 114 90 116H130C154 114 160 86 150 70Q110 80 70 70Z", _SACK)
    p.fill(oval(110, 70, 40, 9), "#5A3416")
    p.fill(oval(110, 72, 34, 6), "#2A1608")
    p.band("M66 64Q74 52 84 62", _SACK, 5)
    p.band("M154 64Q146 52 136 62", _SACK, 5)
    p.place(coin, "translate(178 78) rotate(18 20 20) scale(0.32)")
    p.line("M170 114H196", WHITE, 3, opacity=0.4, stroke_dasharray="4 7")


def empty_case(p):
    """Wide: an open gem case whose hollow waits for a gem."""
    p.glow(128, 74, 120, 52, "#2FD160", 0.3)
    p.fill(oval(128, 120, 62, 8), INK, opacity=0.35)
    p.solid("M72 28H184V64H72Z", ("#B07BFF", "#7A3FE0", "#4A1EA0"))
    p.fill("M80 34H176V60H80Z", "#2E1070")
    p.solid(box(66, 64, 124, 52, 8), ("#B07BFF", "#7A3FE0", "#4A1EA0"))
    p.fill(box(78, 70, 100, 22, 8), "#3A1488")
    p.line("M112 75H144L150 82L128 90L106 82Z", "#9A7BE8", 2.5, stroke_dasharray="4 4")
    p.fill(box(118, 96, 20, 10, 3), p.linear(*GOLD))
    p.place(gem, "translate(190 82) scale(0.26)")
    p.sparkle(206, 74, 6)


def tick(ramp, p):
    p.solid(box(10, 24, 108, 80, 26), ramp, 6)
    p.line("M30 44H86", WHITE, 8, opacity=0.45)


def bundle(ramp, p):
    """Wide: the ground of a promoted card."""
    p.fill(box(0, 0, 256, 128, 18), p.linear(*ramp, to=(1, 1)))
    for x in range(-40, 260, 46):
        p.fill(f"M{x} 128L{x + 60} 0H{x + 80}L{x + 20} 128Z", WHITE, opacity=0.06)
    p.glow(196, 40, 90, 70, WHITE, 0.25)
    p.line("M14 10H120", WHITE, 3, opacity=0.35)


def pictures():
    for number, draw in enumerate((handful, sack, chest), 1):
        yield f"atlases/home/coins_{number}", drawn(draw)
    yield "atlases/home/no_coin_bg", drawn(empty_purse, 256, 128)
    yield "atlases/home/no_gem_bg", drawn(empty_case, 256, 128)
    yield "ui/shop/ball_active_tab", drawn(partial(tick, LIME))
    yield "ui/shop/ball_tab", drawn(partial(tick, ("#66739F", "#46527D", "#2C365C")))
    yield "ui/shop/bundle_bg", drawn(partial(bundle, PURPLE), 256, 128)
    yield "ui/shop/bundle_bg2", drawn(partial(bundle, BLUE), 256, 128)

