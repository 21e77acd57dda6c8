"""The tiers' emblems, and the icons and cards of the game modes."""

from functools import partial

from football import ball
from icons import trophy
from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, star

BRONZE = ("#FFD2A1", "#DE8B45", "#9C4E1C")
_FOLDER = "non_retina/zure_vodor/tier"
_SHIELD = "M64 20Q80 30 100 29C104 76 94 104 64 122C34 104 24 76 28 29Q48 30 64 20Z"


def _wing(metal, feathers, p):
    for i in reversed(range(feathers)):
        y, reach = 40 + i * 16, 4 + i * 5
        p.solid(f"M40 {y + 8}Q{reach + 10} {y + 8} {reach} {y - 6}Q{reach - 2} {y + 24} 44 {y + 26}Z", metal, 6)


def emblem(tier, metal, field, p):
    """Each tier has one more star and one more feather than the last."""
    wing = partial(_wing, metal, min(tier, 3))
    wing(p)
    p.place(wing, "translate(128 0) scale(-1 1)")
    p.solid(_SHIELD, metal)
    p.place(lambda q: q.solid(_SHIELD, field, 4), "translate(13.4 14.5) scale(0.79)")
    p.fill("M64 31Q50 38 36 38C34 72 42 96 64 110Z", WHITE, opacity=0.16)
    p.place(trophy if tier == 4 else ball, "translate(41 44) scale(0.36)")
    for i in range(tier):
        offset = i - (tier - 1) / 2
        p.solid(star(64 + offset * 23, 17 + abs(offset) * 5, 13, 6), metal, 5)


def classic(p):
    p.fill(box(12, 24, 104, 62), INK, opacity=0.6)
    p.line("".join(f"M{x} 26V86" for x in range(25, 112, 13)) + "".join(f"M14 {y}H114" for y in range(38, 86, 12)),
           WHITE, 1.6, opacity=0.7)
    p.solid(oval(64, 94, 59, 17), GREEN)
    p.band("M13 90V24H115V90", SILVER, 7)
    p.place(ball, "translate(33 52) scale(0.5)")
    p.sparkle(102, 16, 13, GOLD[0])


def bulls_eye(p):
    p.solid(oval(60, 60, 52), RED)
    for radius, ramp in ((41, SILVER), (30, RED), (19, SILVER), (9, GOLD)):
        p.fill(oval(60, 60, radius), p.linear(*ramp))
    p.line("M22 42Q32 20 54 15", WHITE, 4, opacity=0.6)
    p.solid(star(88, 88, 36, 24, 10), GOLD, 5)
    p.place(ball, "translate(66 66) scale(0.42)")


def two_in_a_row(p):
    p.solid("M30 84C14 60 34 50 34 30C44 36 48 44 48 50C58 38 56 20 68 5C72 24 88 28 90 46C96 42 98 36 98 28"
            "C116 48 116 68 102 86Z", (GOLD[1], ORANGE[1], RED[1]))
    p.fill("M46 84C42 68 58 60 68 38C74 56 92 62 86 84Z", p.linear(GOLD[0], GOLD[1]))
    p.place(ball, "translate(2 58) scale(0.52)")
    p.place(ball, "translate(58 56) scale(0.54)")


def badge(icon, ramp, p):
    p.solid(oval(64, 64, 59), ramp, 9)
    p.place(icon, "translate(19 17) scale(0.7)")


def card(ramp, p):
    p.fill(box(0, 0, 358, 172), p.linear(ramp[1], ramp[2], "#1A2A80", to=(1, 0.4)))
    p.glow(72, 86, 120, 110, ramp[0], 0.7)
    p.fill("M250 0h46l-70 172h-46ZM310 0h14l-70 172h-14Z", WHITE, opacity=0.06)


def bolt(p):
    p.glow(64, 64, 62, 62, LIME[1], 0.7)
    p.solid("M84 4L28 70H58L42 124L102 52H70Z", GOLD)


def pictures():
    for tier, look in enumerate(((BRONZE, BLUE), (SILVER, GREEN), (GOLD, RED), (GOLD, PURPLE)), 1):
        yield f"{_FOLDER}/emblems/{tier}", drawn(partial(emblem, tier, *look))
    for mode, (icon, ramp) in enumerate(((classic, BLUE), (bulls_eye, GREEN), (two_in_a_row, PURPLE))):
        yield f"{_FOLDER}/game_mode_card_icon/{mode}", drawn(icon)
        yield f"{_FOLDER}/game_mode/{mode}", drawn(partial(badge, icon, ramp))
        yield f"{_FOLDER}/game_mode_card/{mode}", drawn(partial(card, ramp), 358, 172)
    yield "non_retina/match_making/bolt", drawn(bolt)
