"""The full-colour icons, each drawn on a square of 128 units."""

from functools import partial

from football import ball
from svg import (BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar,
                 polygon, star)


def _embossed_star(p, cx, cy, r, face, shade):
    p.rounded(star(cx, cy + r * 0.12, r, r * 0.5), shade, r * 0.2)
    p.rounded(star(cx, cy, r, r * 0.5), face, r * 0.2)


def coin(p):
    p.rounded(oval(64, 68, 53) + oval(64, 60, 53), "#5B2C05", 7)
    p.fill(oval(64, 68, 53), "#D2740A")
    p.fill(oval(64, 60, 53), p.linear(*GOLD, to=(0.5, 1)))
    p.fill(oval(64, 60, 40), p.linear("#C96C08", "#FFEFA0"))
    p.fill(oval(64, 61, 37), p.linear("#F7A515", "#FFC92B"))
    _embossed_star(p, 64, 61, 25, "#FFF3B0", "#CF760A")
    p.line("M19 48A47 47 0 0 1 50 15", WHITE, 4.5, opacity=0.85)


def gem(p):
    shape = "M34 18H94L120 51L64 116L8 51Z"
    p.rounded(shape, "#04391F", 9)
    p.fill(shape, "#22C45E")
    for facet, colour in (("M34 18L42 51H8Z", "#7DF5A0"), ("M34 18H64L42 51Z", "#C9FFD6"),
                          ("M64 18L86 51H42Z", "#8CFAAC"), ("M64 18H94L86 51Z", "#57E686"),
                          ("M94 18L120 51H86Z", "#26C763"), ("M8 51H42L64 116Z", "#1FBA5A"),
                          ("M42 51H86L64 116Z", p.linear("#4BEA80", "#17AE52")), ("M86 51H120L64 116Z", "#0A8440")):
        p.fill(facet, colour)
    p.line("M12 51H116", WHITE, 1.5, opacity=0.5)
    p.sparkle(40, 34, 17)


def medal(p):
    p.solid("M102 7H74L48 56H76Z", BLUE[1:])
    p.solid("M26 7H54L80 56H52Z", RED[:2])
    p.fill("M36 7H44L70 56H62Z", WHITE, opacity=0.9)
    p.solid(oval(64, 82, 39), ("#FFE0A0", "#F5A633", "#C96A12"))
    p.fill(oval(64, 82, 29), p.linear("#B85E0E", "#F2A53A"))
    _embossed_star(p, 64, 82, 19, "#FFEDBD", "#9C4C0A")
    p.line("M32 72A34 34 0 0 1 52 50", WHITE, 3.5, opacity=0.8)


def bevelled_star(ramp, p):
    shape = star(64, 68, 54, 31)
    p.rounded(shape, INK, 17)
    p.rounded(shape, p.linear(*ramp), 10)
    for tip in range(0, 360, 72):
        p.fill(polygon([(64, 68), polar(64, 68, 56, tip), polar(64, 68, 34, tip + 36)]), ramp[2], opacity=0.4)
    p.line("M62 19L48 43L18 50", WHITE, 3.5, opacity=0.75)


def heart(ramp, p):
    p.solid("M64 115C30 92 9 70 9 45C9 14 50 5 64 35C78 5 119 14 119 45C119 70 98 92 64 115Z", ramp)
    p.fill("M64 115C98 92 119 70 119 45C119 36 115 28 109 24C114 58 90 88 52 106Z", ramp[2], opacity=0.55)
    p.line("M22 46C22 32 32 27 42 29", WHITE, 7, opacity=0.8)


def trophy(p):
    p.band("M34 26H14C12 52 24 64 44 66M94 26H114C116 52 104 64 84 66", GOLD[1:], 8)
    p.solid("M56 74H72C71 88 74 94 84 100H44C54 94 57 88 56 74Z", GOLD[::-1])
    p.solid("M31 14H97C99 56 86 80 64 80C42 80 29 56 31 14Z", GOLD)
    p.fill("M84 14H97C99 56 86 80 64 80C80 70 86 48 84 14Z", GOLD[2], opacity=0.5)
    p.solid(box(26, 8, 76, 10, 5), GOLD[:2], 6)
    p.solid(box(34, 100, 60, 21, 5), BLUE[1:])
    p.fill(box(50, 107, 28, 8, 2), GOLD[0])
    _embossed_star(p, 64, 45, 15, "#FFFBE0", GOLD[2])
    p.line("M40 27C40 40 42 50 46 58", WHITE, 4.5, opacity=0.8)


def bag(ramp, trim, stars, p):
    p.band("M42 46C40 6 88 6 86 46", trim[1:], 7)
    p.solid(box(5, 56, 118, 46, 12), (ramp[1], ramp[2]))
    p.solid("M34 38H94C108 38 112 48 113 62L115 96C115 108 108 113 98 113H30C20 113 13 108 13 96L15 62"
            "C16 48 20 38 34 38Z", ramp, 6)
    p.fill("M13 96Q64 108 115 96C115 108 108 113 98 113H30C20 113 13 108 13 96Z", INK, opacity=0.28)
    p.line("M18 55Q64 49 110 55", INK, 5, opacity=0.6)
    p.line("M18 55Q64 49 110 55", WHITE, 2.5, stroke_dasharray="2 2.5", stroke_linecap="butt")
    for x in (31, 87):
        p.solid(box(x, 38, 10, 75), trim, 3)
        p.solid(box(x - 2, 60, 14, 11, 3), trim[:2], 3)
    p.place(ball, "translate(46 60) scale(0.28)")
    for index in range(stars):
        x = 64 + (index - (stars - 1) / 2) * 13
        p.solid(star(x, 104, 6.5, 3.2), GOLD[:2], 2.5)
    p.line("M48 43H80", WHITE, 3, opacity=0.7)


def power(p):
    p.solid("M58 7H100L77 47H106L42 122L55 71H24Z", (GOLD[0], GOLD[1], ORANGE[2]), 8)
    p.fill("M100 7L77 47H106L42 122L86 57H62L88 7Z", ORANGE[2], opacity=0.4)
    p.line("M61 14L36 64", WHITE, 3.5, opacity=0.8)


def accuracy(p):
    p.solid(oval(60, 68, 52), RED)
    for radius, ramp in ((40, SILVER), (28, RED[1:]), (16, SILVER[:2]), (7, RED[1:])):
        p.fill(oval(60, 68, radius), p.linear(*ramp))
    p.band("M61 67L102 26", GOLD[:2], 6, 6)
    p.solid("M92 36L90 20L105 6L109 19L122 23L108 38Z", BLUE, 6)
    p.line("M15 56A47 47 0 0 1 44 24", WHITE, 3.5, opacity=0.7)


def curve(p):
    p.solid("M40 108C-8 76 8 26 78 23L76 7L121 33L82 66L80 49C36 50 22 74 40 108Z", PURPLE)
    p.line("M22 58C30 40 50 31 80 30", WHITE, 3.5, opacity=0.7)
    p.place(ball, "translate(42 62) scale(0.5)")


def goalkeeping(p):
    fingers = "M44 62L38 22M60 60L59 14M76 60L80 18M89 68L99 34M42 84L17 62"
    palm = "M35 56H97C98 80 92 92 86 102H44C36 90 33 76 35 56Z"
    p.rounded(palm, INK, 7)
    p.band(fingers, SILVER[:2], 15)
    p.fill(palm, p.linear(SILVER[1], SILVER[1], SILVER[2]))
    p.line("M40 36L38 23M59.5 30L59 15M78.5 33L80 19M96 45L99 35M25 69L18 63", GREEN[1], 9)
    p.fill("M44 62L66 74L89 62L86 77L66 89L46 77Z", p.linear(*GREEN[1:]))
    p.solid(box(39, 100, 52, 21, 6), GREEN, 6)
    p.line("M48 110H72", WHITE, 4, opacity=0.85)


def home(p):
    p.solid("M24 58L64 24L104 58V110Q104 116 98 116H30Q24 116 24 110Z", SILVER)
    p.fill("M24 58L64 24L104 58V74L64 40L24 74Z", SILVER[2], opacity=0.6)
    p.band("M13 61L64 17L115 61", LIME, 15)
    p.solid("M49 116V88A15 15 0 0 1 79 88V116Z", BLUE[1:], 5)
    p.fill(oval(72, 98, 2.5), GOLD[0])


def shirt(p):
    p.solid("M44 13Q64 24 84 13L106 22L123 54L102 65L95 54V116H33V54L26 65L5 54L22 22Z", BLUE)
    p.fill("M95 54V72L33 108V88Z", p.linear(*LIME))
    p.fill("M5 54L9 46L30 58L26 65ZM123 54L119 46L98 58L102 65Z", WHITE)
    p.solid("M44 13Q64 24 84 13L64 42Z", ("#16277A", "#16277A"), 1)
    p.line("M45 15L64 41L83 15", WHITE, 5.5)
    p.fill(star(45, 56, 8, 4), GOLD[0])
    p.fill(box(87, 54, 8, 62), INK, opacity=0.15)


def _bust(ramp, hair, p):
    p.solid("M24 116C22 88 40 76 64 76S106 88 104 116Z", ramp)
    p.line("M52 80L64 94L76 80", WHITE, 5)
    p.solid(oval(64, 46, 26, 28), ("#FFE0BD", "#F0A977"))
    p.fill("M38 46C32 8 96 8 90 46C86 38 82 35 78 31C68 38 48 34 38 46Z", hair)
    p.fill(oval(54, 49, 3) + oval(74, 49, 3), INK)
    p.line("M56 60Q64 67 72 60", "#9A4526", 3)


def friends(p):
    p.place(partial(_bust, ORANGE, "#2A1C3D"), "translate(40 2) scale(0.78)")
    p.place(partial(_bust, GREEN, "#7A3F1A"), "translate(-12 12) scale(0.92)")


def shop(p):
    p.solid(box(18, 50, 92, 66, 6), SILVER)
    p.solid(box(28, 76, 38, 26, 4), BLUE, 4)
    p.solid(box(77, 76, 23, 40, 3), ORANGE[1:], 4)
    p.line("M36 95L48 83", WHITE, 3, opacity=0.8)
    stripes = [f"M{22 + i * 16.8:.1f} 14h16.8L{30.4 + i * 22.4:.1f} 52a11.2 13 0 0 1 -22.4 0Z" for i in range(5)]
    p.rounded("".join(stripes), INK, 7)
    for index, stripe in enumerate(stripes):
        p.fill(stripe, p.linear(*(SILVER[:2] if index % 2 else RED)))


def cone(p):
    p.solid("M24 92H104L120 112Q120 118 114 118H14Q8 118 8 112Z", ORANGE[1:])
    p.solid("M55 12Q64 5 73 12L97 100Q64 114 31 100Z", ORANGE, 6)
    p.fill("M48.5 36Q64 42 79.5 36L84 52Q64 60 44 52ZM40 68Q64 78 88 68L92.5 84Q64 96 35.5 84Z", WHITE)
    p.fill("M68 9L73 12L97 100Q88 104 78 106Z", INK, opacity=0.16)


def gift(p):
    p.solid(box(20, 58, 88, 60, 7), PURPLE[1:])
    p.solid("M64 40C40 -6 6 34 64 40C122 34 88 -6 64 40Z", GOLD)
    p.solid(box(12, 39, 104, 25, 7), PURPLE[:2], 6)
    p.fill(box(54, 39, 20, 79), p.linear(*GOLD))
    p.fill(box(20, 64, 88, 7), INK, opacity=0.3)


def bell(p):
    p.solid(oval(64, 106, 14), ORANGE[1:])
    p.solid(oval(64, 17, 9), GOLD[1:])
    p.solid("M64 20C104 20 92 72 111 90Q116 102 104 102H24Q12 102 17 90C36 72 24 20 64 20Z", GOLD)
    p.line("M42 58C43 42 48 34 58 31", WHITE, 5, opacity=0.8)
    p.line("M24 88H104", GOLD[2], 3)


def portrait(p):
    """The picture of a player who has not chosen one."""
    p.fill(box(0, 0, 128, 128), p.radial("#63C1FF", "#1F4FCB", centre=(0.5, 0.35), radius=0.75))
    p.fill("M14 128C14 100 40 94 64 92C88 94 114 100 114 128Z", p.linear(*LIME[1:]))
    p.fill("M52 76H76V95L64 110L52 95Z", p.linear("#B9744A", "#E8A877"))
    p.line("M49 95L64 112L79 95", "#16277A", 5)
    p.fill(oval(38, 58, 5, 7) + oval(90, 58, 5, 7), "#E3A070")
    p.fill("M39 44C39 18 89 18 89 44V60C89 78 76 88 64 88S39 78 39 60Z", p.linear("#FFD9B0", "#EDAA78"))
    p.fill("M38 56C28 26 44 20 50 19C58 8 84 10 96 20C92 23 92 25 92 28C95 36 92 48 90 56L85 40"
           "C72 43 56 41 46 36Z", p.linear("#5A3520", "#2B1812"))
    p.fill(oval(53, 57, 3, 3.6) + oval(75, 57, 3, 3.6), INK)
    p.line("M47 50Q52 46 58 49M70 49Q76 46 81 50", "#3A2216", 2.6)
    p.line("M64 59L62 66H65", "#CF8757", 1.8)
    p.fill("M54 72Q64 75 74 72Q71 80 64 80T54 72Z", WHITE)


def _pile(draw, spots, p):
    for x, y, scale in spots:
        p.place(draw, f"translate({x} {y}) scale({scale})")


_PILES = {
    "small": ((52, 22, 0.56), (6, 34, 0.66)),
    "medium": ((30, 6, 0.54), (0, 44, 0.54), (60, 44, 0.54), (28, 54, 0.57)),
    "large": ((38, 2, 0.42), (14, 26, 0.42), (62, 26, 0.42), (-1, 58, 0.42), (76, 58, 0.42), (38, 36, 0.42),
              (15, 70, 0.44), (56, 70, 0.44)),
}
# In the colours of the bags themselves (tools/world/bags.py): basic blue, advance purple, pro orange.
_BAGS = ((BLUE, SILVER, 1), (PURPLE, GOLD, 2), (ORANGE, SILVER, 3), (GREEN, GOLD, 0))
_ATTRIBUTES = (power, accuracy, curve, goalkeeping)
_GREY = ("#66739F", "#46527D", "#2C365C")


def pictures():
    for draw in (coin, gem, medal, ball, trophy, home, shirt, friends, shop, cone, gift, bell):
        yield f"icons/{draw.__name__}", drawn(draw)
    for name, draw in (("star", partial(bevelled_star, GOLD)), ("star_empty", partial(bevelled_star, _GREY)),
                       ("xp", partial(bevelled_star, BLUE)), ("heart", partial(heart, RED)),
                       ("heart_empty", partial(heart, _GREY))):
        yield f"icons/{name}", drawn(draw)
    for index, draw in ((0, coin), (1, gem), (3, medal)):
        yield f"inline/{index}", drawn(draw)
    for draw in _ATTRIBUTES:
        yield f"non_retina/common/attribute_icons/{draw.__name__}", drawn(draw)
    for number, look in enumerate(_BAGS, 1):
        yield f"non_retina/zure_vodor/home/bags/bag_types/{number}", drawn(partial(bag, *look))
    for size, spots in _PILES.items():
        for draw in (coin, gem):
            name = draw.__name__
            yield (f"non_retina/zure_vodor/spin_wheel/rewards/currency/{name}s/{name}_{size}",
                   drawn(partial(_pile, draw, spots)))
    yield "non_retina/match_making/shuffle/27", drawn(portrait)
