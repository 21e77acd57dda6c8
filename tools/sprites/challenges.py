"""The challenges' icons, the season's level badges, the season pass's bags, crown and card stacks, and the
challenge cards' grounds."""

from functools import partial

from football import ball
from icons import bag, friends, gift, goalkeeping, medal, power, shirt, trophy
from svg import BLUE, GOLD, GREEN, INK, LIME, ORANGE, PURPLE, RED, SILVER, WHITE, box, drawn, oval, polar, polygon, star

BRONZE = ("#FFD2A1", "#DE8B45", "#9C4E1C")
_FOLDER = "atlases/challenges"
_SHIELD = "M64 8Q86 20 112 18C116 72 102 104 64 122C26 104 12 72 16 18Q42 20 64 8Z"


def _disc(ramp, p):
    """The round ground behind every challenge icon."""
    p.solid(oval(64, 66, 56), ramp)
    p.fill(oval(64, 60, 46), p.radial((0, WHITE, 0.35), (1, WHITE, 0)))
    p.line("M22 50A44 44 0 0 1 50 18", WHITE, 4, opacity=0.6)


def _on_disc(ramp, draw, transform, p):
    _disc(ramp, p)
    p.place(draw, transform)


def _goal(p):
    p.fill(box(16, 30, 96, 58), INK, opacity=0.45)
    p.line("".join(f"M{x} 32V86" for x in range(28, 112, 12)) + "".join(f"M18 {y}H110" for y in range(42, 88, 11)),
           WHITE, 1.6, opacity=0.75)
    p.band("M16 92V28H112V92", SILVER, 7)
    p.place(ball, "translate(44 58) scale(0.4)")


def _wheel(p):
    colours = (RED[1], GOLD[1], BLUE[1], GREEN[1], PURPLE[1], ORANGE[1])
    p.rounded(oval(64, 64, 50), INK, 8)
    for i, colour in enumerate(colours):
        a, b = i * 60, i * 60 + 60
        p.fill(polygon([(64, 64), polar(64, 64, 50, a), polar(64, 64, 50, (a + b) / 2), polar(64, 64, 50, b)]),
               colour)
    p.line(oval(64, 64, 50), GOLD[1], 5)
    p.solid(oval(64, 64, 11), GOLD, 5)
    p.solid("M64 4L76 22H52Z", RED, 5)


def _play(p):
    _disc(BLUE, p)
    p.place(ball, "translate(24 26) scale(0.62)")


def _badge(metal, field, laurels, p):
    """A season level's shield; the level number sits over its middle."""
    if laurels:
        for side in (1, -1):
            for i in range(laurels):
                cx, cy = 64 + side * (50 - i * 3), 96 - i * 22
                leaf = oval(cx, cy, 8, 14)
                p.place(lambda q, leaf=leaf: q.solid(leaf, GREEN, 4), f"rotate({side * (30 + i * 18)} {cx} {cy})")
    p.solid(_SHIELD, metal)
    p.place(lambda q: q.solid(_SHIELD, field, 4), "translate(14.7 13.7) scale(0.77)")
    p.fill("M64 20Q48 28 28 28C27 70 38 94 64 110Z", WHITE, opacity=0.14)
    p.solid(star(64, 16, 12, 6), GOLD, 4)


def _claimed(p):
    p.solid(oval(64, 64, 54), GREEN)
    p.fill(oval(64, 58, 44), p.radial((0, WHITE, 0.35), (1, WHITE, 0)))
    p.line("M38 66L56 84L92 44", INK, 20)
    p.line("M38 66L56 84L92 44", WHITE, 12)


def _lock(p):
    p.band("M40 58V42C40 14 88 14 88 42V58", SILVER[1:], 11)
    p.solid(box(26, 56, 76, 60, 12), PURPLE)
    p.fill(box(26, 56, 76, 14, 12), WHITE, opacity=0.2)
    p.solid(oval(64, 80, 8), GOLD, 4)
    p.solid(box(60, 84, 8, 16, 3), GOLD, 4)


def _card(top, bottom, edge, p):
    """A card's ground, cut into nine so that it stretches to any card."""
    p.rounded(box(3, 3, 122, 122, 20), edge, 5)
    p.fill(box(3, 3, 122, 122, 20), p.linear(top, bottom))
    p.fill(box(8, 6, 112, 28, 16), WHITE, opacity=0.08)


def _crown(p):
    """The premium track's mark."""
    p.solid("M14 44L40 70L64 26L88 70L114 44L104 104H24Z", GOLD, 6)
    p.fill("M24 104H104L106 92H22Z", ORANGE[2], opacity=0.45)
    p.line("M30 82Q64 74 98 82", WHITE, 3, opacity=0.6)
    for cx, cy, ramp in ((14, 42, RED), (64, 22, BLUE), (114, 42, GREEN)):
        p.solid(oval(cx, cy, 9), ramp, 3)
    p.solid(oval(64, 88, 8, 9), PURPLE, 3)
    p.sparkle(84, 40, 7)


def _season_bag(ramp, trim, crest, p):
    """The season's last prize: a bag with the season's crest, in rays."""
    for i in range(12):
        a = i * 30
        p.fill(polygon([(64, 64), polar(64, 64, 64, a - 6), polar(64, 64, 64, a + 6)]), crest[0], opacity=0.18)
    p.glow(64, 70, 56, 50, crest[1], 0.45)
    p.place(partial(bag, ramp, trim, 0), "translate(8 10) scale(0.875)")
    p.place(lambda q: q.solid(_SHIELD, crest, 5), "translate(44 64) scale(0.31)")
    p.solid(star(64, 82, 7, 3.4), GOLD[:2], 2)
    p.sparkle(22, 30, 8)
    p.sparkle(104, 44, 6)


def _card_stack(p):
    """Special cards: three fanned cards with a lightning bolt on the top one."""
    for angle, ramp in ((-16, BLUE), (8, PURPLE)):
        p.place(lambda q, ramp=ramp: q.solid(box(34, 18, 60, 88, 10), ramp, 5), f"rotate({angle} 64 100)")
    p.solid(box(34, 22, 60, 88, 10), ORANGE, 5)
    p.fill(box(40, 28, 48, 76, 7), WHITE, opacity=0.18)
    p.solid("M66 34H84L72 60H86L54 98L62 68H48Z", GOLD, 4)


def _star_particle(p):
    p.glow(64, 64, 60, 60, GOLD[0], 0.5)
    p.sparkle(64, 64, 54, WHITE)
    p.sparkle(64, 64, 30, GOLD[0])


def _bubble_particle(p):
    p.fill(oval(64, 64, 50), p.radial((0, WHITE, 0.05), (0.8, WHITE, 0.25), (1, WHITE, 0.7)))
    p.fill(oval(46, 44, 14, 9), WHITE, opacity=0.8)


def _blue_circle_particle(p):
    p.glow(64, 64, 60, 60, BLUE[0], 0.9)
    p.fill(oval(64, 64, 18), WHITE, opacity=0.9)


def pictures():
    # A challenge names its icon by its kind, as the server sends it: the challenge's own icon, not a picture
    # of its own for each challenge.
    icons = {
        "match": _play,
        "tier": partial(_on_disc, GOLD, trophy, "translate(23 24) scale(0.64)"),
        "striker": partial(_on_disc, GREEN, _goal, "translate(16 18) scale(0.75)"),
        "goalkeeper": partial(_on_disc, ORANGE, goalkeeping, "translate(22 22) scale(0.66)"),
        "level": partial(_on_disc, PURPLE, medal, "translate(22 20) scale(0.66)"),
        "rewards": partial(_on_disc, PURPLE, gift, "translate(22 22) scale(0.66)"),
        "bags": partial(_on_disc, RED, partial(bag, PURPLE, GOLD, 0), "translate(22 24) scale(0.66)"),
        "friend": partial(_on_disc, LIME, friends, "translate(22 22) scale(0.66)"),
        "ball": partial(_on_disc, GREEN, ball, "translate(24 26) scale(0.62)"),
        "customisations": partial(_on_disc, ORANGE, shirt, "translate(22 22) scale(0.66)"),
        "player_attributes": partial(_on_disc, BLUE, power, "translate(22 22) scale(0.66)"),
        # The season's level on the challenges' header, and a spin among the season's prizes.
        "season": partial(_on_disc, PURPLE, medal, "translate(22 20) scale(0.66)"),
        "spin": partial(_on_disc, RED, _wheel, "translate(20 22) scale(0.69)"),
    }
    for name, draw in icons.items():
        yield f"{_FOLDER}/{name}", drawn(draw)
    badges = ((BRONZE, ("#3B5BD6", "#2B45B0", "#14226B"), 0), (SILVER, ("#4A8CFF", "#2F62E0", "#183A9C"), 1),
              (GOLD, ("#B37CFF", "#8A4BE6", "#4E1F9C"), 2), (("#F7E2FF", "#D29BFF", "#8A3FD6"), ("#FF7A8E", "#E0365A", "#8C1232"), 3))
    for number, look in enumerate(badges, 1):
        yield f"{_FOLDER}/season_progress_icon_{number}", drawn(partial(_badge, *look))
    yield f"{_FOLDER}/claimed_icon", drawn(_claimed)
    yield f"{_FOLDER}/premium_crown", drawn(_crown)
    yield f"{_FOLDER}/season_bag_1", drawn(partial(_season_bag, BLUE, SILVER, ("#B8D4FF", "#4A8CFF", "#183A9C")))
    yield f"{_FOLDER}/season_bag_2", drawn(partial(_season_bag, PURPLE, GOLD, ("#FFE7A3", "#FFC92B", "#9C5A12")))
    yield f"{_FOLDER}/sp_cards_icon", drawn(_card_stack)
    for draw in (_star_particle, _bubble_particle, _blue_circle_particle):
        yield f"{_FOLDER}/{draw.__name__[1:]}", drawn(draw)
    yield f"{_FOLDER}/locked_challenges", drawn(_lock)
    yield f"{_FOLDER}/challenge_box_prefab", drawn(partial(_card, "#2B45B0", "#1A2C85", "#4462D6"))
    yield f"{_FOLDER}/yellow_challenge_box", drawn(partial(_card, "#FFE7A3", "#F2BE4E", "#FFF3C9"))
