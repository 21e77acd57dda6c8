"""The spin wheel's disc, rim, pointer, hub and machine; its home button; the login calendar's day cards."""

import math
from functools import partial

from football import ball
from icons import coin, gem, gift
from svg import BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar, polygon, star

_WHEEL = "non_retina/zure_vodor/spin_wheel"
_CALENDAR = "non_retina/zure_vodor/daily_login"
_C, _R = 256, 250


def _wedge(prizes, p):
    """One prize's slice, pointing up, white so that the template tints it; shaded towards the rim."""
    half = 180 / prizes
    a, b = polar(_C, _C, _R, -half), polar(_C, _C, _R, half)
    path = f"M{_C} {_C}L{a[0]:.1f} {a[1]:.1f}A{_R} {_R} 0 0 1 {b[0]:.1f} {b[1]:.1f}Z"
    p.fill(path, p.radial((0, WHITE, 1), (0.6, "#F4F4F4", 1), (1, "#B8B8B8", 1), centre=(0.5, 1), radius=1))
    p.fill(path, p.radial((0, WHITE, 0), (0.8, WHITE, 0), (1, WHITE, 0.35), centre=(0.5, 1), radius=1))
    p.line(f"M{a[0]:.1f} {a[1]:.1f}L{_C} {_C}L{b[0]:.1f} {b[1]:.1f}", "#FFFFFF", 4, opacity=0.9)


def _rim(p):
    """The gold ring round the disc with its bulbs."""
    ring = oval(_C, _C, 250) + oval(_C, _C, 222)
    p.fill(oval(_C, _C, 254), INK)
    p.fill(ring, p.linear(*GOLD), fill_rule="evenodd")
    p.line(oval(_C, _C, 236), "#B86A08", 3, opacity=0.6)
    for i in range(24):
        x, y = polar(_C, _C, 236, i * 15)
        p.fill(oval(x, y, 8), "#8A4A04")
        p.fill(oval(x, y, 6), p.radial("#FFFFFF", "#FFF3A6", centre=(0.4, 0.35)))


def _lights(lit, p):
    """Every other bulb of the rim glowing; two pictures alternate to run the lights round."""
    for i in range(lit, 24, 2):
        x, y = polar(_C, _C, 236, i * 15)
        p.glow(x, y, 22, 22, "#FFF7C2", 0.95)
        p.fill(oval(x, y, 6), WHITE)


def _pointer(p):
    """Points down onto the disc from the top of the machine."""
    shape = "M64 120L30 36Q28 10 64 8Q100 10 98 36Z"
    p.rounded(shape, INK, 8)
    p.fill(shape, p.linear(*RED))
    p.fill("M64 108L40 38Q40 20 64 18Z", WHITE, opacity=0.2)
    p.fill(oval(64, 34, 13), INK)
    p.fill(oval(64, 34, 10), p.linear(*GOLD))


def _hub(p):
    p.fill(oval(64, 64, 62), INK)
    p.fill(oval(64, 64, 58), p.linear(*GOLD))
    p.place(ball, "translate(14 14) scale(0.78)")


def _machine(p):
    """The stand under the wheel, with its name plate, which the template letters, and the slot that the prize
    comes out of."""
    body = "M40 12H216L240 150H16Z"
    p.rounded(body, INK, 8)
    p.fill(body, p.linear("#C0297A", "#7A1258"))
    p.fill("M44 16H212L214 28H42Z", WHITE, opacity=0.12)
    plate = box(50, 20, 156, 38, 12)
    p.rounded(plate, INK, 6)
    p.fill(plate, p.linear(*GOLD))
    inner = box(56, 25, 144, 28, 9)
    p.fill(inner, p.linear("#3C1456", "#1A0A2E"))
    p.fill(box(58, 26, 140, 10, 6), WHITE, opacity=0.1)
    for x in (53.5, 202.5):
        p.fill(oval(x, 39, 2.6), "#B86A08")
    for x in (30, 226):
        p.solid(star(x, 40, 11, 5), GOLD, 4)
    p.fill(box(58, 70, 140, 56, 14), INK)
    p.fill(box(62, 74, 132, 48, 11), p.linear("#1A0A2E", "#3C1456"))
    for x in (28, 228):
        p.fill(oval(x, 140, 9), p.linear(*GOLD))


def _flap(p):
    """The door over the prize slot; the template opens it by its fill."""
    p.fill(box(2, 2, 132, 48, 11), p.linear(*GOLD))
    for y in (14, 26, 38):
        p.line(f"M14 {y}H122", "#B86A08", 3, opacity=0.7)


def _home_button(p):
    """The wheel on the home rail and on the free reward's card."""
    colours = (RED[1], GOLD[1], BLUE[1], GREEN[1], PURPLE[1], ORANGE[1], RED[1], BLUE[1])
    p.fill(oval(64, 70, 56), INK)
    for i, colour in enumerate(colours):
        a = polar(64, 70, 50, i * 45)
        b = polar(64, 70, 50, i * 45 + 45)
        p.fill(f"M64 70L{a[0]:.1f} {a[1]:.1f}A50 50 0 0 1 {b[0]:.1f} {b[1]:.1f}Z", colour)
    p.fill(oval(64, 70, 50), p.radial((0, WHITE, 0.3), (1, WHITE, 0), centre=(0.35, 0.3)))
    p.line(oval(64, 70, 51), GOLD[1], 6)
    for i in range(8):
        x, y = polar(64, 70, 51, i * 45 + 22.5)
        p.fill(oval(x, y, 3), WHITE)
    p.fill(oval(64, 70, 12), INK)
    p.fill(oval(64, 70, 9), p.linear(*GOLD))
    shape = "M64 30L52 8H76Z"
    p.rounded(shape, INK, 7)
    p.fill(shape, p.linear(*RED))


def _day_card(top, bottom, edge, p):
    """A day's ground, cut into nine so that it stretches to any card."""
    p.rounded(box(3, 3, 122, 122, 18), edge, 5)
    p.fill(box(3, 3, 122, 122, 18), p.linear(top, bottom))
    p.fill(box(8, 6, 112, 30, 14), WHITE, opacity=0.1)


def _tick(p):
    p.fill(oval(64, 64, 54), INK)
    p.fill(oval(64, 64, 50), p.linear(*GREEN))
    p.fill(oval(64, 56, 40), p.radial((0, WHITE, 0.35), (1, WHITE, 0)))
    p.line("M38 66L56 84L92 44", INK, 20)
    p.line("M38 66L56 84L92 44", WHITE, 12)


def _special_cards(p):
    """A fan of three special-shot cards."""
    for angle, ramp in ((-18, BLUE), (0, PURPLE), (18, ORANGE)):
        def card(q, ramp=ramp):
            q.rounded(box(38, 20, 52, 78, 8), INK, 7)
            q.fill(box(38, 20, 52, 78, 8), q.linear(*ramp))
            q.fill(box(44, 26, 40, 30, 5), WHITE, opacity=0.22)
            q.fill(star(64, 70, 14, 7), GOLD[0])
        p.place(card, f"rotate({angle} 64 110)")


def _stack(draw, spots, p):
    """A heap of coins or gems for the calendar's bigger days."""
    for x, y, s in spots:
        p.place(draw, f"translate({x} {y}) scale({s})")


def pictures():
    for prizes in range(2, 13):
        yield f"{_WHEEL}/disc/wedge_{prizes}", drawn(partial(_wedge, prizes), 512, 512)
    yield f"{_WHEEL}/disc/rim", drawn(_rim, 512, 512)
    yield f"{_WHEEL}/disc/lights_a", drawn(partial(_lights, 0), 512, 512)
    yield f"{_WHEEL}/disc/lights_b", drawn(partial(_lights, 1), 512, 512)
    yield f"{_WHEEL}/pointer", drawn(_pointer)
    yield f"{_WHEEL}/hub", drawn(_hub)
    yield f"{_WHEEL}/machine", drawn(_machine, 256, 160)
    yield f"{_WHEEL}/flap", drawn(_flap, 136, 52)
    yield f"{_WHEEL}/home_screen/spin_wheel_for_free_reward", drawn(_home_button)
    yield f"{_CALENDAR}/day_card", drawn(partial(_day_card, "#2B45B0", "#1A2C85", "#4462D6"))
    yield f"{_CALENDAR}/day_card_today", drawn(partial(_day_card, "#3FD46A", "#17934A", "#A6FFB8"))
    yield f"{_CALENDAR}/day_card_seven", drawn(partial(_day_card, "#8A4BE6", "#4E1F9C", "#D29BFF"))
    yield f"{_CALENDAR}/tick", drawn(_tick)
    yield f"{_CALENDAR}/coin_stack", drawn(partial(_stack, coin, ((4, 30, 0.6), (46, 22, 0.6), (25, 4, 0.6))))
    yield f"{_CALENDAR}/gem_stack", drawn(partial(_stack, gem, ((4, 34, 0.58), (50, 34, 0.58), (27, 6, 0.6))))
    yield f"{_CALENDAR}/gift", drawn(gift)
    yield "non_retina/zure_vodor/challenges/seasons/icons/sp_cards_icon", drawn(_special_cards)
