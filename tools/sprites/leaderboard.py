"""The leaderboard's rank borders, crowns and prize icons, the league emblems and the inline XP star."""

from functools import partial

from icons import bag, bevelled_star
from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar, polygon, star

BRONZE = ("#FFD2A1", "#DE8B45", "#9C4E1C")
PLAIN = ("#F2EEFF", "#D9D0F5", "#A99BD6")
_FOLDER = "atlases/leaderboard"
_BORDERS = "non_retina/zure_vodor/leaderboard"


def _crown(metal, jewel, cx, top, width, p):
    """A three-pointed crown standing on a band, its base at `top` + 0.62 of the width."""
    w, h = width, width * 0.62
    left, right, bottom = cx - w / 2, cx + w / 2, top + h
    shape = polygon([(left, bottom), (left, top + h * 0.28), (cx - w * 0.26, top + h * 0.55), (cx, top),
                     (cx + w * 0.26, top + h * 0.55), (right, top + h * 0.28), (right, bottom)])
    p.solid(shape, metal, 5)
    p.fill(box(left, bottom - h * 0.24, w, h * 0.24), metal[2], opacity=0.55)
    for x, y in ((left, top + h * 0.28), (cx, top), (right, top + h * 0.28)):
        p.solid(oval(x, y, w * 0.08), metal, 4)
    p.solid(oval(cx, bottom - h * 0.34, w * 0.09), jewel, 3)


def _rank_border(metal, crowned, p):
    """The round plate behind a row's rank number; the top three wear a crown."""
    p.glow(64, 72, 60, 60, metal[1], 0.35 if crowned else 0)
    p.solid(oval(64, 74, 46), metal)
    p.fill(oval(64, 74, 35), p.linear(metal[2], metal[1]))
    p.fill(oval(64, 66, 30), p.radial((0, WHITE, 0.3), (1, WHITE, 0)))
    p.line("M30 62A36 36 0 0 1 52 38", WHITE, 4, opacity=0.7)
    if crowned:
        _crown(GOLD if metal is not GOLD else ("#FFF7CF", "#FFD95A", "#E0A010"), RED, 64, 6, 52, p)


def _regular_border(p):
    p.solid(oval(64, 70, 44), PLAIN)
    p.fill(oval(64, 70, 33), p.linear("#E8E2FF", "#C7BCEB"))
    p.line("M32 60A34 34 0 0 1 52 38", WHITE, 4, opacity=0.8)


def _ranking_frame(metal, jewel, rays, p):
    """The big crowned medallion of the prize popup, with room for the rank in its middle."""
    if rays:
        for i in range(12):
            a = i * 30
            p.fill(polygon([(64, 74), polar(64, 74, 62, a - 6), polar(64, 74, 62, a + 6)]), metal[0], opacity=0.3)
    p.solid(oval(64, 78, 42), metal)
    p.fill(oval(64, 78, 32), p.linear(INK, "#22347F"))
    p.line(oval(64, 78, 32), metal[0], 2.5, opacity=0.8)
    for side in (1, -1):
        for i in range(4):
            cx, cy = 64 + side * (44 - i * 2), 108 - i * 17
            p.place(lambda q, cx=cx, cy=cy: q.solid(oval(cx, cy, 6, 11), GREEN, 3),
                    f"rotate({side * (28 + i * 16)} {cx} {cy})")
    _crown(metal, jewel, 64, 4, 58, p)


def _prize(ramp, trim, stars, p):
    p.place(partial(bag, ramp, trim, stars), "translate(4 4) scale(0.94)")


def _emblem(field, metal, points, p):
    """A league's shield; more stars for the higher leagues of a band."""
    shape = "M64 6L112 22C114 72 98 104 64 122C30 104 14 72 16 22Z"
    p.solid(shape, metal)
    p.place(lambda q: q.solid(shape, field, 4), "translate(13.4 13) scale(0.79)")
    p.fill("M64 18L30 30C30 64 40 88 64 104Z", WHITE, opacity=0.14)
    p.place(lambda q: bevelled_star(metal, q), "translate(40 38) scale(0.38)")
    for i in range(points):
        x = 64 + (i - (points - 1) / 2) * 20
        p.solid(star(x, 104 - abs(i - (points - 1) / 2) * 4, 8, 4), GOLD, 3)


def pictures():
    for name, metal in (("rank_1_border", GOLD), ("rank_2_border", SILVER), ("rank_3_border", BRONZE)):
        yield f"{_BORDERS}/{name}", drawn(partial(_rank_border, metal, True))
    yield f"{_BORDERS}/regular_border", drawn(_regular_border)
    frames = (("ranking_frame_first", GOLD, RED, True), ("ranking_frame_second", SILVER, BLUE, True),
              ("ranking_frame_third", BRONZE, GREEN, True), ("ranking_frame_regular", PLAIN, PURPLE, False))
    for name, metal, jewel, rays in frames:
        yield f"{_FOLDER}/{name}", drawn(partial(_ranking_frame, metal, jewel, rays))
    # The prize shown on a row: 3 for the winner, 2 for the runner-up, 1 for every other prize.
    for number, look in ((1, (BLUE, SILVER, 1)), (2, (PURPLE, SILVER, 2)), (3, (ORANGE, GOLD, 3))):
        yield f"{_FOLDER}/{number}", drawn(partial(_prize, *look))
    yield "inline/4", drawn(partial(bevelled_star, BLUE))
    # One emblem for every league, drawn pale so that the league's colour tints it.
    yield f"{_FOLDER}/league_emblem", drawn(partial(_emblem, ("#FFFFFF", "#E6ECF7", "#B7C3DB"), SILVER, 3))
