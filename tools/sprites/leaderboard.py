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


STEEL = ("#E4EAF5", "#A9B4C8", "#6B7894")
PLATINUM = ("#E8FFFF", "#8DEBF5", "#2E9CB8")
CHAMPION = ("#F4FFC9", "#C3FD50", "#5FA314")
# The fields inside the rims, darker than the metal so that the charge stands out.
_FIELDS = {
    "steel": ("#8F9BB8", "#56627F", "#343D57"),
    "bronze": ("#B0643A", "#7A3A1A", "#4E220C"),
    "silver": ("#7D8FB8", "#4A5A88", "#2C3862"),
    "gold": ("#3C56C9", "#22359A", "#14206A"),
    "platinum": ("#2A6F9E", "#184C78", "#0C2E52"),
    "champion": ("#5B2BB8", "#3A1888", "#220C5A"),
}
# Shields that grow grander up the ladder: a heater, a pointed one, one with a notched top, a round one.
_HEATER = "M64 8L110 22C112 70 98 102 64 120C30 102 16 70 18 22Z"
_POINTED = "M64 4L112 20C114 64 100 100 64 124C28 100 14 64 16 20Z"
_NOTCHED = "M18 16L46 24L64 10L82 24L110 16C114 66 100 102 64 122C28 102 14 66 18 16Z"
_ROUND = "M64 10C90 10 114 24 114 52C114 88 92 110 64 122C36 110 14 88 14 52C14 24 38 10 64 10Z"


def _wing(side, metal, p):
    """Three feathers behind a shield's flank."""
    for i in range(3):
        cx, cy = 64 + side * (50 + i * 6), 44 + i * 16
        p.place(lambda q, cx=cx, cy=cy: q.solid(oval(cx, cy, 16 - i * 2, 7), metal, 3),
                f"rotate({side * (-24 + i * 22)} {cx} {cy})")


def _laurel(metal, p):
    for side in (1, -1):
        for i in range(4):
            cx, cy = 64 + side * (52 - i * 4), 108 - i * 18
            p.place(lambda q, cx=cx, cy=cy: q.solid(oval(cx, cy, 5, 10), metal, 3),
                    f"rotate({side * (30 + i * 14)} {cx} {cy})")


def _emblem(league, p):
    """A league's shield: its own metal, shape and charge, so that each step of the ladder looks its worth."""
    metal, field, shape, points, charge, extra = league
    if extra == "wings":
        for side in (1, -1):
            _wing(side, metal, p)
    if extra == "laurel":
        _laurel(GREEN, p)
    p.solid(shape, metal)
    p.place(lambda q: q.solid(shape, _FIELDS[field], 4), "translate(13.4 13) scale(0.79)")
    p.fill("M64 20L32 30C32 62 42 86 64 102Z", WHITE, opacity=0.14)
    if charge == "ball":
        p.solid(oval(64, 58, 20), SILVER, 4)
        p.fill(polygon([polar(64, 58, 8, a) for a in range(0, 360, 72)]), INK)
        for a in range(0, 360, 72):
            x, y = polar(64, 58, 15, a)
            p.fill(oval(x, y, 4), INK, opacity=0.8)
    elif charge == "gem":
        p.solid("M48 44H80L92 58L64 88L36 58Z", PLATINUM, 4)
        p.fill("M48 44L56 58H36Z", WHITE, opacity=0.5)
        p.fill("M64 44L72 58H56Z", WHITE, opacity=0.35)
        p.line("M38 58H90", WHITE, 1.5, opacity=0.6)
    else:
        p.place(lambda q: bevelled_star(metal, q), "translate(40 34) scale(0.38)")
    for i in range(points):
        x = 64 + (i - (points - 1) / 2) * 20
        p.solid(star(x, 102 - abs(i - (points - 1) / 2) * 4, 8, 4), GOLD, 3)
    if extra == "crown":
        _crown(GOLD, RED, 64, -2, 50, p)


# Beginner, Bronze, Silver, Gold, Platinum, Champion, as assets/server/rewards.json lists them.
LEAGUES = (
    (STEEL, "steel", _HEATER, 0, "ball", None),
    (BRONZE, "bronze", _HEATER, 1, "star", None),
    (SILVER, "silver", _POINTED, 2, "star", None),
    (GOLD, "gold", _NOTCHED, 3, "star", "wings"),
    (PLATINUM, "platinum", _ROUND, 3, "gem", "laurel"),
    (CHAMPION, "champion", _NOTCHED, 3, "star", "crown"),
)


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
    # An emblem of its own for every league, in its own colours.
    for index, league in enumerate(LEAGUES):
        yield f"{_FOLDER}/league_emblem_{index}", drawn(partial(_emblem, league))
